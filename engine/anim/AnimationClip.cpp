/*
 * Stores each model's clip list in one process-wide map and hands it out by reference.
 */
#include "engine/anim/AnimationClip.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::vector<AnimationClip>, std::less<>>& Models() {
    static std::map<std::string, std::vector<AnimationClip>, std::less<>> models;
    return models;
}
}  // namespace

void AnimationLibrary::RegisterModel(const std::string& model, std::vector<AnimationClip> clips) {
    Models()[model] = std::move(clips);
}

// An unknown model gets a shared empty list, so the reference is to a real vector either way and
// callers can loop unchecked.
const std::vector<AnimationClip>& AnimationLibrary::ModelClips(std::string_view model) {
    static const std::vector<AnimationClip> none;
    auto it = Models().find(model);
    return it == Models().end() ? none : it->second;
}

}  // namespace engine
