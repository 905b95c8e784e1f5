#pragma once
// The icicles of the level 2 cave roof, on "Level2": once the ice fall has
// been set off each keeps falling, bursting into snow where it lands, and
// after a random pause falls again from where it hung.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class IceDropLv2 : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> IceParts;
    bool m_bIsDropping = false;
    // Units per second and seconds; a new random pick for every fall.
    float FallSpeedMin = 2.f;
    float FallSpeedMax = 4.f;
    float IntervalMin = 1.f;
    float IntervalMax = 2.5f;
    // The template of the snow burst made where an icicle lands.
    std::string snowPuff;
    // One entry per icicle, in the order of IceParts.
    std::vector<float> FallSpeeds;
    std::vector<float> Intervals;
    std::vector<bool> Dropping;
    std::vector<engine::Vector3> OriginalPos;

    // Every icicle back where it hung; timers and flags stay.
    void Reset();

protected:
    void Start() override;
    void Update() override;
};
