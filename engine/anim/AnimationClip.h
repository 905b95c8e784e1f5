#pragma once
// Animation clips as content: a name, a length in seconds and how the clip
// wraps, registered per model ("Boy", "Cass") at start-up. Headless clips
// hold no poses; playing one is its time running.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WrapMode {
    Default,       // the Animation's wrap mode (Once unless set)
    Once,          // stops at its end (at its start when played backwards)
    Loop,          // runs on, repeating
    PingPong,      // runs on, back and forth
    ClampForever,  // runs on, holding its last pose
};

struct AnimationClip {
    std::string name;
    float length = 0.f;
    WrapMode wrapMode = WrapMode::Default;
};

class AnimationLibrary {
public:
    // Replaces the model's clips. Process-wide.
    static void RegisterModel(const std::string& model, std::vector<AnimationClip> clips);
    // The model's clips; none for an unknown model.
    static const std::vector<AnimationClip>& ModelClips(std::string_view model);
};

}  // namespace engine
