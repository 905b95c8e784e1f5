/*
 * Turns a player's entry into a trigger volume into a mid-level save. The trigger's object name
 * and the current level number together give the code, which is then compared with the loaded one
 * and sent.
 */
#include "game/state/levelSaveTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/SavePointCodes.h"

ENGINE_REGISTER_COMPONENT(levelSaveTrigger);

namespace {

// The collider is the body's own or one of its parts.
bool IsPlayerBody(const engine::Collider& other) {
    // Climbs from the collider's own transform to the root, so a hit by a limb counts as long as
    // some ancestor is named "Boy" or "Girl".
    for (const engine::Transform* t = other.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject()->name();
        if (name == "Boy" || name == "Girl") return true;
    }
    return false;
}

}  // namespace

void levelSaveTrigger::Start() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
}

void levelSaveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerBody(other)) return;
    SaveToServer();
}

void levelSaveTrigger::SaveToServer() {
    const std::string& triggerName = gameObject()->name();
    engine::Log::Info("Save Point Trigger Collider Name: " + triggerName);
    const int level = Global::CurrentLevelNumber();
    const std::string code = game::savepoints::MidLevelCode(level, triggerName);
    // A trigger name without a code at this level ends here, before any object or field is
    // changed.
    if (code.empty()) return;
    // From the last trigger of level 7 there is no way back to the one before.
    if (level == 7 && triggerName == "saveTrigger3") {
        if (engine::GameObject* earlier = engine::GameObject::Find("saveTrigger2"))
            earlier->SetActive(false);
    }
    levelMidSavePoint = code;
    engine::Log::Info("trigger save point saving: " + code);
    const std::string feedback = game::savepoints::FeedbackScoresText();
    // Tested last on purpose: a run resumed at this very code still gets levelMidSavePoint set
    // and, at level 7, the earlier trigger switched off; only the sending is skipped.
    if (Global::loadedSavePoint == code) return;
    game::savepoints::SendSavePoint(*this, instance.Get(), code, feedback);
}
