#include "content/scenes/level6/BridgeDoors.h"

#include <array>
#include <memory>
#include <string>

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
#include "game/world/ObjectMovement.h"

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

GameObject* Puzzle(int door) {
    const std::string name = "DoorPuzzle" + std::to_string(door + 1);
    GameObject* puzzle = Place(name, {0, 0, 0});
    switch (door) {
        case 0: puzzle->AddComponent<JigSawPuzzle>(); break;
        case 1: puzzle->AddComponent<ThreeWordGame>(); break;
        case 2: puzzle->AddComponent<JigSawPuzzleWord>(); break;
        default: puzzle->AddComponent<WordSearchPuzzle>(); break;
    }
    puzzle->SetActive(false);
    return puzzle;
}

// A door of two leaves across the path at `z`; the left leaf carries the bar.
GameObject* Door(int door, float z) {
    const std::string name = "MiniGameDoor" + std::to_string(door + 1);
    GameObject* frame = Place(name, {0, 0, z});
    GameObject* left = Place(name + "Left", {-1, 1.5f, z}, frame->transform());
    Mover(*left, {-2, 0, 0});
    GameObject* bar = Place("wood", {0, 1.2f, z}, left->transform());
    Mover(*bar, {0, 1, 0});
    GameObject* right = Place(name + "Right", {1, 1.5f, z}, frame->transform());
    Mover(*right, {2, 0, 0});
    auto* opening = frame->AddComponent<LvSixDoor>();
    opening->LeftDoor = left;
    opening->RightDoor = right;
    return frame;
}

void GnatGroup(int n, float z) {
    GameObject* group = Place("GnatsConversation" + std::to_string(n + 1), {0, 0, z});
    group->AddComponent<Lv6GnatsConv>();
    GameObject* gnat = Place("Gnat", {-2, 1.5f, z}, group->transform());
    auto* question = gnat->AddComponent<DisplayQuestion>();
    const GnatQuestion& asked = kGnatQuestions[static_cast<std::size_t>(n)];
    question->Question = asked.question;
    question->Options.assign(asked.options.begin(), asked.options.end());
    question->CorrectOption = asked.correct;
    question->Name = gnat->name();
    question->SetEnabled(false);
    Place("Tavik", {-2, -5, z}, group->transform());
}

}  // namespace

void MakeBridgeDoors(GameObject& root) {
    auto* script = root.AddComponent<LevelSixScript>();
    script->Trigger = Zone("FirstCharacterZone", {0, 1, -16}, {4, 2, 2});
    script->NPC1 = GameObject::Find("6_npc1");
    Marker(root, "36006", "firstcharacter", {2, 0, -14});
    Place("Conversation", {0, 3, -15})->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("ConversationText"));

    for (int door = 0; door < kDoors; ++door) {
        const float z = -10.f + 6.f * static_cast<float>(door);
        GnatGroup(door, z - 3.f);
        script->MiniGames.emplace_back(Puzzle(door));
        script->Doors.emplace_back(Door(door, z));
        GameObject* zone = Zone("MiniGameZone" + std::to_string(door + 1), {2, 1, z - 1.5f}, {2, 2, 2});
        zone->AddComponent<MiniGameCollider>()->index = door;
    }

    // The chest in the temple and the gem it yields.
    Mover(*Marker(root, "36019", "chestlid", {0, 1, 16}), {0, 0.5f, 0});
    Marker(root, "GrabGemPos", "grabgem", {0, 0, 14});
    Mover(*Marker(root, "36012", "templegateleft", {-2, 1.5f, 18}), {-2, 0, 0});
    Mover(*Marker(root, "36011", "templegateright", {2, 1.5f, 18}), {2, 0, 0});
    script->MiniGame = GameObject::Find("L6GnatGame");
    script->Eagle = GameObject::Find("Eagle");
    // The gem lies in the chest and rises out of it when the lid opens.
    if (GameObject* gem = GameObject::Find("Gem6")) {
        gem->transform()->SetPosition({0, 0.5f, 16});
        if (!gem->GetComponent<ObjectMovement>()) Mover(*gem, {0, 1.5f, 0});
        script->Gem = gem;
    }
}

}  // namespace level6
