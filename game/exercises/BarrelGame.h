#pragma once
// The barrel game of levels 5 and 7: five gnats come one at a time and each
// speaks a line; the player answers by clicking a barrel. The gnat's own
// barrel turns it into a Tavik, who speaks, leaves and raises a platform;
// any other barrel sends the gnat away to come back after the others.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsHandlers.h"
#include "game/levels/Links.h"

class OutlineObject;
class PlayDialog;

enum class BarrelStatus {
    GnatFlyToPosition = 0,
    GnatInConversation = 1,
    GnatFlyingAway = 2,
    GnatStandby = 3,
    TavikFlyToPosition = 4,
    TavikInConversation = 5,
    TavikFlyingAway = 6,
};

class BarrelGame : public engine::Component, public engine::TriggerHandler, public BarrelGameFields {
public:
    std::vector<engine::Ref<engine::GameObject>> Gnats;
    std::vector<engine::Ref<engine::GameObject>> Tavik;
    std::vector<engine::Ref<OutlineObject>> outlines;
    std::vector<engine::Ref<engine::GameObject>> Platforms;
    engine::Ref<engine::GameObject> LeftPos, RightPos, CenterPos, FlyFrom;
    engine::Ref<engine::GameObject> camera;
    std::string BarrelName = "[mini]3_barrel";
    std::string PlayerLookat = "25002";

    BarrelStatus Status = BarrelStatus::GnatFlyToPosition;
    int iCurrentPair = 0;
    engine::Ref<engine::GameObject> CurrentObject;
    bool CorrectBarrel = false;
    engine::Vector3 start{0, 0, 0};
    float m_fTime = 0.f;
    engine::Ref<engine::GameObject> explosionEffect;
    bool m_bTuiConversationStarts = false;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Step();
    // Advances the flight; true once it has arrived (progress back at 0).
    bool Fly(const engine::Vector3& from, const engine::Vector3& to);
    PlayDialog* Line(const engine::Ref<engine::GameObject>& speaker) const;
    void ShowBarrelWords(bool shown);
    void ChooseNextGnat();
    void TurnIntoTavik();
    void EndGame();
};
