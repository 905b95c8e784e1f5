/*
 * Runs the game from its first scene and checks when it moves on to the guide scene. The fixture
 * installs a fake remote configuration and overrides the network state before that scene loads;
 * Run then alternates between delivering the fake's results and stepping frames. Without a network
 * the game stays put with a dialog, and with one it waits for the fetch to end, whether that
 * succeeds or fails.
 */
#include "game/state/Init.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/online/RemoteConfigClient.h"
#include "game/screens/DialogManager.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

class InitTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        fake = std::make_shared<engine::FakeRemoteConfig>();
        engine().GetModule<engine::ServicesModule>().SetRemoteConfig(fake);
    }
    void TearDown() override {
        // The fake is drained while the engine still exists, before the base class tears it down.
        fake->Drain();
        EngineTest::TearDown();
    }
    // The network override must come before the load, because the first scene acts on the state it
    // finds.
    void StartGame(engine::NetworkReachability network) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(network);
        engine().scenes().LoadNow(engine::SceneManager::SceneNameAt(0));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Draining first lets the frame that follows see any result that has become ready.
            fake->Drain();
            Step();
        }
    }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // Collects the dialog panels among the manager's direct children; the list is empty when there
    // is no manager yet.
    std::vector<DialogPanel*> Dialogs() {
        std::vector<DialogPanel*> out;
        if (DialogManager* m = DialogManager::_inst.Get()) {
            for (auto* child : m->transform()->children()) {
                if (auto* d = child->gameObject()->GetComponent<DialogPanel>()) out.push_back(d);
            }
        }
        return out;
    }

    std::shared_ptr<engine::FakeRemoteConfig> fake;
};

TEST_F(InitTest, WithoutNetworkTheErrorDialogShowsOnceAndTheGameStays) {
    StartGame(engine::NetworkReachability::NotReachable);
    // Many more frames than the start needs, so that a dialog opened again on a later frame would
    // be counted.
    Run(120);
    EXPECT_EQ(Scene(), "Init");
    // Stops the test here on a wrong count, since the checks below index the first panel.
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->titleTxt->text(), "Error");
    EXPECT_EQ(Dialogs()[0]->messageTxt->text(),
              "No Internet, Please connect to internet and try again");
    EXPECT_EQ(Dialogs()[0]->cancelButtonTitleTxt->text(), "Close");
    EXPECT_TRUE(fake->fetchCalls().empty()) << "no configuration fetch without a network";
    EXPECT_NE(engine::GameObject::Find("MainThreadDispather"), nullptr);
}

TEST_F(InitTest, WithNetworkTheConfigurationIsFetchedAndTheGuideSceneLoads) {
    engine::FakeRemoteConfig::Outcome outcome;
    outcome.values = {{"ReportError", "true"}};
    fake->SetOutcome(outcome);
    StartGame(engine::NetworkReachability::ViaMobileData);
    Run(10);
    EXPECT_EQ(Scene(), "GuideScene");
    EXPECT_TRUE(m_log.Contains("Fetch remote config data : True message : "));
    EXPECT_TRUE(RemoteConfigClient::ReportError());
    EXPECT_NE(Global::instanceRef.Get(), nullptr) << "the guide scene's Global is live";
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(InitTest, AFailingFetchStillLoadsTheGuideScene) {
    engine::FakeRemoteConfig::Outcome outcome;
    outcome.task = engine::TaskStatus::Faulted;
    // Both the task and the fetch info report failure, yet the scene must still change; only the
    // logged result differs.
    outcome.info = {engine::FetchStatus::Failure, engine::FetchFailureReason::Error, {}, {}};
    fake->SetOutcome(outcome);
    StartGame(engine::NetworkReachability::ViaLocalNetwork);
    Run(10);
    EXPECT_EQ(Scene(), "GuideScene");
    EXPECT_TRUE(m_log.Contains("Fetch remote config data : False message : Fetch failed"));
}

TEST_F(InitTest, TheGuideSceneWaitsForTheFetch) {
    fake->SetHoldFetches(true);
    StartGame(engine::NetworkReachability::ViaLocalNetwork);
    // Sixty frames without an answer show that no frame count lets the game go on; after the
    // release three frames are enough.
    Run(60);
    EXPECT_EQ(Scene(), "Init");
    fake->CompleteHeldFetches();
    Run(3);
    EXPECT_EQ(Scene(), "GuideScene");
}

}  // namespace
