/*
 * Decides each frame whether the player is close enough to a character to talk, walks the player
 * into place and starts the conversation runner on GUI. Update stores the partner's name in
 * Global::CurrentInteractNPC, which TalkStart reads, so the name must be set first. Marker objects
 * pass through FakeCharacterSwitch, which may replace their name with Hope's. Once Interacted() is
 * true, Update does nothing more for this character.
 */
#include "game/world/CharacterInteraction.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/conversation/ConversationWorld.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/state/TextSearch.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(CharacterInteraction);

namespace {

struct Marker {
    std::string_view name;
    bool startsHope;
};

// The markers that stand for Hope start her conversation; the others leave
// their own name as the partner, so no conversation starts and level scripts
// act on the marker instead.
constexpr std::array kMarkers{
    Marker{"FakeTuiIceCave", true},      Marker{"FakeTuiVocanoSprit", true},
    Marker{"FakeHopeCharStp1", true},    Marker{"FakeHopeCharStp2", true},
    Marker{"FakeCliffTuiFlyPos1", true}, Marker{"FakeTuiVocanoStart", true},
    Marker{"FakeChestCharacter", false}, Marker{"FakeTuiBeforeMiniGames", false},
};

// Drops the height, so that a character standing above or below the player is judged by ground
// distance alone.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

PlayerMovement* MovementOf(engine::GameObject* player) {
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

// Null for a missing GUI as well as for a GUI without a runner, so callers need one test.
TalkScenes* RunnerOn(engine::GameObject* gui) {
    return gui ? gui->GetComponent<TalkScenes>() : nullptr;
}

}  // namespace

void CharacterInteraction::Start() {
    if (!transform) transform = gameObject();
}

void CharacterInteraction::Update() {
    if (Interacted()) return;

    engine::GameObject* player = Global::GetPlayer();
    engine::GameObject* self = transform ? transform.Get() : gameObject();
    if (player) {
        m_fPlayerNPCDistance = glm::distance(Flat(player->transform()->position()),
                                             Flat(self->transform()->position()));
    }

    const std::string& name = gameObject()->name();
    bool talk = false;
    if (m_fPlayerNPCDistance <= InteractionRadius) {
        if (IsAutomatic) {
            // Consulted below only after Interacting, so it holds back a new talk with Cass but
            // not one already begun.
            const bool cassGate = Global::CurrentLevelNumber() == 2 && name == "Cass" &&
                                  Global::TempTalkCharacter == "Cass" &&
                                  !Global::Level2FireguyInteraction &&
                                  Global::PreviousSceneName != "L2CassScene1_1_1_1";
            if (Interacting) {
                talk = true;
            } else if (cassGate) {
                // Cass has said her part until the fire person has spoken.
            } else if (name == "Hope") {
                Interacting = true;
                Global::CurrentInteractNPC() = "Hope";
                talk = true;
            } else if (m_fPlayerNPCDistance > m_fFaceToFaceTalkDistance + 0.1f) {
                // Asked again each frame until the player is within the talk distance plus 0.1.
                // With a distance of 2, 2.05 counts as arrived and 2.2 does not.
                WalkUp(1.f);
            } else {
                Interacting = true;
                Global::CurrentInteractNPC() = name;
                // Must come before TalkStart, which refuses a partner whose name contains Fake.
                if (game::Contains(name, "Fake")) FakeCharacterSwitch(name);
                talk = true;
            }
        } else if (Interacting) {
            talk = true;
        } else if (engine::Input::GetKey(engine::KeyCode::Space)) {
            // The key starts the talk from anywhere in the radius; Interacting then keeps this
            // branch from running again while the key is held.
            Global::CurrentInteractNPC() = name;
            Interacting = true;
            if (name != "Hope" && name != "FirespiritA" && name != "Yeti") WalkUp(0.f);
            talk = true;
        }
    }
    if (talk) TalkStart();
    SetCharacterInteractionBack();
}

void CharacterInteraction::WalkUp(float lowering) {
    PlayerMovement* movement = MovementOf(Global::GetPlayer());
    if (!movement) return;
    const engine::Transform* self = gameObject()->transform();
    const engine::Vector3 at = self->position();
    // The spot lies on the side the character faces. For one at (4, 1, 6) facing along z, a
    // distance of 2 and a lowering of 1 give (4, 0, 8).
    const engine::Vector3 spot =
        engine::Vector3(at.x, at.y - lowering, at.z) + self->forward() * m_fFaceToFaceTalkDistance;
    movement->MoveToPosition(spot, at, gameObject()->name());
}

void CharacterInteraction::TalkStart() {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    if (!wasInteracting) {
        // A new approach reruns the runner's enabling step for this speaker.
        wasInteracting = true;
        if (TalkScenes* runner = RunnerOn(gui)) runner->SetEnabled(false);
    }
    engine::GameObject* player = Global::GetPlayer();
    // Update calls this again each frame, so a player still walking merely delays the start until
    // the idle clip plays.
    if (!player || !game::IsPlayingClip(player, "idle") ||
        game::Contains(Global::CurrentInteractNPC(), "Fake") || !gui) {
        return;
    }
    if (TalkScenes* runner = RunnerOn(gui)) runner->SetEnabled(true);
    if (PlayerMovement* movement = MovementOf(player)) movement->m_bMovingToPosition(false);
    if (engine::Component* end = gui->GetComponent("TerminateTalkScene")) end->SetEnabled(false);
}

// Once Interacted() is true for Cass, her own Update returns before reaching this, so the reset
// then has to come from another character's Update.
void CharacterInteraction::SetCharacterInteractionBack() {
    if (Global::CurrentLevelNumber() != 2 || Global::CurrentInteractNPC() != "Cass") return;
    TalkScenes* runner = RunnerOn(engine::GameObject::Find("GUI"));
    if (!runner || runner->m_bCassFiremanTalkStart) return;
    engine::GameObject* player = Global::GetPlayer();
    engine::GameObject* cass = engine::GameObject::Find("Cass");
    if (!player || !cass) return;
    m_fCassDistance = glm::distance(player->transform()->position(), cass->transform()->position());
    // Two units beyond the radius, so stepping just over the edge does not reopen her. The radius
    // is that of the character running this, not Cass's.
    if (m_fCassDistance > InteractionRadius + 2.f) {
        if (auto* approach = cass->GetComponent<CharacterInteraction>())
            approach->Interacted(false);
    }
}

// Both kinds of marker are recorded in m_sCurrentFakeNPC; an unlisted name changes nothing.
void CharacterInteraction::FakeCharacterSwitch(std::string_view _fakeCharacterName) {
    for (const Marker& marker : kMarkers) {
        if (marker.name != _fakeCharacterName) continue;
        Global::m_sCurrentFakeNPC = std::string(marker.name);
        if (!marker.startsHope) return;
        Global::CurrentInteractNPC() = "Hope";
        if (marker.name == "FakeTuiIceCave") {
            if (TalkScenes* runner = RunnerOn(engine::GameObject::Find("GUI"))) {
                runner->SetCurrentDialogue("L2HopeScene2");
            }
        }
        return;
    }
}
