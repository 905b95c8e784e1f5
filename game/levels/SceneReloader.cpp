/*
 * Turns a fully weighted cutscene clip into a background reload of the active scene. A static
 * initialiser registers the mixer under the track kind, and the mixer keeps each pending load in
 * the clip's own behaviour, so clips do not block one another.
 */
#include "game/levels/SceneReloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/levels/CutsceneTracks.h"

std::unique_ptr<engine::ClipBehaviour> SceneReloaderClip::CreateBehaviour(engine::SequencePlayer&) const {
    return std::make_unique<SceneReloaderBehaviour>();
}

void SceneReloaderMixerBehaviour::ProcessFrame(const std::vector<engine::ClipInput>& inputs,
                                               engine::GameObject* bound) {
    for (const engine::ClipInput& input : inputs) {
        auto* behaviour = dynamic_cast<SceneReloaderBehaviour*>(input.behaviour);
        if (!behaviour) continue;
        // A clip that loses full weight, or whose load is done, drops its request and may ask
        // again in a later frame.
        if (!levels::FullyWeighted(input.weight) || (behaviour->reload && behaviour->reload->IsDone())) {
            behaviour->reload.reset();
            continue;
        }
        if (!bound || behaviour->reload) continue;
        // The scene the bound object lives in is the active one; kept
        // objects belong to no scene that could be reloaded.
        const engine::Scene scene = engine::SceneManager::GetActiveScene();
        // A negative build index cannot be passed to the load by index below, so it is refused
        // along with kept objects and objects of another scene.
        if (bound->IsKeptAcrossLoads() || bound->sceneHandle() != scene.handle || scene.buildIndex < 0) {
            engine::Log::Error("<SceneReloader_Error>: '" + bound->name() + "' is in no scene to reload");
            continue;
        }
        behaviour->reload = engine::SceneManager::LoadSceneAsync(scene.buildIndex);
    }
}

namespace {
const bool s_registered = [] {
    engine::SequenceTracks::RegisterKind(SceneReloaderTrack::kKind, [](engine::SequencePlayer&) {
        return std::make_unique<SceneReloaderMixerBehaviour>();
    });
    return true;
}();
}  // namespace
