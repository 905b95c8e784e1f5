// A conversation handing control to a named component ("Imag" + name) and
// the script switch table that enables it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/Links.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

// What a handler saw in its enabling step.
struct Seen {
    int enables = 0;
    std::string runnerScene;
    std::string previousSceneName;
    // Starts as true, so a false seen later must have been read from the runner in OnEnable.
    bool runnerEnabled = true;
};

// Takes its record from inside the enabling step, which makes the order of the hand-off visible:
// the runner should already be off and the scene being left already stored when this runs. Looking
// only after the call could not tell that order.
class Handler : public engine::Component {
public:
    Seen seen;

protected:
    void OnEnable() override {
        ++seen.enables;
        seen.previousSceneName = Global::PreviousSceneName;
        if (TalkScenes* runner = TalkScenes::instanceRef.Get()) {
            seen.runnerScene = runner->GetCurrentScene();
            seen.runnerEnabled = runner->IsEnabled();
        }
    }
};

// Stand-ins under the real class names.
class TerminateTalkScene : public Handler {};
class ShieldAgaDepression : public Handler {};
class L2ShieldAgaDepression : public Handler {};
class L6TuiTempleGuardianSwitch : public Handler {};
class CutSceneStart : public Handler {};
class Goodbye : public Handler, public GoodbyeFields {
public:
    bool quitSeen = false;

protected:
    void OnEnable() override {
        // This override replaces Handler's, so without the call nothing would be recorded in seen.
        Handler::OnEnable();
        // Copied during enabling, so a true here proves that the flag was set before the component
        // was switched on and not after.
        quitSeen = m_bGameWasQuit;
    }
};

// The first four letters of a link tell its kind and are dropped from the answer.
// "ImagCutSceneStart" names the component CutSceneStart, and "TextBackwards" names the scene
// Backwards. "Onwards" has neither prefix and comes back whole.
const char* kLinks = R"(<t>
  <scene><sceneName>End</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagTerminateTalkScene</object>
    <object name="PreviousSceneName">ImagTerminateTalkScene</object></scene>
  <scene><sceneName>Quit</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagGoodbyeQuit</object>
    <object name="PreviousSceneName">ImagGoodbyeQuit</object></scene>
  <scene><sceneName>Bye</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagGoodbye</object></scene>
  <scene><sceneName>Shield</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagShieldAgaDepression</object>
    <object name="PreviousSceneName">ImagShieldAgaDepression</object></scene>
  <scene><sceneName>Shield2</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagL2ShieldAgaDepression</object></scene>
  <scene><sceneName>Temple</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagL6TuiTempleGuardianSwitch</object></scene>
  <scene><sceneName>Cut</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagCutSceneStart</object></scene>
  <scene><sceneName>Self</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">ImagTalkScenes</object></scene>
  <scene><sceneName>Plain</sceneName><QuestionType>Statement</QuestionType>
    <object name="NextSceneName">Onwards</object>
    <object name="PreviousSceneName">TextBackwards</object></scene>
</t>)";

class HandOffTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        gui = engine::GameObject::Create("GUI");
        reader = gui->AddComponent<LoadTalkSceneXMLData>();
        runner = gui->AddComponent<TalkScenes>();
        terminate = gui->AddComponent<TerminateTalkScene>();
        goodbye = gui->AddComponent<Goodbye>();
        for (int n = 1; n <= 7; ++n) {
            // Index 0 holds "L1GUI", so the components below on levels[1] and levels[5] belong to
            // levels 2 and 6.
            levels[n - 1] =
                engine::GameObject::Create("L" + std::to_string(n) + "GUI", gui->transform());
        }
        shield = levels[0]->AddComponent<ShieldAgaDepression>();
        shield2 = levels[1]->AddComponent<L2ShieldAgaDepression>();
        temple = levels[5]->AddComponent<L6TuiTempleGuardianSwitch>();
        cutScene = levels[0]->AddComponent<CutSceneStart>();
        for (Handler* h : {static_cast<Handler*>(terminate), static_cast<Handler*>(goodbye),
                           static_cast<Handler*>(shield), static_cast<Handler*>(shield2),
                           static_cast<Handler*>(temple), static_cast<Handler*>(cutScene)}) {
            h->SetEnabled(false);
            // Wiped after disabling, so that enabling during the set-up is not counted as a
            // hand-off.
            h->seen = {};
        }
        reader->m_xmlScenes.clear();
        ASSERT_TRUE(reader->GeneralReadFromXML(std::string(kLinks)));
    }

    // A new engine with the same objects, for the next case of a table.
    void Fresh() {
        RestartEngine();
        // Refills every pointer member; copies taken before the restart must not be used again.
        SetUp();
    }

    // Only the current level's interface object stays active, as in a run.
    void AtLevel(int level) {
        Global::CurrentLevelNumber() = level;
        // A level outside 1 to 7 matches no object and so switches all seven off.
        for (int n = 1; n <= 7; ++n) levels[n - 1]->SetActive(n == level);
    }

public:
    // Public because the table's lambdas reach them through a HandOffTest&. A test body belongs to
    // a derived class, which may not use protected members through a reference to the base.
    engine::GameObject* gui = nullptr;
    LoadTalkSceneXMLData* reader = nullptr;
    TalkScenes* runner = nullptr;
    TerminateTalkScene* terminate = nullptr;
    Goodbye* goodbye = nullptr;
    ShieldAgaDepression* shield = nullptr;
    L2ShieldAgaDepression* shield2 = nullptr;
    L6TuiTempleGuardianSwitch* temple = nullptr;
    CutSceneStart* cutScene = nullptr;
    std::array<engine::GameObject*, 7> levels{};
};

TEST_F(HandOffTest, NextLinkEndsTheConversationAndEnablesTheNamedComponent) {
    struct Case {
        const char* scene;
        int level;
        std::string expectedName;
        // A function instead of a pointer, because Fresh() replaces the handlers for each row
        // after the table has been built.
        std::function<Handler*(HandOffTest&)> handler;  // null: nothing enabled
        bool runnerEnabledAfter;
    };
    // "Bye" and "Quit" reach the same Goodbye component, yet the returned name stays "GoodbyeQuit"
    // for the second. "Quit" is asked at level 4 and is still found, as that component sits on
    // "GUI" and not on a level's object.
    const Case cases[] = {
        {"End", 1, "TerminateTalkScene", [](HandOffTest& t) -> Handler* { return t.terminate; },
         false},
        {"Bye", 1, "Goodbye", [](HandOffTest& t) -> Handler* { return t.goodbye; }, false},
        {"Quit", 4, "GoodbyeQuit", [](HandOffTest& t) -> Handler* { return t.goodbye; }, false},
        {"Shield", 1, "ShieldAgaDepression", [](HandOffTest& t) -> Handler* { return t.shield; },
         false},
        {"Shield2", 2, "L2ShieldAgaDepression",
         [](HandOffTest& t) -> Handler* { return t.shield2; }, false},
        {"Cut", 1, "CutSceneStart", [](HandOffTest& t) -> Handler* { return t.cutScene; }, false},
        // A level 1 exercise in a level 2 conversation: not found, nothing ends.
        {"Shield", 2, "ShieldAgaDepression", nullptr, true},
        // Found on "GUI" but not in the table: the conversation ends all the same.
        {"Self", 1, "TalkScenes", nullptr, false},
        {"Plain", 1, "Onwards", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(" at level ") + std::to_string(c.level));
        Fresh();
        AtLevel(c.level);
        runner->SetEnabled(true);
        runner->SetCurrentDialogue(c.scene);

        EXPECT_EQ(reader->GetNextSceneName(c.scene), c.expectedName);
        EXPECT_EQ(runner->IsEnabled(), c.runnerEnabledAfter);
        if (c.handler) {
            Handler* h = c.handler(*this);
            EXPECT_EQ(h->seen.enables, 1);
            EXPECT_TRUE(h->IsEnabled());
            // The handler's enabling step runs inside the switch, while both
            // still name the scene being left.
            EXPECT_EQ(h->seen.runnerScene, c.scene);
            EXPECT_EQ(h->seen.previousSceneName, c.scene);
            EXPECT_FALSE(h->seen.runnerEnabled);
        }
    }
}

TEST_F(HandOffTest, GoodbyeIsToldWhetherThePlayerQuit) {
    runner->SetCurrentDialogue("Quit");
    EXPECT_EQ(reader->GetNextSceneName("Quit"), "GoodbyeQuit");
    EXPECT_TRUE(goodbye->quitSeen);
    EXPECT_EQ(reader->GoodByeScript.Get(), goodbye);

    // Starts over because the component is already enabled and its flag already set.
    Fresh();
    runner->SetCurrentDialogue("Bye");
    reader->GetNextSceneName("Bye");
    EXPECT_FALSE(goodbye->quitSeen);
}

TEST_F(HandOffTest, PreviousLinkHandsOverButGoodbyeQuitOnlyOnNext) {
    AtLevel(1);
    runner->SetCurrentDialogue("Shield");
    EXPECT_EQ(reader->GetPreSceneName("Shield"), "ShieldAgaDepression");
    EXPECT_EQ(shield->seen.enables, 1);
    EXPECT_FALSE(runner->IsEnabled());

    Fresh();
    AtLevel(1);
    runner->SetEnabled(true);
    // The name still comes back in full, although nothing is enabled and the talk goes on.
    EXPECT_EQ(reader->GetPreSceneName("Quit"), "GoodbyeQuit");
    EXPECT_EQ(goodbye->seen.enables, 0);
    EXPECT_TRUE(runner->IsEnabled());

    EXPECT_EQ(reader->GetPreSceneName("Plain"), "Backwards");
}

TEST_F(HandOffTest, MissingLevelObjectIsLoggedOnTheNextPathOnly) {
    AtLevel(3);
    // With the current level's object inactive, the lookup by name comes up empty, which is what
    // gets logged.
    levels[2]->SetActive(false);
    engine::CapturedLog log;
    EXPECT_EQ(reader->GetNextSceneName("Shield"), "ShieldAgaDepression");
    EXPECT_TRUE(log.Contains("Could not find: L3GUI"));
    // Cleared so that the line logged by the Next query cannot count for the Previous one.
    log.Clear();
    reader->GetPreSceneName("Shield");
    EXPECT_FALSE(log.Contains("Could not find"));

    // No interface object at all outside levels 1 to 7: only "GUI" is searched.
    AtLevel(9);
    EXPECT_EQ(reader->GetNextSceneName("Shield"), "ShieldAgaDepression");
    EXPECT_FALSE(log.Contains("Could not find"));
    EXPECT_EQ(shield->seen.enables, 0);
}

TEST_F(HandOffTest, FileReadTwiceHandsOverOnce) {
    AtLevel(6);
    // SetUp has already read these scenes, so there are now two records named "Temple". This
    // component suits the check because the switch runs its enabling step even when it is already
    // on, so a second hand-off would show as a count of 2.
    ASSERT_TRUE(reader->GeneralReadFromXML(std::string(kLinks)));
    runner->SetCurrentDialogue("Temple");
    EXPECT_EQ(reader->GetNextSceneName("Temple"), "L6TuiTempleGuardianSwitch");
    EXPECT_EQ(temple->seen.enables, 1);
}

TEST_F(HandOffTest, LevelSixSwitchRunsItsEnablingStepAgainWhenAlreadyEnabled) {
    AtLevel(6);
    temple->SetEnabled(true);
    ASSERT_EQ(temple->seen.enables, 1);
    reader->SwitchScriptByName("L6TuiTempleGuardianSwitch");
    // One enable came from SetEnabled above and one from the switch.
    EXPECT_EQ(temple->seen.enables, 2);
    // Other rows do not: enabling an enabled component changes nothing.
    AtLevel(1);
    shield->SetEnabled(true);
    reader->SwitchScriptByName("ShieldAgaDepression");
    EXPECT_EQ(shield->seen.enables, 1);
}

TEST_F(HandOffTest, HandOffDuringHopesTalkStoresTheRunnersScene) {
    Global::CurrentInteractNPC() = "Hope";
    // The runner and the tui scene are given different names on purpose, so the stored one tells
    // which of them the switch reads.
    runner->SetCurrentDialogue("GuideScene7");
    runner->m_currentTuiScene() = "End";
    reader->GetNextSceneName("End");
    EXPECT_EQ(Global::PreviousSceneName, "GuideScene7");
    EXPECT_EQ(terminate->seen.enables, 1);
}

TEST_F(HandOffTest, LettersMiniGameIsMadeOnce) {
    int made = 0;
    // The callback counts how often the object is built from its template.
    engine::Resources::RegisterTemplate("L3DragAndDropBlinc", [&](engine::GameObject&) { ++made; });
    auto* named = engine::GameObject::Create("L3DragAndDropBlinc");
    // The scene already holds an inactive object of the same name, and the first switch still
    // builds from the template.
    named->SetActive(false);
    reader->MiniGame_L3DragAndDropBlinc = named;

    reader->SwitchScriptByName("L3DragAndDropBlinc");
    reader->SwitchScriptByName("L3DragAndDropBlinc");
    EXPECT_EQ(made, 1);
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine::Resources::UnregisterTemplate("L3DragAndDropBlinc");
}

TEST_F(HandOffTest, UnknownNameStillStoresTheSceneBeingLeft) {
    runner->SetCurrentDialogue("Somewhere");
    // No component has this name, so nothing is enabled, but the scene is written all the same.
    reader->SwitchScriptByName("NoSuchComponent");
    EXPECT_EQ(Global::PreviousSceneName, "Somewhere");
}

}  // namespace
