/*
 * Draws the page and handles its presses in OnGUI, with each option read from Prefs at every pass,
 * so no copy of a setting is kept here. Update renews the hold on the conversation and the player
 * each frame until Next or the right arrow gives both back and disables the component.
 */
#include "game/screens/SettingsScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Platform.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/SettingsKeys.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/world/Joystick.h"

ENGINE_REGISTER_COMPONENT(SettingsScreen);

using engine::Prefs;
using engine::Rect;
using namespace settings_keys;

namespace {

bool InGuideScene() { return engine::SceneManager::GetActiveScene().name == "GuideScene"; }

// A rectangle of the 1024 x 768 design space on the real screen.
Rect Design(float x, float y, float w, float h) {
    // With both factors at 2, Design(450, 155, 70, 65) gives a 140 by 130 rectangle at 900, 310.
    return Rect(x * Global::ScreenWidth_Factor, y * Global::ScreenHeight_Factor,
                w * Global::ScreenWidth_Factor, h * Global::ScreenHeight_Factor);
}

constexpr const char* kLinkLines[] = {
    "Information and help: visit the TAVIK web site.",
    "Support: the web site lists the phone line and the text service near you.",
    "Notifications: you can turn them off in your profile on the web site.",
};

}  // namespace

void SettingsScreen::SetMobileController() { Joystick::SetMobileController(); }

void SettingsScreen::Start() { FontSizeManager::checkFontSize(m_skin); }

void SettingsScreen::Update() {
    // Repeating this every frame keeps the runner off if something enables it again, while the
    // state noted by the first call stays.
    m_hold.Hold();
    // In the guide scene only the conversation is held; player and camera are left alone.
    if (InGuideScene()) return;
    screens::SetPlayerMovement(false, "SettingsScreen_Update");
    screens::StopPlayerWalk();
    screens::CameraBackToPlayer();
}

void SettingsScreen::OnGUI() {
    engine::Gui::SetDepth(-1);
    if (m_skin) engine::Gui::SetSkin(m_skin);
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    engine::Gui::Label(Rect(0, 0, W, H), "", "FullSizeDialogBox");
    engine::Gui::Label(Rect(0, 80 * Global::ScreenHeight_Factor, W, 40 * Global::ScreenHeight_Factor),
                       "TAVIK SETTINGS", "Titles");

    engine::Gui::Label(Design(200, 155, 250, 65), "BACKGROUND MUSIC");
    const bool soundOff = Prefs::GetInt(kSoundOff) == 1;
    if (engine::Gui::Button(Design(450, 155, 70, 65), soundOff ? m_ButtonOff : m_ButtonOn))
        Prefs::SetInt(kSoundOff, soundOff ? 0 : 1);

    engine::Gui::Label(Design(200, 240, 300, 50), "LEFT HANDED CONTROL");
    const bool leftHanded = Prefs::GetInt(kLeftHanded) != 0;
    // The two pictures swap sides with the stored hand.
    engine::Gui::DrawTexture(Design(200, 300, 500, 100), leftHanded ? m_AcelaratorImage : m_UIControl);
    engine::Gui::DrawTexture(Design(600, 300, 500, 100), leftHanded ? m_UIControl : m_AcelaratorImage);
    if (engine::Gui::Button(Design(450, 420, 70, 65), leftHanded ? m_ButtonOff : m_ButtonOn)) {
        // Stored before the touch controls are set up again, so that they can read the new hand.
        Prefs::SetInt(kLeftHanded, leftHanded ? 0 : kLeftHandedOn);
        Joystick::SetMobileController();
    }
    float y = 500;
    for (const char* line : kLinkLines) {
        if (engine::Gui::Button(Design(260, y, 500, 100), line))
            engine::Platform::OpenUrl(CapturedDataInput::settings.productWebServiceBaseAddress);
        y += 40;
    }

    // Next only once the scene has been loaded for 2 s.
    if (engine::Time::timeSinceLevelLoad() <= 2.f) return;
    const bool next = engine::Gui::Button(
        Rect(0.8f * W, 0.79f * H, 0.0586f * W, 0.0781f * H), "", "dilogBoxNextButton");
    // The right arrow counts as Next too. One pressed during the wait above stays in arrowKey and,
    // unless cleared elsewhere, closes the page once the time is up.
    if (!next && Global::arrowKey != "right") return;
    // Cleared so that the same press is not taken as Next again.
    Global::arrowKey.clear();
    if (!InGuideScene()) screens::SetPlayerMovement(true, "SettingsScreen_OnGUI2");
    m_hold.Release();
    // Disabling goes with the release: a further Update would call Hold and stop the runner again.
    SetEnabled(false);
}
