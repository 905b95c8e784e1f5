#pragma once
// What Hope's follow-ups and fly-downs need: on the run's interface, the
// handlers that end her talks and the level characters' talks that lead to
// her; in each level, Hope herself, the places she flies to and waits at,
// the invisible trigger characters that call her and the fly-down triggers.

namespace engine {
class GameObject;
}

// On "L1GUI".."L7GUI" below "GUI", each switched off until a talk names it.
void MakeFollowUpInterface(engine::GameObject& gui);

// Into the level root ("Level1".."Level7") of level `level`.
void MakeGuideFollowUps(engine::GameObject& root, int level);
