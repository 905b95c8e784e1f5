#pragma once
// When a gnat swarm acts: an ordered list of actions, each with a trigger
// point that the player must come near. MOVING flies the swarm into its
// formation (the hint shows from then on), CIRCLING starts the fight. The
// next action comes up once the gnats circle and the player has stepped out
// of the current trigger radius.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

enum class GnatsAction { MOVING = 0, CIRCLING = 1, MAX_ACTION = 2 };

class GnatsInteraction : public engine::Component {
public:
    int IndexOfAction = 0;
    std::vector<GnatsAction> Actions;
    // One point per action.
    std::vector<engine::Ref<engine::GameObject>> TriggerPoints;
    // The point ID of the fight's camera view.
    std::string CameraID;
    // The hint tooltip shows.
    bool bActivated = false;
    std::string Text;
    // Trigger radius about the current trigger point; 2.5 from the start.
    float distanceInteraction = 2.5f;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    bool PlayerNearTriggerPoint() const;
    void CheckMovement();
    void CheckAttack();
    void NextAction();
};
