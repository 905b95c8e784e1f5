#pragma once
// What the level root scripts and the scripted events of the levels do alike:
// reach the player, hold or free it, ask whether it stands in a zone, start
// the prop movers of the level's points, hand the conversation to Hope, and
// report once what a broken scene lacks.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Types.h"
#include "game/levels/PlayerControl.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
class HopeTalk;
class ObjectMovement;
class PlayerMovement;
class TalkScenes;

namespace levels {

// The player's controller and its animation: null without a player. The
// freeze, the walk test and the camera's release are in PlayerControl.h.
PlayerMovement* PlayerController();
engine::Animation* PlayerAnimation();
void PlayerPlays(std::string_view clip);
bool PlayerPlaying(std::string_view clip);

// The point lies inside the bounds of the zone's collider; false when the
// zone has none.
bool Inside(const engine::GameObject* zone, const engine::Vector3& point);

ObjectMovement* MoverOf(const engine::GameObject* object);
// The prop mover of the level root's child with that point ID.
ObjectMovement* MoverAtPoint(std::string_view pointId);
bool StartMover(ObjectMovement* mover);
bool MoverDone(const ObjectMovement* mover);

HopeTalk* Hope();
bool HopeFlying();
// The runner on "GUI"; enabling it starts the conversation with
// Global::CurrentInteractNPC. With `rerun`, a running one is disabled first so
// that its enabling step runs anew.
TalkScenes* Runner();
void EnableRunner(bool rerun = false);
// The level's 3D text object shows black (the swamp and bridge lights wash
// out its white).
void TextInBlack(std::string_view objectName);

// A component's reports of what its scene lacks, each thing once: a missing
// object would otherwise add a line a frame.
class SceneChecks {
public:
    explicit SceneChecks(std::string_view component) : m_tag("<" + std::string(component) + "_Error>") {}

    // `found` as given; a null one is reported as missing.
    template <class T>
    T* Need(T* found, std::string_view what) {
        if (!found) Missing(what);
        return found;
    }
    void Missing(std::string_view what);
    // True when the array holds at least `needed` entries; otherwise reports
    // it, so that the caller skips what would read past its end.
    bool Covers(std::string_view array, std::size_t size, std::size_t needed);

private:
    std::string m_tag;
    std::set<std::string> m_reported;
};

}  // namespace levels
