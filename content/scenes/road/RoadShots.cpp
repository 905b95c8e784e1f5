/*
 * Builds a ride's cutscene as a small object tree: a parent with a sequence player, and a child
 * camera that the sequence's one track is bound to. While the sequence plays, the mixer turns the
 * clip's weight into the camera's active state. The mixer and the track meet through the shared
 * kind name, so that kind has to be registered before a cutscene plays.
 */
#include "content/scenes/road/RoadShots.h"

#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequencePlayer.h"
#include "engine/sequence/SequenceTracks.h"

namespace road {
namespace {

constexpr const char* kShotKind = "RoadShot";
constexpr const char* kShotTrack = "Shot";

// The shot's camera shows while the shot's clip runs.
class ShotMixer final : public engine::TrackMixer {
public:
    // One input weighted above zero is enough; with no inputs `on` stays false and the object goes
    // off.
    void ProcessFrame(const std::vector<engine::ClipInput>& inputs, engine::GameObject* bound) override {
        if (!bound) return;
        bool on = false;
        for (const engine::ClipInput& input : inputs) on = on || input.weight > 0.f;
        if (bound->activeSelf() != on) bound->SetActive(on);
    }
};

const bool s_registered = [] {
    engine::SequenceTracks::RegisterKind(kShotKind, [](engine::SequencePlayer&) {
        return std::make_unique<ShotMixer>();
    });
    return true;
}();

}  // namespace

engine::GameObject* MakeRideCutscene(const std::string& name, double seconds) {
    auto sequence = std::make_shared<engine::Sequence>(name);
    auto shot = std::make_shared<engine::SequenceClip>();
    shot->duration = seconds;
    sequence->AddTrack(kShotTrack, kShotKind).AddClip(shot);

    engine::GameObject* cutscene = engine::GameObject::Create(name);
    engine::GameObject* camera = engine::GameObject::Create(name + " Camera", cutscene->transform());
    camera->transform()->SetLocalPosition({0, 6, -10});
    camera->AddComponent<engine::Camera>();
    camera->SetActive(false);
    auto* player = cutscene->AddComponent<engine::SequencePlayer>();
    player->SetSequence(sequence);
    // The binding goes by track name, so it has to be the name given to AddTrack above.
    player->SetBinding(kShotTrack, camera);
    // Switched off last, once the player has its sequence and binding.
    cutscene->SetActive(false);
    return cutscene;
}

}  // namespace road
