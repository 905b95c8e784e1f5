// The scene queries of Global: the player, markers by point ID in the current
// level root, the camera views that pairs of markers make, and the short
// hand-over animation of an object from one character to another.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/TextSearch.h"

namespace {

// Goes from the active scene to its root object by way of the level ID: in "Level2_Ice" it looks
// for "Level2". The result is null for an unlisted scene as well as for a missing root, and
// Markers then returns an empty list.
engine::GameObject* LevelRoot() {
    const std::string rootName = Global::GetCurrentLevelID();
    return rootName.empty() ? nullptr : engine::GameObject::Find(rootName);
}

// Every direct child of the level root whose name holds the ID, in child order.
std::vector<engine::GameObject*> Markers(std::string_view id) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* root = LevelRoot();
    if (!root) return out;
    for (engine::Transform* child : root->transform()->children()) {
        // The ID may stand anywhere in the name, so a short one also catches longer ones: "P1"
        // finds both "P1" and "P12". Grandchildren of the root are not searched.
        if (game::Contains(child->gameObject()->name(), id)) out.push_back(child->gameObject());
    }
    return out;
}

CameraMovementLink* MainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    if (!camera) return nullptr;
    // Null also when the component is absent or is not a CameraMovementLink, so callers test this
    // one pointer before they use the camera.
    return dynamic_cast<CameraMovementLink*>(camera->GetComponent("CameraMovement"));
}

// The camera position and its look-at point: later markers overwrite
// earlier ones, and a missing one stays at zero.
struct MarkerPair {
    engine::Vector3 target{0, 0, 0};
    engine::Vector3 position{0, 0, 0};
};

MarkerPair FindMarkerPair(std::string_view id) {
    MarkerPair pair;
    for (engine::GameObject* marker : Markers(id)) {
        // With the ID "Cave", a child "Cave.Target" supplies the point to look at and a child
        // "Cave" the place of the camera.
        if (game::Contains(marker->name(), ".Target"))
            pair.target = marker->transform()->position();
        else
            pair.position = marker->transform()->position();
    }
    return pair;
}

// Searches depth first, with an object's own component coming before those of its children. An
// inactive object ends the search of its whole branch, so nothing below it is found.
engine::Component* FindInChildren(engine::GameObject& object, std::string_view className) {
    if (!object.activeInHierarchy()) return nullptr;
    if (engine::Component* c = object.GetComponent(className)) return c;
    for (engine::Transform* child : object.transform()->children()) {
        if (engine::Component* c = FindInChildren(*child->gameObject(), className)) return c;
    }
    return nullptr;
}

// How far a click reaches into the scene.
constexpr float kPointerRayLength = 20.f;

// The mouse, or on a touch screen the first finger.
engine::Vector3 PointerPosition() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return engine::Input::mousePosition();
}

// Every layer but "path": the walkable paths never catch a click.
int PointerLayers() {
    return ~engine::LayerMask::GetMask({"path"});
}

// Returns every hit, or with all false at most one, so callers handle both cases as a list.
// Without a main camera there is no ray, and the list is empty.
std::vector<engine::RaycastHit> PointerHits(bool all) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(PointerPosition());
    if (all) return engine::Physics::RaycastAll(ray, kPointerRayLength, PointerLayers());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kPointerRayLength, PointerLayers())) return {};
    return {hit};
}

// The animation of a character, on its object or below it.
engine::Animation* AnimationOf(std::string_view objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponentInChildren<engine::Animation>() : nullptr;
}

// A clip the character does not have counts as not playing, so that step of
// a hand-over ends in the next frame.
bool IsPlaying(std::string_view objectName, std::string_view clip) {
    engine::Animation* animation = AnimationOf(objectName);
    return animation && animation->IsPlaying(clip);
}

// A missing animation is only logged. The hand-over still goes on, because IsPlaying then reports
// false and the waiting step finishes.
void PlayClip(std::string_view objectName, std::string_view clip) {
    if (engine::Animation* animation = AnimationOf(objectName))
        animation->Play(clip);
    else
        engine::Log::Warning("<Global_Warning>: no animation on '" + std::string(objectName) +
                             "' for a hand-over");
}

// Goes through GetPlayer, so the question also binds the main camera to the player again. An empty
// name, as after a reset, does not match "Boy" or "Girl".
bool IsPlayer(std::string_view objectName) {
    engine::GameObject* player = Global::GetPlayer();
    return player && player->name() == objectName;
}

// Does nothing when there is no player or no movement component. The tag tells SetMovement which
// step of the hand-over made the call.
void SetPlayerMovement(bool canMove, const std::string& tag) {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    if (auto* movement =
            dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement"))) {
        movement->SetMovement(canMove, tag);
    }
}

void HideMeshRenderers(engine::GameObject& object) {
    for (engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetEnabled(false);
    }
}

}  // namespace

engine::GameObject* Global::GetPlayer() {
    std::string body;
    if (CurrentPlayerName == "Boy" || CurrentPlayerName.empty())
        body = "Boy";
    else if (CurrentPlayerName == "Girl")
        body = "Girl";
    else
        return nullptr;
    // Set before the search: a valid name is enough, even if the body is not in the scene yet.
    playerReadyCheck = true;
    engine::GameObject* player = engine::GameObject::Find(body);
    if (!player) return nullptr;
    // Called very often, so the camera always follows the body that is current.
    if (CameraMovementLink* camera = MainCamera()) camera->SetPlayerTransform(player->transform());
    return player;
}

engine::Component* Global::GetPlayerEffect() {
    engine::GameObject* player = GetPlayer();
    // Only active objects are searched, so an effect on a deactivated child gives null.
    return player ? FindInChildren(*player, "PlayerEffect") : nullptr;
}

void Global::CameraSnapBackToPlayer() {
    if (CameraMovementLink* camera = MainCamera()) camera->SnapBackToPlayer();
}

void Global::SnapCameraBasedOnID(std::string_view id) {
    const MarkerPair pair = FindMarkerPair(id);
    // When no marker matches, the camera is still called, with both points at the origin.
    if (CameraMovementLink* camera = MainCamera()) camera->SnapCameraTo(pair.target, pair.position);
}

void Global::MoveCameraBasedOnID(std::string_view id) {
    const MarkerPair pair = FindMarkerPair(id);
    if (CameraMovementLink* camera = MainCamera()) camera->SetCameraTo(pair.target, pair.position);
}

engine::Vector3 Global::GetObjectPositionByID(std::string_view id) {
    const auto markers = Markers(id);
    // Of several matches the last child counts, here as in FindObjectPositionByID and
    // GetGameObjectByID.
    return markers.empty() ? engine::Vector3(0, 0, 0) : markers.back()->transform()->position();
}

std::optional<engine::Vector3> Global::FindObjectPositionByID(std::string_view id) {
    const auto markers = Markers(id);
    if (markers.empty()) return std::nullopt;
    return markers.back()->transform()->position();
}

engine::Vector3 Global::GetObjectPositionByID(std::string_view id,
                                              engine::GameObject* objectToMove) {
    const auto markers = Markers(id);
    if (objectToMove) {
        // The object is set on each match in turn and ends on the last, the one whose position is
        // returned. With no match it stays where it is, although the returned position is the
        // origin.
        for (engine::GameObject* marker : markers)
            objectToMove->transform()->SetPosition(marker->transform()->position());
    }
    return markers.empty() ? engine::Vector3(0, 0, 0) : markers.back()->transform()->position();
}

engine::GameObject* Global::GetGameObjectByID(std::string_view id) {
    const auto markers = Markers(id);
    return markers.empty() ? nullptr : markers.back();
}

engine::GameObject* Global::GetCameraObj(std::string_view id, bool /*flag*/) {
    const auto markers = Markers(id);
    // Takes the first match, where GetGameObjectByID takes the last.
    return markers.empty() ? nullptr : markers.front();
}

engine::Vector3 Global::GetCameraObjPosition(std::string_view id, bool /*flag*/) {
    // Goes by the last match, so when several markers hold the ID this need not be the position of
    // the object that GetCameraObj returns.
    return GetObjectPositionByID(id);
}

engine::Vector3 Global::GetPosition(std::string_view objectName, std::string_view levelObjectName) {
    engine::GameObject* level = engine::GameObject::Find(levelObjectName);
    // Searches below the named object and not below the current level root, so the caller chooses
    // the level. If either object is missing the result is the origin.
    engine::Transform* child = level ? level->transform()->Find(objectName) : nullptr;
    return child ? child->position() : engine::Vector3(0, 0, 0);
}

engine::Quaternion Global::GetRotation(std::string_view objectName,
                                       std::string_view levelObjectName) {
    engine::GameObject* level = engine::GameObject::Find(levelObjectName);
    engine::Transform* child = level ? level->transform()->Find(objectName) : nullptr;
    return child ? child->rotation() : engine::Quaternion(1, 0, 0, 0);
}

int Global::GetNumOfNPCInLevel() {
    return int(engine::GameObject::FindGameObjectsWithTag("NPC").size());
}

std::string Global::GetMousePosToObj() {
    engine::GameObject* hit = GetMouseToObject();
    return hit ? hit->name() : "";
}

engine::GameObject* Global::GetMouseToObject() {
    const auto hits = PointerHits(false);
    return hits.empty() ? nullptr : hits.front().gameObject();
}

std::vector<std::string> Global::GetMousePosToAllObj() {
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit : PointerHits(true)) {
        if (engine::GameObject* object = hit.gameObject()) names.push_back(object->name());
    }
    return names;
}

// Starts a hand-over that Update then carries on: GiveAwayStep waits for the giver's clip,
// TakingStep for the receiver's. The receiver is not passed in; m_pickNPCName and m_PickAniName
// must be set by the time the giver's clip ends, because GiveAwayStep reads them then.
void Global::NPCGiveAwayObject(std::string_view giverName, std::string_view giveAnimation,
                               std::string_view objectName) {
    // A flag left from an earlier hand-over must not count for this one.
    m_ObjectTaken = false;
    m_giveAwayNPCName = std::string(giverName);
    m_giveAwayAniName = std::string(giveAnimation);
    m_giveAwayObjName = std::string(objectName);
    PlayClip(giverName, giveAnimation);

    // If the giver is missing, the offsets below count from the origin and the hand-over still
    // goes ahead.
    engine::Vector3 at(0, 0, 0);
    if (engine::GameObject* giver = engine::GameObject::Find(giverName))
        at = giver->transform()->position();
    else
        engine::Log::Warning("<Global_Warning>: hand-over giver '" + std::string(giverName) +
                             "' not found");
    engine::GameObject* object = engine::GameObject::Find(objectName);
    // The particle test comes first, so an object with a particle system gets this offset whatever
    // its name. For the named ones, a giver at (2, 0, 5) lets the "Shield" appear at (2.7, 0.2,
    // 6). The offsets are along the world axes, regardless of how the giver is turned.
    if (object && object->GetComponent<engine::ParticleSystem>())
        at += engine::Vector3(0, 0, 0.4f);
    else if (objectName == "Gem7")
        at += engine::Vector3(1.2f, 0, 1.5f);
    else if (objectName == "Gem2")
        at += engine::Vector3(0, 0, 0.7f);
    else if (objectName == "Shield")
        at += engine::Vector3(0.7f, 0.2f, 1);
    else
        at += engine::Vector3(-0.7f, 0.2f, 0);
    m_giveAwayObjAppearPos = at;
    // Raised last, when the names and the appear position that GiveAwayStep reads are complete.
    m_gObjectStartGivingAway = true;
}

// The object name is not used: TakingStep works on m_giveAwayObjName and waits for m_pickNPCName
// and m_PickAniName. A direct call needs those fields set to match its arguments.
void Global::NPCPickUpObject(std::string_view receiverName, std::string_view pickAnimation,
                             std::string_view /*objectName*/) {
    PlayClip(receiverName, pickAnimation);
    m_gObjectTakingStart = true;
    // The player stands still while taking; TakingStep allows movement again when the clip has
    // ended.
    if (IsPlayer(receiverName)) SetPlayerMovement(false, "Global_NPCPickUpObject");
}

void Global::GiveAwayStep() {
    // Repeated in every frame of the giving clip, so the receiving player stays put even if other
    // code allows movement in between.
    if (IsPlayer(m_pickNPCName)) SetPlayerMovement(false, "Global_Update1");
    if (IsPlaying(m_giveAwayNPCName, m_giveAwayAniName)) return;
    if (engine::GameObject* object = engine::GameObject::Find(m_giveAwayObjName)) {
        // The object is moved only now, after the giver's clip, so that it shows up at the end of
        // the gesture.
        object->transform()->SetPosition(m_giveAwayObjAppearPos);
        if (auto* particles = object->GetComponent<engine::ParticleSystem>())
            particles->emission().enabled = true;
    } else {
        engine::Log::Warning("<Global_Warning>: hand-over object '" + m_giveAwayObjName +
                             "' not found");
    }
    // Lowered before the pick-up starts; left up, the next frame would run this step again and
    // restart the receiver's clip.
    m_gObjectStartGivingAway = false;
    m_ObjectTaken = false;
    NPCPickUpObject(m_pickNPCName, m_PickAniName, m_giveAwayObjName);
}

void Global::TakingStep() {
    // Update calls this in each frame while the flag is up, and everything below runs once, in the
    // first frame in which the clip is no longer playing.
    if (IsPlaying(m_pickNPCName, m_PickAniName)) return;
    if (CameraMovementLink* camera = MainCamera()) camera->SetCameraLookAt(false);
    if (engine::GameObject* object = engine::GameObject::Find(m_giveAwayObjName)) {
        // The kind of object decides how it is taken, and the particle system is tested first, as
        // in NPCGiveAwayObject. Such an object stops emitting, a gem has its "GetGem" component
        // switched on and stays visible here, and anything else is hidden.
        if (auto* particles = object->GetComponent<engine::ParticleSystem>()) {
            particles->emission().enabled = false;
            // The ember has reached its carrier: the level 2 fire-person scene walks Cass back.
            if (engine::GameObject* levelGui = engine::GameObject::Find("L2GUI")) {
                if (auto* scene = dynamic_cast<FirePersonSceneLink*>(
                        levelGui->GetComponent("TerminateCassFiremanScene"))) {
                    scene->SetFirePersonConversationFinished(true);
                }
            }
        } else if (object->name() == "Gem7" || object->name() == "Gem2") {
            if (engine::Component* getGem = object->GetComponent("GetGem"))
                getGem->SetEnabled(true);
        } else if (object->name() == "Shield") {
            // The renderers of the child objects are hidden too, whereas the general case below
            // switches off only the one on the object itself.
            HideMeshRenderers(*object);
        } else if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
            renderer->SetEnabled(false);
        }
    }
    // Ends the hold set in GiveAwayStep and NPCPickUpObject. It stands outside the object lookup,
    // so the player is released even when the object is not found.
    if (IsPlayer(m_pickNPCName)) SetPlayerMovement(true, "Global_Update2");
    // Stays up after the hand-over for others to read, until the next one or a reset lowers it.
    m_ObjectTaken = true;
    m_gObjectTakingStart = false;
}
