#pragma once
// The loading screen that covers the guide scene while the start-up sync
// runs. It plays a fixed schedule of a greeting, a level picture and the
// product logo (16 s with the default timings), shows "Niveau " with the
// current level, and at 15 s decides how the run begins: the guide's
// conversation in the guide scene, or the scene that the loaded save point
// names. It hides itself once a new scene has loaded.
//
// The decision waits for a sync whose reads are still running, up to
// kDecisionWaitLimit; then the stored copies stand in for the servers.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LogoBackgroundScreen;
class TalkScenes;

class LoadingScreen : public engine::Component {
public:
    engine::Ref<engine::Image> tavikLogo;
    engine::Ref<engine::Image> greetings;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::CanvasGroup> levelImage;
    float animTime = 1.f;
    float interval = 2.f;
    engine::Ref<LogoBackgroundScreen> logoBackgroundScreen;
    // The conversation runner on "GUI".
    engine::Ref<TalkScenes> talkScenes;
    // The head-up settings and bag component "Settings".
    engine::Ref<engine::Component> settings;

    // Scaled seconds the decision waits, past 15 s, for the sync's reads.
    static constexpr float kDecisionWaitLimit = 30.f;

    void Show();
    void Hide();
    void LoadLevels();
    void LoadOtherSPs();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Animate();
    void Decide();
    void EndOfSchedule();
    bool SyncStillReading() const;

    int m_sceneLoadedId = 0;
    bool m_bDecisionPending = false;
    bool m_bHideAfterDecision = false;
    float m_fDecisionWaitStart = 0.f;
};
