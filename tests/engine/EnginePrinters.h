/*
 * Gives GoogleTest PrintTo overloads, so a failed comparison shows a value's fields instead of its
 * raw bytes.
 */
#pragma once
// Readable failure messages for the engine's value types.

#include <ostream>

#include "engine/core/Types.h"

namespace engine {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace glm {

// GoogleTest finds PrintTo by argument-dependent lookup, so the vector overloads must stand in
// glm's own namespace.
inline void PrintTo(const vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace glm
