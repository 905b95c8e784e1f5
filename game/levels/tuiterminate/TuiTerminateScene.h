#pragma once
// The end of a conversation with the guide bird Hope, one member per level
// on the level's interface object: TuiTerminateScene on "L1GUI",
// L2TuiTerminateScene .. L7TuiTerminateScene on "L2GUI" .. "L7GUI". The
// switch table enables a member when one of Hope's scenes names it; its
// enabling step closes the conversation, sends Hope to the ended scene's
// head-to point, runs the level's scene table with Hope's pointer (her next
// scene and what the talk announced) and switches off the invisible trigger
// characters that opened the talk.
//
// What the members share is TuiFollowUp; what a level does differently is
// its row in TuiTerminateScene.cpp. Level 1 also waits for the player before
// Hope moves on, and level 6 walks the player behind Hope and starts the
// door minigames; those are per-frame steps of their own.
//
// After a hand-off by Next the runner stores the member's name in Hope's
// pointer, over whatever the table wrote there; the components that open
// Hope's next talk name her scene themselves.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct TuiMemberRow;

class TuiFollowUp : public engine::Component {
public:
    // Where Hope flies after her scene: its InteractObjectsHeadTo value, ""
    // when it has none.
    std::string tuiFlyHeadToID;
    // Levels 5 and 6: the partner whose interaction is marked done.
    engine::Ref<engine::GameObject> interactObject;

    // Switches off the trigger characters that opened the guide's talk.
    void FakeCharacterInteractionOff();

protected:
    explicit TuiFollowUp(int level) : m_level(level) {}
    void OnEnable() override;
    // Level 6 arms its door check again whenever Hope flies.
    virtual void OnFlight() {}
    // Runs the member's scene table with the pointer.
    void RunSceneTable(const std::string& pointer);
    const TuiMemberRow& Row() const;

private:
    void FlyToHeadTo();
    int m_level;
};

class TuiTerminateScene final : public TuiFollowUp {
public:
    TuiTerminateScene() : TuiFollowUp(1) {}
    // The player must come closer than this to Hope before she moves on.
    float tuiToPlayerDistance = 10.f;
    bool m_bTuiHasToWaitPointOne = false;
    bool m_bTuiFirstStandPointArrived = false;
    bool m_bTuiHasToWaitPointTwo = false;

    void UpdateTuiNextSceneName(const std::string& scene) { RunSceneTable(scene); }
    bool TuiNeedsFlyAway() const;

protected:
    void Update() override;
};

class L2TuiTerminateScene final : public TuiFollowUp {
public:
    L2TuiTerminateScene() : TuiFollowUp(2) {}
    void UpdateTuiNextSceneName(const std::string& scene) { RunSceneTable(scene); }
};

class L3TuiTerminateScene final : public TuiFollowUp {
public:
    L3TuiTerminateScene() : TuiFollowUp(3) {}
    void UpdateTuiNextSceneName(const std::string& scene) { RunSceneTable(scene); }
};

class L4TuiTerminateScene final : public TuiFollowUp {
public:
    L4TuiTerminateScene() : TuiFollowUp(4) {}
    void UpdateTuiNextSceneName(const std::string& scene) { RunSceneTable(scene); }
};

class L5TuiTerminateScene final : public TuiFollowUp {
public:
    L5TuiTerminateScene() : TuiFollowUp(5) {}
    void UpdateTuiNextSceneName(const std::string& scene) { RunSceneTable(scene); }
};

class L6TuiTerminateScene final : public TuiFollowUp {
public:
    L6TuiTerminateScene() : TuiFollowUp(6) {}
    // False while a walk behind the guide runs.
    bool m_bFirstPartWalkingFinished = true;
    // The walk's second leg has been started.
    bool m_bSecondpartWalkingFinished = false;
    // The door minigame request has been handled since Hope last flew.
    bool m_bcallOnceTrigger = false;

    // Hope's scene tables after the bridge woman's and the temple guardian's talks.
    void UpdateWomanBridgeNextSceneName(const std::string& scene);
    void UpdateTempleGuardianNextSceneName(const std::string& scene);
    void TriggerMiniGame();
    // Hope flies ahead and the player walks to the target, facing the look-at point.
    void PlayFollowsTuiWalk(std::string_view playerTargetPointID,
                            std::string_view playerLookatPointID,
                            std::string_view tuiTargetPointID);

protected:
    void OnFlight() override { m_bcallOnceTrigger = false; }
    void Update() override;
};

class L7TuiTerminateScene final : public TuiFollowUp {
public:
    L7TuiTerminateScene() : TuiFollowUp(7) {}
    void UpdateTuiSceneName(const std::string& scene) { RunSceneTable(scene); }
};
