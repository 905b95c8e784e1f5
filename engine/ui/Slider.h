#pragma once
// A horizontal slider: a value between its minimum and maximum (whole
// numbers only when asked), set by code or by pressing and dragging along
// it. Every change of the value calls the value listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public DragHandler {
public:
    UiEvent<float> onValueChanged;

    float value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // Sets the range; the value is brought inside it.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamp(float v) const;
    void Set(float value, bool notify);
    void FollowPointer(Vector2 screenPoint);

    float m_value = 0, m_min = 0, m_max = 1;
    bool m_wholeNumbers = false;
};

}  // namespace engine
