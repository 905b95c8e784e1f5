/*
 * Counts a level's bonus pickups as they start, removes those already stored as taken, and records
 * the level as complete when the last one is touched. Start gives each pickup its key and feeds
 * earlier takes through the same TakeStep that OnTriggerEnter uses. The counts and the two counter
 * widgets are shared by all pickups.
 */
#include "game/world/BonusTavik.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Global.h"
#include "game/world/PickupKeys.h"

ENGINE_REGISTER_COMPONENT(BonusTavik);

ENGINE_STATICS_RESET(BonusTavik) {
    BonusTavik::bonusTavikNums = {};
    BonusTavik::maxLevelTaviks = {};
    BonusTavik::numLevelTavik = 0;
    BonusTavik::tavikText.Reset();
    BonusTavik::img.Reset();
}

// Keeps the number a valid index into the eight-element arrays: 0 becomes 1 and 9 becomes 7.
int BonusTavik::Level() {
    return std::clamp(Global::CurrentLevelNumber(), 1, 7);
}

// Every pickup of a load wakes before the first one starts, so the counts
// of this load begin at zero.
void BonusTavik::Awake() {
    numLevelTavik = 0;
    maxLevelTaviks[Level()] = 0;
}

void BonusTavik::Start() {
    const int level = Level();
    const int index = maxLevelTaviks[level];
    myID = std::to_string(level) + "_" + std::to_string(index);
    // Counted before an earlier take is replayed, so that the pickup is part of the total by the
    // time it is counted as taken.
    maxLevelTaviks[level] += 1;
    if (world::PickupTaken(myID)) TakeStep(Take::Earlier);
    RefreshTavikLevels();
}

void BonusTavik::OnTriggerEnter(engine::Collider& other) {
    // An empty key means Start has not run; a requested destroy means this pickup was counted
    // already, so a second touch adds nothing.
    if (myID.empty() || gameObject()->IsDestroyRequested() || !world::IsPlayerBody(other)) return;
    TakeStep(Take::Now);
}

// With three pickups, the first taken earlier, the counter runs 1/1, 1/2, 1/3 while they start;
// that passing 1/1 must not count as a finished level.
void BonusTavik::TakeStep(Take when) {
    const int level = Level();
    world::StorePickupTaken(myID);
    numLevelTavik += 1;
    bonusTavikNums[level] = numLevelTavik;
    engine::Log::Info("Bonus Tavik Trigger");
    engine::Destroy(gameObject());
    // Only a pickup taken now, with every pickup of the level counted, can
    // be the last one; those taken earlier are still being counted.
    if (when == Take::Now && bonusTavikNums[level] == maxLevelTaviks[level])
        engine::Prefs::SetInt(world::PickupUser() + "_Level" + std::to_string(level) + "BonusTavik", 1);
    RefreshTavikLevels();
}

void BonusTavik::RefreshTavikLevels() {
    if (!tavikText) {
        engine::GameObject* text = engine::GameObject::Find("BonusTavikText");
        tavikText = text ? text->GetComponent<engine::Text>() : nullptr;
    }
    if (!img) {
        engine::GameObject* picture = engine::GameObject::Find("BonusTavikUI");
        img = picture ? picture->GetComponent<engine::Image>() : nullptr;
    }
    if (!tavikText || !img) {
        engine::Log::Error("<BonusTavik_Error>: the level has no bonus counter to show");
        return;
    }
    tavikText->SetEnabled(true);
    img->SetEnabled(true);
    tavikText->SetText(std::to_string(numLevelTavik) + "/" + std::to_string(maxLevelTaviks[Level()]));
}
