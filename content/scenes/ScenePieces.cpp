#include "content/scenes/ScenePieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/world/ObjectMovement.h"

namespace scene_pieces {

engine::GameObject* Place(std::string name, engine::Vector3 at, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->transform()->SetPosition(at);
    return object;
}

engine::GameObject* Zone(std::string name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* zone = Place(std::move(name), at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return zone;
}

engine::GameObject* Marker(engine::GameObject& root, std::string_view id, std::string_view what,
                           engine::Vector3 at) {
    return Place("_[id]" + std::string(id) + "_" + std::string(what), at, root.transform());
}

void CameraView(engine::GameObject& root, std::string_view id, engine::Vector3 camera,
                engine::Vector3 lookAt) {
    Marker(root, id, "camera", camera);
    Marker(root, id, "camera.Target", lookAt);
}

ObjectMovement* Mover(engine::GameObject& object, engine::Vector3 by) {
    auto* mover = object.AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = by;
    return mover;
}

void Solid(engine::GameObject& object, engine::Vector3 size) {
    object.AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds(engine::Vector3(0, 0, 0), size));
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
}

}  // namespace scene_pieces
