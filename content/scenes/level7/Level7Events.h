#pragma once
// The scripted places of the level 7 canyon, built onto its root "Level7":
// the bridge and its swarm, the breaking bridge section, the catch game's
// zone with its Taviks, the King of Gnats' arena, the cliff with its rock
// and ladder, the storm, and their point markers. And the hub's closing
// cutscene after the seventh gem, built onto "LevelS".

namespace engine {
class GameObject;
}

void MakeLevel7Events(engine::GameObject& root);
void MakeFinalCutscene(engine::GameObject& root);
