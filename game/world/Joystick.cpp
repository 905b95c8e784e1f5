/*
 * Turns drags of an on-screen knob into values on virtual axes. Start creates the axes and calls
 * SetMobileController, which places both sticks according to the stored handedness. OnDrag
 * measures the pointer from m_StartPos, limits the offset, moves the knob and writes the axes;
 * OnPointerUp repeats the placement and writes zero. m_StartPos is the zero point for all of this,
 * so it must be read again whenever the knob or its area is moved.
 */
#include "game/world/Joystick.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Joystick);

namespace {

// Axis value per pixel of knob offset: a full deflection of the default
// 100-pixel range reads 0.5.
constexpr float kPixelsPerAxisUnit = 200.f;

Joystick* StickAt(engine::GameObject& control, std::string_view path) {
    engine::Transform* knob = control.transform()->Find(path);
    return knob ? knob->gameObject()->GetComponent<Joystick>() : nullptr;
}

// Shortens a vector but keeps its direction: (120, 160) has length 200 and with a limit of 100
// becomes (60, 80). A zero vector is returned as it is, without a division.
engine::Vector3 ClampMagnitude(const engine::Vector3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

}  // namespace

void Joystick::SetMobileController() {
    engine::GameObject* control = world::FindObjectAnyState("MobileSingleStickControl");
    if (!control) return;
    Joystick* move = StickAt(*control, "MoveArea/Move");
    Joystick* rotate = StickAt(*control, "RotateArea/Rotate");
    if (!move || !rotate) return;

    const int leftHanded = engine::Prefs::GetInt("playerprefs_LeftHanded", 0);
    // The knobs are placed within their areas first and the areas moved afterwards;
    // RepositionParent then reads the final rest position.
    move->RepositionControl(0);
    rotate->RepositionControl(0);
    if (leftHanded == 0) {
        move->RepositionParent(0);
        rotate->RepositionParent(1);
    } else {
        move->RepositionParent(1);
        rotate->RepositionParent(0);
    }
    // Switched on last, when both sticks are already in place.
    control->SetActive(true);
}

void Joystick::RepositionControl(int /*_zeroIsLeft*/) {
    // A stick under a canvas that has not been active yet has not woken.
    engine::RectTransform* rect =
        rectTrans ? rectTrans.Get() : GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 centre(0.5f, 0.5f);
    rect->SetPivot(centre);
    rect->SetAnchors(centre, centre);
    rect->SetAnchoredPosition(m_controlOffset);
    // Provisional when called from SetMobileController, as moving the area shifts the knob again.
    m_StartPos = transform()->position();
}

void Joystick::RepositionParent(int _zeroIsLeft) {
    engine::RectTransform* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (area) {
        area->SetPivot(engine::Vector2(0.5f, 0.5f));
        // Zero means the bottom left corner and any other value the bottom right, where x is
        // negated: an offset of (160, 160) becomes (-160, 160) from that corner.
        if (_zeroIsLeft == 0) {
            area->SetAnchors(engine::Vector2(0, 0), engine::Vector2(0, 0));
            area->SetAnchoredPosition(m_controlOffsetParent);
        } else {
            area->SetAnchors(engine::Vector2(1, 0), engine::Vector2(1, 0));
            area->SetAnchoredPosition(
                engine::Vector2(-m_controlOffsetParent.x, m_controlOffsetParent.y));
        }
    }
    // In a screen-space canvas the knob's world x and y are screen pixels.
    m_StartPos = transform()->position();
    CreateVirtualAxes();
}

void Joystick::CreateVirtualAxes() {
    m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    // A fresh axis per call, so every re-placement starts the stick at 0.
    const auto fresh = [](const std::string& name) {
        // The name is freed before it is registered again. Sticks that share a name replace each
        // other's axis in this way, while each goes on writing to the axis object it holds.
        if (engine::VirtualInput::AxisExists(name))
            engine::VirtualInput::UnRegisterVirtualAxis(name);
        auto axis = std::make_shared<engine::VirtualAxis>(name, true);
        engine::VirtualInput::RegisterVirtualAxis(axis);
        return axis;
    };
    if (m_UseX) m_HorizontalVirtualAxis = fresh(horizontalAxisName);
    if (m_UseY) m_VerticalVirtualAxis = fresh(verticalAxisName);
}

// Takes a knob position, not an offset: 50 pixels right of m_StartPos gives 0.25 on the horizontal
// axis, and m_StartPos itself gives 0.
void Joystick::UpdateVirtualAxes(engine::Vector3 value) {
    const engine::Vector3 delta = value - m_StartPos;
    if (m_UseX && m_HorizontalVirtualAxis)
        m_HorizontalVirtualAxis->Update(delta.x / kPixelsPerAxisUnit);
    if (m_UseY && m_VerticalVirtualAxis)
        m_VerticalVirtualAxis->Update(delta.y / kPixelsPerAxisUnit);
}

float Joystick::VerticalValue() const {
    return m_UseY && m_VerticalVirtualAxis ? m_VerticalVirtualAxis->GetValue() : 0.f;
}

void Joystick::OnDrag(engine::PointerEventData& data) {
    // An unused axis keeps offset 0, so the knob does not move along it. The limit applies to the
    // whole vector, which makes the range a circle: a drag of (120, 160) with range 100 puts the
    // knob at (60, 80) and the axes at 0.3 and 0.4.
    engine::Vector3 offset(0, 0, 0);
    // Whole pixels only: a sub-pixel drag leaves the stick at rest.
    if (m_UseX) offset.x = std::trunc(data.position.x - m_StartPos.x);
    if (m_UseY) offset.y = std::trunc(data.position.y - m_StartPos.y);
    offset = ClampMagnitude(offset, static_cast<float>(MovementRange));
    const engine::Vector3 knob = m_StartPos + offset;
    transform()->SetPosition(knob);
    UpdateVirtualAxes(knob);
}

void Joystick::OnPointerUp(engine::PointerEventData& /*data*/) {
    SetMobileController();
    // Needed when the placement returns early for want of a stick: the axis is then not a fresh
    // one and would keep the value of the last drag.
    UpdateVirtualAxes(m_StartPos);
}

void Joystick::OnPointerDown(engine::PointerEventData& /*data*/) {}

void Joystick::Awake() {
    rectTrans = GetComponent<engine::RectTransform>();
}

void Joystick::Start() {
    // Comes first because SetMobileController may return early, and the stick still needs its axes
    // then.
    CreateVirtualAxes();
    SetMobileController();
}

void Joystick::OnDisable() {
    if (m_UseX && m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->Remove();
    if (m_UseY && m_VerticalVirtualAxis) m_VerticalVirtualAxis->Remove();
}
