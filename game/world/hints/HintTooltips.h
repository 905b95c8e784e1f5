#pragma once
// The hint components: each shows its hint text in the dialogue canvas's
// tooltip box for as long as its condition holds (the player stands in its
// volume, and for some the task there is still open). The box hides itself
// once the calls stop.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ObjectMovement;

class HintTooltip : public engine::Component {
public:
    // Recomputed every frame.
    bool bActivated = false;
    // The hint, set in the scene.
    std::string Text;

protected:
    void Update() override { bActivated = Holds(); }
    void OnGUI() override;
    virtual bool Holds() const = 0;
};

// The lantern hint, while something stands in the eagle's help volume.
class LanternHelp final : public HintTooltip {
protected:
    bool Holds() const override;
};

// The level 2 door hint, until the door has opened.
class DoorHelp final : public HintTooltip {
public:
    engine::Ref<engine::GameObject> oDoor;
    engine::Ref<ObjectMovement> scriptObjectMovement;

protected:
    void Start() override;
    bool Holds() const override;
};

// The level 3 rock hint, until the first rock is pushed off.
class RockHelp final : public HintTooltip {
public:
    engine::Ref<engine::GameObject> oGameRock;
    engine::Ref<engine::Component> scriptPushRockMiniGame;

protected:
    void Start() override;
    bool Holds() const override;
};

// The level 4 ladder hint, in either ladder volume.
class L4LadderHelp final : public HintTooltip {
protected:
    bool Holds() const override;
};
