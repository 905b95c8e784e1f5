#pragma once
// The gem a character hands over: hidden when the scene starts; once the
// character's "give" has played for 1.2 s the gem shows and can be taken.
// The character's animation switches this component on while it gives.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowGem : public engine::Component {
public:
    engine::Ref<engine::GameObject> gem;
    float fTimer = 0.f;

protected:
    void Start() override;
    void Update() override;

private:
    bool m_bRevealed = false;
};
