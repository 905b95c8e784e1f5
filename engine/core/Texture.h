#pragma once
// A picture as content refers to it: a name and a size in pixels. The
// headless engine holds no pixels; what is drawn is recorded by name. Screens
// keep textures as shared pointers (a texture outlives any scene object).
// Content registers its textures by path at start-up ("UI/Cursors/hand") and
// code loads them by that path.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height)
        : m_name(std::move(name)), m_width(width), m_height(height) {}

    static std::shared_ptr<Texture> Create(std::string name, int width, int height) {
        return std::make_shared<Texture>(std::move(name), width, height);
    }

    // Process-wide. The name is the path's last part.
    static std::shared_ptr<Texture> Register(const std::string& path, int width, int height);
    // The registered texture, the same one every time; null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::string m_name;
    int m_width;
    int m_height;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
