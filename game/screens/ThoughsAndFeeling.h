#pragma once
// An information page between two of the guide's scenes, on "L1GUI": it
// shows "ThoughtsFeelings" and on Next the guide's conversation goes on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ThoughsAndFeeling : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
};
