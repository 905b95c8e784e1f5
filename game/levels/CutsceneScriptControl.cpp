/*
 * Lets a sequence clip switch the player's input component. CreateBehaviour copies the clip's
 * settings and resolves the target object, the mixer applies them in each evaluated frame, and a
 * static initialiser registers the mixer under the track's kind name.
 */
#include "game/levels/CutsceneScriptControl.h"

#include "engine/core/GameObject.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/levels/CutsceneTracks.h"
#include "game/world/PlayerInput.h"

std::unique_ptr<engine::ClipBehaviour> CutsceneScriptControlClip::CreateBehaviour(
    engine::SequencePlayer& player) const {
    auto behaviour = std::make_unique<CutsceneScriptControlBehaviour>(templateBehaviour);
    engine::GameObject* carrier = player.ResolveReference(playerInput);
    // An unresolved reference leaves this null, and the mixer then passes over the clip.
    behaviour->playerInput = carrier ? carrier->GetComponent<PlayerInput>() : nullptr;
    return behaviour;
}

void CutsceneScriptControlMixerBehaviour::ProcessFrame(const std::vector<engine::ClipInput>& inputs,
                                                       engine::GameObject*) {
    for (const engine::ClipInput& input : inputs) {
        auto* behaviour = dynamic_cast<CutsceneScriptControlBehaviour*>(input.behaviour);
        // A clip at weight 0.5 does nothing. Nothing is restored when a clip ends, so handing the
        // controls back takes another clip with the opposite setting.
        if (!behaviour || !levels::FullyWeighted(input.weight)) continue;
        if (PlayerInput* target = behaviour->playerInput.Get()) target->SetEnabled(behaviour->playerInputEnabled);
    }
}

namespace {
// Registers the kind as a side effect of initialising this constant, before any function here is
// called.
const bool s_registered = [] {
    engine::SequenceTracks::RegisterKind(CutsceneScriptControlTrack::kKind, [](engine::SequencePlayer&) {
        return std::make_unique<CutsceneScriptControlMixerBehaviour>();
    });
    return true;
}();
}  // namespace
