/*
 * Runs the exercise as a state machine over CurrentObject, the gnat or Tavik now in play.
 * OnTriggerEnter sets up the player, the first gnat and the barrel words; Update then calls Step
 * once a frame while m_bGameStart is true. Flights share the progress in m_fTime, which Fly resets
 * on arrival, so one flight must finish before another begins. An enabled PlayDialog marks a gnat
 * as still unsolved: TurnIntoTavik disables it, ChooseNextGnat searches for enabled ones, and the
 * game ends when a Tavik has left and none remains.
 */
#include "game/exercises/BarrelGame.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/conversation/TalkScenes.h"
#include "game/exercises/GnatExplosion.h"
#include "game/exercises/PlayDialog.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/OutlineObject.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(BarrelGame);

namespace {

// Share of the path covered per second, so a flight takes about 2.2 seconds (1 / 0.45) whatever
// its length.
constexpr float kFlightRate = 0.45f;

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return exercises::PositionOf(object.Get());
}

// The level object whose name contains the fragment, at any depth below the root.
engine::GameObject* FindInLevel(engine::Transform* root, std::string_view fragment) {
    // Depth first: a child's whole subtree is searched before its next sibling, and the root's own
    // name is not tested.
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name().find(fragment) != std::string::npos) return child->gameObject();
        if (engine::GameObject* found = FindInLevel(child, fragment)) return found;
    }
    return nullptr;
}

}  // namespace

PlayDialog* BarrelGame::Line(const engine::Ref<engine::GameObject>& speaker) const {
    return speaker ? speaker->GetComponent<PlayDialog>() : nullptr;
}

void BarrelGame::Start() {
    if (!Gnats.empty()) CurrentObject = Gnats[0];
    if (Global::CurrentLevelNumber() == 7) m_bCanPlay = true;
}

// Barrels are reached through the gnats' lines, so a barrel that is no gnat's answer keeps its
// word as it is. Gnats without a line, barrel or "Word" child are passed over.
void BarrelGame::ShowBarrelWords(bool shown) {
    for (const auto& gnat : Gnats) {
        PlayDialog* line = Line(gnat);
        engine::GameObject* barrel = line ? line->CorrectBarrel.Get() : nullptr;
        engine::Transform* word = barrel ? barrel->transform()->Find("Word") : nullptr;
        if (!word) continue;
        if (auto* text = word->gameObject()->GetComponent<engine::ScreenText>()) text->SetEnabled(shown);
    }
}

void BarrelGame::OnTriggerEnter(engine::Collider& /*other*/) {
    if (m_bGameStart || !m_bCanPlay) return;
    for (const auto& outline : outlines)
        if (outline) outline->TurnOnOutline();
    if (engine::GameObject* player = Global::GetPlayer()) {
        engine::GameObject* level = engine::GameObject::Find(Global::GetCurrentLevelID());
        if (engine::GameObject* spot = level ? FindInLevel(level->transform(), "PlayerPos") : nullptr)
            player->transform()->SetPosition(spot->transform()->position());
        world::FaceLevel(*player, Global::GetObjectPositionByID(PlayerLookat));
        world::SetPlayerMovement(false, "BarrelGame3");
        Global::CameraSnapBackToPlayer();
        world::PlayClip(player, "idle");
    }
    if (CurrentObject) CurrentObject->transform()->SetPosition(PositionOf(FlyFrom));
    ShowBarrelWords(true);
    // On Level5 the game is not started here: Hope flies over first, and the flag makes Update
    // wait for the arrival. On other levels Step begins with the next Update.
    if (Global::GetCurrentLevelID() == "Level5") {
        if (auto* hope = engine::FindOnObject<HopeTalk>("Hope")) hope->HopeFlyTo("35021");
        m_bTuiConversationStarts = true;
    } else {
        m_bGameStart = true;
    }
    // The game starts once.
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(false);
}

void BarrelGame::Update() {
    if (Global::GetCurrentLevelID() == "Level5" && m_bTuiConversationStarts) {
        auto* hope = engine::FindOnObject<HopeTalk>("Hope");
        // The talk opens once Hope has stopped moving, and clearing the flag below keeps it from
        // being opened again on the next frame.
        if (hope && !hope->m_bMovingToTarget) {
            if (engine::GameObject* player = Global::GetPlayer())
                world::FaceLevel(*hope->gameObject(), player->transform()->position());
            Global::CurrentInteractNPC() = "Hope";
            if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->SetEnabled(true);
            m_bTuiConversationStarts = false;
        }
    }
    if (!m_bGameStart) return;
    // The camera and the movement lock are set again on each frame of the game, and must come
    // before Step: EndGame runs inside Step and undoes both, so setting them afterwards would
    // leave the player locked.
    if (camera) camera->SetActive(true);
    world::SetPlayerMovement(false, "BarrelGame");
    Step();
    exercises::RemoveSpentBurst(explosionEffect);
}

bool BarrelGame::Fly(const engine::Vector3& from, const engine::Vector3& to) {
    m_fTime += kFlightRate * engine::Time::deltaTime();
    // Progress is clamped to 1 so the object lands exactly on the target. With frames of 0.1
    // seconds it grows by 0.045, reaching 1.035 on the 23rd frame, which is drawn as 1.
    if (CurrentObject) CurrentObject->transform()->SetPosition(glm::mix(from, to, std::min(m_fTime, 1.f)));
    if (m_fTime < 1.f) return false;
    m_fTime = 0.f;
    return true;
}

void BarrelGame::Step() {
    if (!CurrentObject) return;
    // Looked up from CurrentObject on each step, so after the change into a Tavik this is the
    // Tavik's own line.
    PlayDialog* line = Line(CurrentObject);
    switch (Status) {
    case BarrelStatus::GnatFlyToPosition:
        if (Fly(PositionOf(RightPos), PositionOf(CenterPos))) {
            Status = BarrelStatus::GnatInConversation;
            if (line) line->StartDialog();
        }
        break;
    case BarrelStatus::GnatInConversation:
        if (line && !line->IsPlaying) Status = BarrelStatus::GnatStandby;
        break;
    case BarrelStatus::GnatStandby: {
        if (!engine::Input::GetMouseButton(0)) break;
        // The first name containing BarrelName decides the answer. Clicks that hit no barrel leave
        // the gnat waiting.
        for (const std::string& name : Global::GetMousePosToAllObj()) {
            if (name.find(BarrelName) == std::string::npos) continue;
            CorrectBarrel = line && line->CorrectBarrel && name == line->CorrectBarrel->name();
            // The start is stored once because Fly blends between two fixed points; reading the
            // moving position on each frame would distort the path.
            start = CurrentObject->transform()->position();
            Status = BarrelStatus::GnatFlyingAway;
            break;
        }
        break;
    }
    case BarrelStatus::GnatFlyingAway:
        // The right barrel draws the gnat in. After a wrong one the gnat leaves with its line
        // still enabled, which is what lets ChooseNextGnat bring it back.
        if (CorrectBarrel) {
            if (line && line->CorrectBarrel && Fly(start, PositionOf(line->CorrectBarrel))) TurnIntoTavik();
        } else if (Fly(start, PositionOf(LeftPos))) {
            ChooseNextGnat();
            CurrentObject = Gnats[static_cast<std::size_t>(iCurrentPair)];
            if (PlayDialog* next = Line(CurrentObject)) next->SetEnabled(true);
            if (CurrentObject) CurrentObject->transform()->SetPosition(PositionOf(FlyFrom));
            start = PositionOf(FlyFrom);
            Status = BarrelStatus::GnatFlyToPosition;
        }
        break;
    case BarrelStatus::TavikFlyToPosition:
        if (Fly(start, PositionOf(CenterPos))) {
            Status = BarrelStatus::TavikInConversation;
            if (line) line->StartDialog();
        }
        break;
    case BarrelStatus::TavikInConversation:
        if (line && !line->IsPlaying) {
            start = CurrentObject->transform()->position();
            Status = BarrelStatus::TavikFlyingAway;
        }
        break;
    case BarrelStatus::TavikFlyingAway:
        if (!Fly(start, PositionOf(RightPos))) break;
        {
            // Checked before the next gnat is chosen, because ChooseNextGnat keeps the old index
            // when no line is enabled and would bring back a solved gnat.
            bool pending = false;
            for (const auto& gnat : Gnats) {
                PlayDialog* gnatLine = Line(gnat);
                pending = pending || (gnatLine && gnatLine->IsEnabled());
            }
            if (!pending) {
                EndGame();
                break;
            }
        }
        ChooseNextGnat();
        CurrentObject = Gnats[static_cast<std::size_t>(iCurrentPair)];
        if (CurrentObject) CurrentObject->transform()->SetPosition(PositionOf(FlyFrom));
        Status = BarrelStatus::GnatFlyToPosition;
        break;
    }
}

void BarrelGame::ChooseNextGnat() {
    const int count = static_cast<int>(Gnats.size());
    // The current gnat is tried last: with five gnats and iCurrentPair at 3 the order is 4, 0, 1,
    // 2, 3. A wrongly answered gnat therefore returns after the other unsolved ones, or at once if
    // it is the only one left.
    for (int step = 1; step <= count; ++step) {
        const int index = (iCurrentPair + step) % count;
        PlayDialog* line = Line(Gnats[static_cast<std::size_t>(index)]);
        if (line && line->IsEnabled()) {
            iCurrentPair = index;
            return;
        }
    }
}

void BarrelGame::TurnIntoTavik() {
    engine::GameObject* gnat = CurrentObject.Get();
    // Marks the gnat as solved. It must happen while CurrentObject is still the gnat, before the
    // Tavik takes its place below.
    if (PlayDialog* line = Line(CurrentObject)) line->SetEnabled(false);
    const auto pair = static_cast<std::size_t>(iCurrentPair);
    engine::GameObject* tavik = pair < Tavik.size() ? Tavik[pair].Get() : nullptr;
    const engine::Vector3 at = gnat->transform()->position();
    // Only the mesh is hidden. The gnat object stays, so ShowBarrelWords can still reach its
    // barrel when the game ends.
    if (auto* mesh = gnat->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) mesh->SetEnabled(false);
    if (tavik) tavik->transform()->SetPosition(at);
    CurrentObject = tavik;
    explosionEffect = exercises::BurstGnat(at);
    Status = BarrelStatus::TavikFlyToPosition;
    start = at;
    // Each right answer starts one platform, the first in the list that is not yet moving, so the
    // order of Platforms sets the order in which they move.
    for (const auto& platform : Platforms) {
        auto* mover = platform ? platform->GetComponent<ObjectMovement>() : nullptr;
        if (mover && !mover->m_bStartMoving) {
            mover->m_bStartMoving = true;
            break;
        }
    }
}

void BarrelGame::EndGame() {
    if (camera) camera->SetActive(false);
    world::SetPlayerMovement(true, "BarrelGame2");
    if (auto* rig = engine::FindOnObject<CameraMovement>("Main Camera")) rig->m_bCameraLookAt = false;
    ShowBarrelWords(false);
    for (const auto& outline : outlines)
        if (outline) outline->TurnOffOutline();
    // Removes this component and not its object, so the game's per-frame work ends for good.
    engine::Destroy(this);
}
