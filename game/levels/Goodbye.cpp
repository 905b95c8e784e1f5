/*
 * Update drives the end of a run: Next closes the menu and starts the guide's wave, and the end of
 * the wave starts the save. FinishAfterSave then waits for the uploads, calls Finish and tears the
 * run down. A run that was quit goes from the wave directly to Finish, with no save or teardown.
 */
#include "game/levels/Goodbye.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/NextScreen.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/state/RunTeardown.h"

ENGINE_REGISTER_COMPONENT(Goodbye);

namespace {

engine::Animation* GuideAnimation() {
    engine::GameObject* guide = engine::GameObject::Find("Guide");
    return guide ? guide->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void Goodbye::OnEnable() {
    // A menu still open from an earlier enable is kept, so enabling again does not show a second
    // one.
    if (menu) return;
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get())
        menu = canvas->ShowPrefab("Goodbye");
}

void Goodbye::Start() {
    m_bSavePointRoutine = false;
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder"))
        instance = holder->GetComponent<CapturedDataInput>();
    FontSizeManager::checkFontSize(m_skin);
}

void Goodbye::SaveToServer() {
    CapturedDataInput* client = instance.Get();
    if (!client) {
        engine::Log::Error("<GOODBYE_Error>: no online client; the level end is not saved");
        return;
    }
    client->SaveToServer(true, true, "levelEnd", true);
    // Taken now: each upload settles on the path it started on.
    m_uploads = PendingUploads::Of(client);
    // Without a network the save-point event went straight to the file.
    m_bOfflineSave = !client->m_sSaveURLReturn;
}

void Goodbye::Update() {
    engine::Animation* guide = GuideAnimation();
    // A missing guide, or one without an Animation, counts as a finished wave, so the run can
    // still end.
    const bool waveOver = !guide || !guide->IsPlaying("wave");
    if (m_bPlayerIsWaving && waveOver) {
        if (m_bGameWasQuit) {
            engine::Log::Info("This level was quit!");
            Finish();
            return;
        }
        if (!m_bSavePointRoutine) {
            if (CapturedDataInput* client = instance.Get()) {
                // Cleared before saving because SaveToServer reads this field afterwards to set
                // m_bOfflineSave; a value left from an earlier save would make an offline end look
                // like an online one.
                client->m_sSaveURLReturn.reset();
                client->bOfflineFinishLevelSave = false;
            }
            SaveToServer();
            // Update keeps running while the sequence waits, and without this flag it would save
            // again every frame.
            m_bSavePointRoutine = true;
            StartSequence(FinishAfterSave());
        } else if (m_bOfflineSave && !m_uploads.Settled()) {
            engine::Log::Info("Waiting for offline save process!");
        }
    }

    // Comes after the wave test on purpose: waveOver was read before Play, so with this block
    // first the wave would count as over in the frame it starts.
    if (m_bShowGoodbyeScreen && screens::NextRequested(menu.Get())) {
        if (engine::GameObject* screen = menu.Get()) engine::Destroy(screen);
        menu = {};
        Global::arrowKey.clear();
        if (guide) guide->Play("wave");
        m_bPlayerIsWaving = true;
        m_bShowGoodbyeScreen = false;
    }
}

void Goodbye::Finish() {
    engine::Log::Info("This level is finished!");
    engine::Platform::CallHostPage("gameLevelEnd");
    SetEnabled(false);
}

// Both level-end uploads first, then the goodbye ends and the run with it.
engine::StepSequence Goodbye::FinishAfterSave() {
    co_await WaitForUploads(m_uploads, kUploadWaitLimit,
                            "<GOODBYE_Warning>: the level-end save did not finish in time; "
                            "what is unsent waits in the failed-requests file");
    Finish();
    co_await restartApplication();
}

engine::StepSequence Goodbye::restartApplication() {
    // Puts the teardown in a later frame than the call to Finish.
    co_await engine::WaitForNextFrame();
    TearDownRunAndReloadGuideScene();
}
