#pragma once
// Level 6's shooting game inside a building: four gnats attack the player
// one after another and are shot with the staff's fireball. A gnat that
// reaches the player goes back to its base unharmed and a random one
// attacks next. When all four are gone two props start to move and the
// game switches itself off.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsHandlers.h"

enum class GnatStatus {
    Attacking = 0,
    BackToBase = 1,
    Defeated = 2,
    Pause = 3,
    Defeated_BackToBase = 4,
};

class LevelSixInBuildingMiniGame : public engine::Component, public engine::TriggerHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> Gnats;
    std::vector<engine::Vector3> BasePos;
    float DefeatedFlyUp = 0.f;

    GnatStatus CurrentStatus = GnatStatus::Attacking;
    int iCurrentGnat = 0;
    bool m_bMoveToPos = false;
    bool m_bStart = false;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Step(engine::GameObject& gnat);
    void Shoot(engine::GameObject& gnat);
    // Closes a share of the gap by the frame time; true within one unit.
    static bool Approach(engine::GameObject& gnat, const engine::Vector3& target);
    bool AnyGnatActive() const;
    void NextAttacker();
    void Finish();
};
