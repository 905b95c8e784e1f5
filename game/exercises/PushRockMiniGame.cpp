/*
 * Runs the rock-pushing round as a set of steps polled from Update. BeginGame places the player
 * and closes the barriers, FallStep fills slots, PushStep empties them, and CountdownStep runs
 * only while all three are taken. EmptySpace ties these together: a drop clears a slot's flag and
 * a push sets it again. An expired countdown leads through the cutscene to StartOver, while
 * pushing every rock leads after a short wait to EndGame and the talk.
 */
#include "game/exercises/PushRockMiniGame.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/DropRock.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(PushRockMiniGame);

namespace {

// The first round takes its countdown from the initial value of m_fExplodeTimer in the header, so
// the two must be changed together.
constexpr float kFullCountdown = 10.f;
constexpr float kHandOverWait = 4.f;

DropRock* DropOf(const engine::Ref<engine::GameObject>& rock) {
    return rock ? rock->GetComponent<DropRock>() : nullptr;
}

void EnableSphere(engine::GameObject& rock, bool on) {
    if (auto* sphere = rock.GetComponent<engine::SphereCollider>()) sphere->SetEnabled(on);
}

}  // namespace

void PushRockMiniGame::Start() {
    m_fEndTimer = endCutsceneLength;
    EmptySpace = {true, true, true};
    FallInterval = engine::Random::Range(fMin, fMax);
    m_pushed.assign(Rocks.size(), false);
    // StartGame only sets PlayGame; Update acts on it once the component is enabled again.
    SetEnabled(false);
}

void PushRockMiniGame::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    PlayerMovement* walker = player->GetComponent<PlayerMovement>();
    // Player control is held off for the whole game, except while a walk ordered through
    // MoveToPosition is under way.
    if (walker && !walker->m_bMovingToPosition()) world::SetPlayerMovement(false, "PushRockMiniGame");

    if (!Triggered) {
        if (PlayGame) BeginGame();
    } else {
        // Pushing goes on after the last rock has dropped, so only the falling depends on this
        // index.
        if (m_iCurrentRock < int(Rocks.size())) FallStep();
        PushStep();
    }
    // A negative m_fEndWait means the wait has not begun. Setting it to 0 here starts it once, and
    // the block below then counts up to kHandOverWait.
    if (m_iNumOfRockPushed >= int(Rocks.size()) && !m_bStartMovebackToLava2 && m_fEndWait < 0.f)
        m_fEndWait = 0.f;
    if (m_fEndWait >= 0.f && !m_bStartMovebackToLava2) {
        m_fEndWait += engine::Time::deltaTime();
        if (m_fEndWait >= kHandOverWait) EndGame();
    }
    CountdownStep();
    if (m_bExploding) ExplosionStep();
    // EndGame sets this flag earlier in the same Update, so the hand-over follows at once.
    // Disabling the component at the end keeps it from being repeated.
    if (m_bStartMovebackToLava2) {
        Global::CurrentInteractNPC() = "npclava2";
        if (engine::GameObject* gui = engine::GameObject::Find("GUI")) {
            if (auto* runner = gui->GetComponent<TalkScenes>()) {
                runner->SetEnabled(true);
                runner->SetCurrentDialogue("L3Npc2Scene2");
            } else {
                engine::Log::Error("<PushRockMiniGame_Error>: no TalkScenes on GUI");
            }
        }
        SetEnabled(false);
    }
}

// Relies on Update having checked that the player exists.
void PushRockMiniGame::BeginGame() {
    PlayGame = false;
    Triggered = true;
    if (!CameraID.empty()) Global::MoveCameraBasedOnID(CameraID);
    engine::GameObject* player = Global::GetPlayer();
    auto* walker = player->GetComponent<PlayerMovement>();
    if (walker && TriggerPos) {
        engine::Vector3 face = TriggerPos->transform()->position();
        // The player faces the second rock if there is one, otherwise the trigger point itself.
        if (Rocks.size() > 1 && Rocks[1]) face = Rocks[1]->transform()->position();
        // Levelled to the player's own height so that the facing point lies neither above nor
        // below.
        face.y = player->transform()->position().y;
        walker->MoveToPosition(TriggerPos->transform()->position(), face);
    }
    SetBarriers(true);
}

// Guards every use of a slot as an array index. It fails for a rock with no entry in RockFallToPos
// and for an entry outside 0 to 2, so slot may be used only after a true result.
bool PushRockMiniGame::SlotIndex(int rock, int& slot) const {
    if (rock < 0 || rock >= int(RockFallToPos.size())) return false;
    slot = RockFallToPos[rock];
    return slot >= 0 && slot < 3;
}

// Drops strictly in list order. If the next rock's slot is taken, it waits for another interval
// and holds back all rocks behind it: with slots 0, 1, 0 the third rock falls only after the first
// has been pushed.
void PushRockMiniGame::FallStep() {
    FallInterval -= engine::Time::deltaTime();
    if (FallInterval > 0.f) return;
    int slot = 0;
    if (!SlotIndex(m_iCurrentRock, slot)) {
        engine::Log::Error("<PushRockMiniGame_Error>: rock " + std::to_string(m_iCurrentRock) +
                           " has no slot");
        ++m_iCurrentRock;
    } else if (EmptySpace[slot]) {
        if (DropRock* drop = DropOf(Rocks[m_iCurrentRock])) drop->m_bIsDropping = true;
        // The slot counts as full from the moment the drop starts, not when the rock lands.
        EmptySpace[slot] = false;
        ++m_iCurrentRock;
    }
    FallInterval = engine::Random::Range(fMin, fMax);
}

// Works in two phases across frames: a click picks a rock and sends the player walking, and the
// push itself happens once the walk is over. Moving marks the time between them and blocks further
// clicks.
void PushRockMiniGame::PushStep() {
    engine::GameObject* player = Global::GetPlayer();
    auto* walker = player->GetComponent<PlayerMovement>();
    const bool walking = walker && walker->m_bMovingToPosition();
    if (!Moving && !walking && engine::Input::GetMouseButtonDown(0)) {
        const std::string name = Global::GetMousePosToObj();
        for (int i = 0; i < int(Rocks.size()); ++i) {
            // Only a rock already in its slot and still there can be pushed.
            if (!Rocks[i] || Rocks[i]->name() != name) continue;
            int slot = 0;
            // Rocks from m_iCurrentRock on have not dropped yet. Moving on instead of stopping
            // lets a later rock of the same name still match.
            if (i >= m_iCurrentRock || m_pushed[i] || !SlotIndex(i, slot) || !MoveToPos[slot]) continue;
            RockPushed = i;
            engine::Vector3 to = MoveToPos[slot]->transform()->position();
            to.y -= 1.f;
            engine::Vector3 face = Rocks[i]->transform()->position();
            face.y = player->transform()->position().y;
            if (walker) walker->MoveToPosition(to, face);
            Moving = true;
            break;
        }
        // The value of walking was read before the walk was ordered. Without this return the block
        // below would see a finished walk and push the rock before the player had set out.
        return;
    }
    if (Moving && !walking) {
        Moving = false;
        engine::GameObject& rock = *Rocks[RockPushed];
        if (DropRock* drop = DropOf(Rocks[RockPushed])) drop->PushOff();
        EnableSphere(rock, false);
        int slot = 0;
        // Freeing the slot lets the next rock fall and halts the countdown.
        if (SlotIndex(RockPushed, slot)) EmptySpace[slot] = true;
        m_pushed[RockPushed] = true;
        ++m_iNumOfRockPushed;
    }
}

void PushRockMiniGame::CountdownStep() {
    // The countdown pauses when a slot is free but keeps its value: after four seconds with full
    // slots it resumes from 6, not from 10. Only StartOver refills it.
    if (EmptySpace[0] || EmptySpace[1] || EmptySpace[2] || m_bExploding) return;
    m_fExplodeTimer -= engine::Time::deltaTime();
    if (m_fExplodeTimer <= 0.f) {
        SetRockTexts(false);
        if (explosionCutscene) explosionCutscene->SetActive(true);
        m_bExploding = true;
    } else if (m_fExplodeTimer <= 2.f) {
        ShowOverlay(m_stream3Texture, false);
    } else if (m_fExplodeTimer <= 4.f) {
        ShowOverlay(m_stream2Texture, false);
    } else if (m_fExplodeTimer <= 7.f) {
        // Only the first stage switches the overlay on; the later two merely change its picture.
        ShowOverlay(m_stream1Texture, true);
    }
}

void PushRockMiniGame::ExplosionStep() {
    m_fEndTimer -= engine::Time::deltaTime();
    if (m_fEndTimer <= 0.f) StartOver();
}

// Resets the round but leaves Triggered set, so rocks begin to fall again without BeginGame and
// the barriers stay closed.
void PushRockMiniGame::StartOver() {
    m_bExploding = false;
    if (explosionCutscene) explosionCutscene->SetActive(false);
    if (auto* overlay = OverlayOrNull()) overlay->SetEnabled(false);
    m_fExplodeTimer = kFullCountdown;
    m_fEndTimer = endCutsceneLength;
    for (auto& rock : Rocks) {
        if (DropRock* drop = DropOf(rock)) drop->Reset();
    }
    EmptySpace = {true, true, true};
    SetRockTexts(true);
    FallInterval = engine::Random::Range(fMin, fMax);
    m_iCurrentRock = 0;
    m_iNumOfRockPushed = 0;
    m_pushed.assign(Rocks.size(), false);
}

void PushRockMiniGame::EndGame() {
    if (auto* overlay = OverlayOrNull()) overlay->SetEnabled(false);
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
        if (auto* look = camera->GetComponent<CameraMovement>()) look->m_bCameraLookAt = false;
    }
    SetBarriers(false);
    if (engine::GameObject* lava2 = engine::GameObject::Find("npclava2")) {
        if (auto* talk = lava2->GetComponent<CharacterInteraction>()) {
            talk->InteractionRadius = 25.f;
            talk->Interacting = false;
            talk->Interacted(false);
        }
    }
    // Set even if the character was not found, so the hand-over in Update still takes place.
    m_bStartMovebackToLava2 = true;
}

// Switches only the colliders, all of them on each barrier, and leaves the objects themselves
// active.
void PushRockMiniGame::SetBarriers(bool closed) {
    for (auto& barrier : Barriers) {
        if (!barrier) continue;
        for (auto* collider : barrier->GetComponents<engine::Collider>())
            collider->SetEnabled(closed);
    }
}

// The labels are hidden for the explosion cutscene and brought back by StartOver.
void PushRockMiniGame::SetRockTexts(bool shown) {
    for (auto& rock : Rocks) {
        if (!rock) continue;
        engine::Transform* child = rock->transform()->Find("Text");
        if (!child) continue;
        if (auto* text = child->gameObject()->GetComponent<engine::Text>()) text->SetEnabled(shown);
    }
}

// Looks the object up by name on each call, so callers must expect null when it is absent or has
// no overlay component.
engine::OverlayTexture* PushRockMiniGame::OverlayOrNull() const {
    engine::GameObject* overlay = engine::GameObject::Find("Overlay");
    return overlay ? overlay->GetComponent<engine::OverlayTexture>() : nullptr;
}

void PushRockMiniGame::ShowOverlay(const engine::TexturePtr& picture, bool enable) {
    auto* overlay = OverlayOrNull();
    if (!overlay) return;
    overlay->SetTexture(picture);
    if (enable) overlay->SetEnabled(true);
}
