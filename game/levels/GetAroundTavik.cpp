/*
 * Enabling the component takes one of two paths: hide the guardian and stop, or open the help,
 * subscribe to its closing and freeze the player. The close event leads to OnCloseHelp, which
 * gives movement back, widens the guardian's radius and disables the component. OnDisable then
 * drops the subscription, with m_closeListener at 0 meaning there is none.
 */
#include "game/levels/GetAroundTavik.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/HelpCanvas.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(GetAroundTavik);

namespace {
// Once the help is closed the guardian greets the player from farther off.
constexpr float kGuardianReach = 6.f;

PlayerMovement* Movement() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}
}  // namespace

void GetAroundTavik::Start() { FontSizeManager::checkFontSize(m_skin); }

void GetAroundTavik::OnEnable() {
    // Looked up before the branch because both paths need it; it stays empty when the scene has no
    // guardian.
    m_gGardianObject = engine::GameObject::Find("guardian");
    if (Global::CurrentLevelNumber() != 1 || Global::LevelSVisited) {
        if (engine::GameObject* guardian = m_gGardianObject.Get()) guardian->SetActive(false);
        SetEnabled(false);
        return;
    }
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->ShowHelp();
    engine::Ref<GetAroundTavik> self = this;
    // The listener holds a Ref and checks it when the event arrives, so it does not call into a
    // component that has since been destroyed.
    m_closeListener = HelpCanvas::OnCloseHelp.Subscribe([self] {
        if (GetAroundTavik* me = self.Get()) me->OnCloseHelp();
    });
    if (!engine::GameObject::Find("GUI")) return;
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->SetEnabled(false);
    if (PlayerMovement* movement = Movement()) {
        movement->SetMovement(false, "GetAroundTavik_Update");
        movement->m_bMovingToPosition(false);
    }
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) {
        camera->m_bCameraLookAt = false;
        camera->m_bFollow = true;
    }
}

void GetAroundTavik::OnCloseHelp() {
    // Clears a key left from the time the help was open, so it is not acted on once movement
    // returns.
    Global::arrowKey.clear();
    if (PlayerMovement* movement = Movement()) movement->SetMovement(true, "GetAroundTavik_OnGUI2");
    if (engine::GameObject* guardian = m_gGardianObject.Get()) {
        if (auto* talk = guardian->GetComponent<CharacterInteraction>()) talk->InteractionRadius = kGuardianReach;
    }
    SetEnabled(false);
}

void GetAroundTavik::OnDisable() {
    if (m_closeListener) HelpCanvas::OnCloseHelp.Unsubscribe(m_closeListener);
    m_closeListener = 0;
}
