#pragma once
// Replaces the camera rig's source of look axes for the whole game, so that
// the rig's orbit and the player's turning read the virtual axis "CameraX"
// scaled by the stored camera sensitivity. The rig's vertical orbit never
// follows input.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

class TouchLookAxisInput : public engine::Component {
public:
    // Divisors of the look axis; 50 passes the axis through unchanged.
    float TouchSensitivity_x = 50.f;
    float TouchSensitivity_y = 50.f;

    float HandleAxisInputDelegate(std::string_view axisName);
    // Whether the pointer (touch index -1) or that touch lies over an
    // element of the retained UI toolkit.
    static bool IsPointerOverUIObject(int touchIndex);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadSensitivity();
    int m_sensitivityListener = 0;
    // The installed source outlives the component; it keeps the last divisor.
    std::shared_ptr<float> m_installedDivisor;
};
