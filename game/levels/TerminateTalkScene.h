#pragma once
// The end of a conversation with a level character, on "GUI". The switch
// table enables it when a scene hands off to "TerminateTalkScene"; its
// enabling step closes the conversation (camera, player, the partner marked
// done) and runs what that conversation decided, chosen by the level, the
// partner (Global::CurrentInteractNPC) and the scene that ended it
// (Global::PreviousSceneName). Then it disables itself, so that the next
// hand-off runs the enabling step again; the conversation start disables it
// as well.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class TerminateTalkScene : public engine::Component {
public:
    // The partner of the conversation that was last closed; kept while the
    // partner is the player itself or "FirespiritA".
    static inline engine::Ref<engine::GameObject> interactObject;

    // Level 7: the guard "Swampguy" has been sent away.
    bool m_bSwapGuyWalkingAway = false;
    // Level 7: the player is walked to the canyon dweller's seat and is
    // frozen when the walk ends; meanwhile the component stays enabled.
    bool m_bPlayerStayInDark = false;
    // The hub music after the mentor's last level 7 scene (scene value).
    std::shared_ptr<engine::AudioClip> m_aLevel7CutSceneMusic;

    // The consequences of the conversation that has just ended.
    void NextActionPlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
