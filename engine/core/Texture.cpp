/*
 * Keeps a process-wide map from path to shared texture, which Register fills and Load reads.
 */
#include "engine/core/Texture.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    return textures;
}
}  // namespace

// "UI/Cursors/hand" gives the name "hand"; a path without a slash is used whole. Registering a
// path again replaces the map entry, while holders of the earlier pointer keep the old texture.
std::shared_ptr<Texture> Texture::Register(const std::string& path, int width, int height) {
    const std::size_t slash = path.find_last_of('/');
    auto texture = std::make_shared<Texture>(
        slash == std::string::npos ? path : path.substr(slash + 1), width, height);
    Registry()[path] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
