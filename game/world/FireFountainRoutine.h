#pragma once
// Fire fountains that go out and flare up again at random: each child of
// this object is a fountain that burns for fMin..fMax seconds, then stays
// out for 2..4 seconds. Out means no new flames and no burning collider.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FireFountainRoutine : public engine::Component {
public:
    float fMin = 3.f;
    float fMax = 6.f;
    std::vector<engine::Ref<engine::GameObject>> Fountains;
    // Per fountain, the time left of the running phase; -1 marks the phase
    // that is not running.
    std::vector<float> OnTime;
    std::vector<float> OffTime;

protected:
    void Start() override;
    void Update() override;

private:
    void Light(engine::GameObject* fountain, bool burning);
};
