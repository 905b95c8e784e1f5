/*
 * Places a cutscene track's bound object at a fixed pose. Each clip hands its position and angles
 * to a behaviour, and the mixer, registered under the track kind at static initialisation, applies
 * them every frame it is processed.
 */
#include "game/levels/SetLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/levels/CutsceneTracks.h"

std::unique_ptr<engine::ClipBehaviour> SetLocationClip::CreateBehaviour(engine::SequencePlayer&) const {
    // Copied from the template, because the mixer reads the pose from the behaviour and not from
    // the clip.
    return std::make_unique<SetLocationBehaviour>(templateBehaviour);
}

void SetLocationMixerBehaviour::ProcessFrame(const std::vector<engine::ClipInput>& inputs,
                                             engine::GameObject* bound) {
    if (!bound) return;
    for (const engine::ClipInput& input : inputs) {
        auto* behaviour = dynamic_cast<SetLocationBehaviour*>(input.behaviour);
        // Partly weighted clips are skipped, not blended. If two have full weight, the later one
        // in the list wins.
        if (!behaviour || !levels::FullyWeighted(input.weight)) continue;
        bound->transform()->SetPosition(behaviour->position);
        bound->transform()->SetRotation(engine::math::Euler(behaviour->eulerAngles));
    }
}

namespace {
const bool s_registered = [] {
    engine::SequenceTracks::RegisterKind(SetLocationTrack::kKind, [](engine::SequencePlayer&) {
        return std::make_unique<SetLocationMixerBehaviour>();
    });
    return true;
}();
}  // namespace
