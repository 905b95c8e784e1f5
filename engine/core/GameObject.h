#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
// Objects are owned by the engine; code keeps Ref<GameObject> across frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject : public Object {
public:
    // Made by Engine::CreateObject / GameObject::Create.
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A new active object in the active scene, under `parent` if given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object of that name, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() { return &m_transform; }
    const Transform* transform() const { return &m_transform; }

    // Scene bookkeeping: the load a root object belongs to; kept objects
    // survive scene loads.
    int sceneHandle() const;
    bool IsKeptAcrossLoads() const;

    template <class T>
    T* AddComponent();
    // By registered class name; null (and an error logged) when unknown.
    Component* AddComponent(std::string_view className);

    // These find disabled components too.
    template <class T>
    T* GetComponent() const;
    Component* GetComponent(std::string_view className) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

private:
    friend class Engine;
    friend class Transform;
    Component* AttachComponent(std::shared_ptr<Component> component, std::string className);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_keep = false;
    int m_scene = 0;
    std::uint64_t m_sequence = 0;
    Transform m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T*>(AttachComponent(std::make_shared<T>(), TypeName<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (c->m_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform.children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : m_transform.children()) {
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &m_transform; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
