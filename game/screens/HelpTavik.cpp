/*
 * Draws the help page on each GUI pass, while Update renews the hold on the conversation, the
 * player and the camera every frame. Next or the "right" key ends the page: OnGUI gives movement
 * and the conversation back, then disables the component.
 */
#include "game/screens/HelpTavik.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(HelpTavik);

namespace {

struct HelpRow {
    float y;
    const char* text;
};

// Row i is drawn with m_tRowIcons[i], so texts and icons must keep the same order and count. The y
// values are design units that Design scales.
constexpr std::array<HelpRow, 9> kRows{{
    {195, "Your backpack has these instructions and other useful things like your Notebook."},
    {250, "Your Notebook is for you to use. It has summaries of each Level and things you write in it."},
    {300, "Ride Vurure: Stand up near Vurure and touch it."},
    {350, "Shoot gnats: Touch the gnat."},
    {400, "Turn lantern on: Stand up close to the lantern and touch it"},
    {450, "Climb laders: Stand up in fron of the lader and touch it."},
    {500, "This symbol indicates the game is auto-saving your progress."},
    {550, "Use this button to control the character (forward, backward, right and left)."},
    {600, "Use this button to run."},
}};

// Scales each axis by its own factor: with both factors at 2, (150, 195, 36, 36) becomes (300,
// 390, 72, 72). Unequal factors stretch the icons.
engine::Rect Design(float x, float y, float w, float h) {
    return engine::Rect(x * Global::ScreenWidth_Factor, y * Global::ScreenHeight_Factor,
                        w * Global::ScreenWidth_Factor, h * Global::ScreenHeight_Factor);
}

}  // namespace

void HelpTavik::Start() { FontSizeManager::checkFontSize(m_skin); }

void HelpTavik::Update() {
    m_hold.Hold();
    screens::SetPlayerMovement(false, "HelpTavik_Update");
    screens::StopPlayerWalk();
    screens::CameraBackToPlayer();
}

void HelpTavik::OnGUI() {
    engine::Gui::SetDepth(-1);
    if (m_skin) engine::Gui::SetSkin(m_skin);
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    engine::Gui::Label(engine::Rect(0, 0, W, H), "", "FullSizeDialogBox");
    engine::Gui::Label(Design(0, 80, 960, 40), "TAVIK HELP", "Titles");
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        engine::Gui::DrawTexture(Design(150, kRows[i].y, 36, 36), m_tRowIcons[i]);
        engine::Gui::Label(Design(200, kRows[i].y, 655, 150), kRows[i].text);
    }
    // Placed by fractions of the real screen, not through Design: on a screen 1000 pixels wide it
    // starts at 820.
    const bool next = engine::Gui::Button(
        engine::Rect(0.82f * W, 0.7813f * H, 0.0586f * W, 0.0781f * H), "", "dilogBoxNextButton");
    if (!next && Global::arrowKey != "right") return;
    // Clearing the key keeps the same press from also advancing whatever reads it next.
    Global::arrowKey.clear();
    screens::SetPlayerMovement(true, "HelpTavik_OnGUI2");
    m_hold.Release();
    // Without this, the next Update would take the hold and block movement again.
    SetEnabled(false);
}
