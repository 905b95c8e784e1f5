#pragma once
// The gnats of the test level: a swarm to fight with the staff's fireball
// and a circle of question gnats, each in its own corner of the floor.

namespace engine {
class GameObject;
}

namespace worldtest {

// The swarm: three gnats that fly in along a path, circle, then fight.
inline constexpr const char* kSwarm = "FightGnats";
inline constexpr const char* kSwarmGnats[] = {"FightGnat1", "FightGnat2", "FightGnat3"};
// The swarm's two trigger points, for its MOVING and CIRCLING actions.
inline constexpr const char* kSwarmFlyInPoint = "GnatsFlyInPoint";
inline constexpr const char* kSwarmFightPoint = "GnatsFightPoint";
inline constexpr const char* kSwarmRestPoints[] = {"GnatRest1", "GnatRest2", "GnatRest3"};
inline constexpr const char* kExplosionTemplate = "Effects/GnatExplosion";

// The question gnats circling their spot.
inline constexpr const char* kQuestionSpot = "GnatsQuestionSpot";
inline constexpr const char* kQuestionGnats[] = {"QuestionGnat1", "QuestionGnat2",
                                                 "QuestionGnat3", "QuestionGnat4"};
inline constexpr const char* kTavikTemplate = "Effects/Tavik";
inline constexpr const char* kPuffTemplate = "Effects/TavikPuff";
inline constexpr const char* kGnatsEndClips[] = {"AudioSounds/Voices/l4_gnats_end_1",
                                                 "AudioSounds/Voices/l4_gnats_end_2"};

void BuildGnatSwarm();
void BuildQuestionGnats();

}  // namespace worldtest
