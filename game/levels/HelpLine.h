#pragma once
// The level-finished screen on "GUI", after the level's notebook page: on
// Next it hands over to the goodbye on the same object.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HelpLine : public engine::Component {
public:
    engine::Ref<engine::GameObject> menu;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // A missing template is tried (and logged) once, not every frame.
    bool m_bScreenTried = false;
};
