#pragma once
// Level 5's pick-a-gnat question game on "MiniGame2". The player clicks a
// gnat; it flies down and asks its question. A right answer turns it into a
// Tavik who speaks and flies away, a wrong one sends the gnat back to its
// place. With no gnat left the player walks to the level's gem.
//
// The game starts itself: the trigger walks the player to the standing
// point, Hope lands and talks ("L5HopeScene2"), and the questions begin once
// her talk has handed over to the level's follow-up script.

#include <string>

#include "engine/core/Component.h"
#include "game/levels/Links.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsHandlers.h"

class DisplayQuestion;

enum class Lv5MiniGame2Status {
    PickingGnat = 0,
    GnatFlyDown = 1,
    AnsweringQuestions = 2,
    GnatFlyBack = 3,
    GnatChangeToTavik = 4,
    AfterDialog = 5,
    TavikFlyAway = 6,
    WalkToGemPos = 7,
    GetGem = 8,
};

class Level5MiniGame2 : public engine::Component,
                        public engine::TriggerHandler,
                        public Level5MiniGame2Fields {
public:
    engine::Ref<engine::GameObject> CenterPos;
    std::string CameraID;

    Lv5MiniGame2Status Status = Lv5MiniGame2Status::PickingGnat;
    engine::Ref<engine::GameObject> CurrentObject;
    engine::Vector3 GnatOriginalPos{0, 0, 0};
    engine::Vector3 StartPos{0, 0, 0};
    engine::Vector3 TavikFlyToPos{0, 0, 0};
    engine::Ref<engine::GameObject> explosionEffect;
    float m_fTime = 0.f;
    bool m_bTuiConversationStarts = false;
    bool m_bPlayerMovingToPoint = false;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Arrive();
    void StartHopesTalk();
    bool HopesTalkHasHandedOver() const;
    void Step();
    void PickGnat();
    // Advances a flight's progress; true once it is complete (progress back at 0).
    bool Advance(float rate);
    void TurnIntoTavik();
    void TavikLeft();
    DisplayQuestion* Question() const;
    // An active direct child gnat with a question, by name; none for a stray hit.
    engine::GameObject* GnatNamed(const std::string& name) const;
    bool AnyGnatLeft() const;
    void WalkPlayerTo(const std::string& child);
};
