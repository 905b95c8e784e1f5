/*
 * Lights a fire in two stages. OnMouseDown checks the tap, stops the player's movement and starts
 * the shot, the light and the lantern; Update then brightens the light, waits for the shot to end,
 * gives movement back and reports to the level. StartToLight marks the fade and Lighted what
 * follows it, and either one refuses a further tap.
 */
#include "game/world/CaveFireInteraction.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/Links.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(CaveFireInteraction);

namespace {

// The staff reaches a fire from closer than this.
constexpr float kReach = 3.f;

struct FireLantern {
    std::string_view fire, lantern;
};
// Fires 7 and 8 light each other's lanterns, as the cave is laid out.
constexpr FireLantern kLanterns[] = {
    {"Light Cave Fire 1", "Lantern Fire1"}, {"Light Cave Fire 2", "Lantern Fire2"},
    {"Light Cave Fire 3", "Lantern Fire3"}, {"Light Cave Fire 4", "Lantern Fire4"},
    {"Light Cave Fire 5", "Lantern Fire5"}, {"Light Cave Fire 6", "Lantern Fire6"},
    {"Light Cave Fire 7", "Lantern Fire8"}, {"Light Cave Fire 8", "Lantern Fire7"},
};

// A fire whose name is not in the table starts no lantern; Light Cave Fire 7 starts Lantern Fire8.
void StartLantern(std::string_view fire) {
    for (const FireLantern& pair : kLanterns) {
        if (pair.fire != fire) continue;
        if (auto* flame = engine::FindOnObject<engine::ParticleSystem>(pair.lantern))
            flame->emission().enabled = true;
        return;
    }
}

}  // namespace

void CaveFireInteraction::OnMouseDown() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player || StartToLight || Lighted) return;
    const engine::Vector3 fire = transform()->position();
    // The distance includes height, and exactly 3 units is already too far.
    if (glm::distance(player->transform()->position(), fire) >= kReach) return;

    // Removes only the collider; the object stays, since its Update still has to finish the
    // lighting.
    if (auto* sphere = GetComponent<engine::SphereCollider>()) engine::Destroy(sphere);
    world::FaceLevel(*player, fire);
    StartToLight = true;
    world::SetPlayerMovement(false, "CaveFireInteraction2");
    world::PlayClip(player, "aim shoot");
    SoundPlayer::PlaySound("sfx-lanternlit", 0.6f);
    if (auto* light = GetComponent<engine::Light>()) light->SetEnabled(true);
    StartLantern(gameObject()->name());
}

void CaveFireInteraction::Update() {
    if (StartToLight) {
        auto* light = GetComponent<engine::Light>();
        // Adds 1 per second, so a light starting at 0.4 needs about 0.6 s. Without a light
        // component the fade counts as finished at once.
        if (light) light->SetIntensity(light->intensity() + engine::Time::deltaTime());
        if (!light || light->intensity() >= 1.f) {
            StartToLight = false;
            Lighted = true;
        }
    }
    if (!Lighted) return;
    engine::GameObject* player = Global::GetPlayer();
    auto* clips = player ? player->GetComponent<engine::Animation>() : nullptr;
    // Without a player or its animation there is nothing to wait for, and the level still gets its
    // count.
    if (clips && clips->IsPlaying("aim shoot")) return;
    world::SetPlayerMovement(true, "CaveFireInteraction");
    const std::string root = Global::GetCurrentLevelID();
    if (auto* level = engine::RequireOnObject<LevelTwoScriptLink>(root, "LevelTwoScript",
                                                                  "CaveFireInteraction_Error"))
        level->AddCurrentNumMeltedIce(1);
    // Ends the updates; otherwise the level would count this fire again every frame.
    SetEnabled(false);
}

void CaveFireInteraction::OnMouseOver() {
    world::SetPointerImage(MouseOverTexture);
}

void CaveFireInteraction::OnMouseExit() {
    world::SetPointerImage(MouseOriTexture);
}
