#pragma once
// The settings panel: background music, left-handed touch controls, camera
// inversion and camera sensitivity, stored as settings and read by their
// consumers (the music player, the touch sticks, the follow camera, the
// touch look axis); two links to the product's web site and a close button.
// While it shows the player and the conversation are held.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/screens/OverlayHold.h"
#include "game/world/Links.h"

class SettingsCanvas : public engine::Component {
public:
    // Raised after the camera toggle or the sensitivity has been stored.
    static inline engine::MulticastEvent<>& CameraInverted = SettingsCanvasEvents::CameraInverted;
    static inline engine::MulticastEvent<>& CameraSeinsitivityChanged =
        SettingsCanvasEvents::CameraSeinsitivityChanged;

    engine::Ref<engine::GridLayoutGroup> layout;
    engine::Ref<engine::Toggle> musics, lefthanded, camInvert;
    engine::Ref<engine::Slider> camSensitivity;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> panel;
    float animDuration = 0.5f;
    engine::Ease animEase = engine::Ease::InOutBounce;
    engine::Ref<engine::GameObject> GUI;

    void SoundsOnOff(bool on);
    void LeftRightHandToggle(bool on);
    void CameraInvertToggle(bool on);
    void CameraSenitivityChanged(float value);
    void GotoTavik();
    void ContactUs();
    void Close();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FollowHand(bool leftHanded);

    screens::ConversationHold m_hold;
    int m_musicsListener = 0, m_handListener = 0, m_invertListener = 0, m_sensitivityListener = 0;
};
