#pragma once
// The music player: one instance for the whole process. It switches the
// track when a new scene has loaded, plays the start-up track in the guide
// scene while the start-up sync runs and the guide track after it, and
// follows the player's sound-off setting every frame.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IngameMusicSwitch : public engine::Component {
public:
    static inline engine::Ref<IngameMusicSwitch> instanceRef;

    engine::Ref<engine::AudioSource> m_gameMusicAs;
    std::string currentSceneName;
    // Assigned in the scene.
    std::shared_ptr<engine::AudioClip> m_gameStartFadeMusic;
    std::shared_ptr<engine::AudioClip> m_guideFadeMusic;
    std::shared_ptr<engine::AudioClip> m_mentorMusic;
    std::shared_ptr<engine::AudioClip> m_l1Music, m_l2Music, m_l3Music, m_l4Music, m_l5Music,
        m_l6Music, m_l7Music;
    bool m_playStartFadeMisic = false;
    bool m_playFadeMisic = false;
    bool muted = false;

    // Pauses (true) or resumes (false) the kept instance's music.
    static void PauseSounds(bool pause);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<engine::AudioClip> TrackFor(const std::string& scene) const;
};
