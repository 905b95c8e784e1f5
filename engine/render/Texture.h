#pragma once
// Textures as content: a name and a size, registered by path at start-up
// ("UI/Cursors/hand") and loaded by that path. Textures are shared assets;
// a renderer or a material holds them by shared pointer.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height)
        : m_name(std::move(name)), m_width(width), m_height(height) {}

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Process-wide. The name is the path's last part.
    static std::shared_ptr<Texture> Register(const std::string& path, int width, int height);
    // The registered texture, the same one every time; null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);

private:
    std::string m_name;
    int m_width, m_height;
};

}  // namespace engine
