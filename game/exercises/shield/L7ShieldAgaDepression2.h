#pragma once
// Level 7: the player picks favourite skills by clicking their coloured
// words, HOPE among them; each pick lights its piece of the shield, and Next
// shows while at least one is picked.

#include "engine/gui/GuiSkin.h"
#include "game/exercises/shield/ShieldScreen.h"

class L7ShieldAgaDepression2 final : public ShieldComponent {
public:
    // Pieces: the six skills and HOPE's; flags: the skills picked.
    L7ShieldAgaDepression2();

    engine::GuiSkinPtr m_skin;

    // The callback of the screen's coloured words.
    void ToggleDisplayName(int i);
    void UpdateCurrentSceneName();

protected:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
};
