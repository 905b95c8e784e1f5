/*
 * Takes the eagle through three stages, told apart by ReadyToLeave and PlayerAtEagle. It first
 * glides from FlyTo to WaitPos, then idles until clicked, then watches the cutscene's time until
 * the splash is due. EagleFlyToPosition on the same object prepares this: it parks the eagle at
 * FlyTo and supplies the waiting place.
 */
#include "game/levels/EagleBackToLevelS.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/EagleFlyToPosition.h"
#include "game/levels/EagleLevels.h"
#include "game/levels/EagleRide.h"
#include "game/levels/PointerImage.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(EagleBackToLevelS);

namespace {
// The glide to the waiting place lasts 5 s.
constexpr float kGlideRate = 0.2f;
}  // namespace

void EagleBackToLevelS::OnEnable() {
    if (engine::GameObject* from = FlyTo.Get()) transform()->SetPosition(from->transform()->position());
    // The arrival's end position, where that component exists, replaces any WaitPos set on this
    // one.
    if (auto* arrival = GetComponent<EagleFlyToPosition>()) WaitPos = arrival->EagleEndPos;
    levels::PlayOn(gameObject(), "fly");
    Global::LevelSVisited = true;
    if (!eagleCutscene) engine::Log::Error("Eagle cutscene unassigned.");
}

void EagleBackToLevelS::Update() {
    engine::GameObject* wait = WaitPos.Get();
    if (!ReadyToLeave) {
        engine::GameObject* from = FlyTo.Get();
        if (!wait || !from) return;
        // m_fTime is the fraction of the way covered, not seconds: after 2.5 s it is 0.5 and the
        // eagle is halfway. Capping it at 1 keeps the eagle from overshooting.
        m_fTime = std::min(m_fTime + kGlideRate * engine::Time::deltaTime(), 1.f);
        const engine::Vector3 start = from->transform()->position();
        const engine::Vector3 end = wait->transform()->position();
        transform()->SetPosition(start + (end - start) * m_fTime);
        engine::Vector3 ahead = end - transform()->position();
        // The height difference is dropped so that the eagle turns without pitching.
        ahead.y = 0;
        // Close to the end the direction is too short to give a heading, so the last one is kept.
        if (glm::length(ahead) > 1e-4f) transform()->SetRotation(engine::math::LookRotation(ahead));
        if (m_fTime < 1.f) return;
        m_fTime = 0.f;
        ReadyToLeave = true;
        levels::PlayOn(gameObject(), "idle");
        // On arrival the waiting place's own rotation replaces the heading of the flight.
        transform()->SetRotation(wait->transform()->rotation());
        return;
    }
    if (!PlayerAtEagle) {
        // Clicks do not count while the fly animation is still playing.
        if (!levels::IsPlayingOn(gameObject(), "fly") && levels::EagleClicked()) {
            levels::MountForCutscene(*gameObject(), eagleCutscene.Get());
            PlayerAtEagle = true;
        }
        return;
    }
    // Up to and including fadeOutTime the cutscene simply runs on.
    if (levels::CutsceneTime(eagleCutscene.Get()) <= fadeOutTime) return;
    // Repeated until the hub has loaded; repeating changes nothing.
    if (auto* island = engine::FindOnObject<engine::Component>("GUI", "IslandSplashScreen"))
        island->SetEnabled(true);
    if (auto row = levels::EagleLevel(Global::CurrentLevelNumber())) {
        // The guide's follow-up is switched off along with the splash, so that it does not run
        // during the departure.
        if (auto* followUp =
                engine::FindOnObject<engine::Component>(row->interfaceObject, row->guideFollowUp))
            followUp->SetEnabled(false);
    }
    Global::LevelSVisited = true;
}

void EagleBackToLevelS::OnMouseEnter() {
    if (engine::GameObject::Find("GUI")) levels::SetPointerImage(EagleMouseOverTexture);
}

void EagleBackToLevelS::OnMouseExit() {
    if (engine::GameObject::Find("GUI")) levels::SetPointerImage(EagleMouseOriTexture);
}
