/*
 * Builds level 7's scripted objects and the hub's closing cutscene from named objects, colliders
 * and components, many of them switched off until play calls for them. A static initialiser first
 * registers the animation models, shader, sound and templates that the builders refer to by name.
 * MakeLevel7Events then runs one builder per place and hands the cliff cutscene component to the
 * one that fills it. Gem7 has to exist before that call, since the King's builder looks it up by
 * name. Positions are world coordinates, even for children.
 */
#include "content/scenes/level7/Level7Events.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/levels/level7/L7CameraRotation.h"
#include "game/levels/level7/L7FinalCutScene.h"
#include "game/levels/level7/L7WeatherChange.h"
#include "game/levels/level7/Lv7BridgeBreak.h"
#include "game/levels/level7/Lv7BridgeGnatAction.h"
#include "game/levels/level7/Lv7BridgeGnats.h"
#include "game/levels/level7/Lv7CatchTavik.h"
#include "game/levels/level7/Lv7CliffCutScene.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/levels/level7/Lv7KingOfGnatsFadeIn.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/FlyingTavik.h"
#include "game/world/GnatsGoToPos.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Template names, not objects: the King's fight receives these strings, and the registration
// further down ties the same strings to their builders.
constexpr const char* kFiredGnat = "Level7/FiredGnat";
constexpr const char* kSmallTavik = "Level7/SmallTavik";

GameObject* Place(const std::string& name, Vector3 at, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    // Sets the world position after parenting, so the parent's offset is not added: a gnat placed
    // at z 46 under the swarm at z 16 stands at 46, not 62. Moving a parent's coordinates here
    // does not move its children's.
    object->transform()->SetPosition(at);
    return object;
}

// A point marker: a direct child of the level root named with its ID.
GameObject* Point(GameObject& root, const std::string& id, Vector3 at) {
    return Place("_[id]" + id + "_", at, root.transform());
}

// A camera view: its position and, by the same ID, what it looks at.
void View(GameObject& root, const std::string& id, Vector3 from, Vector3 at) {
    // Both objects hang directly on the root and differ only in the ending: ID 37120 gives
    // _[id]37120_view and _[id]37120_view.Target.
    Place("_[id]" + id + "_view", from, root.transform());
    Place("_[id]" + id + "_view.Target", at, root.transform());
}

void Shown(GameObject& object, const std::string& material) {
    object.AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>(material));
}

void Volume(GameObject& object, Vector3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

void Touchable(GameObject& object, float radius) {
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(true);
}

template <class T>
T* AddDisabled(GameObject& object) {
    T* component = object.AddComponent<T>();
    // Leaves the component in place but off, so whatever starts the behaviour has to enable it.
    // Where the object is inactive too, as with the Taviks, both switches have to be turned.
    component->SetEnabled(false);
    return component;
}

// The bridge: four gnats fly down from the cliff top to hover over it.
void MakeBridge(GameObject& root) {
    GameObject* swarm = Place("BridgeGnats", {0, 0, 16}, root.transform());
    swarm->AddComponent<Lv7BridgeGnats>();
    Volume(*Place("Cube", {0, 1, 16}, swarm->transform()), {6, 4, 6});
    Place("Lookat", {0, 1, 28}, swarm->transform());
    for (int i = 0; i < 4; ++i) {
        // The four start at x -3, -1, 1 and 3. Adding the movement below to y 16 and z 46 gives y
        // 5 and z 26, so shifting the start shifts the end point as well.
        GameObject* gnat = Place("Gnat", {-3.f + 2.f * float(i), 16, 46}, swarm->transform());
        Shown(*gnat, "Gnat");
        Touchable(*gnat, 0.5f);
        auto* flight = gnat->AddComponent<ObjectMovement>();
        flight->bPosition = true;
        flight->m_vMovement = {0, -11, -20};
        AddDisabled<Lv7BridgeGnatAction>(*gnat);
    }
    GameObject* section = Place("BridgeBreak", {0, 0, 22}, root.transform());
    section->AddComponent<Lv7BridgeBreak>();
    auto* crumble = section->AddComponent<engine::Animation>();
    crumble->SetModel("Level7BridgeSection");
    crumble->SetClip("break");
    // Keeps the section whole when the scene starts; the clip has to be played explicitly.
    crumble->SetPlayAutomatically(false);
}

// The catch game's zone, with the Taviks that cross the screen once it runs.
void MakeCatchGame(GameObject& root) {
    GameObject* game = Place("CatchTaviks", {0, 0, 52}, root.transform());
    Volume(*game, {10, 4, 10});
    game->AddComponent<Lv7CatchTavik>();
    // They wait out of sight, below the path, until each first flies in.
    for (int i = 0; i < 6; ++i) {
        GameObject* tavik = Place("Tavik", {0, -20, 58}, game->transform());
        Shown(*tavik, "Tavik");
        Touchable(*tavik, 0.6f);
        AddDisabled<FlyingTavik>(*tavik);
        tavik->SetActive(false);
    }
    View(root, "100000", {0, 3, 46}, {0, 2, 58});
}

// The King of Gnats' arena: he stands facing the path the player comes by.
void MakeKingOfGnats(GameObject& root) {
    // Where the King stands, at the far end of the canyon floor.
    const Vector3 k(0, -12, 150);
    GameObject* king = Place("KingOfGnats", k, root.transform());
    // Turned before the children are placed. They are given world positions, so the hand at world
    // offset (1.2, 2.5, -0.5) gets the local offset (-1.2, 2.5, 0.5). Turning him afterwards would
    // swing them all round to his other side.
    king->transform()->SetEulerAngles({0, 180, 0});
    auto* animation = king->AddComponent<engine::Animation>();
    animation->SetModel("KingOfGnats");
    animation->SetClip("idle");
    AddDisabled<CharacterInteraction>(*king)->InteractionRadius = 6.f;

    GameObject* model = Place("KingOfGnatsm", k, king->transform());
    auto* body = model->AddComponent<engine::MeshRenderer>();
    body->SetMaterials({std::make_shared<engine::Material>("KingBody"),
                        std::make_shared<engine::Material>("KingEyes"),
                        std::make_shared<engine::Material>("KingFur")});
    model->AddComponent<Lv7KingOfGnatsFadeIn>();
    Place("KOGBip R Hand", k + Vector3(1.2f, 2.5f, -0.5f), king->transform());
    Place("KOGBip Neck", k + Vector3(0, 3.4f, 0), king->transform());

    auto* fight = king->AddComponent<Lv7KingOfGnats>();
    // The fight gets the child that carries the renderer and the fade-in, not the King object that
    // holds the fight itself.
    fight->KoG = model;
    fight->goGnat = kFiredGnat;
    fight->goTavik = kSmallTavik;
    fight->CameraID = "37120";
    for (int i = 0; i < 6; ++i) {
        // Gather points lie close together, at x offsets from -2 to 2 in steps of 0.8, while the
        // gnats start spread from -10 to 10 in steps of 4. Each gnat holds a pointer to its own
        // point, so the gnats can all share one name.
        GameObject* target = Place("GatherPoint" + std::to_string(i),
                                   k + Vector3(-2.f + 0.8f * float(i), 2, 0), king->transform());
        GameObject* gnat =
            Place("Gnat", k + Vector3(-10.f + 4.f * float(i), 12, 15), king->transform());
        Shown(*gnat, "Gnat");
        gnat->AddComponent<GnatsGoToPos>()->TargetPos = target;
        gnat->SetActive(false);
    }
    for (int slot = 0; slot < 5; ++slot) {
        // Slots run in order of rising x, from -4 to 4 in steps of 2, so the index in the list
        // tells the place. They hang 4 above the King's feet and 2 towards the player.
        fight->GnatsStayPosition.push_back(Place("GnatStay" + std::to_string(slot),
                                                 k + Vector3(-4.f + 2.f * float(slot), 4, -2),
                                                 king->transform()));
    }
    fight->gnatKilledPosition = Place("GnatGone", k + Vector3(0, 20, 20), king->transform());

    // A child of the root, unlike the King's other props, standing 4 units in front of him at z
    // 146. Its colour starts with zero alpha.
    GameObject* shield = Place("_[id]37090_shield", k + Vector3(0, 1, -4), root.transform());
    auto* glass = shield->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Shield");
    material->SetColor({0.5f, 0.5f, 0.5f, 0.f});
    glass->SetMaterial(material);
    fight->shield = shield;

    // The level's gem, which the road brings; the King's hand-over places it.
    fight->gem = GameObject::Find("Gem7");

    // The ID has to match the CameraID given to the fight above.
    View(root, "37120", k + Vector3(0, 4, -12), k + Vector3(0, 2, 0));
    Point(root, "37121", k + Vector3(-2, 3, -7));
}

// The cliff: small Taviks fly at the rock over the ladder and knock it down.
void MakeCliff(GameObject& root, Lv7CliffCutScene& cut) {
    GameObject* rock = Place("LadderRock", {0, 2, 65}, root.transform());
    Shown(*rock, "Rock");
    auto* fall = rock->AddComponent<ObjectMovement>();
    fall->bPosition = true;
    // Added to the rock's place this gives (0, -10, 69): beyond the upper path, which ends at z
    // 68, and just above the canyon floor at y -12.
    fall->m_vMovement = {0, -12, 4};
    auto* tumble = rock->AddComponent<engine::Animation>();
    tumble->SetModel("Level7LadderRock");
    tumble->SetClip("fall");
    tumble->SetPlayAutomatically(false);

    for (int i = 0; i < 3; ++i) {
        GameObject* from = Place("CliffTavikStart" + std::to_string(i),
                                 {-6.f + 6.f * float(i), 8, 55}, root.transform());
        GameObject* tavik = Place("CliffTavik" + std::to_string(i), from->transform()->position(),
                                  root.transform());
        Shown(*tavik, "Tavik");
        auto* flight = AddDisabled<ObjectMovement>(*tavik);
        flight->bPosition = true;
        // The vector from the start to the rock's place: the first Tavik, from (-6, 8, 55), gets
        // (6, -6, 10). If the rock moves, the point written here has to move with it.
        flight->m_vMovement = Vector3(0, 2, 65) - from->transform()->position();
        flight->m_bStartMoving = true;
        tavik->SetActive(false);
        // Tavik and start marker are pushed together, so the same index in both lists belongs to
        // one pair.
        cut.Taviks.push_back(tavik);
        cut.TaviksPosition.push_back(from);
    }
    // The ladder runs from the upper path's surface at y 0 down to the canyon floor's at y -12.
    // Only the top is handed to the cutscene here; the other stops are left as named children of
    // the root.
    cut.TopLadderPos.push_back(Place("LadderTop", {0, 0, 69}, root.transform()));
    Place("InFrontOfRock", {0, 0, 61}, root.transform());
    Place("LadderPos2", {0, -5, 69.5f}, root.transform());
    Place("LadderPos3", {0, -6, 69.5f}, root.transform());
    Place("LadderPos4", {0, -11, 69.5f}, root.transform());
    Place("LadderEndPosition", {0, -12, 71}, root.transform());
    View(root, "27004", {6, 4, 55}, {0, 2, 65});
    // Hope waits here after the bridge and again by the rock.
    Point(root, "37012", {-3, 4, 36});
    Point(root, "37044", {2, -4, 67});
}

// The storm over the canyon dweller's fire: the two lights it puts out and
// the rain it brings.
void MakeStorm(GameObject& root) {
    for (auto [name, intensity] : {std::pair{"Light Main", 0.7f}, std::pair{"Light Rim", 0.3f}}) {
        auto* light = Place(name, {0, 30, 75}, root.transform())->AddComponent<engine::Light>();
        light->SetIntensity(intensity);
    }
    auto* rain =
        Place("Rain Level7", {0, 8, 75}, root.transform())->AddComponent<engine::ParticleSystem>();
    // Keeps the rain from starting with the scene; the thunder and the weather change below are
    // likewise built switched off.
    rain->main().playOnAwake = false;
    GameObject* weather = Place("WeatherChange", {-3, -12, 75}, root.transform());
    auto* thunder = AddDisabled<engine::AudioSource>(*weather);
    thunder->SetClip(engine::AudioClip::Load("AudioSounds/Sounds/sfx-storm"));
    thunder->SetLoop(true);
    AddDisabled<L7WeatherChange>(*weather);
    Point(root, "37047", {1, -9, 75});
    // Fog is a global setting, not part of the root, so it is changed as soon as this builder
    // runs.
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor({0.235f, 0.168f, 0.56f, 1.f});
    engine::RenderSettings::SetFogDensity(0.1f);
}

// The canyon's upper path from the arrival over the bridge to the cliff, and
// the floor below it, from the ladder's foot to the King.
void MakeGround(GameObject& root) {
    // Each box is 1 thick and centred half a unit below its surface, which puts the surfaces at y
    // 0 and y -12. The path covers z -10 to 68 and the floor z 64 to 170, so they overlap under
    // the cliff and the King at z 150 has ground beneath him.
    for (auto [name, at, size] :
         {std::tuple{"CanyonPath", Vector3(0, -0.5f, 29), Vector3(30, 1, 78)},
          std::tuple{"CanyonFloor", Vector3(0, -12.5f, 117), Vector3(30, 1, 106)}}) {
        Place(name, at, root.transform())->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
}

void BuildFiredGnat(GameObject& root) {
    // Unlike the small Tavik's template, which only has a look, this one also gets a trigger
    // sphere.
    Shown(root, "Gnat");
    Touchable(root, 0.5f);
}

// The flag exists only so that the lambda runs during static initialisation.
const bool s_registered = [] {
    using engine::WrapMode;
    engine::AnimationLibrary::RegisterModel("KingOfGnats", {{"idle", 2.f, WrapMode::Loop},
                                                            {"shoot", 0.8f, WrapMode::Once},
                                                            {"hit", 1.f, WrapMode::Once},
                                                            {"sit", 1.5f, WrapMode::ClampForever},
                                                            {"give", 1.5f, WrapMode::Once}});
    // ClampForever holds the last pose, so the broken section, like the fallen rock below, does
    // not snap back when its clip ends.
    engine::AnimationLibrary::RegisterModel("Level7BridgeSection",
                                            {{"break", 1.5f, WrapMode::ClampForever}});
    engine::AnimationLibrary::RegisterModel("Level7LadderRock",
                                            {{"fall", 2.f, WrapMode::ClampForever}});
    engine::Shader::Register("Transparent/Cutout/Diffuse");
    engine::AudioClip::Register("AudioSounds/Sounds/sfx-storm", 6.f);
    engine::Resources::RegisterTemplate(kFiredGnat, BuildFiredGnat);
    engine::Resources::RegisterTemplate(kSmallTavik,
                                        [](GameObject& root) { Shown(root, "Tavik"); });
    return true;
}();

}  // namespace

void MakeLevel7Events(GameObject& root) {
    // Added first because MakeCliff fills its lists of Taviks, start markers and ladder positions.
    auto* cut = root.AddComponent<Lv7CliffCutScene>();
    MakeGround(root);
    MakeBridge(root);
    MakeCatchGame(root);
    MakeKingOfGnats(root);
    MakeCliff(root, *cut);
    MakeStorm(root);
}

void MakeFinalCutscene(GameObject& root) {
    GameObject* broken = Place("LevelS_broken", {0, 0, 0}, root.transform());
    // Each part's name is also its material's name. All three hang under one parent, so they can
    // be switched together.
    for (const char* part : {"IslandRocks", "IslandBridge", "IslandTrees"})
        Shown(*Place(part, {0, 0, 0}, broken->transform()), part);
    // The mended island starts hidden while the broken one shows.
    AddDisabled<engine::MeshRenderer>(*Place("LevelS_fixed", {0, 0, 0}, root.transform()));

    GameObject* shield = Place("shield", {0, -1, 0}, root.transform());
    Shown(*shield, "Shield");
    auto* rise = shield->AddComponent<ObjectMovement>();
    rise->bPosition = true;
    // Rising 3 from y -1 brings the shield to y 2, the height of its particles.
    rise->m_vMovement = {0, 3, 0};
    GameObject* sparkles = Place("Shield Particles", {0, 2, 0}, root.transform());
    for (const char* name : {"ShieldSparkles", "ShieldGlow"}) {
        auto* system =
            Place(name, {0, 2, 0}, sparkles->transform())->AddComponent<engine::ParticleSystem>();
        system->main().playOnAwake = false;
    }
    Point(root, "30001", {2, 0, 6});

    auto* finale = AddDisabled<L7FinalCutScene>(root);
    finale->m_skin = engine::GuiSkin::Create("FinalCutSkin");
    finale->m_skin->AddCustomStyle(engine::GuiStyle("FinalCutWhiteScreen"));
    // The camera circle rides on the scene's main camera, where it has one.
    if (GameObject* camera = GameObject::Find("Main Camera")) {
        // The component sits on the camera, but its target belongs to the root. Without a main
        // camera neither is made, and the rest of the cutscene is still built.
        auto* circle = AddDisabled<L7CameraRotation>(*camera);
        circle->cameraTarget =
            Place("CameraCircleTarget", {3.037f, 2.3f, 3.231f}, root.transform());
    }
}
