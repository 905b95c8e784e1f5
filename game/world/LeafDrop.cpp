#include "game/world/LeafDrop.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/LeafFlying.h"

ENGINE_REGISTER_COMPONENT(LeafDrop);

// The spawner sets the leaf's sideways force after making it, and the leaf
// keeps it: the push is what makes leaves drift apart.
void LeafDrop::SetStartDroping() {
    StartDroping = true;
    RandomRotation = static_cast<float>(engine::Random::Range(-90, 90));
    Force.x = engine::Random::Range(-10.f, 10.f);
}

void LeafDrop::OnCollision() {
    engine::Destroy(gameObject());
}

void LeafDrop::Update() {
    if (!StartDroping) return;
    if (engine::Camera* camera = engine::Camera::main())
        transform()->LookAt(camera->transform()->position());
    transform()->Rotate({90.f, RandomRotation * engine::Time::deltaTime() * 5.f, 0.f});
    if (transform()->position().y <= 0.f && !gameObject()->IsDestroyRequested()) {
        engine::Destroy(gameObject());
        LeafFlying::ChangeNumOfLeafDrop(-1);
    }
}

void LeafDrop::FixedUpdate() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(Force);
}
