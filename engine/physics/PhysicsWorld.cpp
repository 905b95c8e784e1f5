/*
 * Moves the rigid bodies, turns overlaps with trigger colliders into enter, stay and exit
 * callbacks, answers ray queries and sends the pointer events. Colliders and bodies are held by
 * Ref, so an entry whose object is gone reads as null and is passed over. A step moves the bodies
 * first, then compares the overlaps found now with m_contacts, which holds those of the step
 * before; the difference decides who enters and who exits. A callback may disable or destroy
 * either side, so m_contacts is changed before the callback it leads to, and both are looked at
 * again afterwards.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/camera/Camera.h"
#include "engine/core/RefList.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Only a moving collider senses triggers: two still ones never meet.
bool IsMoving(const Collider& c) {
    return dynamic_cast<const CharacterController*>(&c) != nullptr ||
           c.attachedRigidbody() != nullptr;
}

// Parts of one body do not trigger each other: colliders on the same object, or on different
// objects that share a Rigidbody. Two colliders without a body would compare equal as null, so the
// body is checked first.
bool SameBody(const Collider& a, const Collider& b) {
    if (a.gameObject() == b.gameObject()) return true;
    const Rigidbody* body = a.attachedRigidbody();
    return body && body == b.attachedRigidbody();
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().GetModule<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    AddOnce(m_colliders, collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    AddOnce(m_bodies, body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    RemoveItem(m_bodies, body);
}

// The collider's contacts leave the map before an exit callback runs, because a callback that
// disables another collider may come back here and erase from the same map. Contacts with an empty
// side are swept out as well; SendContact needs both sides and sends nothing for them.
void PhysicsWorld::Remove(Collider& collider) {
    RemoveItem(m_colliders, collider);
    std::vector<Contact> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        const bool involves = it->second.first.Get() == &collider ||
                              it->second.second.Get() == &collider || it->second.first.IsEmpty() ||
                              it->second.second.IsEmpty();
        if (involves) {
            ended.push_back(it->second);
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const Contact& contact : ended)
        SendContact(contact, "OnTriggerExit", &TriggerHandler::OnTriggerExit);
}

std::vector<Collider*> PhysicsWorld::LiveColliders() const {
    std::vector<Collider*> out;
    out.reserve(m_colliders.size());
    for (const auto& r : m_colliders) {
        Collider* c = r.Get();
        if (c && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void PhysicsWorld::OnFixedStep(float dt) {
    std::vector<Rigidbody*> bodies;
    for (const auto& r : m_bodies) {
        if (Rigidbody* b = r.Get(); b && b->isActiveAndEnabled()) bodies.push_back(b);
    }
    for (Rigidbody* body : bodies) body->Integrate(dt, gravity);
    // Sensed after the move, so the contacts belong to the positions the bodies have at the end of
    // this step.
    SenseTriggers();
}

// The side with the lower serial hears of the contact first. If its callback removes either
// collider for good, the other side hears nothing.
void PhysicsWorld::SendContact(const Contact& contact, const char* step,
                               void (TriggerHandler::*callback)(Collider&)) {
    // Either side's callback may destroy or disable the other: look again
    // before each call.
    if (Collider* a = contact.first.Get(); a && contact.second.Get()) {
        Collider& b = *contact.second.Get();
        Send<TriggerHandler>(*a->gameObject(), step, [&](TriggerHandler& h) { (h.*callback)(b); });
    }
    if (Collider* b = contact.second.Get(); b && contact.first.Get()) {
        Collider& a = *contact.first.Get();
        Send<TriggerHandler>(*b->gameObject(), step, [&](TriggerHandler& h) { (h.*callback)(a); });
    }
}

// Builds the set of overlapping pairs afresh, and only then sends callbacks: exits for held pairs
// missing from the set, then enter and stay for the pairs in it. The raw pointers in live are used
// only before the first callback.
void PhysicsWorld::SenseTriggers() {
    const std::vector<Collider*> live = LiveColliders();
    std::vector<physics_detail::Shape> shapes;
    std::vector<Bounds> bounds;
    shapes.reserve(live.size());
    for (Collider* c : live) {
        shapes.push_back(c->WorldShape());
        bounds.push_back(physics_detail::ShapeBounds(shapes.back()));
    }

    std::map<ContactKey, Contact> current;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!IsMoving(*live[i])) continue;
        // Starts from 0, not i + 1, because the still colliders before i are skipped as movers and
        // would otherwise not be met. Two movers are therefore found twice, and try_emplace keeps
        // one contact.
        for (std::size_t j = 0; j < live.size(); ++j) {
            Collider* a = live[i];
            Collider* b = live[j];
            if (i == j || (!a->isTrigger() && !b->isTrigger()) || SameBody(*a, *b)) continue;
            if (!bounds[i].Intersects(bounds[j]) || !physics_detail::Overlap(shapes[i], shapes[j]))
                continue;
            // Ordering by serial gives a pair the same key whichever side was the mover: serials 7
            // and 3 are stored as (3, 7) at every step.
            if (a->serial() > b->serial()) std::swap(a, b);
            current.try_emplace(ContactKey{a->serial(), b->serial()},
                                Contact{Ref<Collider>(a), Ref<Collider>(b)});
        }
    }

    std::vector<Contact> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (current.count(it->first)) {
            ++it;
        } else {
            ended.push_back(it->second);
            it = m_contacts.erase(it);
        }
    }
    for (const Contact& contact : ended)
        SendContact(contact, "OnTriggerExit", &TriggerHandler::OnTriggerExit);

    // The exits sent above, and the callbacks of earlier contacts in the loop below, may have
    // disabled or destroyed a collider since current was built.
    auto stillLive = [](const Contact& c) {
        return c.first && c.second && c.first->isActiveAndEnabled() &&
               c.second->isActiveAndEnabled();
    };
    for (const auto& [key, contact] : current) {
        if (!stillLive(contact)) continue;
        if (!m_contacts.count(key)) {
            // Stored before the enter callback, so that a Remove during the callback finds the
            // contact and sends its exit.
            m_contacts.emplace(key, contact);
            SendContact(contact, "OnTriggerEnter", &TriggerHandler::OnTriggerEnter);
        }
        // An enter callback that ended the contact leaves nothing to stay in.
        if (m_contacts.count(key) && stillLive(contact)) {
            SendContact(contact, "OnTriggerStay", &TriggerHandler::OnTriggerStay);
        }
    }
}

std::vector<RaycastHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, int layerMask,
                                              QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    // Every comparison with NaN is false, so only the negated form catches it; maxDistance < 0
    // would let it through.
    if (!(maxDistance >= 0.f)) return hits;  // negative or NaN
    const bool withTriggers = triggers == QueryTriggers::Collide ||
                              (triggers == QueryTriggers::UseGlobal && queriesHitTriggers);
    // The serial travels beside each hit to settle equal distances, since colliders are visited in
    // the order they joined, not the order they were created.
    std::vector<std::pair<std::uint64_t, RaycastHit>> found;
    for (Collider* c : LiveColliders()) {
        if (c->isTrigger() && !withTriggers) continue;
        if (!LayerMask::Includes(layerMask, c->gameObject()->layer())) continue;
        const auto contact =
            physics_detail::CastRay(c->WorldShape(), ray.origin, ray.direction, maxDistance);
        if (!contact) continue;
        RaycastHit hit;
        hit.colliderRef = c;
        hit.distance = contact->distance;
        hit.point = ray.GetPoint(contact->distance);
        hit.normal = contact->normal;
        found.emplace_back(c->serial(), hit);
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        return x.first < y.first;
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(std::move(f.second));
    return hits;
}

// Without a provider, a pointer or a main camera, under stays empty, so the object hovered in the
// last frame still gets its exit.
void PhysicsWorld::OnBeforeUpdate() {
    Ref<GameObject> under;
    bool pressed = false;
    if (pointerProvider) {
        const PointerSample sample = pointerProvider();
        Camera* camera = Camera::main();
        if (sample.present && camera) {
            pressed = sample.pressedThisFrame;
            const Ray ray = camera->ScreenPointToRay(Vector3(sample.position, 0.f));
            const auto hits = CastRay(ray, camera->farClipPlane(), LayerMask::kDefaultRaycastLayers,
                                      QueryTriggers::UseGlobal);
            if (!hits.empty()) under = hits.front().gameObject();
        }
    }

    // Objects are compared, not colliders: moving between two colliders of one object sends
    // neither exit nor enter. Each event reads its Ref again, so an object that is gone by then
    // gets no more events.
    const Ref<GameObject> before = m_hovered;
    if (before.Get() != under.Get()) {
        m_hovered = under;
        if (GameObject* left = before.Get()) {
            Send<PointerHandler>(*left, "OnMouseExit", [](PointerHandler& h) { h.OnMouseExit(); });
        }
        if (GameObject* entered = under.Get()) {
            Send<PointerHandler>(*entered, "OnMouseEnter",
                                 [](PointerHandler& h) { h.OnMouseEnter(); });
        }
    }
    if (GameObject* over = under.Get()) {
        Send<PointerHandler>(*over, "OnMouseOver", [](PointerHandler& h) { h.OnMouseOver(); });
    }
    if (GameObject* target = under.Get(); target && pressed) {
        Send<PointerHandler>(*target, "OnMouseDown", [](PointerHandler& h) { h.OnMouseDown(); });
    }
}

}  // namespace engine
