#pragma once
// What the cutscene track kinds share: a clip acts only in evaluations in
// which it is fully weighted, never while it blends in or out.

#include <cmath>

namespace levels {

inline bool FullyWeighted(float weight) { return std::abs(weight - 1.f) < 1e-5f; }

}  // namespace levels
