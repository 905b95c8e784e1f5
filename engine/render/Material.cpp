/*
 * Stores shaders by name and materials by path in two process-wide maps, and keeps each material's
 * properties in one map per kind. Setters create entries, while getters only look up and return a
 * default for a missing name, so reading never makes a property exist. Shaders and registered
 * materials are handed out as shared pointers, so holders of one see the same object.
 */
#include "engine/render/Material.h"

#include "engine/core/Texture.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Shaders() {
    // Built on first use, so the map is ready even when another file's static initialiser
    // registers a shader.
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::shared_ptr<const Shader>, std::less<>> s;
        for (const char* name : {"Standard", "Diffuse"})
            s[name] = std::make_shared<const Shader>(name);
        return s;
    }();
    return shaders;
}

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Materials() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}

// Returns a copy, so the result does not depend on the map entry staying alive. The fallback takes
// the map's value type, and the key alone never inserts.
template <class Map>
auto Read(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto it = Shaders().find(name);
    return it == Shaders().end() ? nullptr : it->second;
}

void Shader::Register(const std::string& name) {
    // An existing shader is kept, so pointers already handed out stay the same object that Find
    // returns.
    if (!Shaders().count(name)) Shaders()[name] = std::make_shared<const Shader>(name);
}

// A null shader becomes "Standard". Because the white main colour is a real entry,
// HasProperty("_Color") is true from the start.
Material::Material(std::string name, std::shared_ptr<const Shader> shader)
    : m_name(std::move(name)), m_shader(shader ? std::move(shader) : Shader::Find("Standard")) {
    m_colors["_Color"] = Color::White();
}

// m_instanceOwner is left out on purpose of the list and so starts at 0. The texture slots are
// copied but point to the same textures.
Material::Material(const Material& other)
    : m_name(other.m_name),
      m_shader(other.m_shader),
      m_colors(other.m_colors),
      m_floats(other.m_floats),
      m_vectors(other.m_vectors),
      m_matrices(other.m_matrices),
      m_textures(other.m_textures) {}

Color Material::GetColor(std::string_view p) const {
    return Read(m_colors, p, Color::Clear());
}
float Material::GetFloat(std::string_view p) const {
    return Read(m_floats, p, 0.f);
}
Vector4 Material::GetVector(std::string_view p) const {
    return Read(m_vectors, p, Vector4(0));
}
Matrix4x4 Material::GetMatrix(std::string_view p) const {
    return Read(m_matrices, p, Matrix4x4(1.f));
}

void Material::SetTexture(const std::string& p, std::shared_ptr<Texture> texture) {
    // Indexing creates a missing slot with scale 1 and offset 0, so texture, scale and offset can
    // be set in any order without losing one another.
    m_textures[p].texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    auto it = m_textures.find(p);
    return it == m_textures.end() ? nullptr : it->second.texture;
}
void Material::SetTextureScale(const std::string& p, const Vector2& scale) {
    // On a new name this makes a slot with no texture: HasProperty is then true while GetTexture
    // still returns null.
    m_textures[p].scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view p) const {
    auto it = m_textures.find(p);
    return it == m_textures.end() ? Vector2(1, 1) : it->second.scale;
}
void Material::SetTextureOffset(const std::string& p, const Vector2& offset) {
    m_textures[p].offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view p) const {
    auto it = m_textures.find(p);
    return it == m_textures.end() ? Vector2(0, 0) : it->second.offset;
}

bool Material::HasProperty(std::string_view p) const {
    return m_colors.count(p) || m_floats.count(p) || m_vectors.count(p) || m_matrices.count(p) ||
           m_textures.count(p);
}

void Material::Register(const std::string& path, std::shared_ptr<Material> material) {
    // Replaces any earlier material at that path; those who already loaded the old one keep it.
    Materials()[path] = std::move(material);
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    auto it = Materials().find(path);
    return it == Materials().end() ? nullptr : it->second;
}

}  // namespace engine
