#pragma once
// Materials: a shader by name and named properties of five kinds (colour,
// float, vector, matrix, texture). "_Color" is the main colour and "_MainTex"
// the main texture, with its scale and offset; a vector and a texture may
// share a name. A property never set reads as zero (a clear colour, a null
// texture, an identity matrix; scale 1 and offset 0 for textures), except the
// main colour, which starts white.
//
// Materials are shared assets held by shared pointer. Registered materials
// are loaded by path; a renderer makes its own instance of a shared material
// on request (Renderer::material()).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace engine {

class Texture;

class Shader {
public:
    explicit Shader(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    // The registered shader of that name, or null. "Standard" and "Diffuse"
    // are always there; content registers the others.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static void Register(const std::string& name);

private:
    std::string m_name;
};

class Material {
public:
    explicit Material(std::string name = {}, std::shared_ptr<const Shader> shader = nullptr);
    // A copy is a new material with the same shader and properties; it
    // belongs to no renderer.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return m_shader; }
    void SetShader(std::shared_ptr<const Shader> shader) { m_shader = std::move(shader); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    void SetColor(const std::string& property, const Color& value) { m_colors[property] = value; }
    Color GetColor(std::string_view property) const;
    void SetFloat(const std::string& property, float value) { m_floats[property] = value; }
    float GetFloat(std::string_view property) const;
    void SetVector(const std::string& property, const Vector4& value) {
        m_vectors[property] = value;
    }
    Vector4 GetVector(std::string_view property) const;
    void SetMatrix(const std::string& property, const Matrix4x4& value) {
        m_matrices[property] = value;
    }
    Matrix4x4 GetMatrix(std::string_view property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureScale(const std::string& property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(const std::string& property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    // Whether any property of that name has been set.
    bool HasProperty(std::string_view property) const;

    // Process-wide registry of material assets by path ("OutlineEffect/Outline").
    static void Register(const std::string& path, std::shared_ptr<Material> material);
    // The registered material itself (changes to it show everywhere it is
    // used); null when there is none.
    static std::shared_ptr<Material> Load(std::string_view path);

    // The renderer whose instance this is; 0 for a shared asset.
    std::uint64_t instanceOwner() const { return m_instanceOwner; }

private:
    friend class Renderer;

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };

    std::string m_name;
    std::shared_ptr<const Shader> m_shader;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, Matrix4x4, std::less<>> m_matrices;
    std::map<std::string, TextureSlot, std::less<>> m_textures;
    std::uint64_t m_instanceOwner = 0;
};

}  // namespace engine
