#pragma once
// The shield screens, one per level, each on its level's interface object
// and switched on by the conversation under its class name (the bag opens
// the level 1 one from later levels too). What they share is ShieldScreen;
// what a level does differently is its row.

#include "game/exercises/shield/ShieldScreen.h"

// Level 1: under the shield camera, and opened from the bag as well; it
// freezes the player while it shows.
class ShieldAgaDepression final : public ShieldScreen {
public:
    ShieldAgaDepression();
    engine::Ref<engine::GameObject>& shieldMen = menu;

protected:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override {}

private:
    void Close();
    // The "Shield Light" light was switched on by this screen.
    bool m_bLightOn = false;
};

class L2ShieldAgaDepression final : public ShieldScreen {
public:
    L2ShieldAgaDepression();
    engine::Ref<engine::GameObject>& menuCanvasObject = menu;
};

class L3ShieldAgaDepression final : public ShieldScreen {
public:
    L3ShieldAgaDepression();
    engine::Ref<engine::GameObject>& shieldScreen = menu;
};

class L4ShieldAgaDepression final : public ShieldScreen {
public:
    L4ShieldAgaDepression();
};

class L5ShieldAgaDepression final : public ShieldScreen {
public:
    L5ShieldAgaDepression();
};

class L6ShieldAgaDepression final : public ShieldScreen {
public:
    L6ShieldAgaDepression();
};

class L7ShieldAgaDepression final : public ShieldScreen {
public:
    L7ShieldAgaDepression();
};
