#pragma once
// What the level 7 events and the final cutscene do alike: hand the talk to
// Hope or to a character, give the camera back, ask the player and the
// pointer, and move things along straight lines.

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
class HopeTalk;
class PlayerEffect;
class TalkScenes;

namespace level7 {

struct HopeTalkStart {
    std::string_view tuiScene;
    // Disable the runner first, so that its enabling step runs anew.
    bool restartRunner = false;
    // Switch Hope's level 7 follow-up off, so that the talk's end enables it anew.
    bool rearmFollowUp = true;
};
// Hope becomes the partner, the runner on "GUI" is enabled and her scene
// pointer named (after the enabling, so that the name wins).
void StartHopeTalk(const HopeTalkStart& start, std::string_view tag);
// A character becomes the partner and the runner on "GUI" is enabled.
void TalkWith(std::string_view partner, std::string_view tag);
TalkScenes* Runner(std::string_view tag);

HopeTalk* Hope(std::string_view tag);
bool HopeFlying();
void HopeFlyTo(std::string_view pointId, std::string_view tag);

// The main camera stops holding a scripted view (the follow camera's look-at hold).
void ReleaseCamera();
void ReleaseCameraBehindPlayer();

// The player's position lies inside the bounds of the object's collider.
bool PlayerInside(const engine::GameObject* zone);
bool PlayerWalking();
bool IsPlaying(const engine::GameObject* object, std::string_view clip);
void StopClip(const engine::GameObject* object, std::string_view clip);
// Every object the ray from the main camera through the pointer hits, with
// no length limit, on the default layers.
std::vector<engine::GameObject*> PointerHits();
PlayerEffect* Fireball();

}  // namespace level7
