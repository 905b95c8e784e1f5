/*
 * Decides each frame whether a hint is due and passes its text to the dialogue canvas. The base
 * class stores the result of Holds() in Update, and OnGUI shows the text while that result is
 * true. The derived classes supply the condition: they look up their trigger volumes anew each
 * time, while the door and the rock game are looked up once in Start. A missing volume counts as
 * not entered.
 */
#include "game/world/hints/HintTooltips.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/world/Links.h"
#include "game/world/ObjectMovement.h"
#include "game/world/triggerflags/TriggerFlags.h"

ENGINE_REGISTER_COMPONENT(LanternHelp);
ENGINE_REGISTER_COMPONENT(DoorHelp);
ENGINE_REGISTER_COMPONENT(RockHelp);
ENGINE_REGISTER_COMPONENT(L4LadderHelp);

void HintTooltip::OnGUI() {
    if (!bActivated) return;
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->ShowTooltip(Text);
}

bool LanternHelp::Holds() const {
    auto* volume = engine::FindOnObject<EagleHelpTriggerLink>("TriggerEagleHelp", "EagleHelpTrigger");
    return volume && volume->EagleTriggerEntered();
}

void DoorHelp::Start() {
    oDoor = engine::GameObject::Find("_[id]32010_doorr");
    scriptObjectMovement = engine::RequireOnObject<ObjectMovement>("_[id]32010_doorr", "DoorHelp_Error");
}

bool DoorHelp::Holds() const {
    // Without its door the hint has nothing to wait for.
    ObjectMovement* door = scriptObjectMovement.Get();
    // A finished door ends the hint even while the player is still in the volume.
    if (!door || door->m_bMovementComplete) return false;
    auto* volume = engine::FindOnObject<DoorHelpTriger>("TriggerDoorHelp");
    return volume && volume->m_EagleTriggerEntered;
}

void RockHelp::Start() {
    oGameRock = engine::GameObject::Find("RockGame");
    // Fetched by class name and held as a plain component; Holds() casts it to the link type to
    // read the count.
    if (oGameRock) scriptPushRockMiniGame = oGameRock->GetComponent("PushRockMiniGame");
}

bool RockHelp::Holds() const {
    auto* game = dynamic_cast<PushRockMiniGameLink*>(scriptPushRockMiniGame.Get());
    if (!game || game->NumOfRockPushed() != 0) return false;
    auto* volume = engine::FindOnObject<RockHelpTriger>("TriggerRockHelp");
    return volume && volume->m_EagleTriggerEntered;
}

bool L4LadderHelp::Holds() const {
    auto* left = engine::FindOnObject<L4LadderHelpTrigerLeft>("CubeHelpLeft");
    auto* right = engine::FindOnObject<L4LadderHelpTrigerRight>("CubeHelpRight");
    // Either volume is enough, so one missing side does not silence the other.
    return (left && left->m_leftLadderTriggerEntered) ||
           (right && right->m_rightLadderTriggerEntered);
}
