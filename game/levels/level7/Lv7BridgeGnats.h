#pragma once
// The level 7 bridge swarm. When the player steps into the bridge zone (the
// child "Cube") the gnats (children "Gnat") fly to their places; once the
// player stands at the zone, frozen and facing "Lookat", they dive at the
// player for Timer seconds while the player shoots the diving ones with the
// staff. Then Hope flies in and talks.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Lv7BridgeGnats : public engine::Component {
public:
    // Seconds of attack left.
    float Timer = 20.f;
    // The gnats are flying in.
    bool StartGame = false;
    // The attack phase runs.
    bool StartAttack = false;

    // Every gnat back to waiting with a new first wait.
    void RestartMiniGame();

protected:
    void Update() override;

private:
    void GnatsArrive(engine::GameObject& player);
    void Attack();
    void EndAttack();
    std::vector<engine::GameObject*> Gnats() const;
    engine::GameObject* Child(std::string_view name) const;
};
