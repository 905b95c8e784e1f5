#pragma once
// The level 5 circle of gnats: the player, held at the circle, shoots the
// gnats one by one with the staff fireball; each hit gnat is set aside, and
// the last hit opens the door and brings up the barrel game.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/levels/ScriptedEvents.h"

class Lv5GnatTavikGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> Trigger;
    // The view held while the game runs.
    std::string CameraID;
    // Where each shot gnat is put, in the order of the shots.
    std::vector<engine::Ref<engine::GameObject>> GnatEndPosition;
    bool bTriggered = false;
    bool Firing = false;
    engine::Ref<engine::GameObject> TargetObj;
    int iCurrentNumOfGnatsShot = 0;
    engine::Vector3 tempPos{0, 0, 0};

protected:
    void Start() override;
    void Update() override;

private:
    void Begin();
    void Shoot();
    void Hit();
    bool AnyGnatCircling() const;
    void End();
    levels::SceneChecks m_checks{"Lv5GnatTavikGame"};
};
