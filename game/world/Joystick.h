#pragma once
// An on-screen stick: the knob of a stick area in a bottom corner of the
// screen. Dragging it feeds two virtual axes with the knob's offset from its
// rest position; releasing any stick re-places and re-centres both sticks.
//
// Scene layout: "MobileSingleStickControl" holds "MoveArea/Move" (feeds
// "Horizontal" and "Vertical") and "RotateArea/Rotate" (feeds the look axis
// "CameraX"); each knob carries a Joystick whose `parent` is its area.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

class Joystick : public engine::Component,
                 public engine::DragHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerDownHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2, None = 3 };

    // The stick's area.
    engine::Ref<engine::GameObject> parent;
    // Rest position of the knob relative to the centre of its area, pixels.
    engine::Vector2 m_controlOffset{0, 0};
    // Distance of the area's centre from its bottom corner (x mirrored on
    // the right), pixels.
    engine::Vector2 m_controlOffsetParent{160, 160};
    int MovementRange = 100;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    engine::VirtualAxisPtr m_HorizontalVirtualAxis;
    engine::VirtualAxisPtr m_VerticalVirtualAxis;
    engine::Vector3 m_StartPos{0, 0, 0};
    bool m_UseX = false;
    bool m_UseY = false;
    engine::Ref<engine::RectTransform> rectTrans;

    // Places both sticks for the stored handedness and re-centres them.
    static void SetMobileController();

    void RepositionControl(int _zeroIsLeft);
    void RepositionParent(int _zeroIsLeft);
    void CreateVirtualAxes();
    void UpdateVirtualAxes(engine::Vector3 value);

    // The value this stick last wrote to its vertical axis (0 when unused).
    float VerticalValue() const;

    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
};
