#pragma once
// The goodbye on "GUI" that ends a level run. On Next the guide waves; when
// the wave is over the run saves "levelEnd", the host page hears
// "gameLevelEnd", and once both level-end uploads have settled the run is
// torn down and the guide scene loads for the next run. In its quit form it
// only waves and tells the host page.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/gui/GuiSkin.h"
#include "game/conversation/Links.h"
#include "game/online/PendingUploads.h"

class CapturedDataInput;

class Goodbye : public engine::Component, public GoodbyeFields {
public:
    // How long the teardown waits for the level-end uploads; what is still
    // unsent by then already waits in the failed-requests file.
    static constexpr float kUploadWaitLimit = 20.f;

    engine::GuiSkinPtr m_skin;
    bool m_bShowGoodbyeScreen = true;
    bool m_bPlayerIsWaving = false;
    bool m_bSavePointRoutine = false;
    engine::Ref<engine::GameObject> menu;
    engine::Ref<CapturedDataInput> instance;

    void SaveToServer();
    engine::StepSequence restartApplication();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::StepSequence FinishAfterSave();
    void Finish();
    PendingUploads m_uploads;
    bool m_bOfflineSave = false;
};
