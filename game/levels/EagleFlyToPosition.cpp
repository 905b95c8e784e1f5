/*
 * Brings the player into a level on the eagle, then sends the eagle off to where the ride back
 * begins. The first update with a player initialises: a normal arrival seats the player and flies
 * down, while a mid-level save skips the descent and restores the saved place and heading. After
 * landing, each update moves the eagle away until it is parked and this component switches itself
 * off. EnableTransitionTo stands apart and restarts a level's splash screen.
 */
#include "game/levels/EagleFlyToPosition.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/EagleBackToLevelS.h"
#include "game/levels/EagleLevels.h"
#include "game/levels/EagleRide.h"
#include "game/levels/splashscreen/LevelSplashScreen.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/loadDictionaryVars.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(EagleFlyToPosition);

namespace {

constexpr float kFlyAwayRate = 1.f;

// Rows are tried in order and the first match wins, so a row with an empty code covers its whole
// level.
struct ResumeYaw {
    int level;
    const char* code;  // "": any save point of the level
    float yaw;
};
// The heading the player had at each mid-level save point.
constexpr ResumeYaw kResumeYaws[] = {
    {2, "", 180},        {5, "", 100},         {6, "GameMid1", 40},  {6, "GameMid2", 90},
    {6, "GameMid3", 150}, {6, "GameMid4", 230}, {6, "GameMid5", 180}, {7, "", 270},
};

void TurnLike(engine::Transform& who, const engine::Transform& like) { who.SetRotation(like.rotation()); }

}  // namespace

void EagleFlyToPosition::Start() {
    // A save point without GameMid in its name is a normal arrival and needs no saved position.
    if (Global::loadedSavePoint.find("GameMid") == std::string::npos) return;
    loadDictionaryVars::loadPosition();
    loadDictionaryVars::saveVars();
}

void EagleFlyToPosition::Update() {
    if (!Global::GetPlayer()) return;
    // Done here rather than in Start, because the player may not exist yet when Start runs.
    if (!hasBeenInitialised) {
        hasBeenInitialised = true;
        doTheInitialisation();
    }
    if (m_bIsFlyingDown) {
        levels::SetCliffPointTalkable(false);
        EagleFlyDown();
    } else {
        EagleFlyAway();
    }
}

void EagleFlyToPosition::doTheInitialisation() {
    engine::GameObject* player = Global::GetPlayer();
    // Kept for the whole flight, as EagleFlyAway asks for it again on level 7.
    m_bMidLevelResume = Global::loadedSavePoint.find("GameMid") != std::string::npos;
    if (!m_bMidLevelResume) {
        Global::SnapCameraBasedOnID(EagleFlyCamID);
        levels::SeatOnEagle(*player, *transform(), ridePos.Get());
        if (auto* movement = player->GetComponent<PlayerMovement>())
            movement->SetMovement(false, "EagleFlyToPosition");
        levels::PlayOn(player, "ride");
        levels::PlayOn(gameObject(), "fly");
        return;
    }
    engine::Log::Info("Loading Mid Save");
    // With no descent to play, the updates go straight to flying away.
    m_bIsFlyingDown = false;
    EagleFlyAway();
    for (const ResumeYaw& row : kResumeYaws) {
        if (row.level != Global::CurrentLevelNumber()) continue;
        // On level 6 a save point containing GameMid3 skips the first two rows and gives 150; on
        // level 2 any mid-level save gives 180. Without a matching row the player's heading stays
        // as it is.
        if (*row.code && Global::loadedSavePoint.find(row.code) == std::string::npos) continue;
        engine::Vector3 angles = player->transform()->eulerAngles();
        // Only the turn about the vertical axis is replaced; the other two angles are written back
        // unchanged.
        angles.y = row.yaw;
        player->transform()->SetEulerAngles(angles);
        break;
    }
    player->transform()->SetPosition(Global::loadPos);
}

void EagleFlyToPosition::EagleFlyDown() {
    engine::GameObject* down = DownPosition.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (!down || !player) return;
    if (!levels::FlyDownStep(*transform(), *player, *down, ridePos.Get())) return;
    // Flipping this makes the next update call EagleFlyAway, so the landing steps below run once.
    m_bIsFlyingDown = false;
    levels::LandPlayer(*player, "EagleFlyToPosition2");
    levels::SetCliffPointTalkable(true);
}

void EagleFlyToPosition::EagleFlyAway() {
    engine::GameObject* away = FlyAwayPosition.Get();
    if (!away) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    levels::MoveToward(*transform(), away->transform()->position(),
               kFlyAwayRate * engine::Time::deltaTime());
    // Called before the arrival test, so the bird follows in each frame of the flight, including
    // the last.
    if (Global::CurrentLevelNumber() == 7 && !m_bMidLevelResume) TuiFlyDown();
    if (glm::distance(transform()->position(), away->transform()->position()) >= levels::kArrivedWithin)
        return;
    // Parked where the ride back will start.
    if (auto* back = GetComponent<EagleBackToLevelS>()) {
        // EagleBackToLevelS starts its glide at this same FlyTo, so its first frame shows no jump.
        if (engine::GameObject* park = back->FlyTo.Get())
            transform()->SetPosition(park->transform()->position());
    }
    // The position stays at the parking place; the eagle merely takes over the end position's
    // rotation.
    if (engine::GameObject* end = EagleEndPos.Get()) TurnLike(*transform(), *end->transform());
    // Ends the updates; the ride back is run by EagleBackToLevelS.
    SetEnabled(false);
}

// On level 7 the guide bird keeps up with the player while the eagle leaves.
void EagleFlyToPosition::TuiFlyDown() {
    engine::GameObject* player = Global::GetPlayer();
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    if (!player || !hope) return;
    // The offset is along the world's axes, not the player's heading: a player at (10, 2, 20)
    // sends the bird to (10, 3, 17).
    hope->HopeFlyTo(player->transform()->position() + engine::Vector3(0, 1, -3));
}

void EagleFlyToPosition::EnableTransitionTo(int levelNumber) {
    auto row = levels::EagleLevel(levelNumber);
    if (!row) return;
    auto* splash =
        engine::FindOnObject<LevelSplashScreen>(row->interfaceObject, row->splashScreen);
    if (!splash) return;
    splash->m_bIsFadeIn = false;
    // Switched off and on again so that enabling takes effect even on a splash that was already
    // enabled. The fade flag is cleared first, so the restarted splash finds it false.
    splash->SetEnabled(false);
    splash->SetEnabled(true);
}
