/*
 * Exercises small scene helpers by attaching each to a bare object, running a few frames and
 * reading the outcome from the active scene, the frame rate, the log or a text value. Scenes built
 * by the test are registered under the game's scene names through the shared fixture, so a helper
 * that changes scene lands somewhere known. The text-field check is driven through a small screen
 * component, because it depends on which control holds the focus while the GUI runs.
 */
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "game/state/FindTriangles.h"
#include "game/state/Global.h"
#include "game/state/LoadGuideScene.h"
#include "game/state/SceneController.h"
#include "game/state/StartGame.h"
#include "game/state/TESTENABLE.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class SceneHelpersTest : public testing_support::EngineTest {
protected:
    std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    state_tests::TestScenes scenes;
};

TEST_F(SceneHelpersTest, SceneStartersSetTheFrameRateAndLoadTheirScene) {
    scenes.Load("Init");  // an empty start-up scene: the test stands in for its content
    // LevelS takes over from Init as the active scene, so finding Init active again two frames
    // later shows that StartGame loaded it.
    scenes.Load("LevelS", [] { engine::GameObject::Create("Starter")->AddComponent<StartGame>(); });
    Step(2);
    EXPECT_EQ(Scene(), "Init");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    scenes.Load("Level1_Cave",
                [] { engine::GameObject::Create("Loader")->AddComponent<LoadGuideScene>(); });
    Step(2);
    EXPECT_EQ(Scene(), "GuideScene");

    // StartGame has already left the rate at 60; resetting it means the value below can come from
    // SceneController alone.
    engine::Application::SetTargetFrameRate(-1);
    engine::GameObject::Create("Controller")->AddComponent<SceneController>();
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(SceneHelpersTest, TracingComponentsWriteTheLog) {
    auto* tracer = engine::GameObject::Create("Door")->AddComponent<TESTENABLE>();
    // No frame runs in between: adding the component and disabling it must each write their
    // message at once.
    tracer->SetEnabled(false);
    EXPECT_TRUE(m_log.Contains("Someone enabled me"));
    EXPECT_TRUE(m_log.Contains("Someone disabled me."));

    for (auto [name, trigger, convex] :
         {std::tuple{"CaveFloor", true, false}, {"Slope", true, true}, {"Wall", false, false}}) {
        auto* mesh = engine::GameObject::Create(name)->AddComponent<engine::MeshCollider>();
        mesh->SetTrigger(trigger);
        mesh->SetConvex(convex);
    }
    auto* finder = engine::GameObject::Create("Finder")->AddComponent<FindTriangles>();
    Step();
    // The list holds the three mesh colliders, but a message is written just for the trigger that
    // is not convex: Slope is convex and Wall is no trigger.
    EXPECT_EQ(finder->glist.size(), 3u);
    EXPECT_EQ(m_log.Count("Found 'triggered' mesh: "), 1);
    EXPECT_TRUE(m_log.Contains("Found 'triggered' mesh: CaveFloor"));
}

// A screen with a text field that starts with its placeholder.
class NameEntry : public engine::Component {
public:
    std::string text = "Click here to enter text";

protected:
    // While the field has the focus and still shows the placeholder, the check supplies the text
    // and this pass ends. Once the text differs, the ordinary TextField call takes over, which is
    // how "Sam" gets in.
    void OnGUI() override {
        const engine::Rect rect(10, 10, 200, 30);
        engine::Gui::SetNextControlName("NameField");
        if (text == "Click here to enter text" &&
            engine::Gui::GetNameOfFocusedControl() == "NameField") {
            text = Global::doTextFieldCheck("NameField", text, rect);
            return;
        }
        text = engine::Gui::TextField(rect, text, 32);
    }
};

TEST_F(SceneHelpersTest, TextFieldCheckClearsThePlaceholderOnceFocused) {
    auto* entry = engine::GameObject::Create("Entry")->AddComponent<NameEntry>();
    Step();
    EXPECT_EQ(entry->text, "Click here to enter text") << "no focus: the text stays";
    engine::Gui::FocusControl("NameField");
    Step(2);
    EXPECT_EQ(entry->text, "");
    engine::InputDriver::TypeText("Sam");
    Step(2);
    EXPECT_EQ(entry->text, "Sam") << "once typed in, the field is the screen's own again";
    // NameField still holds the focus, so a call made for OtherField must hand its text back
    // unchanged.
    EXPECT_EQ(Global::doTextFieldCheck("OtherField", "Click here to enter text",
                                       engine::Rect(0, 0, 9, 9)),
              "Click here to enter text")
        << "another control's focus leaves the text alone";
}

}  // namespace
