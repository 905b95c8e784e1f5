#pragma once
// The voiced one-line statement of a gnat or a Tavik, shown on the dialogue
// canvas's statement box until the player's Next. The line begins with the
// speaker's word, which is taken off and shown as the speaker.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class PlayDialog : public engine::Component {
public:
    std::string Dialog;
    std::shared_ptr<engine::AudioClip> VoiceAudilClip;
    // The object whose sound source speaks the line.
    std::string GameID;
    // On a gnat of the barrel game: its barrel.
    engine::Ref<engine::GameObject> CorrectBarrel;

    std::string Name;
    bool StartPlaying = false;
    bool IsPlaying = false;
    engine::Ref<engine::AudioSource> m_Voice;

    void StartDialog();

protected:
    void Start() override;
    void OnGUI() override;
};
