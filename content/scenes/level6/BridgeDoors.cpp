#include "content/scenes/level6/BridgeDoors.h"

#include <array>
#include <memory>
#include <string>

#include "content/scenes/Puzzles.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzleWord.h"
#include "game/levels/Lv6GnatsConv.h"
#include "game/levels/LvSixDoor.h"
#include "game/levels/MiniGameCollider.h"
#include "game/levels/levelscript/LevelSixScript.h"
#include "game/state/levelSaveTrigger.h"
#include "game/world/ObjectMovement.h"
#include "game/world/SideDoorTrigger.h"
#include "game/world/triggerflags/TriggerFlags.h"

namespace level6 {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

struct GnatQuestion {
    const char* question;
    std::array<const char*, 3> options;
    const char* correct;
};
// The thought each gnat of the bridge holds up to the player.
const std::array<GnatQuestion, kDoors> kGnatQuestions{{
    {"I got one thing wrong, so I am useless. What kind of thought is that?",
     {"A fact about me", "An all-or-nothing thought", "A kind thought"},
     "An all-or-nothing thought"},
    {"Nobody texted back. They must all be angry with me. What could you ask yourself?",
     {"What else could explain it?", "Why am I always like this?", "Should I give up?"},
     "What else could explain it?"},
    {"I feel bad, so the day is ruined. Is that the only way to see it?",
     {"Yes, it is ruined", "No, a feeling can change", "Better to stay in bed"},
     "No, a feeling can change"},
    {"I will never get better at this. What would you say to a friend who said it?",
     {"You are right", "Practice helps, step by step", "Stop trying"},
     "Practice helps, step by step"},
}};

// The bridge runs along +z from the bridge woman's gate; each door stands
// across it, the place where Hope comes down just before it and the gnat
// and the save point just beyond it.
float DoorZ(int door) { return kFirstDoorZ + kDoorSpacing * float(door); }

GameObject* Puzzle(int door) {
    GameObject* puzzle = Place("DoorPuzzle" + std::to_string(door + 1), {0, 0, DoorZ(door)});
    puzzle->SetActive(false);
    switch (door) {
        case 0:
            puzzle->AddComponent<JigSawPuzzle>();
            puzzles::FillPictureJigsaw(*puzzle);
            break;
        case 1:
            puzzle->AddComponent<ThreeWordGame>();
            puzzles::FillReels(*puzzle, {{{{"Ignore", "Try", "Fear"}, 1},
                                          {{"one", "another", "no"}, 1},
                                          {{"mistake", "view", "excuse"}, 1}}});
            break;
        case 2:
            puzzle->AddComponent<JigSawPuzzleWord>();
            puzzles::FillLetterJigsaw(*puzzle, "SWAP");
            break;
        default:
            puzzle->AddComponent<WordSearchPuzzle>();
            puzzles::FillWordSearch(*puzzle,
                                    "KINDOM"
                                    "SFAIRB"
                                    "LOTRUE"
                                    "PEBLAM"
                                    "WOSHYG"
                                    "CUVEZN",
                                    {{{"KIND", {0, 1, 2, 3}}, {"FAIR", {7, 8, 9, 10}}, {"TRUE", {14, 15, 16, 17}}}});
            break;
    }
    return puzzle;
}

// A door of two solid leaves across the bridge; the left leaf carries the
// bar. The two volumes where the leaves swing to stop every move in the
// level while something stands in them.
GameObject* Door(GameObject& root, int door) {
    const float z = DoorZ(door);
    const std::string n = std::to_string(door + 1);
    const std::string name = "MiniGameDoor" + n;
    GameObject* frame = Place(name, {0, 0, z});
    GameObject* left = Place(name + "Left", {-1, 1.5f, z}, frame->transform());
    Solid(*left, {2, 3, 0.4f});
    Mover(*left, {-2, 0, 0});
    GameObject* bar = Place("wood", {0, 1.2f, z - 0.3f}, left->transform());
    Mover(*bar, {0, 1.5f, 0});
    GameObject* right = Place(name + "Right", {1, 1.5f, z}, frame->transform());
    Solid(*right, {2, 3, 0.4f});
    Mover(*right, {2, 0, 0});
    auto* opening = frame->AddComponent<LvSixDoor>();
    opening->LeftDoor = left;
    opening->RightDoor = right;
    for (const auto& [side, x] : {std::pair{"Left", -4.5f}, std::pair{"Right", 4.5f}})
        Zone("Door" + n + side + "Trigger", {x, 1, z}, {1, 2, 1})->AddComponent<DoorTriggerEnter>();

    // Hope comes down to the player just before the door, and perches beyond
    // it once her talk there is over.
    Place("Door" + n + "Collider", {0, 0, z - 2.5f});
    Marker(root, std::to_string(26011 + door), "doorhope", {1.5f, 2.5f, z - 3.f});
    // Space held in front of the door brings its puzzle up too.
    Zone("MiniGameZone" + n, {0, 1, z - 1.2f}, {3, 2, 1.2f})->AddComponent<MiniGameCollider>()->index = door;
    return frame;
}

void GnatGroup(int door) {
    const float z = DoorZ(door) + 4.f;
    GameObject* group = Place("GnatsConversation" + std::to_string(door + 1), {0, 0, z});
    group->AddComponent<Lv6GnatsConv>();
    // Hovering over the path's edge, so that the player passes within its reach.
    GameObject* gnat = Place("Gnat", {-0.5f, 1.5f, z}, group->transform());
    auto* question = gnat->AddComponent<DisplayQuestion>();
    const GnatQuestion& asked = kGnatQuestions[static_cast<std::size_t>(door)];
    question->Question = asked.question;
    question->Options.assign(asked.options.begin(), asked.options.end());
    question->CorrectOption = asked.correct;
    question->Name = gnat->name();
    question->SetEnabled(false);
    Place("Tavik", {-0.5f, -5, z}, group->transform());
}

GameObject* SaveTrigger(const std::string& name, float z) {
    GameObject* trigger = Zone(name, {0, 1, z}, {8, 3, 1});
    trigger->AddComponent<levelSaveTrigger>();
    return trigger;
}

}  // namespace

void MakeBridgeDoors(GameObject& root) {
    auto* script = root.AddComponent<LevelSixScript>();
    // The walk-up to the bridge woman at the bridge's head.
    script->Trigger = Zone("FirstCharacterZone", {0, 1, 12}, {8, 2, 2});
    script->NPC1 = GameObject::Find("Gatekeeper_female");
    Marker(root, "36006", "firstcharacter", {0, 0, 15});
    Marker(root, "36092", "hopewoman", {1.5f, 2.5f, 15.5f});
    Place("Conversation", {0, 3, 17})->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("ConversationText"));

    for (int door = 0; door < kDoors; ++door) {
        script->MiniGames.emplace_back(Puzzle(door));
        script->Doors.emplace_back(Door(root, door));
        GnatGroup(door);
        SaveTrigger("saveTrigger" + std::to_string(door + 1), DoorZ(door) + 6.5f);
    }

    // The temple guardian's place, and the walk behind Hope into the temple
    // once the guardian lets the player by.
    Marker(root, "36095", "hopeguardian", {1.5f, 2.5f, 71});
    Marker(root, "36094", "hopeguardianafter", {1.5f, 3, 75});
    Marker(root, "36066", "templewalk1", {0, 0, 78});
    Marker(root, "36097", "templelook1", {0, 1, 82});
    Marker(root, "36098", "hopetemple1", {1.5f, 3, 79});
    Marker(root, "36153", "templewalk2", {0, 0, 86});
    Marker(root, "46105", "templelook2", {0, 1, 92});
    Marker(root, "36099", "hopetemple2", {1.5f, 3, 87});
    Marker(root, "360961", "hopetemple3", {2, 3, 92});
    // The side door into the temple opens on the first entry after that.
    GameObject* side = Place("SideDoor", {0, 1.5f, 82});
    Mover(*side, {3, 0, 0});
    GameObject* entry = Zone("SideDoorTrigger", {0, 1, 80.5f}, {4, 2, 1});
    entry->transform()->SetParent(side->transform());
    entry->AddComponent<SideDoorTrigger>();
    SaveTrigger("saveTrigger5", 89);

    // The chest cutscene waits for the gnat game in the temple.
    script->MiniGame = GameObject::Find("L6GnatGame");
    script->Eagle = GameObject::Find("Eagle");
    script->Gem = GameObject::Find("Gem6");
}

}  // namespace level6
