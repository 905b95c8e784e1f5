// The shield screens, each switched on by its guide conversation: the skill
// names and lit pieces the moment calls for, and the scene Next resumes at.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/exercises/shield/ShieldAgaDepression.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "tests/game/exercises/shield/ShieldFixture.h"

namespace {

using Flags = std::vector<bool>;
// One flag per skill, in the order of the skill indices. It must stay above kCases, whose rows
// copy it while the file's objects are being initialised.
const Flags kAll(6, true);
// The flags with a single skill on. skill is used as an index without a check, so it must be 0 to
// 5; Just(0), for example, gives true followed by five times false.
Flags Just(int skill) {
    Flags f(6, false);
    f[skill] = true;
    return f;
}

// names and lit are separate because a screen can name some skills and light others: the level 3
// row names two and lights all six. An empty lit means the exercise painted nothing, which is not
// the same as six times false.
struct ShieldCase {
    const char* member;
    int level;
    const char* previous;  // the guide scene whose Next opens it
    Flags names;           // the skill names shown
    Flags lit;             // the pieces in colour; empty: the template's own
    const char* next;      // "" : the runner is enabled and names no scene
};

// The scene is printed too, because several rows share a member and its name alone would not say
// which one failed.
void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.member << " after " << c.previous; }

// TheNextButtonClosesEveryMember picks rows from this table by index, so a row inserted in the
// middle shifts what that test covers. The two rows with an empty next stand for scenes that give
// the shield no scene to resume at.
const ShieldCase kCases[] = {
    {"L2ShieldAgaDepression", 2, "L2GuideScene7", kAll, {}, "L2GuideScene8"},
    {"L2ShieldAgaDepression", 2, "L2GuideScene11", Just(DoIt), {}, "L2GuideScene12"},
    {"L2ShieldAgaDepression", 2, "L2GuideScene19", Just(DoIt), {}, "L2GuideScene20"},
    {"L2ShieldAgaDepression", 2, "L2GuideScene3", kAll, {}, ""},
    {"L3ShieldAgaDepression", 3, "L3GuideScene10", {true, true, false, false, false, false}, kAll,
     "L3GuideScene11"},
    {"L4ShieldAgaDepression", 4, "L4GuideScene9", Just(DoIt), Just(DoIt), "L4GuideScene10"},
    {"L4ShieldAgaDepression", 4, "L4GuideScene10", Just(SolveIt), Just(SolveIt), "L4GuideScene11"},
    {"L4ShieldAgaDepression", 4, "L4GuideScene17", Just(SolveIt), Just(SolveIt), "L4GuideScene18"},
    {"L4ShieldAgaDepression", 4, "L4GuideScene29", Just(SpotIt), Just(SpotIt), "L4GuideScene30"},
    {"L5ShieldAgaDepression", 5, "L5GuideScene22", Just(SpotIt), Just(SpotIt), "L5GuideScene23"},
    {"L5ShieldAgaDepression", 5, "L5GuideScene4", Just(SpotIt), kAll, ""},
    {"L6ShieldAgaDepression", 6, "L6GuideScene9", Just(SwapIt), Just(SwapIt), "L6GuideScene10"},
    {"L6ShieldAgaDepression", 6, "L6GuideScene11", Just(SwapIt), Just(SwapIt), "L6GuideScene12"},
    {"L7ShieldAgaDepression", 7, "L7GuideScene8", kAll, {}, "L7GuideScene9"},
    {"L7ShieldAgaDepression", 7, "L7GuideScene12", kAll, {}, "L7GuideScene13"},
};

class ShieldTest : public ShieldFixture {
protected:
    // The guide's scene `previous`, whose Next hands off to `member`.
    void HandOff(int level, const std::string& previous, const std::string& member) {
        AtLevel(level);
        Global::CurrentInteractNPC() = "Guide";
        Global::TempTalkCharacter = "Guide";
        // Clears the scenes read so far, so the single scene built below is the one the reader
        // finds.
        reader->m_xmlScenes.clear();
        // Builds the smallest conversation that hands off: one statement by the guide whose next
        // scene is \"Imag\" followed by the member, for instance ImagL4ShieldAgaDepression. A name
        // of that form opens an exercise instead of a further scene.
        ASSERT_TRUE(reader->GeneralReadFromXML(
            "<t><scene><sceneName>" + previous +
            "</sceneName><PersonName>Guide</PersonName><QuestionType>Statement</QuestionType>"
            "<object name=\"VoiceText\">The shield.</object>"
            "<object name=\"NextSceneName\">Imag" + member + "</object></scene></t>"));
        // The runner is switched on and set to the scene first, so that finding it disabled after
        // GetNextSceneName proves the hand-off took place. The Step then lets the shield build its
        // screen.
        runner->SetEnabled(true);
        runner->SetCurrentDialogue(previous);
        reader->GetNextSceneName(previous);
        ASSERT_FALSE(runner->IsEnabled());
        Step();
        screen = Screen("ShieldAgainstDepression");
        ASSERT_NE(screen, nullptr);
        menu = screen->GetComponent<ShieldMenu>();
    }

    // The textures go in before the hand-off, because the pieces are painted as the shield opens.
    // Without them a lit piece could not be told from a grey one.
    ShieldScreen* Open(const ShieldCase& c) {
        auto* shield = static_cast<ShieldScreen*>(Add(c.level, c.member));
        shield->colourTexture = lit;
        shield->greyScaleTexture = grey;
        HandOff(c.level, c.previous, c.member);
        return shield;
    }

    // Reads the menu's texts in their own order, which is that of the skill flags, so the result
    // can be compared directly with a row.
    Flags NamesShown() const {
        Flags shown;
        for (const auto& t : menu->shieldText) shown.push_back(t->gameObject()->activeSelf());
        return shown;
    }
    // Per piece, whether it is in colour; empty while no piece was painted.
    static Flags PiecesLit(const ShieldScreen& shield) {
        Flags flags;
        bool painted = false;
        for (const std::string& name : shield.childObjectNames) {
            engine::Transform* piece = shield.m_shieldObjectClone->transform()->Find(name);
            auto texture = piece->gameObject()->GetComponent<engine::MeshRenderer>()
                               ->material()
                               ->mainTexture();
            // One textured piece is enough to count the shield as painted, and the flags then tell
            // colour from grey. If none has a texture the result is empty, which matches the rows
            // whose lit is {}.
            painted |= texture != nullptr;
            flags.push_back(texture && texture->name() == "colour");
        }
        return painted ? flags : Flags{};
    }
    engine::GameObject* screen = nullptr;
    ShieldMenu* menu = nullptr;
};

class ShieldByLevelTest : public ShieldTest, public testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldByLevelTest, ShowsTheMomentsSkillsAndHandsBackAtTheNextScene) {
    const ShieldCase& c = GetParam();
    ShieldScreen* shield = Open(c);
    Step();
    EXPECT_EQ(NamesShown(), c.names);
    EXPECT_EQ(PiecesLit(*shield), c.lit);
    EXPECT_TRUE(Overlay("CharacterCustomiseBackground"));

    // Taken while the shield is open, so that a row without a next scene can prove that closing
    // left the runner's scene as it was.
    const std::string before = runner->GetCurrentScene();
    PressRight();
    Step();
    EXPECT_FALSE(shield->IsEnabled());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(Screen("ShieldAgainstDepression"), nullptr);
    EXPECT_FALSE(shield->m_shieldObjectClone);
    EXPECT_FALSE(Overlay("CharacterCustomiseBackground"));
    EXPECT_EQ(Global::arrowKey, "");
    // Looks at the first character: an empty string begins with the terminating zero and takes the
    // other branch.
    if (*c.next) {
        EXPECT_EQ(runner->GetCurrentScene(), c.next);
    } else {
        EXPECT_EQ(runner->GetCurrentScene(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, ShieldByLevelTest, testing::ValuesIn(kCases));

TEST_F(ShieldTest, TheNextButtonClosesEveryMember) {
    // One row for each of the levels 2 to 7, each with a scene to resume at. They run in the same
    // fixture, so each shield must close properly before the next opens.
    for (const ShieldCase& c : {kCases[1], kCases[4], kCases[8], kCases[9], kCases[11], kCases[13]}) {
        SCOPED_TRACE(c.member);
        ShieldScreen* shield = Open(c);
        Step();
        // Calls the button's handler directly, without the mouse or the arrow key, so this covers
        // the button's own wiring and not the key press used in the test above.
        screen->transform()->Find("NextButton")->gameObject()->GetComponent<engine::Button>()
            ->onClick.Invoke();
        Step(2);
        EXPECT_FALSE(shield->IsEnabled());
        EXPECT_EQ(runner->GetCurrentScene(), c.next);
    }
}

TEST_F(ShieldTest, OutsideItsLevelAShieldHandsBackWithoutNamingAScene) {
    auto* shield = static_cast<ShieldScreen*>(Add(4, "L4ShieldAgaDepression"));
    HandOff(4, "L4GuideScene29", "L4ShieldAgaDepression");
    // The level is changed while the level 4 shield is open. Its scene, L4GuideScene29, would
    // otherwise lead to L4GuideScene30; with the level no longer matching, Next still closes the
    // shield but must not set that scene.
    Global::CurrentLevelNumber() = 5;
    PressRight();
    EXPECT_FALSE(shield->IsEnabled());
    EXPECT_NE(runner->GetCurrentScene(), "L4GuideScene30");
}

TEST_F(ShieldTest, LevelThreeContinuesAtTheReturnSceneOnceTheHubIsVisited) {
    // Set before the shield opens. L3GuideScene4 has no row in kCases, so the scene reached here
    // comes from the visited flag and not from the scene that led in.
    Global::LevelSVisited = true;
    Add(3, "L3ShieldAgaDepression");
    HandOff(3, "L3GuideScene4", "L3ShieldAgaDepression");
    PressRight();
    EXPECT_EQ(runner->GetCurrentScene(), "L3GuideScene20");
}

TEST_F(ShieldTest, LaterLevelsKeepTheirFlagsAndTheirScreen) {
    // Level 4 lit SPOT IT last time; after a scene of no row it stays so.
    auto* shield = static_cast<ShieldScreen*>(Add(4, "L4ShieldAgaDepression"));
    shield->colourTexture = lit;
    shield->greyScaleTexture = grey;
    HandOff(4, "L4GuideScene29", "L4ShieldAgaDepression");
    PressRight();
    // The second scene has no entry of its own for this shield, so names and lit pieces must come
    // from the flags left by the first. Both are read from the screen and the shield copy of the
    // second opening.
    HandOff(4, "L4GuideScene31", "L4ShieldAgaDepression");
    EXPECT_FALSE(Global::levelStarted);
    EXPECT_EQ(NamesShown(), Just(SpotIt));
    EXPECT_EQ(PiecesLit(*shield), Just(SpotIt));
}

TEST_F(ShieldTest, SetNamesRefusesAnArrayOfAnotherSize) {
    Add(7, "L7ShieldAgaDepression");
    HandOff(7, "L7GuideScene8", "L7ShieldAgaDepression");
    // The first call has the right size and changes the names, so the refused call with five flags
    // has something to spoil: had it been applied in part, SORT IT would have gone dark.
    menu->SetNames(Just(SortIt));
    menu->SetNames(Flags(5, false));
    EXPECT_EQ(NamesShown(), Just(SortIt));
}

// Level 1, in the guide scene after its conversation and from the bag.
class LevelOneShieldTest : public ShieldTest {
protected:
    // The camera, plane and light start disabled, so a check that finds one enabled shows the
    // exercise did it. The objects themselves stay active, and they are looked up by these exact
    // names, ShiledBG included.
    void SetUp() override {
        ShieldTest::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("ShieldCamera");
        camera->AddComponent<engine::Camera>()->SetEnabled(false);
        engine::GameObject::Create("ShieldPlane")->AddComponent<engine::MeshRenderer>()->SetEnabled(
            false);
        engine::GameObject::Create("Shield Light")->AddComponent<engine::Light>()->SetEnabled(false);
        engine::GameObject::Create("ShiledBG")->AddComponent<engine::OverlayTexture>();
        shield = static_cast<ShieldAgaDepression*>(Add(1, "ShieldAgaDepression"));
    }
    // Looks the object up again on each call and reads the enabled state of the component T, so it
    // reports the present state and needs both the object and the component to exist.
    template <class T>
    static bool On(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<T>()->IsEnabled();
    }
    ShieldAgaDepression* shield = nullptr;
};

TEST_F(LevelOneShieldTest, AfterItsSceneItStandsUnderTheCameraAndFreesTheViewOnNext) {
    HandOff(1, "GuideScene28", "ShieldAgaDepression");
    // After the conversation the shield copy hangs under the shield's own camera, which is why
    // that camera and the plane must be on while it is shown and off again after Next.
    EXPECT_EQ(shield->m_shieldObjectClone->transform()->parent()->gameObject()->name(),
              "ShieldCamera");
    EXPECT_TRUE(Overlay("CharacterCustomiseBackground"));
    EXPECT_TRUE(On<engine::Camera>("ShieldCamera"));
    EXPECT_TRUE(On<engine::MeshRenderer>("ShieldPlane"));
    // The light stays off on this path. The test below, which opens the shield from the bag,
    // expects it on.
    EXPECT_FALSE(On<engine::Light>("Shield Light"));
    ClickNext(screen);
    EXPECT_FALSE(shield->IsEnabled());
    EXPECT_EQ(Screen("ShieldAgainstDepression"), nullptr);
    EXPECT_FALSE(On<engine::Camera>("ShieldCamera"));
    EXPECT_FALSE(On<engine::MeshRenderer>("ShieldPlane"));
    // Outside the guide scene the conversation is not resumed.
    EXPECT_FALSE(runner->IsEnabled());
}

TEST_F(LevelOneShieldTest, FromTheBagInALevelSceneItLightsTheShieldAndSwitchesTheLightOffOnNext) {
    // The second run proves that closing leaves everything ready to open again, since the same
    // member is switched on twice without being added anew.
    for (int run = 0; run < 2; ++run) {
        // Makes a level scene active and clears the previous scene, then enables the shield
        // directly. No conversation hands off here, so there is none to resume.
        levels[0]->SetActive(true);
        Global::PreviousSceneName = "";
        shield->SetEnabled(true);
        Step();
        screen = Screen("ShieldAgainstDepression");
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(On<engine::Light>("Shield Light"));
        // The backdrop has to be narrower than the screen by 0.1455 of its width. On a screen 1000
        // wide that is 1000 - 145.5 = 854.5. The width is read from the engine, so the check holds
        // at other sizes too.
        const float w = static_cast<float>(engine::Screen::width());
        EXPECT_FLOAT_EQ(engine::GameObject::Find("ShiledBG")
                            ->GetComponent<engine::OverlayTexture>()
                            ->pixelInset()
                            .width,
                        w - 0.1455f * w);
        // Switched off by hand so that the check after Next means something: if closing the shield
        // resumed the conversation, the runner would be enabled again.
        runner->SetEnabled(false);
        PressRight();
        EXPECT_FALSE(shield->IsEnabled());
        EXPECT_FALSE(On<engine::Light>("Shield Light"));
        EXPECT_FALSE(Overlay("ShiledBG"));
        EXPECT_FALSE(On<engine::Camera>("ShieldCamera"));
        EXPECT_FALSE(runner->IsEnabled());
        // Next has switched this backdrop off. It is put back so that the second run starts from
        // the same state as the first.
        engine::GameObject::Find("ShiledBG")->GetComponent<engine::OverlayTexture>()->SetEnabled(true);
    }
}

}  // namespace
