/*
 * Runs a tween schedule over the loading picture and, near its end, picks how the run begins.
 * Enabling starts the schedule; its callback calls LoadLevels, which either calls Decide at once
 * or leaves a pending flag that Update polls until the sync settles or the wait limit passes.
 * Decide stops the sync and reads the outcome from Global, so it must not run before the reads
 * have filled it. The screen goes away through the schedule's end, a late decision, the start of
 * the conversation or a loaded scene, whichever comes first.
 */
#include "game/state/LoadingScreen.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/state/SavePointCodes.h"

ENGINE_REGISTER_COMPONENT(LoadingScreen);

using engine::Log;

namespace {

bool InGuideScene() {
    return engine::SceneManager::GetActiveScene().name == "GuideScene";
}

// Both lambdas test the Ref on every step, so an image destroyed mid-fade leaves the tween idle.
// The colour is read back each time, so only its alpha changes.
engine::TweenHandle FadeImage(engine::Ref<engine::Image> image, float alpha, float duration) {
    return engine::Tweens::To([image] { return image ? image->color().a : 0.f; },
                              [image](float a) {
                                  if (!image) return;
                                  engine::Color c = image->color();
                                  c.a = a;
                                  image->SetColor(c);
                              },
                              alpha, duration);
}

engine::TweenHandle FadeGroup(engine::Ref<engine::CanvasGroup> group, float alpha, float duration) {
    return engine::Tweens::To([group] { return group ? group->alpha() : 0.f; },
                              [group](float a) {
                                  if (group) group->SetAlpha(a);
                              },
                              alpha, duration);
}

}  // namespace

void LoadingScreen::OnEnable() {
    // The canvas outlives the run whose "GUI" it was given: a reloaded guide
    // scene brings a new sync and runner.
    if (engine::GameObject* gui = engine::GameObject::Find("GUI")) {
        if (!logoBackgroundScreen) logoBackgroundScreen = gui->GetComponent<LogoBackgroundScreen>();
        if (!talkScenes) talkScenes = gui->GetComponent<TalkScenes>();
        if (!settings) settings = gui->GetComponent("Settings");
    }
    engine::Ref<LoadingScreen> self(this);
    m_sceneLoadedId = engine::SceneManager::sceneLoaded().Subscribe(
        [self](engine::Scene scene, engine::LoadSceneMode mode) {
            if (!self) return;
            Log::Info("OnSceneLoaded: " + scene.name);
            Log::Info(mode == engine::LoadSceneMode::Single ? "Single" : "Additive");
            self->Hide();
        });
    Animate();
}

// Pairs with the subscription in OnEnable; 0 marks that none is held.
void LoadingScreen::OnDisable() {
    if (m_sceneLoadedId != 0) engine::SceneManager::sceneLoaded().Unsubscribe(m_sceneLoadedId);
    m_sceneLoadedId = 0;
}

void LoadingScreen::Update() {
    if (levelText) levelText->SetText("Niveau " + std::to_string(Global::CurrentLevelNumber()));
    if (!m_bDecisionPending) return;
    // With the default timings the wait starts at 15 s. If reads are still open at 45 s, the
    // stored copies are read and Decide runs in the same frame; a sync that settles at 18 s skips
    // this block and is decided then.
    if (SyncStillReading()) {
        if (engine::Time::time() - m_fDecisionWaitStart < kDecisionWaitLimit) return;
        if (logoBackgroundScreen) logoBackgroundScreen->FallBackToStoredCopies();
    }
    Decide();
}

// Append adds a step after the last one, Join runs beside it. With interval 2 and animTime 1, six
// intervals and three fades put LoadLevels at 15 s, and the last fade ends the schedule at 16 s.
// Changing either field moves the decision too.
void LoadingScreen::Animate() {
    engine::Ref<LoadingScreen> self(this);
    const float fade = animTime;
    engine::TweenSequence s = engine::Tweens::Sequence();
    s.AppendInterval(interval);
    s.AppendInterval(interval).Join(FadeImage(greetings, 1, fade));
    s.AppendInterval(interval);
    s.Append(FadeImage(greetings, 0, fade));
    s.AppendInterval(interval);
    s.Append(FadeImage(tavikLogo, 0, fade)).Join(FadeGroup(levelImage, 1, fade));
    s.AppendInterval(interval);
    s.Append(FadeGroup(levelImage, 0, fade)).Join(FadeImage(tavikLogo, 1, fade));
    s.AppendInterval(interval);
    s.AppendCallback([self] {
        if (self) self->LoadLevels();
    });
    s.Append(FadeImage(tavikLogo, 0, fade));
    s.AppendCallback([self] {
        if (self) self->EndOfSchedule();
    });
}

void LoadingScreen::EndOfSchedule() {
    // A decision still waiting for the sync keeps the screen up.
    if (m_bDecisionPending) {
        // Reached when the schedule ends before the decision; Decide reads the flag and does the
        // hiding.
        m_bHideAfterDecision = true;
        return;
    }
    gameObject()->SetActive(false);
}

void LoadingScreen::Show() {
    gameObject()->SetActive(true);
}

void LoadingScreen::Hide() {
    engine::Ref<LoadingScreen> self(this);
    engine::TweenSequence s = engine::Tweens::Sequence();
    s.Append(FadeImage(tavikLogo, 0, animTime));
    s.AppendCallback([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

bool LoadingScreen::SyncStillReading() const {
    const LogoBackgroundScreen* sync = logoBackgroundScreen.Get();
    // A sync that was stopped (the guide took over, a map pin) has nothing to wait for.
    return sync && sync->IsEnabled() && !sync->ReadsSettled();
}

void LoadingScreen::LoadLevels() {
    if (SyncStillReading()) {
        // Deciding now would start a returning player at level 1 and later
        // overwrite their server progress.
        Log::Info("<LoadingScreen>: waiting for the player's saved state");
        m_bDecisionPending = true;
        m_fDecisionWaitStart = engine::Time::time();
        return;
    }
    Decide();
}

void LoadingScreen::Decide() {
    m_bDecisionPending = false;
    // Stopped before Global is read, so no later sync frame starts further reads once the run has
    // begun.
    if (logoBackgroundScreen) logoBackgroundScreen->SetEnabled(false);

    const auto startGuideConversation = [this] {
        if (talkScenes) talkScenes->SetEnabled(true);
        gameObject()->SetActive(false);
        if (settings) settings->SetEnabled(true);
    };
    const std::string& code = Global::loadedSavePoint;
    // The order matters: a finished level beyond 1 wins over a save point, so level 3 complete
    // with a code set still opens the conversation. Level 3 unfinished, with a code that names a
    // scene, falls to the last branch and loads that scene.
    if (InGuideScene() && Global::levelComplete && Global::CurrentLevelNumber() != 1) {
        Log::Info("Not level 1, Guide Scene, Level Complete = true. Talk Scenes enabled");
        startGuideConversation();
    } else if (InGuideScene() && code.empty()) {
        Log::Info("Guide Scene, save point empty. Talk Scenes enabled");
        startGuideConversation();
    } else if (InGuideScene() && !Global::levelComplete && !game::savepoints::NamesAScene(code)) {
        // A code that names no scene ("saveFailed") would leave the player
        // on a guide scene with nothing running.
        Log::Warning("<LoadingScreen>: unknown save point \"" + code +
                     "\", treated as none. Talk Scenes enabled");
        startGuideConversation();
    } else {
        if (!code.empty()) {
            Log::Info("Loading Save Point");
            LoadOtherSPs();
        }
        if (settings) settings->SetEnabled(true);
    }
    if (m_bHideAfterDecision) {
        m_bHideAfterDecision = false;
        gameObject()->SetActive(false);
    }
}

void LoadingScreen::LoadOtherSPs() {
    game::savepoints::LoadSavePointScene(game::savepoints::LevelLoad::InBackground);
}
