/*
 * Objects are created by the current engine, which also supplies the list that the tag searches
 * walk. Scene and keep flags are read from the root of the transform chain, while activity depends
 * on the whole chain. Attaching a component or flipping the active flag updates this object first
 * and then tells the engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(std::move(name), parent);
    return object;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindActive(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* o : Engine::Current().AllObjects()) {
        if (o->m_tag == tag && o->activeInHierarchy() && !o->IsDestroyRequested()) return o;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::Current().AllObjects()) {
        if (o->m_tag == tag && o->activeInHierarchy() && !o->IsDestroyRequested()) out.push_back(o);
    }
    return out;
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough: with a parent switched off, a child whose own flag is true
    // still yields false.
    for (const Transform* t = &m_transform; t; t = t->parent()) {
        if (!t->gameObject()->m_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again must not trigger another activation refresh.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Engine::Current().RefreshActivation(*this);
}

int GameObject::sceneHandle() const {
    // A child's own m_scene is ignored, so reparenting under another root changes the answer.
    return const_cast<Transform&>(m_transform).root()->gameObject()->m_scene;
}

bool GameObject::IsKeptAcrossLoads() const {
    return const_cast<Transform&>(m_transform).root()->gameObject()->m_keep;
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> component, std::string className) {
    // Taken before the move below, which leaves `component` null.
    Component* raw = component.get();
    raw->m_gameObject = this;
    raw->m_className = std::move(className);
    m_components.push_back(std::move(component));
    Engine::Current().OnComponentAdded(*raw);
    return raw;
}

Component* GameObject::AddComponent(std::string_view className) {
    auto component = ComponentRegistry::Create(className);
    if (!component) {
        Log::Error("<GameObject>: no component class named '" + std::string(className) + "'");
        return nullptr;
    }
    return AttachComponent(std::move(component), std::string(className));
}

Component* GameObject::GetComponent(std::string_view className) const {
    for (const auto& c : m_components) {
        // Matches the exact class name; unlike the template overload, a base class name finds
        // nothing.
        if (!c->m_destroyed && c->ClassName() == className) return c.get();
    }
    return nullptr;
}

}  // namespace engine
