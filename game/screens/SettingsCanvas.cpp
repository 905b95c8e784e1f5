/*
 * Links the panel's controls to the stored preferences for as long as it is enabled. OnEnable
 * fills the controls, holds the conversation and the player and only then adds listeners; each
 * change is written to Prefs first and announced afterwards, so that whoever is told can read the
 * new value. OnDisable takes the listeners off and ends the hold.
 */
#include "game/screens/SettingsCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/online/Analytics.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/AnimatedOverlay.h"
#include "game/screens/SettingsKeys.h"
#include "game/state/Global.h"
#include "game/world/Joystick.h"

ENGINE_REGISTER_COMPONENT(SettingsCanvas);

using engine::Prefs;
using namespace settings_keys;

namespace {

bool InGuideScene() { return engine::SceneManager::GetActiveScene().name == "GuideScene"; }

}  // namespace

void SettingsCanvas::OnEnable() {
    // The controls show what is stored; nothing listens yet, so this writes nothing.
    const bool leftHanded = Prefs::GetInt(kLeftHanded) == kLeftHandedOn;
    if (lefthanded) lefthanded->SetIsOnWithoutNotify(leftHanded);
    // The toggle means music on while the key means sound off, so a stored or missing 0 shows as
    // on.
    if (musics) musics->SetIsOnWithoutNotify(Prefs::GetInt(kSoundOff) == 0);
    if (camInvert) camInvert->SetIsOnWithoutNotify(Prefs::GetInt(kCamInverted) == 0);
    if (camSensitivity)
        camSensitivity->SetValueWithoutNotify(Prefs::GetFloat(kCamSensitivity, kDefaultSensitivity));
    FollowHand(leftHanded);

    m_hold.Hold();
    if (!InGuideScene()) {
        screens::SetPlayerMovement(false, "SettingsScreen_Update");
        screens::CameraBackToPlayer();
    }

    // The callbacks test this reference first, so one that outlives the component does nothing.
    engine::Ref<SettingsCanvas> self(this);
    if (musics)
        m_musicsListener = musics->onValueChanged.AddListener(*this, [self](bool on) {
            if (self) self->SoundsOnOff(on);
        });
    if (lefthanded)
        m_handListener = lefthanded->onValueChanged.AddListener(*this, [self](bool on) {
            if (self) self->LeftRightHandToggle(on);
        });
    if (camInvert)
        m_invertListener = camInvert->onValueChanged.AddListener(*this, [self](bool on) {
            if (self) self->CameraInvertToggle(on);
        });
    if (camSensitivity)
        m_sensitivityListener = camSensitivity->onValueChanged.AddListener(*this, [self](float v) {
            if (self) self->CameraSenitivityChanged(v);
        });

    screens::OpenOverlay({background.Get(), panel ? panel->transform() : nullptr, animDuration,
                          animEase});
}

// Renews the freeze every frame, so movement given back elsewhere while the panel is open does not
// last.
void SettingsCanvas::Update() { screens::SetPlayerMovement(false, "SettingsScreen_Update"); }

void SettingsCanvas::OnDisable() {
    // OnEnable adds new listeners on each opening; without this removal a change would be handled
    // once for every time the panel was opened.
    if (musics) musics->onValueChanged.RemoveListener(m_musicsListener);
    if (lefthanded) lefthanded->onValueChanged.RemoveListener(m_handListener);
    if (camInvert) camInvert->onValueChanged.RemoveListener(m_invertListener);
    if (camSensitivity) camSensitivity->onValueChanged.RemoveListener(m_sensitivityListener);
    // Drops a key pressed while the panel was up, which a page that takes "right" as Next could
    // otherwise act on.
    Global::arrowKey.clear();
    if (!InGuideScene()) screens::SetPlayerMovement(true, "SettingsScreen_OnGUI2");
    m_hold.Release();
}

// Called at opening and on each hand toggle, so the grid starts from the left for left-handed play
// and from the right otherwise.
void SettingsCanvas::FollowHand(bool leftHanded) {
    if (layout)
        layout->SetStartCorner(leftHanded ? engine::GridLayoutGroup::Corner::UpperLeft
                                          : engine::GridLayoutGroup::Corner::UpperRight);
}

void SettingsCanvas::SoundsOnOff(bool on) {
    Prefs::SetInt(kSoundOff, on ? 0 : 1);
    Joystick::SetMobileController();
}

void SettingsCanvas::LeftRightHandToggle(bool on) {
    // Stored as the touch sticks read it: on is left-handed.
    Prefs::SetInt(kLeftHanded, on ? kLeftHandedOn : 0);
    Joystick::SetMobileController();
    FollowHand(on);
}

// On is stored as 0 and off as 1, matching how OnEnable reads the key, so a missing key shows as
// on.
void SettingsCanvas::CameraInvertToggle(bool on) {
    Prefs::SetInt(kCamInverted, on ? 0 : 1);
    CameraInverted.Invoke();
    Joystick::SetMobileController();
}

void SettingsCanvas::CameraSenitivityChanged(float value) {
    Prefs::SetFloat(kCamSensitivity, value);
    Joystick::SetMobileController();
    CameraSeinsitivityChanged.Invoke();
}

void SettingsCanvas::GotoTavik() {
    Analytics::OpenLink("Tavik");
    engine::Platform::OpenUrl(CapturedDataInput::settings.productWebServiceBaseAddress);
}

void SettingsCanvas::ContactUs() {
    Analytics::OpenLink("Contact");
    engine::Platform::OpenUrl(CapturedDataInput::settings.productWebServiceBaseAddress + "/contact");
}

// Passes the same background, panel, duration and ease that OnEnable gave OpenOverlay; a missing
// panel goes in as null.
void SettingsCanvas::Close() {
    screens::CloseOverlay({background.Get(), panel ? panel->transform() : nullptr, animDuration,
                           animEase},
                          *gameObject());
}
