#include "content/scenes/level3/PuzzleStations.h"

#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/levels/L3TriGameHandler.h"
#include "game/levels/levelscript/LevelThreeScript.h"
#include "game/world/FireSpritFlyAway.h"

namespace level3 {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

void MakePuzzleStations(GameObject& root) {
    auto* script = root.AddComponent<LevelThreeScript>();
    GameObject* stations = Place("TriGameHandler", {0, 0, 0});
    auto* handler = stations->AddComponent<L3TriGameHandler>();

    GameObject* reels = Place(kPuzzles[0], {0, 0, 0});
    reels->AddComponent<ThreeWordGame>();
    GameObject* jigsaw = Place(kPuzzles[1], {0, 0, 0});
    jigsaw->AddComponent<JigSawPuzzle>();
    GameObject* search = Place(kPuzzles[2], {0, 0, 0});
    search->AddComponent<WordSearchPuzzle>();

    // The stations lie along the lava path, 12 units apart.
    float z = -12.f;
    int n = 1;
    for (GameObject* puzzle : {reels, jigsaw, search}) {
        const std::string station = "Station" + std::to_string(n);
        GameObject* trigger = Place(station + "Trigger", {6, 0, z});
        handler->m_Games.emplace_back(puzzle);
        handler->m_TriggerPos.emplace_back(trigger);
        handler->m_MoveToPos.emplace_back(Place(station + "Stand", {8, 1, z}));
        handler->m_LookAts.emplace_back(Place(station + "Look", {10, 1, z}));
        script->Triggers.push_back(trigger->transform());
        script->MiniGames.emplace_back(puzzle);
        z += 12.f;
        ++n;
    }
    z = -12.f;
    for (const char* name : kBirds) {
        GameObject* bird = Place(name, {11, 2, z});
        bird->AddComponent<FireSpritFlyAway>()->m_vTargetPosition = {11, 10, z - 6};
        handler->m_Birds.emplace_back(bird);
        z += 12.f;
    }
}

}  // namespace level3
