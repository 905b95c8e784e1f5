#pragma once
// A light's settings, as scripts fade and tint it; nothing is lit headlessly.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    // How far a point or spot light reaches.
    float range() const { return m_range; }
    void SetRange(float range) { m_range = range; }

private:
    Type m_type = Type::Point;
    float m_intensity = 1.f;
    Color m_color = Color::White();
    float m_range = 10.f;
};

}  // namespace engine
