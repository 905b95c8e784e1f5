#pragma once
// The level 7 root script on "Level7": the first door that opens after a deep
// breath, the second once the guard has gone, the countdown to the player's
// ask-for-help self-talk, the helpers' walk to the player, and the hand-over
// to Cass and the catch game.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/Links.h"
#include "game/levels/ScriptedEvents.h"

class LevelSevenScript : public engine::Component, public LevelSevenScriptFields {
public:
    static constexpr float kSecondsToAskForHelp = 8.f;

    // The leaves of the two doors, each with a prop mover.
    std::vector<engine::Ref<engine::GameObject>> DoorOne;
    std::vector<engine::Ref<engine::GameObject>> DoorTwo;
    // The helpers who come to the player, each with its NPCMoveTo.
    std::vector<engine::Ref<engine::GameObject>> NPCs;
    bool m_bOpenFirstDoor = false;
    bool bPlayedBreath = false;
    bool FinishedOpenningDoorOne = false;
    bool StartGetHelpTimer = false;
    float fTimeForTen = kSecondsToAskForHelp;
    bool StartHelpConversation = false;
    bool m_bPlayerWayToMiniGame = false;
    bool m_bMoveTotargetCallOnce = false;
    bool bForceMovementAfterHelpGame = true;

    // Runs the countdown on from where it stands.
    void StartHelpTimer() override { StartGetHelpTimer = true; }
    void OpenFirstDoor() { m_bOpenFirstDoor = true; }
    void OpenSecondDoor();
    void StartAskForHelp();
    void HelperWalkToPosition();
    bool CheckHelperArrivePos();

protected:
    void Update() override;

private:
    void FirstDoor(engine::GameObject& player);
    void HandToCass();
    levels::SceneChecks m_checks{"LevelSevenScript"};
};
