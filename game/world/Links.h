#pragma once
// The seams of the world: what the player controller and the camera ask of
// components built after them (the level 4 ladders, the gem beacon of the
// level flow, the settings screen). The controller finds them by object and
// class name, as the rest of the game does, and reads them through these
// small interfaces; a scene without them has nothing to ask.

#include "engine/core/MulticastEvent.h"
#include "engine/core/Statics.h"

// Implemented by LadderInteraction, one on each ladder object below "Level4".
class LadderLink {
public:
    virtual ~LadderLink() = default;
    // LadderInteraction.m_bOnThisLadder: the player climbs this ladder.
    virtual bool IsOnThisLadder() const = 0;
};

struct WorldHooks {
    // ReleaseGem.bagOff: the carried gem has started to rise out of the bag.
    // Provided by the beacon when it registers; unset reads as false.
    static inline engine::StaticLink<bool()> releaseGemBagOff;
};

// Raised by SettingsCanvas (the settings screen) after it has stored the new
// value ("playerprefs_CamInverted", "playerprefs_CamSensitivity"); the
// camera and the look-axis source listen.
struct SettingsCanvasEvents {
    static inline engine::MulticastEvent<> CameraInverted;
    static inline engine::MulticastEvent<> CameraSeinsitivityChanged;
};
