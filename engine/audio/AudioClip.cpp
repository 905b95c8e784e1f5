/*
 * Keeps shared clips in one process-wide map keyed by full path, not by the shorter clip name.
 */
#include "engine/audio/AudioClip.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Register(const std::string& path, float length) {
    // "AudioSounds/Sounds/sfx-pop" gives the name "sfx-pop"; a path without a slash is the name
    // itself.
    const std::size_t slash = path.find_last_of('/');
    auto clip = std::make_shared<AudioClip>(
        slash == std::string::npos ? path : path.substr(slash + 1), length);
    Registry()[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
