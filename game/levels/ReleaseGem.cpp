/*
 * Places a level's gem through a chain of flags that Update tests each frame: click, walk, "take"
 * clip, rise, wait, completion. Every beacon runs the same code, but those whose name does not
 * match the current level's table row return early. Names of scene objects come from that table or
 * are built from the level number. Progress is published through Global, and the static bagOff is
 * lent to other subsystems by hooks. The component's own progress flags are set here and not
 * cleared, so one beacon goes through the chain once.
 */
#include "game/levels/ReleaseGem.h"

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/CutsceneHolder.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/L5GnatClick.h"
#include "game/world/LightHolder.h"
#include "game/world/Links.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(ReleaseGem);

// bagOff is static and outlives the beacons, so a true value would carry over without this reset.
ENGINE_STATICS_RESET(ReleaseGem) { ReleaseGem::bagOff = false; }

namespace {

// The player controller's bag glow reads the flag, and the global reset
// clears it, through the seams of the subsystems built before this one.
const bool s_linksProvided = [] {
    // This runs during static initialisation, and the bool exists to trigger it. The function
    // reads bagOff when it is called, so a reader gets the current value and not one taken here.
    WorldHooks::releaseGemBagOff.Provide([] { return ReleaseGem::bagOff; });
    StateHooks::resetReleaseGemBagOff.Provide([] { ReleaseGem::bagOff = false; });
    return true;
}();

// Scene object names for one level. The beacon entry must be the object's full name, because
// LevelNumBeaconMatch compares for equality.
struct BeaconRow {
    const char* beacon;
    const char* particles;  // the gem-colour particles around the beacons
    const char* lightning;
};
// [level - 1]. The beacon point is "3002" + level, the gem "Gem" + level,
// its lights "Gem" + level + " Lights", its particles "GemActive" + level + " Particle".
constexpr std::array<BeaconRow, 7> kBeacons{{
    {"_[id]30011_[aabb]_beacon1", "GemParticlesV2-violet", "_[id]30041_lightening1"},
    {"_[id]30012_[aabb]_beacon2", "GemParticlesV2-blue", "_[id]30042_lightening2"},
    {"_[id]30013_[aabb]_beacon3", "GemParticlesV2-red", "_[id]30043_lightening3"},
    {"_[id]30014_[aabb]_beacon4", "GemParticlesV2-orange", "_[id]30044_lightening4"},
    {"_[id]30015_[aabb]_beacon5", "GemParticlesV2-green", "_[id]30045_lightening5"},
    {"_[id]30016_[aabb]_beacon6", "GemParticlesV2-yellow", "_[id]30046_lightening6"},
    {"_[id]30017_[aabb]_beacon7", "GemParticlesV2-pink", "_[id]30047_lightening7"},
}};

// Null outside levels 1 to 7, which the callers take as nothing to do. Level 3 gives index 2, the
// row with the red particles.
const BeaconRow* CurrentRow() {
    const int level = Global::CurrentLevelNumber();
    return level >= 1 && level <= 7 ? &kBeacons[std::size_t(level - 1)] : nullptr;
}

// Does no range check of its own; the functions that build gem names from it test CurrentRow
// first.
std::string LevelSuffix() { return std::to_string(Global::CurrentLevelNumber()); }

void SetEmission(const std::string& objectName, bool on) {
    if (auto* particles = engine::FindOnObject<engine::ParticleSystem>(objectName))
        particles->emission().enabled = on;
}

void EnableMeshRenderer(engine::GameObject* object) {
    if (auto* mesh = object ? object->GetComponent<engine::MeshRenderer>() : nullptr)
        mesh->SetEnabled(true);
}

void RemoveClickImage(engine::GameObject& beacon) {
    if (auto* click = beacon.GetComponent<L5GnatClick>()) engine::Destroy(click);
}

PlayerMovement* MovementOf(engine::GameObject* player) {
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

}  // namespace

bool ReleaseGem::LevelNumBeaconMatch() const {
    const BeaconRow* row = CurrentRow();
    return row && gameObject()->name() == row->beacon;
}

// Level 3 gives the point ID "30023". The result is null outside 1 to 7, and ClickedAt then skips
// the walk.
engine::GameObject* ReleaseGem::GetBeaconEmptyObj(int level) {
    if (level < 1 || level > 7) return nullptr;
    return Global::GetGameObjectByID("3002" + std::to_string(level));
}

// Empty outside levels 1 to 7, so callers must cope with a name that stands for no gem.
std::string ReleaseGem::GetCurrentLevelGemName() {
    return CurrentRow() ? "Gem" + LevelSuffix() : std::string();
}

void ReleaseGem::EnableGemParticle() {
    if (const BeaconRow* row = CurrentRow()) SetEmission(row->particles, true);
}

void ReleaseGem::EnableGemLighting() {
    if (const BeaconRow* row = CurrentRow()) EnableMeshRenderer(engine::GameObject::Find(row->lightning));
}

// Not the reverse of EnableGemParticle: that one switches on the particles named in the table,
// this one switches off the separate "GemActive" object, for level 3 "GemActive3 Particle".
void ReleaseGem::DisableGemParticle() {
    if (CurrentRow()) SetEmission("GemActive" + LevelSuffix() + " Particle", false);
}

void ReleaseGem::Start() {
    rend = GetComponent<engine::Renderer>();
    shader1 = std::make_shared<engine::Material>("Diffuse", engine::Shader::Find("Diffuse"));
    shader2 = std::make_shared<engine::Material>("Diffuse", engine::Shader::Find("Diffuse"));
    // Here a partial match on "beacon" plus the level number is enough. While LevelSVisited is
    // false, the test fails for every beacon and each one loses its L5GnatClick.
    const bool ownBeaconOnReturn =
        Global::LevelSVisited &&
        gameObject()->name().find("beacon" + LevelSuffix()) != std::string::npos;
    if (!ownBeaconOnReturn) RemoveClickImage(*gameObject());
    if (!outlineTrigger) engine::Log::Error("Outline trigger not set");
}

void ReleaseGem::Update() {
    const bool carrying = Global::m_bGotCurrentLevelGem;
    // The other six beacons never complete, so their particles stay on for
    // the rest of the visit.
    if (carrying && !m_bGemRaiseCompleted) EnableGemParticle();
    const bool ours = LevelNumBeaconMatch();
    if (ours && carrying) {
        if (engine::GameObject* outline = outlineTrigger.Get()) outline->SetActive(true);
    }
    engine::Renderer* renderer = rend.Get();
    // From here on only the current level's beacon continues, and only until its gem is up; this
    // return also keeps Complete from being reached again.
    if (!(ours && carrying && !m_bGemRaiseCompleted)) {
        if (renderer) renderer->SetMaterial(shader1);
        return;
    }
    if (renderer) renderer->SetMaterial(shader2);

    engine::GameObject* player = Global::GetPlayer();
    PlayerMovement* movement = MovementOf(player);
    // Without a player the distance is 10, beyond both the default radius of 4 and the 4.5 set by
    // a click.
    const float distance =
        player ? glm::distance(player->transform()->position(), transform()->position()) : 10.f;
    // Sampled before the click is handled, so it tells nothing about a walk that ClickedAt starts
    // in this same frame.
    const bool walking = movement && movement->m_bMovingToPosition();
    auto* animation = player ? player->GetComponent<engine::Animation>() : nullptr;
    if (distance < m_bReleaseGemRadius && player) {
        // The click counts once: ClickedAt sets m_bReadyToPutGem, which closes this branch and
        // opens the next one for later frames.
        if (!m_bReadyToPutGem && engine::Input::GetMouseButtonDown(0) &&
            Global::GetMouseToObject() == gameObject()) {
            ClickedAt(*player);
        } else if (!walking && m_bReadyToPutGem && !m_bGemCanRelease && animation &&
                   animation->IsPlaying("idle")) {
            animation->Play("take");
            // Set together with the start of "take", so the clip is started once; the test below
            // then waits for it to end. The player is held from here until Complete.
            m_bGemCanRelease = true;
            if (movement) movement->SetMovement(false, "ReleaseGem");
            if (CutsceneHolder* holder = CutsceneHolder::instance.Get()) {
                if (engine::GameObject* cutscene = holder->gemPlacementCutscene.Get())
                    cutscene->SetActive(true);
            }
            if (engine::ParticleSystem* effect = releaseGemEffect.Get()) {
                if (!effect->isPlaying()) effect->Play();
            }
        }
    }
    // Stays true in the following frames until the gem is up, so StartRaising is called repeatedly
    // and everything in it must bear that.
    if (m_bGemCanRelease && !walking && !(animation && animation->IsPlaying("take")))
        StartRaising();
    if (m_bGemStartsRaising) {
        auto* rise = engine::FindOnObject<ObjectMovement>(GetCurrentLevelGemName());
        // The wait starts counting only when the gem has stopped. With waitOver at 2 and frames of
        // 0.02 s, Complete follows after about 100 frames.
        if (rise && rise->m_bMovementComplete) {
            waitOver -= engine::Time::deltaTime();
            if (waitOver <= 0.f) Complete();
        }
    }
}

void ReleaseGem::ClickedAt(engine::GameObject& player) {
    if (engine::GameObject* point = GetBeaconEmptyObj(Global::CurrentLevelNumber())) {
        engine::Transform* at = point->transform();
        // Must be worked out before the radius changes below: the default 4 puts the player 0.5 in
        // front of the point, whereas 4.5 would give 1.
        engine::Vector3 target = at->position() + at->forward() * (m_bReleaseGemRadius - 3.5f);
        // The player's own height is kept, so the walk does not aim up or down at the beacon
        // point.
        target.y = player.transform()->position().y;
        if (PlayerMovement* movement = MovementOf(&player))
            movement->MoveToPosition(target, at->position(), gameObject()->name());
    }
    m_bReleaseGemRadius = 4.5f;
    m_bReadyToPutGem = true;
    // On level 1 in the hub the mentor is made ready to be talked to again, and the runner is
    // given the dialogue that belongs to this moment.
    if (Global::CurrentLevelNumber() == 1 && engine::SceneManager::GetActiveScene().name == "LevelS") {
        if (engine::GameObject* mentor = engine::GameObject::Find("Mentor")) {
            if (auto* talk = mentor->GetComponent<CharacterInteraction>()) {
                talk->SetEnabled(true);
                talk->Interacted(false);
                talk->Interacting = false;
            }
        }
        if (auto* runner = engine::FindOnObject<TalkScenes>("GUI"))
            runner->SetCurrentDialogue("MentorScene6");
    }
    if (auto* click = GetComponent<L5GnatClick>()) click->CantClick();
}

void ReleaseGem::StartRaising() {
    const std::string gem = GetCurrentLevelGemName();
    if (engine::GameObject* gemObject = engine::GameObject::Find(gem)) {
        if (auto* rise = gemObject->GetComponent<ObjectMovement>()) rise->m_bStartMoving = true;
        // The gem's mesh is switched on only now, as it begins to rise.
        EnableMeshRenderer(gemObject);
    }
    if (auto* lights = engine::FindOnObject<LightHolder>(gem + " Lights")) lights->EnableLights();
    m_bGemStartsRaising = true;
    // Read through the hook provided at the top, while the Global flag below carries the same
    // moment to code that looks there.
    bagOff = true;
    Global::m_bGemStartsRaising = true;
    RemoveClickImage(*gameObject());
}

void ReleaseGem::Complete() {
    // Keeps the sound, the flags and the release of the player to a single run.
    if (m_bGemRaiseCompleted) return;
    EnableGemLighting();
    DisableGemParticle();
    SoundPlayer::PlaySound("sfx-gemcollect", 1.f);
    m_bGemRaiseCompleted = true;
    Global::m_bGemIsFullyReleased = true;
    Global::levelStarted = false;
    if (CutsceneHolder* holder = CutsceneHolder::instance.Get()) {
        if (engine::GameObject* cutscene = holder->gemPlacementCutscene.Get())
            cutscene->SetActive(false);
    }
    engine::GameObject* player = Global::GetPlayer();
    if (GetCurrentLevelGemName() == "Gem7") {
        // The final cutscene takes over; the player stays where the gem went up.
        if (auto* finale = engine::FindOnObject<engine::Component>("LevelS", "L7FinalCutScene"))
            finale->SetEnabled(true);
        // Leaves before the player is freed, so the hold set when "take" began stays in force
        // during the finale.
        return;
    }
    // Ends the hold that Update placed with SetMovement(false).
    if (PlayerMovement* movement = MovementOf(player)) movement->SetMovement(true, "ReleaseGem2");
}
