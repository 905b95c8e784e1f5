// Pointer events on elements: clicks, enter and exit, and drag and drop.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace {

using engine::Button;
using engine::Image;
using engine::InputDriver;
using engine::PointerEventData;
using engine::UiDriver;

// Writes every event it hears into a shared journal, tagged with its
// object's name.
class EventProbe : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler,
                   public engine::DropHandler {
public:
    // Belongs to the test and must be set before the first event, since Note writes through it
    // unchecked.
    std::vector<std::string>* journal = nullptr;
    bool followPointer = false;  // a dragged element that moves with the pointer
    // Needs a CanvasGroup on the same object, because the drag handlers use the one they find
    // without a check.
    bool passThroughWhileDragged = false;

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override {
        Note("begin-drag");
        // Reset here so that each new drag writes its own single "drag" entry.
        m_dragNoted = false;
        // From now on the pointer ray passes through this element, so one beneath it can be found
        // as the drop target.
        if (passThroughWhileDragged) GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    }
    void OnDrag(PointerEventData& d) override {
        // The pointer's screen pixels serve directly as the world position.
        if (followPointer) transform()->SetPosition({d.position.x, d.position.y, 0});
        if (!m_dragNoted) Note("drag");  // once per drag: moves are many
        m_dragNoted = true;
    }
    void OnEndDrag(PointerEventData&) override {
        Note("end-drag");
        // Undone only at the end of the drag, which comes after the drop, so the target stays
        // reachable until then.
        if (passThroughWhileDragged) GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    }
    void OnDrop(PointerEventData& d) override { Note("drop of " + d.pointerDrag->name()); }

private:
    // Entries read like "Item:down", so one journal shows the order of events across several
    // elements.
    void Note(const std::string& what) { journal->push_back(name() + ":" + what); }
    bool m_dragNoted = false;
};

class PointerEventsTest : public ui_test::UiTest {
protected:
    // Makes an element that the pointer can hit, thanks to its Image, and that reports to the
    // shared journal. A later probe is a later sibling and lies over earlier ones where they
    // overlap.
    EventProbe* Probe(const char* name, engine::Vector2 position, engine::Vector2 size) {
        auto* r = Element(name, position, size);
        Add<Image>(r);
        auto* p = Add<EventProbe>(r);
        p->journal = &journal;
        return p;
    }
    std::vector<std::string> journal;
};

TEST_F(PointerEventsTest, ButtonClickCallsEveryListenerUntilRemoved) {
    auto* r = Element("Close", {0, 0}, {120, 40});
    Add<Image>(r);
    auto* button = Add<Button>(r);
    Add<engine::Text>(Element("Caption", {0, 0}, {120, 40}, r))->SetText("Close");
    std::vector<std::string> calls;
    // The returned handle is what RemoveListener needs later; the second listener's handle is not
    // kept, as that listener stays.
    const int close = button->onClick.AddListener([&] { calls.push_back("Close"); });
    button->onClick.AddListener([&] { calls.push_back("callback"); });

    // The caption lies on top; the click goes up to the button.
    Step(UiDriver::Click(*button));
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "callback"}));
    // The button finds its label in the Text of its child.
    EXPECT_EQ(button->label()->text(), "Close");

    button->onClick.RemoveListener(close);
    calls.clear();
    Step(UiDriver::Click(*button));
    EXPECT_EQ(calls, std::vector<std::string>{"callback"});

    button->SetInteractable(false);
    calls.clear();
    Step(UiDriver::Click(*button));
    EXPECT_TRUE(calls.empty());

    button->SetInteractable(true);
    // The button itself is interactable again, so only the group's flag can stop this click. Both
    // must allow it.
    Add<engine::CanvasGroup>(r)->SetInteractable(false);
    Step(UiDriver::Click(*button));
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerEventsTest, ListenerBoundToADestroyedScreenIsSkipped) {
    auto* r = Element("Next", {0, 0}, {120, 40});
    Add<Image>(r);
    auto* button = Add<Button>(r);
    auto* screen = engine::GameObject::Create("Screen");
    int calls = 0;
    // Ties the listener to the screen object, so the listener falls silent with that object
    // although the button lives on.
    button->onClick.AddListener(*screen, [&] { ++calls; });
    engine::Destroy(screen);
    // A frame passes after Destroy, so the click comes when the owner is already gone.
    Step();
    Step(UiDriver::Click(*button));
    EXPECT_EQ(calls, 0);
}

TEST_F(PointerEventsTest, PressReleaseAndClickGoToThePressedElement) {
    Probe("Item", {0, 0}, {100, 100});
    InputDriver::MoveMouse(Centre(300, 0));
    Step();
    Step(UiDriver::Click(*Probe("Other", {300, 0}, {10, 10})));  // elsewhere: nothing for Item
    // Drops Other's own enter, press and click entries. The pointer still rests on Other, which is
    // why the expected list opens with "Other:exit".
    journal.clear();

    InputDriver::MoveMouse(Centre(10, 10));
    Step();
    InputDriver::Click(Centre(10, 10));
    // Two frames cover the press and the release of the click.
    Step(2);
    InputDriver::MoveMouse(Centre(300, 300));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Other:exit", "Item:enter", "Item:down", "Item:up",
                                                 "Item:click", "Item:exit"}));
}

TEST_F(PointerEventsTest, ReleaseOffThePressedElementIsNoClick) {
    Probe("Item", {0, 0}, {100, 100});
    InputDriver::PressMouse(Centre());
    // The release comes one frame after the press and 300 pixels up, well outside Item, which
    // reaches only 50 from its centre.
    InputDriver::ReleaseMouse(Centre(5, 300), InputDriver::NextFrame() + 1);
    Step(2);
    // The up event still goes to the element that took the press, and the exit follows it. Only
    // the click is withheld.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Item:enter", "Item:down", "Item:up", "Item:exit"}));
}

TEST_F(PointerEventsTest, DropReachesTheTargetBeforeEndDragReachesTheDragged) {
    EventProbe* place = Probe("Place", {200, 0}, {100, 100});
    // Made after Place, so Letter lies on top of it once dragged there.
    EventProbe* letter = Probe("Letter", {-200, 0}, {50, 50});
    letter->followPointer = true;
    // While dragged the letter lets raycasts through to what lies below.
    letter->passThroughWhileDragged = true;
    // The group that passThroughWhileDragged switches off and on again.
    Add<engine::CanvasGroup>(letter->GetComponent<Image>()->rectTransform());
    (void)place;

    Step(UiDriver::DragElement(*letter, Centre(200, 0), 4));
    const std::vector<std::string> expected = {"Letter:down",          "Letter:begin-drag",
                                               "Letter:drag",          "Letter:up",
                                               "Place:drop of Letter", "Letter:end-drag"};
    // Enter and exit entries are left out, since this test is about the order of press, drag and
    // drop only.
    std::vector<std::string> got;
    for (const auto& e : journal) {
        if (e.find("enter") == std::string::npos && e.find("exit") == std::string::npos)
            got.push_back(e);
    }
    EXPECT_EQ(got, expected);
    // The letter has followed the pointer to the end, so its centre sits on the drop point.
    EXPECT_EQ(letter->GetComponent<Image>()->rectTransform()->ScreenCenter(), Centre(200, 0));
}

TEST_F(PointerEventsTest, DraggedElementThatBlocksRaycastsHidesTheTarget) {
    Probe("Place", {200, 0}, {100, 100});
    EventProbe* letter = Probe("Letter", {-200, 0}, {50, 50});
    letter->followPointer = true;
    Step(UiDriver::DragElement(*letter, Centre(200, 0), 4));
    // Letter covers the pointer for the whole drag, so the ray meets Letter first and Place hears
    // of no drop. The drag itself still ends as usual, as the next check shows.
    for (const auto& e : journal) EXPECT_EQ(e.find("drop"), std::string::npos) << e;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Letter:end-drag"), journal.end());
}

TEST_F(PointerEventsTest, SmallMovesDoNotStartADrag) {
    EventProbe* item = Probe("Item", {0, 0}, {100, 100});
    // A move of (6, 6) is about 8.5 pixels long. It stays below the drag threshold and within
    // Item, so the press still ends as a click.
    Step(UiDriver::DragElement(*item, Centre(6, 6), 2));  // under 10 pixels
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Item:enter", "Item:down", "Item:up", "Item:click"}));
}

TEST_F(PointerEventsTest, TouchesAreSeparatePointers) {
    Probe("Left", {-300, 0}, {100, 100});
    Probe("Right", {300, 0}, {100, 100});
    // Both touches name the same first frame. Finger 2 lifts one frame later and finger 1 two
    // frames later, so three steps play out everything.
    const auto f = InputDriver::NextFrame();
    InputDriver::BeginTouch(1, Centre(-300, 0), f);
    InputDriver::BeginTouch(2, Centre(300, 0), f);
    InputDriver::EndTouch(2, f + 1);
    InputDriver::EndTouch(1, f + 2);
    Step(3);
    // Each finger carries its own press: lifting the right one leaves the left one down. A lifted
    // finger also leaves its element, so an exit follows each click with no further move.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Left:enter", "Left:down", "Right:enter", "Right:down", "Right:up",
                           "Right:click", "Right:exit", "Left:up", "Left:click", "Left:exit"}));
}

// A handler that throws stops neither the frame nor the other listeners.
class ThrowingHandler : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken screen"); }
};

TEST_F(PointerEventsTest, FailingHandlerIsLoggedAndPlayGoesOn) {
    auto* r = Element("Broken", {0, 0}, {100, 100});
    Add<Image>(r);
    // Both handlers sit on the same object, so the probe's "click" entry shows that the exception
    // did not end the delivery of the event.
    Add<ThrowingHandler>(r);
    auto* probe = Add<EventProbe>(r);
    probe->journal = &journal;
    Step(UiDriver::Click(*probe));
    EXPECT_TRUE(m_log.Contains("broken screen"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Broken:click"), journal.end());
}

// A module made for the first time by a click handler, while the engine
// runs the UI module's frame hook.
struct LateModule : engine::EngineModule {
    // Counts the frames whose after-update hook reached this module.
    int frames = 0;
    void OnAfterUpdate() override { ++frames; }
};
// Input and UI modules plus two make four: the fifth outgrows the engine's
// module list while it is being walked.
struct Filler1 : engine::EngineModule {};
struct Filler2 : engine::EngineModule {};

TEST_F(PointerEventsTest, ClickHandlerMayBringUpANewModule) {
    // Asking for a module brings it up, so both fillers are in the list before the click.
    engine().GetModule<Filler1>();
    engine().GetModule<Filler2>();
    auto* r = Element("Start", {0, 0}, {100, 100});
    Add<Image>(r);
    auto* button = Add<Button>(r);
    button->onClick.AddListener([this] { engine().GetModule<LateModule>(); });
    Step(UiDriver::Click(*button));
    Step();
    ASSERT_NE(engine().FindModule<LateModule>(), nullptr);
    // The count must be exactly 2: a hook skipped, or run twice in a frame while the list grows,
    // would change it.
    EXPECT_EQ(engine().FindModule<LateModule>()->frames, 2);
}

}  // namespace
