/*
 * Keeps one audio source on the right track by comparing the active scene's name with the last one
 * handled. A change of scene picks a clip through TrackFor; in later frames of the guide scene two
 * flags choose between its two tracks. Update then applies the stored sound setting, and
 * PauseSounds reaches the same source from outside through instanceRef.
 */
#include "game/state/IngameMusicSwitch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"

ENGINE_REGISTER_COMPONENT(IngameMusicSwitch);

void IngameMusicSwitch::Awake() {
    // A later instance returns before it fetches a source, and Update turns it away by the same
    // reference.
    if (!engine::KeepFirst(instanceRef, *this)) return;
    m_gameMusicAs = GetComponent<engine::AudioSource>();
}

void IngameMusicSwitch::OnEnable() {
    m_playFadeMisic = false;
}

std::shared_ptr<engine::AudioClip> IngameMusicSwitch::TrackFor(const std::string& scene) const {
    if (scene == "LevelS") return m_mentorMusic;
    const std::pair<const char*, const std::shared_ptr<engine::AudioClip>*> levels[] = {
        {"Level1_Cave", &m_l1Music},   {"Level2_Ice", &m_l2Music},   {"Level3_Lava", &m_l3Music},
        {"Level4_Cliff", &m_l4Music},  {"Level5_Swamp", &m_l5Music}, {"Level6_Bridge", &m_l6Music},
        {"Level7_Canyon", &m_l7Music},
    };
    for (const auto& [name, track] : levels) {
        if (scene == name) return *track;
    }
    // The guide scene chooses between its two tracks below.
    return nullptr;
}

void IngameMusicSwitch::Update() {
    if (instanceRef.Get() != this) return;
    engine::AudioSource* music = m_gameMusicAs.Get();
    if (!music) return;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene != currentSceneName) {
        // Entering the guide scene sets a null clip here; the choice between its tracks falls to
        // the next frame, when the names match.
        music->SetClip(TrackFor(scene));
        music->Play();
        currentSceneName = scene;
    } else if (scene == "GuideScene") {
        engine::GameObject* gui = engine::GameObject::Find("GUI");
        engine::Component* sync = gui ? gui->GetComponent("LogoBackgroundScreen") : nullptr;
        const bool syncRuns = sync && sync->isActiveAndEnabled();
        // Each branch raises its own flag and clears the other, so a clip starts when the sync's
        // state flips instead of restarting every frame.
        if (syncRuns && !m_playStartFadeMisic) {
            music->SetClip(m_gameStartFadeMusic);
            music->Play();
            m_playStartFadeMisic = true;
            m_playFadeMisic = false;
        } else if (!syncRuns && !m_playFadeMisic) {
            music->SetClip(m_guideFadeMusic);
            music->Play();
            m_playStartFadeMisic = false;
            m_playFadeMisic = true;
        }
    }
    // Comes after the Play calls, so with sound off a newly started clip is paused in the same
    // frame.
    if (engine::Prefs::GetInt("playerprefs_SoundOff", 0) != 0)
        music->Pause();
    else
        music->UnPause();
}

void IngameMusicSwitch::PauseSounds(bool pause) {
    IngameMusicSwitch* live = instanceRef.Get();
    engine::AudioSource* music = live ? live->m_gameMusicAs.Get() : nullptr;
    if (!music) return;
    if (pause)
        music->Pause();
    else
        music->UnPause();
}
