/*
 * Runs two doors and a chain of help events from one Update, with the progress kept in flags. The
 * help chain goes from the countdown to StartAskForHelp, the helpers' walk, the arrival check and
 * HandToCass. The later links run each frame once StartHelpConversation is set, so they guard
 * themselves with flags of their own. Without a player nothing advances, the countdown included.
 */
#include "game/levels/levelscript/LevelSevenScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/levels/level7/Lv7CatchTavik.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/NPCMoveTo.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(LevelSevenScript);

namespace {

// Standing this close to the first door's first leaf starts the breath.
constexpr float kFirstDoorReach = 3.f;

void StartLeaves(const std::vector<engine::Ref<engine::GameObject>>& leaves) {
    for (const auto& leaf : leaves) levels::StartMover(levels::MoverOf(leaf.Get()));
}

NPCMoveTo* WalkerOf(const engine::Ref<engine::GameObject>& helper) {
    return helper ? helper->GetComponent<NPCMoveTo>() : nullptr;
}

}  // namespace

void LevelSevenScript::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    TalkScenes* runner = levels::Runner();
    PlayerMovement* movement = levels::PlayerController();
    const bool optionB = runner && runner->m_bL7UnNeedHelpOptionB;
    // Clearing both flags calls off the helpers' walk and lets a later StartAskForHelp order it
    // again. It comes before the countdown, so a request made further down in this frame is not
    // wiped until the next one.
    if (optionB || (movement && movement->IsAfterTheStrom())) {
        m_bPlayerWayToMiniGame = false;
        m_bMoveTotargetCallOnce = false;
    }

    FirstDoor(*player);

    auto* ending = engine::FindOnObject<TerminateTalkScene>("GUI");
    if (ending && ending->m_bSwapGuyWalkingAway) OpenSecondDoor();

    if (StartGetHelpTimer) {
        // Counts down in frame time: from 8 seconds, frames of 0.05 seconds take about 160
        // updates.
        fTimeForTen -= engine::Time::deltaTime();
        if (fTimeForTen <= 0.f) {
            StartAskForHelp();
            StartHelpConversation = true;
            StartGetHelpTimer = false;
        }
    }
    // Nothing in this file clears this flag, so once it is set the steps below run every frame.
    if (!StartHelpConversation) return;

    // The walk is ordered again each frame while these conditions hold, not just once. The player
    // has to be standing still, because the order also takes their movement away.
    if (!Global::m_bPlayerAfterFire && m_bPlayerWayToMiniGame && !levels::PlayerWalking() &&
        Global::m_bPlayerAcceptHelp)
        HelperWalkToPosition();
    if (!CheckHelperArrivePos()) return;
    HandToCass();
}

void LevelSevenScript::FirstDoor(engine::GameObject& player) {
    if (DoorOne.empty() || !m_checks.Need(DoorOne.front().Get(), "DoorOne leaf")) return;
    // A resume may have opened the door already: nothing to breathe for.
    if (!bPlayedBreath && !FinishedOpenningDoorOne) {
        const ObjectMovement* leaf = levels::MoverOf(DoorOne.front().Get());
        if (leaf && leaf->m_bStartMoving) FinishedOpenningDoorOne = true;
    }
    // The leaf's distance is taken from 1 unit above the player's position. With the leaf at that
    // height and 2.5 units away, the door is due to open; at 3.5 it is not. OpenFirstDoor sets the
    // same flag without the distance test.
    const engine::Vector3 chest = player.transform()->position() + engine::Vector3(0, 1, 0);
    if (!levels::PlayerWalking() &&
        glm::distance(DoorOne.front()->transform()->position(), chest) <= kFirstDoorReach)
        m_bOpenFirstDoor = true;

    if (!m_bOpenFirstDoor || FinishedOpenningDoorOne) return;
    PlayerMovement* movement = levels::PlayerController();
    if (movement) movement->m_bWalkOnly = true;
    // The breath takes at least two updates: the first locks movement and starts the clip, and a
    // later one, finding the clip over, opens the door and unlocks movement. bPlayedBreath keeps
    // the clip from starting again in between.
    if (!bPlayedBreath) {
        levels::SetPlayerMovement(false, "LevelSevenScript");
        levels::PlayerPlays("breath");
        SoundPlayer::PlaySound("sfx_breath", 1.f);
        bPlayedBreath = true;
    } else if (!levels::PlayerPlaying("breath")) {
        StartLeaves(DoorOne);
        Global::CameraSnapBackToPlayer();
        FinishedOpenningDoorOne = true;
        levels::SetPlayerMovement(true, "LevelSevenScript2");
    }
}

void LevelSevenScript::OpenSecondDoor() {
    if (PlayerMovement* movement = levels::PlayerController()) movement->m_bWalkOnly = false;
    StartLeaves(DoorTwo);
}

// Before the player has accepted help this starts the self-talk and locks movement. Afterwards it
// marks the player as on the way, once, until Update clears the latch; the walk itself is started
// by Update.
void LevelSevenScript::StartAskForHelp() {
    if (!Global::m_bPlayerAcceptHelp) {
        // The player talks to themself.
        if (engine::GameObject* player = Global::GetPlayer()) Global::CurrentInteractNPC() = player->name();
        levels::EnableRunner();
        levels::SetPlayerMovement(false, "LevelSevenScript4");
        TalkScenes* runner = levels::Runner();
        if (runner && runner->m_bL7UnNeedHelpOptionB) {
            StartGetHelpTimer = true;
            fTimeForTen = kSecondsToAskForHelp;
        }
        return;
    }
    if (m_bMoveTotargetCallOnce) return;
    m_bPlayerWayToMiniGame = true;
    m_bMoveTotargetCallOnce = true;
}

void LevelSevenScript::HelperWalkToPosition() {
    for (const auto& helper : NPCs) {
        NPCMoveTo* walker = m_checks.Need(WalkerOf(helper), "NPCMoveTo on a helper of NPCs");
        if (!walker) continue;
        levels::SetPlayerMovement(false, "LevelSevenScript5");
        walker->StartWalking();
        walker->IsWalking = true;
    }
}

// A helper without a walker does not hold the others up, and an empty list counts as arrived. With
// three walkers of which two have arrived, the result is false.
bool LevelSevenScript::CheckHelperArrivePos() {
    for (const auto& helper : NPCs) {
        NPCMoveTo* walker = m_checks.Need(WalkerOf(helper), "NPCMoveTo on a helper of NPCs");
        if (walker && !walker->ArrivedAtPosition) return false;
    }
    return true;
}

// Called every frame once the helpers have arrived. Until the first talk is finished it keeps Cass
// as the partner and the runner enabled; after that it readies the catch game.
void LevelSevenScript::HandToCass() {
    if (!m_bCassFirstTalkFinished) {
        Global::CurrentInteractNPC() = "Cass";
        TalkScenes* runner = levels::Runner();
        if (runner && !runner->IsEnabled()) runner->SetEnabled(true);
        return;
    }
    Lv7CatchTavik::PrepareStart = true;
    m_bPickTavikStarted = true;
    if (!bForceMovementAfterHelpGame) return;
    // Movement is given back every frame, overriding locks set elsewhere, until "LadderRock"
    // starts to move. From then on the early return above leaves movement alone.
    levels::SetPlayerMovement(true, "LevelSevenScript3");
    const ObjectMovement* ladderRock = levels::MoverOf(engine::GameObject::Find("LadderRock"));
    if (ladderRock && ladderRock->m_bStartMoving) bForceMovementAfterHelpGame = false;
}
