#pragma once
// The loaded scene's fog and ambient light. They belong to the scene: a
// single-mode scene load puts them back to these defaults before the new
// scene builds, and its builder sets its own.

#include "engine/core/Types.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static bool fog();  // off
    static void SetFog(bool on);
    static Color fogColor();  // (0.5, 0.5, 0.5, 1)
    static void SetFogColor(const Color& color);
    static FogMode fogMode();  // ExponentialSquared
    static void SetFogMode(FogMode mode);
    static float fogDensity();  // 0.01
    static void SetFogDensity(float density);
    static float fogStartDistance();  // 0, linear fog
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();  // 300, linear fog
    static void SetFogEndDistance(float distance);
    static Color ambientLight();  // (0.2, 0.2, 0.2, 1)
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity();  // 1
    static void SetAmbientIntensity(float intensity);
};

}  // namespace engine
