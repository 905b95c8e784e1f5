#pragma once
// The start-up server sync on the persistent object "GUI". While enabled, its
// per-frame step brings the player's saved state from the servers into
// Global: a re-login with the remembered credentials when needed, the config
// fetch (at most five empty service addresses, then offline), the re-send of
// the failed-requests file and a fixed wait after it, the avatar, progress,
// notebook and save-point reads, and the level-start event. Offline it reads
// the stored copies instead. Every request is an operation of the
// web-service client, which the sync starts and then polls through the
// client's request fields.
//
// Enabling it shows the loading screen, whose decision at 15 s stops it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/gui/GuiSkin.h"

class CapturedDataInput;
class TokenHolderLegacy;

class LogoBackgroundScreen : public engine::Component {
public:
    // A level forced by the test selector or a map pin; -1: none. While it
    // is set the progress read keeps Global's level.
    static inline int levelSelectOverride = -1;
    // One-shot: on the next online sync frame apply the forced level and
    // save m_savePointOverride with it.
    static inline bool m_levelOverride = false;
    static inline std::string m_savePointOverride;

    engine::GuiSkinPtr m_skin;
    engine::Ref<CapturedDataInput> instance;
    engine::Ref<TokenHolderLegacy> instanceTHL;

    // The reset group: cleared together by ResetMemberVariables and by the
    // empty-address retry.
    bool m_bGotDynamicTokenDone = false;
    bool m_bGotDynamicURLDone = false;
    bool m_bGotLoadAvatarDone = false;
    bool m_bHasLevelNumber = false;
    bool m_bGotCharacter = false;
    bool m_bGotProgress = false;
    bool m_bGotNotebook = false;
    bool m_bGotSavingPoint = false;
    bool m_bSendEventStart = false;
    bool m_DObWaiting4Secconds = false;
    bool m_bWaiting4Secconds = false;
    bool m_bWaiting4SeccondsDone = false;

    // Once per life of the component.
    bool m_bGotCheckingFile = false;
    bool m_bUploadingFile = false;
    bool m_bReLogin = false;
    bool m_bWaitingForReLoginServerDone = false;
    bool m_bGotConfigURLDone = false;

    void ResetMemberVariables();
    engine::StepSequence restartApplication(bool bDynamicUrlISNULL);

    // The reads have finished, from the servers or from the stored copies,
    // and the level-start event has been started: what Global holds now is
    // what the run starts from.
    bool ReadsSettled() const;
    // Gives the servers up for this sync: the pending reads are abandoned
    // and the stored copies are read at once.
    void FallBackToStoredCopies();

    // How long the restart waits for the last user-event post before it
    // tears the run down anyway.
    static constexpr float kRestartWaitLimit = 20.f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // Where the online sync stands, in the order the server work is done.
    // The stage is read from the flags above (other components poll and
    // reset them, so they stay the one record); each frame walks on from it
    // as far as the replies allow.
    enum class OnlineStage {
        LogIn,            // a re-login is due or was just started
        FetchConfig,      // the config fetch waits for the login
        ReadConfig,       // the config reply; an empty service address retries
        CheckFailedFile,  // the failed-requests file is re-sent, once per life
        WaitAfterResend,  // the fixed wait after a re-send
        ReadAvatar,
        ReadProgress,  // once the avatar read is done
        ReadRest,      // notebook and save point, once the progress read is done
        Settled,
    };

    void SyncStep();
    void OfflineStep(CapturedDataInput& client);
    void OnlineStep(CapturedDataInput& client);
    OnlineStage CurrentStage(const CapturedDataInput& client) const;
    // Runs the stages from `first` to `last` that are due, in order.
    void Walk(CapturedDataInput& client, OnlineStage first, OnlineStage last);
    void RunStage(OnlineStage stage, CapturedDataInput& client);
    // The service address is known, the file check and the wait are over.
    bool ReadyToRead(const CapturedDataInput& client) const;
    void RetryEmptyServiceAddress(CapturedDataInput& client);
    void ApplyForcedLevel(CapturedDataInput& client);
    void LevelStartEvent(CapturedDataInput& client);
    bool m_bSavePointFromStoredCopy = false;
    bool m_bForcedOffline = false;
};
