#include "game/world/TouchLookAxisInput.h"

#include <algorithm>
#include <string>

#include "engine/camera/LookAxes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/world/Links.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(TouchLookAxisInput);

namespace {

// The look axis as the rotate stick or the keyboard feeds it: the input's
// axis of that name merges the two, so off a touch screen the keys orbit.
float LookAxisValue() {
    return engine::Input::GetAxis("CameraX");
}

float ScaledLookAxis(float divisor) {
    const float value = LookAxisValue() / divisor * 50.f;
    engine::Log::Info("TouchSensitivity_x : " + world::FormatFloat(divisor));
    engine::Log::Info("CameraX : " + world::FormatFloat(value));
    return value;
}

}  // namespace

void TouchLookAxisInput::Start() {
    m_installedDivisor = std::make_shared<float>(TouchSensitivity_x);
    // The source stays installed when this component goes: it then keeps
    // using the last divisor it saw.
    engine::Ref<TouchLookAxisInput> self(this);
    std::shared_ptr<float> divisor = m_installedDivisor;
    engine::LookAxes::SetSource([self, divisor](const std::string& axisName) -> float {
        if (TouchLookAxisInput* live = self.Get()) return live->HandleAxisInputDelegate(axisName);
        return axisName == "CameraX" ? ScaledLookAxis(*divisor) : 0.f;
    });
    ReadSensitivity();
}

void TouchLookAxisInput::OnEnable() {
    engine::Ref<TouchLookAxisInput> self(this);
    m_sensitivityListener = SettingsCanvasEvents::CameraSeinsitivityChanged.Subscribe([self] {
        if (TouchLookAxisInput* live = self.Get()) live->ReadSensitivity();
    });
}

void TouchLookAxisInput::OnDisable() {
    SettingsCanvasEvents::CameraSeinsitivityChanged.Unsubscribe(m_sensitivityListener);
    m_sensitivityListener = 0;
}

void TouchLookAxisInput::ReadSensitivity() {
    float divisor = 50.f;
    if (engine::Prefs::HasKey("playerprefs_CamSensitivity")) {
        // The slider stores 0..100; anything beyond would make the divisor
        // zero or negative and the look axis infinite or reversed.
        const float stored =
            std::clamp(engine::Prefs::GetFloat("playerprefs_CamSensitivity"), 0.f, 100.f);
        divisor = 101.f - stored;
    }
    TouchSensitivity_x = divisor;
    TouchSensitivity_y = divisor;
    if (m_installedDivisor) *m_installedDivisor = divisor;
}

float TouchLookAxisInput::HandleAxisInputDelegate(std::string_view axisName) {
    // The rig's vertical orbit never follows input.
    if (axisName != "CameraX") return 0.f;
    return ScaledLookAxis(TouchSensitivity_x);
}

bool TouchLookAxisInput::IsPointerOverUIObject(int touchIndex) {
    if (touchIndex < 0 || touchIndex >= engine::Input::touchCount())
        return engine::Input::IsPointerOverUiElement(-1);
    return engine::Input::IsPointerOverUiElement(engine::Input::GetTouch(touchIndex).fingerId);
}
