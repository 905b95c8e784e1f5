#pragma once
// Sound clips as content: a name and a length in seconds, registered by path
// at start-up ("AudioSounds/Sounds/sfx-pop") and loaded by that path. Clips
// are shared assets held by shared pointer.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length) {}

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }

    // Process-wide. The clip's name is the path's last part.
    static std::shared_ptr<AudioClip> Register(const std::string& path, float length);
    // The registered clip, the same one every time; null (no clip) when the
    // path names none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

private:
    std::string m_name;
    float m_length;
};

}  // namespace engine
