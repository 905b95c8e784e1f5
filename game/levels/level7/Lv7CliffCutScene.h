#pragma once
// The level 7 cliff, on "Level7": after Darro's talk the player walks to the
// rock, small Taviks fly at it, it falls, and the player climbs down the
// ladder in two stretches with a talk with Hope between them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/levels/Links.h"

enum class Lv7CliffScene {
    WaitToStart = 0,
    MoveToRock = 1,
    MovingToRock = 2,
    TavikFlyAtRock = 3,
    RockFall = 4,
    PlayerClimbDown1 = 5,
    TalkToTui = 6,
    PlayerClimbDown2 = 7,
    End = 8,
};

class Lv7CliffCutScene : public engine::Component, public Lv7CliffCutSceneLink {
public:
    // Hope's follow-up sets PlayerClimbDown2 (and start) once her talk ends.
    Lv7CliffScene SceneStatus = Lv7CliffScene::WaitToStart;
    // Each with a move set up in the scene, and where each starts.
    std::vector<engine::Ref<engine::GameObject>> Taviks;
    std::vector<engine::Ref<engine::GameObject>> TaviksPosition;
    // Entry 0 is the top of the ladder.
    std::vector<engine::Ref<engine::GameObject>> TopLadderPos;
    // Climb progress 0..1, and where the current climb began.
    float m_fTime = 0.f;
    engine::Vector3 start{0, 0, 0};
    bool m_hopeTalkFinished = false;

    void MoveToRock() override { SceneStatus = Lv7CliffScene::MoveToRock; }

protected:
    void Update() override;

private:
    void SendTaviks();
    void ReachLadderTop(engine::GameObject& player);
    // One frame of a climb toward the point; true once it is over.
    bool ClimbToward(engine::GameObject& player, std::string_view pointId);
    void TalkToHope();
    void ClimbLastStretch(engine::GameObject& player);
};
