/*
 * Exercises the dialogs and the loading overlay that live on one shared canvas object,
 * DialogManager. Show and ShowConfirmDialog hand back a DialogPanel; a test steps it through its
 * opening animation, clicks or closes it, and steps again until it has removed itself. The overlay
 * takes another path: ShowLoading and HideLoading only post their change, which the main-thread
 * dispatcher carries out at the next step, so the dispatcher is set up before each test.
 */
#include "game/screens/DialogManager.h"

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "game/state/MainThreadDispatcher.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class DialogManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override { MainThreadDispatcher::Init(); }

    // Runs as many frames as Click returns, plus one, so that the checks that follow see the click
    // handled.
    void Click(const engine::Component* button) { Step(engine::UiDriver::Click(*button) + 1); }
    // Open dialogs under the canvas, in their order.
    std::vector<DialogPanel*> OpenDialogs() {
        std::vector<DialogPanel*> out;
        // Reads _inst rather than calling instance(), which provides a canvas on first use; with
        // no canvas yet, the answer is an empty list.
        DialogManager* manager = DialogManager::_inst.Get();
        if (!manager) return out;
        for (engine::Transform* child : manager->transform()->children()) {
            if (auto* d = child->gameObject()->GetComponent<DialogPanel>()) out.push_back(d);
        }
        return out;
    }
    // An unset button reference counts as not shown.
    bool Shown(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject()->activeInHierarchy();
    }
    engine::GameObject* Overlay() { return DialogManager::instance()->loadingPanel.Get(); }

    state_tests::TestScenes scenes;
};

TEST_F(DialogManagerTest, OneButtonDialogShowsItsTextsAndClosesOnItsButton) {
    // The callback holds a reference to this local, so the dialog has to be finished before the
    // test returns.
    int cancelled = 0;
    DialogPanel* dialog =
        DialogManager::Show("Error", "No Internet, Please connect to internet and try again",
                            "Close", [&] { ++cancelled; });
    ASSERT_NE(dialog, nullptr);
    Step(40);  // the show animation is over
    EXPECT_EQ(dialog->titleTxt->text(), "Error");
    EXPECT_EQ(dialog->messageTxt->text(), "No Internet, Please connect to internet and try again");
    EXPECT_EQ(dialog->cancelButtonTitleTxt->text(), "Close");
    EXPECT_TRUE(Shown(dialog->cancelButton));
    EXPECT_FALSE(Shown(dialog->confirmButton));
    EXPECT_EQ(dialog->panel->transform()->localScale(), engine::Vector3(1, 1, 1));

    Click(dialog->cancelButton.Get());
    // The callback is due with the click itself; the removal gets 30 more frames for the closing
    // animation.
    EXPECT_EQ(cancelled, 1);
    Step(30);
    EXPECT_TRUE(OpenDialogs().empty()) << "the dialog removed itself after closing";
}

TEST_F(DialogManagerTest, EmptyCaptionStillGivesAButtonThatCloses) {
    DialogPanel* dialog = DialogManager::Show("Note", "Saved.", "");
    Step(40);
    EXPECT_TRUE(Shown(dialog->cancelButton));
    EXPECT_EQ(dialog->cancelButtonTitleTxt->text(), "");
    Click(dialog->cancelButton.Get());
    Step(30);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogManagerTest, ConfirmDialogShowsTheButtonsThatHaveCaptions) {
    struct Case {
        const char* confirm;
        const char* cancel;
        bool confirmShown, cancelShown;
    };
    const Case cases[] = {
        {"Open", "Close", true, true},
        {"Open", "", true, false},
        {"", "Close", false, true},
        {"", "", false, true},  // never a dialog that cannot be closed
    };
    for (const Case& c : cases) {
        DialogPanel* dialog =
            DialogManager::ShowConfirmDialog("Sign up", "Get the app", c.confirm, c.cancel);
        // Read without a step in between: the call itself must already have decided which buttons
        // show.
        EXPECT_EQ(Shown(dialog->confirmButton), c.confirmShown) << c.confirm << "/" << c.cancel;
        EXPECT_EQ(Shown(dialog->cancelButton), c.cancelShown) << c.confirm << "/" << c.cancel;
        // Destroyed rather than closed, which skips the closing animation; the step lets the
        // object go before the next case.
        engine::Destroy(dialog->gameObject());
        Step();
    }
}

TEST_F(DialogManagerTest, ConfirmRunsItsCallbackAndClosesUnlessDetached) {
    std::vector<std::string> calls;
    DialogPanel* dialog = DialogManager::ShowConfirmDialog(
        "Sign up", "Get the app", "Open", "Close", [&] { calls.push_back("confirm"); },
        [&] { calls.push_back("cancel"); });
    Step(40);
    Click(dialog->confirmButton.Get());
    Step(30);
    // Closing through the confirm button must not run the cancel callback as well, so the whole
    // list is compared.
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    EXPECT_TRUE(OpenDialogs().empty());

    calls.clear();
    // RemoveCloseEventToConfirmButton returns the same panel and so can be chained. It takes away
    // the closing, while the callback passed here still runs.
    DialogPanel* kept =
        DialogManager::ShowConfirmDialog("Sign up", "Get the app", "Open", "Close", [&] {
            calls.push_back("confirm");
        })->RemoveCloseEventToConfirmButton();
    Step(40);
    Click(kept->confirmButton.Get());
    Step(30);
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    EXPECT_EQ(OpenDialogs(), std::vector<DialogPanel*>{kept}) << "the dialog stays open";
}

TEST_F(DialogManagerTest, AnimationsPlayWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so the animations finish only if they run on unscaled
    // time.
    engine::Time::SetTimeScale(0);
    DialogPanel* dialog = DialogManager::Show("Paused", "", "OK");
    Step(40);
    EXPECT_EQ(dialog->panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(dialog->inputBlockerBG->color().a, 0.6f, 1e-4f);
    dialog->Close();
    Step(30);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogManagerTest, OneCanvasForTheWholeProgram) {
    DialogManager::Show("A", "", "OK");
    DialogManager* canvas = DialogManager::_inst.Get();
    DialogManager::Show("B", "", "OK");
    EXPECT_EQ(DialogManager::_inst.Get(), canvas);
    EXPECT_EQ(OpenDialogs().size(), 2u);
    EXPECT_EQ(OpenDialogs().back()->titleTxt->text(), "B") << "the newest dialog lies on top";
    scenes.Load("LevelS");
    Step();
    EXPECT_EQ(DialogManager::instance(), canvas);
    int canvases = 0;
    // Goes through all objects because a second canvas, one that _inst does not point to, would
    // otherwise go unnoticed.
    for (engine::GameObject* o : engine().AllObjects())
        canvases += o->GetComponent<DialogManager>() != nullptr;
    EXPECT_EQ(canvases, 1);
}

TEST_F(DialogManagerTest, LoadingOverlayChangesAtTheDispatchersNextStep) {
    EXPECT_FALSE(Overlay()->activeSelf());
    DialogManager::ShowLoading();
    EXPECT_FALSE(Overlay()->activeSelf()) << "nothing changes in the frame of the call";
    Step();
    EXPECT_TRUE(Overlay()->activeSelf());

    DialogManager::HideLoading();
    DialogManager::ShowLoading();
    DialogManager::HideLoading();
    Step();
    EXPECT_FALSE(Overlay()->activeSelf()) << "posted in order: the last one wins";
    DialogManager::HideLoading();
    Step();
    EXPECT_FALSE(Overlay()->activeSelf());

    // The call may come from another thread, since it only posts. The join makes sure the post is
    // in the queue before the step that must carry it out.
    std::thread worker([] { DialogManager::ShowLoading(); });
    worker.join();
    Step();
    EXPECT_TRUE(Overlay()->activeSelf());
}

TEST_F(DialogManagerTest, CustomDialogsFillTheCanvas) {
    engine::RectTransform* custom = engine::RectTransform::CreateElement("PickAThing");
    custom->gameObject()->SetActive(false);
    EXPECT_FALSE(DialogManager::HasDialog(custom));
    DialogManager::ShowCustomDialog(custom);
    EXPECT_TRUE(DialogManager::HasDialog(custom));
    // The canvas's own transform counts as a dialog too, while null does not.
    EXPECT_TRUE(DialogManager::HasDialog(
        engine::RectTransform::Of(DialogManager::instance()->gameObject())));
    EXPECT_FALSE(DialogManager::HasDialog(nullptr));
    EXPECT_TRUE(custom->gameObject()->activeSelf());
    // Anchors at both corners with no extra size make the dialog exactly as large as its parent.
    EXPECT_EQ(custom->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(custom->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(custom->sizeDelta(), engine::Vector2(0, 0));
    // There is nothing to check afterwards: null just has to be accepted without a crash.
    DialogManager::ShowCustomDialog(nullptr);
}

}  // namespace
