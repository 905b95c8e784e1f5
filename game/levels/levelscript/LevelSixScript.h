#pragma once
// The level 6 root script on "Level6": the walk up to the first character,
// the chain of four door puzzles, and the chest cutscene that yields the gem.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/Links.h"
#include "game/levels/ScriptedEvents.h"
#include "game/state/Links.h"
#include "game/world/Links.h"

class LevelSixScript : public engine::Component,
                       public LevelSixScriptFlowLink,
                       public LevelSixScriptLink,
                       public LevelSixGuardLink {
public:
    enum class Lv6OpenChestCutScene {
        WaitingToStart = 0,
        ChestOpen = 1,
        GemRiseUp = 2,
        PlayerMoveToPos = 3,
        PlayerGrabGem = 4,
        GemDisappear = 5,
        Finished = 6,
    };
    static constexpr int kDoorCount = 4;

    engine::Ref<engine::GameObject> Trigger;
    engine::Ref<engine::GameObject> NPC1;
    // In door order: jigsaw, word reels, word jigsaw, word search.
    std::vector<engine::Ref<engine::GameObject>> MiniGames;
    // The doors behind them, each with its LvSixDoor.
    std::vector<engine::Ref<engine::GameObject>> Doors;
    // The next door puzzle; kDoorCount once all are done. A resume sets it
    // before the first frame.
    int iCurrentMiniGameIndex = 0;
    // The temple guardian's conversation is over; the level 6 follow-up
    // sets it, the world's door triggers and moves read it.
    bool DoneWithGuard = false;
    // The in-building gnat game; the chest opens once it is inactive.
    engine::Ref<engine::GameObject> MiniGame;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Eagle;
    bool m_bTriggerFirstDialog = false;
    Lv6OpenChestCutScene cutscene = Lv6OpenChestCutScene::WaitingToStart;

    // Brings up the door puzzle of that index.
    void MiniGameEnable(int index) override;
    void SetDoneWithGuard(bool done) override { DoneWithGuard = done; }
    void TurnOffEagle();

    void SetCurrentMiniGameIndex(int index) override;
    bool GuardPassed() const override { return DoneWithGuard; }

protected:
    void Start() override;
    void Update() override;

private:
    void WalkUp();
    void OpenSolvedDoors();
    void OpenDoor(int index);
    void StepChestCutScene();
    bool m_bResumedDoorsOpened = false;
    levels::SceneChecks m_checks{"LevelSixScript"};
};
