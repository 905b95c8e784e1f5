#pragma once
// Opens the hub's portal back to the guide scene: once the player is back
// in the hub with the gem and talks with the mentor (on level 7, after the
// mentor's last scene), the portal on "PortalPos" is switched on. One for
// the whole program, kept across scene loads.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelOneScript : public engine::Component {
public:
    static inline engine::Ref<LevelOneScript> instanceRef;

    // Kept for the scenes that call it; the hub's state lives in Global.
    void ResetLevelSValues() {}

protected:
    void Awake() override;
    void Update() override;
};
