#pragma once
// One row of three faces on the screen "WhatIDidHowIFelt": the player picks
// how an activity felt. The pick shows on the screen and ends with it.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class HowIFeltFaces : public engine::Component {
public:
    enum FaceType {
        FACE_TYPE_INVALID = -1,
        FACE_TYPE_MIN = 0,
        HAPPY = 0,
        NEUTRAL = 1,
        SAD = 2,
        FACE_TYPE_MAX = 3,
    };

    // Set in the template.
    engine::Ref<engine::Image> happyFace;
    engine::Ref<engine::Image> neutralFace;
    engine::Ref<engine::Image> sadFace;
    // For face f: 2 f its plain look, 2 f + 1 its picked look.
    std::vector<engine::SpritePtr> faceSprites;

    // Happy, neutral, sad, gathered before the first frame.
    std::array<engine::Ref<engine::Image>, 3> faces{};
    FaceType activeFace = FACE_TYPE_INVALID;

    // Bound to the three face buttons.
    void onHappyClicked() { SwitchToFace(HAPPY); }
    void onNeutralClicked() { SwitchToFace(NEUTRAL); }
    void onSadClicked() { SwitchToFace(SAD); }
    FaceType GetActiveFace() const { return activeFace; }

    void SwitchFace(FaceType face, bool on);
    void SwitchToFace(FaceType face);

protected:
    void Start() override;
};

// The screen "WhatIDidHowIFelt": rows of faces, nothing more.
class WhatIDidHowIFelt : public engine::Component {
public:
    std::vector<engine::Ref<HowIFeltFaces>> faces;
};
