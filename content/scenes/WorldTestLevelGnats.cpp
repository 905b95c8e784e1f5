// The gnats of the test level.
//
// Layout: the swarm's corner is x 8..18, z -18..-8 (the swarm circles
// (13, 1.5, -13); the fly-in point lies at (8, 0, -8), the fight point at
// (13, 0, -8)); the question gnats circle (-13, 1.5, -13).

#include "content/scenes/WorldTestLevelGnats.h"

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/world/DestroyParticle.h"
#include "game/world/GnatsCombat.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/GnatsMovement.h"
#include "game/world/L4GnatsTalk.h"
#include "game/world/PlayerEffect.h"

namespace worldtest {

namespace {

using engine::GameObject;
using engine::Vector3;

// The common base of this level's gnats and way points: an object without a parent, placed in
// world coordinates.
GameObject* Point(std::string name, Vector3 at) {
    GameObject* point = GameObject::Create(std::move(name));
    point->transform()->SetPosition(at);
    return point;
}

// A gnat is a small shootable body; its trigger collider catches the
// pointer's ray without getting in the player's way.
GameObject* Gnat(std::string name, Vector3 at) {
    GameObject* gnat = Point(std::move(name), at);
    auto* body = gnat->AddComponent<engine::SphereCollider>();
    body->SetRadius(0.4f);
    body->SetTrigger(true);
    // The material is created per gnat, so changing one gnat's look leaves the others as they
    // were.
    gnat->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("Gnat"));
    return gnat;
}

// A short burst that is over in half a second.
void ShortBurst(GameObject& object) {
    auto* burst = object.AddComponent<engine::ParticleSystem>();
    burst->main().duration = 0.5f;
    // With looping left on, the burst would start over after its half second and keep emitting.
    burst->main().loop = false;
    burst->main().startLifetime = 0.5f;
    // At 40 a second for half a second this gives about 20 particles. One born at the very end
    // still lives its own 0.5 s, so the last are gone after about a second.
    burst->emission().rateOverTime = 40.f;
}

void RegisterTemplates() {
    engine::Resources::RegisterTemplate(kExplosionTemplate, [](GameObject& root) { ShortBurst(root); });
    // The puff is the same burst as the explosion plus a DestroyParticle component, which the
    // explosion template does not carry.
    engine::Resources::RegisterTemplate(kPuffTemplate, [](GameObject& root) {
        ShortBurst(root);
        root.AddComponent<DestroyParticle>();
    });
    // BuildQuestionGnats hands this template and the puff to the talk script by name, not as
    // objects, so the registered names must match the ones it stores.
    engine::Resources::RegisterTemplate(kTavikTemplate, [](GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMaterial(
            std::make_shared<engine::Material>("Tavik"));
    });
}

void RegisterSounds() {
    // The prefix is wrapped in std::string because two plain character pointers cannot be joined
    // with +.
    for (const char* sfx : {"sfx-shoot-hit", "sfx-staff-shoot", "sfx-pop"})
        engine::AudioClip::Register(std::string("AudioSounds/Sounds/") + sfx, 0.5f);
    // Longer than the gnat's flight back, so that the encounter waits for them.
    engine::AudioClip::Register(kGnatsEndClips[0], 4.f);
    // The order matters: BuildQuestionGnats loads index 0 as the first ending clip and index 1 as
    // the second, so they last 4 s and 5 s.
    engine::AudioClip::Register(kGnatsEndClips[1], 5.f);
}

// Takes finished world positions, not offsets from a centre, and numbers the names from 1: the
// stem "GnatsPath" gives "GnatsPath1" to "GnatsPath3".
std::vector<engine::Ref<GameObject>> Points(const char* stem, const std::vector<Vector3>& at) {
    std::vector<engine::Ref<GameObject>> points;
    for (std::size_t i = 0; i < at.size(); ++i)
        points.emplace_back(Point(stem + std::to_string(i + 1), at[i]));
    return points;
}

// Runs during static initialisation, so the templates and clips are known by name before a level
// builder loads or refers to them.
const bool s_registered = [] {
    RegisterTemplates();
    RegisterSounds();
    return true;
}();

}  // namespace

// Three scripts share the one swarm object: movement holds the gnats and their path, interaction
// holds the points that set them going, and combat waits, switched off, for its turn.
void BuildGnatSwarm() {
    GameObject* swarm = Point(kSwarm, {13, 1.5f, -13});
    auto* movement = swarm->AddComponent<GnatsMovement>();
    const std::vector<Vector3> starts{{10, 9, -18}, {13, 9, -18}, {16, 9, -18}};
    // Names and start positions are matched by index, so a fourth position needs a fourth entry in
    // kSwarmGnats.
    for (std::size_t i = 0; i < starts.size(); ++i) movement->Gnats.emplace_back(Gnat(kSwarmGnats[i], starts[i]));
    // The path comes down from 7 to 3 while closing in on z = -13, ending 1.5 above the swarm's
    // centre.
    movement->MovementTargets = Points("GnatsPath", {{13, 7, -16}, {13, 5, -14}, {13, 3, -13}});
    // The formation lies at the centre's own height: 2 to either side in x and 2 behind in z.
    movement->BattleFormation =
        Points("GnatsFormation", {{11, 1.5f, -13}, {15, 1.5f, -13}, {13, 1.5f, -15}});

    auto* interaction = swarm->AddComponent<GnatsInteraction>();
    // The first action belongs to the first trigger point and the second to the second. The two
    // points lie 5 apart in x, so the player walks from the fly-in to the fight.
    interaction->Actions = {GnatsAction::MOVING, GnatsAction::CIRCLING};
    interaction->TriggerPoints = {Point(kSwarmFlyInPoint, {8, 0, -8}),
                                  Point(kSwarmFightPoint, {13, 0, -8})};
    // Just the ID is stored; this function places no camera markers for it.
    interaction->CameraID = "11001";

    auto* combat = swarm->AddComponent<GnatsCombat>();
    // The floor's top is at y = 0, so beaten gnats come to rest 0.2 above it, inside the swarm's
    // corner of the level.
    combat->DefeatPos = {Point(kSwarmRestPoints[0], {9, 0.2f, -17}),
                         Point(kSwarmRestPoints[1], {13, 0.2f, -17}),
                         Point(kSwarmRestPoints[2], {17, 0.2f, -17})};
    // The interaction switches combat on once the gnats circle. Left enabled, the fight would
    // already be running while they wait high above.
    combat->SetEnabled(false);
}

void BuildQuestionGnats() {
    GameObject* spot = Point(kQuestionSpot, {-13, 1.5f, -13});
    auto* talk = spot->AddComponent<L4GnatsTalk>();
    // Keeps the source silent when the level starts; it sounds when something plays it.
    spot->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // Four gnats surround the spot, 2 away along +x, +z, -x and -z and 1 above it. Names are again
    // taken by index, so kQuestionGnats must hold at least four.
    const std::vector<Vector3> around{{-11, 2.5f, -13}, {-13, 2.5f, -11}, {-15, 2.5f, -13},
                                      {-13, 2.5f, -15}};
    for (std::size_t i = 0; i < around.size(); ++i) talk->m_Gnats.emplace_back(Gnat(kQuestionGnats[i], around[i]));
    talk->m_Tavik = kTavikTemplate;
    talk->m_Effect = kPuffTemplate;
    // Measured from the spot, the fly-away point is 10.5 higher and 6 further back, while the
    // question point lies 4 in front at the same height.
    talk->m_FlyAwayPos = Point("TavikFlyAwayPoint", {-13, 12, -19});
    talk->m_QuestionPos = Point("GnatsQuestionPoint", {-13, 1.5f, -9});
    talk->CameraID = "14001";
    // Loading by name relies on RegisterSounds having run, which the static initialiser above
    // takes care of.
    talk->L4GnatsEndAudioClip1 = engine::AudioClip::Load(kGnatsEndClips[0]);
    talk->L4GnatsEndAudioClip2 = engine::AudioClip::Load(kGnatsEndClips[1]);
}

}  // namespace worldtest
