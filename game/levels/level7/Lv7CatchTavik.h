#pragma once
// The level 7 catch game on "CatchTaviks", whose children are the flying
// Taviks: once an attempt is asked for, the player has 20 seconds to touch
// as many of them as they can. Twenty or more lead to Darro's talk; fewer
// to Cass's, whose end arms the next attempt.
//
// The attempt's state is static: the conversation's end and the level 7
// root script set it without a handle on this component. It starts afresh
// whenever a level 7 scene wakes its catch game, so a second level 7 in one
// program run begins clean.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"
#include "game/levels/Links.h"

class Lv7CatchTavik : public engine::Component, public Lv7CatchTavikLink, public engine::TriggerHandler {
public:
    static constexpr float kAttemptSeconds = 20.f;
    static constexpr int kTaviksToCatch = 20;

    // An attempt is asked for; the set-up repeats while it stays set.
    static inline bool PrepareStart = false;
    // The attempt's clock runs.
    static inline bool GameIsStarted = false;
    static inline int NumOfTaviksCaught = 0;
    // Seconds left in this attempt.
    static inline float fTimer = kAttemptSeconds;
    // The attempt's time is up.
    static inline bool m_bGameIsEnded = false;

    // The on-screen bag "Bag", found when the component is enabled.
    engine::Ref<engine::GameObject> bag;

    // Not ended, a full clock, none caught, about to start.
    void ArmNewRound() override;
    // Every value back to the start of a level.
    static void ResetAttempt();

    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetUpAttempt();
    void RunClock();
    void TakeVerdict();
    void ShowTouchStick(bool shown);
    // The verdict of an attempt is taken once: Cass's scene is named and the
    // camera snapped back once, not in every frame until the next attempt.
    static inline bool s_verdictTaken = false;
};
