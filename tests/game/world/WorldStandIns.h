#pragma once
// Stand-ins for the components of the level flow and the minigames that the
// world components read, under their real class names, each with only what
// the world tests need.

#include <string>

#include "engine/core/Component.h"
#include "game/exercises/PushRockMiniGame.h"
#include "game/world/Links.h"

// In a namespace of their own: the real classes of these names are linked
// into the test too, and the component lookup drops namespaces.
namespace world_stand_in {

// The level 2 root script on "Level2": counts the lit fires and the closings.
class LevelTwoScript : public engine::Component, public LevelTwoScriptLink {
public:
    int m_iLitFires = 0;
    int m_iIceDoorClosings = 0;
    void CloseIceDoor() override { ++m_iIceDoorClosings; }
    void AddCurrentNumMeltedIce(int count) override { m_iLitFires += count; }
};

// The level 6 root script on "Level6".
class LevelSixScript : public engine::Component, public LevelSixGuardLink {
public:
    bool m_bDoneWithGuard = false;
    bool GuardPassed() const override { return m_bDoneWithGuard; }
};

// The eagle's help volume "TriggerEagleHelp".
class EagleHelpTrigger : public engine::Component, public EagleHelpTriggerLink {
public:
    bool m_EagleTriggerEntered = false;
    bool EagleTriggerEntered() const override { return m_EagleTriggerEntered; }
};

// The gem's pick-up component: enabling it lets the player take the gem.
class GetGem : public engine::Component {};

// The exercise screens the bag opens: the shield on "L1GUI", the sort-it
// and key screens on "L6GUI".
// Apart from the game's own classes of these names, which the tests link.
namespace bag_standins {
class ShieldAgaDepression : public engine::Component {};
class L6SortItNegotiate : public engine::Component {};
class KeyButtonScriptRAPA : public engine::Component {};
}  // namespace bag_standins
using bag_standins::KeyButtonScriptRAPA;
using bag_standins::L6SortItNegotiate;
using bag_standins::ShieldAgaDepression;

}  // namespace world_stand_in

using namespace world_stand_in;
