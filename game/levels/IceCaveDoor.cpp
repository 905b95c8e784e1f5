/*
 * Carries a click on the door through several frames by means of flags that are not declared in
 * this class but come from its base classes. The click orders a walk, and its end leads to
 * TryToOpenDoor, which either starts the shot or sends Hope off. Update then waits for the
 * animation or the flight to end before it starts the door halves or Hope's talk. Once both halves
 * are done, the way is cleared and the component disables itself.
 */
#include "game/levels/IceCaveDoor.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/PointerImage.h"
#include "game/levels/ScriptedEvents.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(IceCaveDoor);

namespace {

constexpr const char* kDoorPoint = "32003";
constexpr const char* kHalves[] = {"32009", "32010"};

bool HalvesOpen() {
    for (const char* half : kHalves) {
        if (!levels::MoverDone(levels::MoverAtPoint(half))) return false;
    }
    return true;
}

}  // namespace

void IceCaveDoor::Reset() {
    m_bGotL2OpenDoorFire = false;
    m_bDoorOpenClicked = false;
    m_birdStartFlying = false;
    m_hopeTalkFinished = false;
    m_bDoorCanOpen = false;
}

void IceCaveDoor::Update() {
    engine::GameObject* door = Global::GetGameObjectByID(kDoorPoint);
    PlayerMovement* movement = levels::PlayerController();

    // The hit is matched by name, so the object under the mouse must bear the same name as the one
    // at the door point.
    if (engine::Input::GetMouseButtonDown(0) && door && Global::GetMousePosToObj() == door->name()) {
        if (engine::GameObject* shine = engine::GameObject::Find("FakeDoorShine"); shine && movement) {
            const engine::Transform* at = shine->transform();
            // The spot lies 1.7 units ahead of the shine and 1 below it: a shine at (0, 3, 0) with
            // forward (0, 0, 1) gives (0, 2, 1.7).
            const engine::Vector3 target = at->position() + at->forward() * 1.7f - engine::Vector3(0, 1, 0);
            movement->MoveToPosition(target, door->transform()->position(), "");
        }
        m_bDoorOpenClicked = true;
        // Clearing both of Hope's flags lets a new click bring her over and start her talk again.
        m_birdStartFlying = false;
        m_hopeTalkFinished = false;
    }

    if (m_bDoorOpenClicked && movement && !movement->m_bMovingToPosition()) {
        TryToOpenDoor();
        m_bDoorOpenClicked = false;
        movement->SetMovement(false, "IceCaveDoor");
    }

    // Hope is also not flying before she has been sent, so m_birdStartFlying is needed to tell an
    // arrival from that; m_hopeTalkFinished keeps the talk to one per click.
    if (!levels::HopeFlying() && m_birdStartFlying && !m_hopeTalkFinished) {
        Global::CurrentInteractNPC() = "Hope";
        levels::EnableRunner(true);
        if (TalkScenes* runner = levels::Runner()) runner->m_currentTuiScene() = "L2HopeScene1";
        // Hope's own follow-up ends this talk, not the characters' handler.
        if (auto* ending = engine::FindOnObject<engine::Component>("GUI", "TerminateTalkScene"))
            ending->SetEnabled(false);
        m_hopeTalkFinished = true;
    }

    if (m_bDoorCanOpen && !levels::PlayerPlaying("aim shoot") && movement && !movement->GetMovement()) {
        for (const char* half : kHalves) levels::StartMover(levels::MoverAtPoint(half));
        SoundPlayer::PlaySound("sfx-caveopening", 0.8f);
        if (auto* look = GetComponent<engine::Renderer>()) look->SetEnabled(false);
    }

    if (!HalvesOpen()) return;
    if (TalkScenes* runner = levels::Runner()) runner->m_currentTuiScene() = "L2HopeScene2";
    levels::ReleaseCamera();
    levels::SetPlayerMovement(true, "IceCaveDoor2");
    if (auto* wall = door ? door->GetComponent<engine::MeshCollider>() : nullptr) wall->SetEnabled(false);
    SetEnabled(false);
}

void IceCaveDoor::TryToOpenDoor() {
    // The opening itself is left to Update, which waits for "aim shoot" to end. A further call
    // while m_bDoorCanOpen is set returns without playing the shot again.
    if (m_bGotL2OpenDoorFire) {
        if (m_bDoorCanOpen) return;
        levels::PlayerPlays("aim shoot");
        m_bDoorCanOpen = true;
        return;
    }
    if (HopeTalk* hope = levels::Hope()) hope->HopeFlyTo(std::string("32002"));
    m_birdStartFlying = true;
}

void IceCaveDoor::OnMouseEnter() { levels::SetPointerImage(IceDoorMouseOverTexture); }

void IceCaveDoor::OnMouseExit() { levels::SetPointerImage(IceDoorMouseOriTexture); }
