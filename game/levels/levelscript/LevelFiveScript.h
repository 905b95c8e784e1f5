#pragma once
// The level 5 root script on "Level5": once the gnat game has ended the swamp
// door opens and the swamp guard walks off; the gem waits at its place.

#include "engine/core/Component.h"
#include "game/levels/ScriptedEvents.h"

class LevelFiveScript : public engine::Component {
public:
    // Set by the gnat game when it ends; cleared when the guard sets off.
    bool bStartDoorOpen = false;

    // Lifts the rock of point "_rock" + index; for scene events.
    void LiftUpStoneStep(int index);

protected:
    void Start() override;
    void Update() override;

private:
    levels::SceneChecks m_checks{"LevelFiveScript"};
};
