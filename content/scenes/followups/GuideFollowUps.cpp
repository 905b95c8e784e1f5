#include "content/scenes/followups/GuideFollowUps.h"

#include <initializer_list>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "game/levels/CutSceneStart.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/HopeTalk.h"
#include "game/world/Inventory.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Handlers {
    int level;
    std::initializer_list<const char*> classes;
};
const Handlers kHandlers[] = {
    {1, {"TuiTerminateScene", "CutSceneStart"}},
    {2, {"L2TuiTerminateScene", "TerminateCassFiremanScene"}},
    {3, {"L3TuiTerminateScene"}},
    {4, {"L4TuiTerminateScene"}},
    {5, {"L5TuiTerminateScene"}},
    {6, {"L6TuiTerminateScene", "L6TuiWomanBridgelandSwitch", "L6TuiTempleGuardianSwitch"}},
    {7, {"L7TuiTerminateScene"}},
};

// A point marker: a direct child of the level root, unless one with that ID is there.
struct Point {
    const char* id;
    Vector3 at;
};

void Markers(GameObject& root, std::initializer_list<Point> points) {
    for (const Point& p : points) {
        const std::string name = std::string("_[id]") + p.id + "_";
        bool present = false;
        for (engine::Transform* child : root.transform()->children())
            present = present || child->gameObject()->name().find(name) != std::string::npos;
        if (present) continue;
        GameObject::Create(name + "hope", root.transform())->transform()->SetPosition(p.at);
    }
}

GameObject& FindOrCreate(const std::string& name, Vector3 at) {
    if (GameObject* found = GameObject::Find(name)) return *found;
    GameObject* made = GameObject::Create(name);
    made->transform()->SetPosition(at);
    return *made;
}

template <class T>
T* Once(GameObject& object) {
    if (T* present = object.GetComponent<T>()) return present;
    return object.AddComponent<T>();
}

void Once(GameObject& object, const char* className) {
    if (!object.GetComponent(className)) object.AddComponent(className);
}

// An invisible trigger character: reaching it starts what it stands for.
// Like every automatic character it stands a unit above the ground it is
// placed on: the walk-up sets the player down that much below it.
void Fake(const char* name, Vector3 at, float radius) {
    GameObject& fake = FindOrCreate(name, at + Vector3(0, 1, 0));
    auto* approach = Once<CharacterInteraction>(fake);
    approach->InteractionRadius = radius;
    approach->IsAutomatic = true;
}

void MakeHope(Vector3 at) {
    GameObject& hope = FindOrCreate("Hope", at);
    auto* clips = Once<engine::Animation>(hope);
    using engine::WrapMode;
    clips->AddClip({"fly", 1.f, WrapMode::Loop});
    clips->AddClip({"idle", 2.f, WrapMode::Loop});
    clips->AddClip({"talk", 2.f, WrapMode::Loop});
    Once<HopeTalk>(hope);
}

void PlayerInventories() {
    for (const char* body : {"Boy", "Girl"})
        if (GameObject* player = GameObject::Find(body)) Once<Inventory>(*player);
}

void LevelOne(GameObject& root) {
    // Past the chest's door: Hope's stands, her fly-downs by the third pool
    // and the view on the gem at the cave's end.
    Markers(root, {{"31010", {2, 3, 43}}, {"31025", {4, 3, 48}}, {"31026", {5, 3, 53}},
                   {"31014", {5, 3, 60}}, {"31015", {3, 3, 64}}, {"31016", {6, 3, 66}},
                   {"31017", {2, 3, 80}}, {"21102", {0, 6, 76}}});
    GameObject::Create("_[id]21102_.Target", root.transform())->transform()->SetPosition({0, 1, 84});
    Fake("FakeHopeCharStp1", {4, 0, 50}, 2.f);
    Fake("FakeHopeCharStp2", {3, 0, 62}, 2.f);
    Once(FindOrCreate("1_pool3", {0, 0, 75}), "L1DetectTuiFlyDown");
}

void LevelTwo(GameObject& root) {
    // Cass's and the player's places by the fire person, Cass's place on her
    // way back, and where Hope waits after each of her talks.
    Markers(root, {{"32004", {-7, 0, 28}}, {"32005", {-6, 0, 27}}, {"32007", {-3, 0, 25}},
                   {"32021", {3, 3, 20}}, {"32022", {-2, 3, 38}}, {"32023", {2, 3, 62}}});
    Fake("FakeTuiIceCave", {0, 0, 39}, 2.f);
}

void LevelThree(GameObject& root) {
    // Hope's perches along the lava path, from the arrival to the last fire spirit.
    Markers(root, {{"33040", {3, 3, 8}},    {"33041", {2, 3, 14}},  {"33042", {-10, 8, 18}},
                   {"33043", {3, 3, 20}},   {"33044", {3, 3, 21}},  {"33045", {3, 3, 30}},
                   {"33046", {-3, 3, 22}},  {"33047", {-2, 3, 56}}, {"33048", {-3, 3, 62}},
                   {"33050", {-6, 3, 42}},  {"33051", {-5, 3, 36}}, {"33055", {1, 3, 100}},
                   {"33056", {3, 3, 104}}});
    // A player not yet ready to face the fire spirit is sent back here.
    FindOrCreate("PlayerPosReset", {0, 0, 12});
    Fake("FakeTuiVocanoStart", {2, 0, 6}, 2.f);
    Fake("FakeTuiVocanoSprit", {0, 0, 18}, 2.f);
    Fake("FakeTuiBeforeMiniGames", {0, 0, 54}, 2.f);
    GameObject& triggers = FindOrCreate("TuiFlyDowns", {0, 0, 0});
    for (const char* member : {"L3DetectTuiFlyDown", "L3DetectTuiFlyDownFs", "L3DetectTuiFlyDownMinigames",
                               "L3DetectTuiFlyDownnpclava2"})
        Once(triggers, member);
}

void LevelFour(GameObject& root) {
    // Hope's first stand by the landing; her places at the ladders come with
    // the cliff, and her places at the STEPS game with that game.
    Markers(root, {{"34039", {0, 3, 4}}, {"34040", {1, 3, 5}}});
    // A few steps on from where the eagle sets the player down.
    Fake("FakeCliffTuiFlyPos1", {0, 0, 6}, 2.f);
    // Each ladder's foot that sends Hope down to the player.
    for (const char* foot : {"LadderTrigger1Up", "LadderTrigger3Up", "LadderTrigger6Up", "LadderTrigger8Up",
                             "LadderTrigger4Move", "LadderTrigger5Move", "LadderTrigger9Move"})
        if (GameObject* carrier = GameObject::Find(foot)) Once(*carrier, "L4DetectTuiFlyDown");
    if (GameObject* gem = GameObject::Find("Gem4")) Once(*gem, "L4DetectTuiFlyDown");
}

// The bridge's places are made with its doors; each door's carrier sends
// Hope down to the player.
void LevelSix(GameObject&) {
    for (int door = 1; door <= 4; ++door)
        Once(FindOrCreate("Door" + std::to_string(door) + "Collider", {0, 0, 10.f * door + 8}),
             "L6DetectTuiFlyDown");
    PlayerInventories();
}

// Hope's perches in the canyon stand with its events. The canyon has no
// fly-down at its first door: the door opens on the player's own breath.
void LevelSeven() { PlayerInventories(); }

}  // namespace

void MakeFollowUpInterface(GameObject& gui) {
    for (const Handlers& handlers : kHandlers) {
        const std::string name = "L" + std::to_string(handlers.level) + "GUI";
        engine::Transform* found = gui.transform()->Find(name);
        GameObject& interface = found ? *found->gameObject() : *GameObject::Create(name, gui.transform());
        for (const char* className : handlers.classes) {
            if (interface.GetComponent(className)) continue;
            if (engine::Component* handler = interface.AddComponent(className)) handler->SetEnabled(false);
        }
    }
    if (auto* pictures = gui.transform()->Find("L1GUI")->gameObject()->GetComponent<CutSceneStart>())
        pictures->m_skin = engine::GuiSkin::Create("CutSceneStartSkin");
}

void MakeGuideFollowUps(GameObject& root, int level) {
    MakeHope({1, 3, -2});
    switch (level) {
        case 1: LevelOne(root); break;
        case 2: LevelTwo(root); break;
        case 3: LevelThree(root); break;
        case 4: LevelFour(root); break;
        case 6: LevelSix(root); break;
        case 7: LevelSeven(); break;
        default: break;
    }
}
