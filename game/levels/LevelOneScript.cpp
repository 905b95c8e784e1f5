/*
 * Polls the global state and enables "PortalInteraction" once level, talk partner and visit flag
 * all fit.
 */
#include "game/levels/LevelOneScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(LevelOneScript);

ENGINE_STATICS_RESET(LevelOneScript) { LevelOneScript::instanceRef = {}; }

void LevelOneScript::Awake() { engine::KeepFirst(instanceRef, *this); }

// Nothing records that the portal was opened: while the conditions hold it is enabled again each
// frame, even if other code has switched it off.
void LevelOneScript::Update() {
    const int level = Global::CurrentLevelNumber();
    if (level < 1 || level > 7) return;
    if (Global::CurrentInteractNPC() != "Mentor" || !Global::LevelSVisited) return;
    if (level == 7 && Global::PreviousSceneName != "L7MentorScene6") return;
    // The portal itself waits for the gem to be fully placed.
    if (auto* portal = engine::FindOnObject<engine::Component>("PortalPos", "PortalInteraction"))
        portal->SetEnabled(true);
}
