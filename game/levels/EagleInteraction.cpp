/*
 * Update moves one way through three stages: it waits for both talks and a click, mounts the
 * player and starts the cutscene, then hands over once to the level's splash screen. m_bInteracted
 * and m_bSplashStarted mark the stages, and nothing here sets them back. Start can set the
 * guardian flag that the click waits for.
 */
#include "game/levels/EagleInteraction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/EagleLevels.h"
#include "game/levels/EagleRide.h"
#include "game/levels/PointerImage.h"
#include "game/levels/splashscreen/LevelSplashScreen.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(EagleInteraction);

void EagleInteraction::Start() {
    if (engine::GameObject* start = StartPosition.Get()) {
        transform()->SetPosition(start->transform()->position());
        transform()->SetRotation(start->transform()->rotation());
    }
    // The guardian only waits in the hub on level 1's first visit; without
    // it there is no talk to wait for.
    if (!engine::GameObject::Find("guardian")) {
        if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->m_bTalkedWithGuardian = true;
    }
    if (auto* body = GetComponent<engine::SphereCollider>()) body->SetEnabled(true);
}

void EagleInteraction::Update() {
    auto* runner = engine::FindOnObject<TalkScenes>("GUI");
    if (!engine::GameObject::Find("GUI")) return;
    if (!m_bInteracted) {
        if (!runner || !runner->m_bTalkedWithGuardian || !runner->m_bTalkedWithMentor) return;
        if (!levels::EagleClicked()) return;
        levels::MountForCutscene(*gameObject(), eagleCutscene.Get());
        m_bInteracted = true;
        return;
    }
    // With fadeOutTime at 3, a cutscene at 2.9 seconds still waits and one at 3.1 goes on.
    // CutsceneTime gives 0 without a sequence.
    if (m_bSplashStarted || levels::CutsceneTime(eagleCutscene.Get()) <= fadeOutTime) return;
    auto row = levels::EagleLevel(Global::CurrentLevelNumber());
    if (!row) return;
    auto* splash = engine::FindOnObject<LevelSplashScreen>(row->interfaceObject, row->splashScreen);
    if (!splash) return;
    // Set only once the splash is found, so a failed lookup is tried again next frame.
    m_bSplashStarted = true;
    // The direction is set before enabling, so it is in place when the splash starts running.
    splash->m_bIsFadeIn = true;
    splash->SetEnabled(true);
}

void EagleInteraction::OnMouseEnter() {
    if (!Global::m_bGotCurrentLevelGem) levels::SetPointerImage(EagleMouseOverTexture);
}

void EagleInteraction::OnMouseExit() {
    if (!Global::m_bGotCurrentLevelGem) levels::SetPointerImage(EagleMouseOriTexture);
}
