#pragma once
// What draws an object, headless: its enabled flag, its materials and its
// bounds. A renderer holds shared materials by slot; material() and
// materials() give the renderer its own instances (copies named
// "<name> (Instance)") the first time they are asked for and the same
// instances after that, so a change through them shows on this object only.
// Changing a shared material shows on every renderer that shares it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;
class Texture;

class Renderer : public Component {
public:
    Renderer();

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        m_materials = std::move(materials);
    }

    // This renderer's instance of slot 0; null without materials.
    std::shared_ptr<Material> material();
    // Puts the material in slot 0 as it is (no instance is made).
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Instances of every slot, in slot order.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        m_materials = std::move(materials);
    }
    int materialCount() const { return static_cast<int>(m_materials.size()); }

    // The drawn geometry's box in local space, and in world space.
    const Bounds& localBounds() const { return m_localBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    Bounds bounds() const;

private:
    std::shared_ptr<Material> InstanceOf(std::size_t slot);

    std::vector<std::shared_ptr<Material>> m_materials;
    Bounds m_localBounds{Vector3(0), Vector3(1)};
    std::uint64_t m_serial;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {};

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Texture>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Texture> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

private:
    std::shared_ptr<Texture> m_sprite;
    Color m_color = Color::White();
};

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count) {
        m_positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    // Out-of-range indices are ignored (set) or read as zero (get).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    // Positions in world space, or local to the object.
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }

private:
    std::vector<Vector3> m_positions;
    float m_startWidth = 1.f;
    float m_endWidth = 1.f;
    bool m_useWorldSpace = true;
};

}  // namespace engine
