/*
 * Gives each renderer a serial number and uses it to decide when a material must be copied.
 * Reading through material() or materials() passes each slot to InstanceOf, which replaces a
 * shared material with a copy stamped with the serial; sharedMaterial() returns the slot
 * untouched.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
// Serials start at 1 and are not reused, unlike addresses, so a copy left by a destroyed renderer
// cannot pass for a new renderer's own.
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Renderer::Renderer() : m_serial(NextSerial()) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
    } else {
        m_materials[0] = std::move(material);
    }
}

std::shared_ptr<Material> Renderer::InstanceOf(std::size_t slot) {
    std::shared_ptr<Material>& current = m_materials[slot];
    // Another renderer's instance carries a different serial and is copied again, so "Stone
    // (Instance)" becomes "Stone (Instance) (Instance)". A null slot stays null.
    if (!current || current->m_instanceOwner == m_serial) return current;
    auto instance = std::make_shared<Material>(*current);
    instance->m_name = current->name() + " (Instance)";
    instance->m_instanceOwner = m_serial;
    current = instance;
    return current;
}

std::shared_ptr<Material> Renderer::material() {
    return m_materials.empty() ? nullptr : InstanceOf(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < m_materials.size(); ++i) InstanceOf(i);
    return m_materials;
}

Bounds Renderer::bounds() const {
    return Bounds::Transformed(transform()->localToWorldMatrix(), m_localBounds);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount())
        m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_positions[static_cast<std::size_t>(index)]
                                                 : Vector3(0);
}

}  // namespace engine
