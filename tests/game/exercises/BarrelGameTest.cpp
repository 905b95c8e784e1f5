// The barrel game: five gnats speak in turn and are answered with a click
// on a barrel; each gnat's own barrel turns it into a Tavik who speaks and
// raises a platform, another barrel sends it round again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/conversation/StatementBox.h"
#include "content/scenes/level5/SwampBarrels.h"
#include "game/exercises/BarrelGame.h"
#include "game/world/PlayerMovement.h"
#include "game/exercises/PlayDialog.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Plays the barrel game as a player would, by taking lines with Next and clicking barrels on the
// screen, and checks the order of speakers, the raised platforms and the end of the game. A shared
// base class holds these player actions; one fixture builds a small game by hand with numbered
// parts, the other uses the swamp level's own content. A turn runs from a gnat's line to a click
// and then to the next line, so a test must take the current line before it clicks. The frame time
// here sets how much game time the frame limits allow.
constexpr float kStep = 0.02f;

// What the player does in every barrel game: hear a line out, click a barrel.
class BarrelPlayTest : public ExerciseTest {
protected:
    StatementBox& Box() { return *canvas->statementBox; }
    // The box must be showing as well, because a hidden box may still hold the last speaker's
    // name.
    bool Speaks(const std::string& who) {
        return Shows(canvas->statementBox) && TextOf(Box().characterName) == who;
    }
    // Waits for the current speaker's line and takes it with Next.
    std::string Listen() {
        // A failed wait is reported but does not stop the test, since gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(engine().RunUntil([&] { return Shows(canvas->statementBox); }, 2000));
        const std::string said = TextOf(Box().characterName) + ":" + TextOf(Box().dialogueText);
        Box().OnNextClicked();
        Step(2);  // the game sees the end of the line in the frame after
        return said;
    }
    // Goes through the main camera and the input driver rather than calling the game, so the
    // barrel needs a collider and must lie in the camera's view.
    void ClickOn(GameObject* barrel) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(barrel->transform()->position());
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }
};

class BarrelGameTest : public BarrelPlayTest {
protected:
    void SetUp() override {
        BarrelPlayTest::SetUp();
        engine().SetFrameTime(kStep);
        engine().scenes().active.name = "Level7_Canyon";
        AtLevel(7);
        GameObject::Create("Level7");
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();

        GameObject* root = GameObject::Create("BarrelGame");
        // The root stays inactive until the positions, gnats, Taviks and platforms are filled in,
        // so the game does not start up with empty lists.
        root->SetActive(false);
        game = root->AddComponent<BarrelGame>();
        for (const char* spot : {"Left", "Right", "Center", "From"}) GameObject::Create(spot);
        game->LeftPos = GameObject::Find("Left");
        game->RightPos = GameObject::Find("Right");
        game->CenterPos = GameObject::Find("Center");
        game->FlyFrom = GameObject::Find("From");
        game->LeftPos->transform()->SetPosition({-30, 0, 0});
        game->RightPos->transform()->SetPosition({30, 0, 0});
        game->CenterPos->transform()->SetPosition({0, 5, 40});
        for (int i = 0; i < 5; ++i) {
            GameObject* barrel = GameObject::Create("[mini]3_barrel" + std::to_string(i));
            // Puts the five barrels at x = -4, -2, 0, 2 and 4, eight units ahead, so that a click
            // on one centre does not hit its neighbour.
            barrel->transform()->SetPosition({static_cast<float>(i - 2) * 2.f, 0, 8});
            barrel->AddComponent<engine::BoxCollider>();
            // The word on the barrel starts hidden; the tests expect it to show while the game
            // runs and to be hidden again at the end.
            GameObject::Create("Word", barrel->transform())->AddComponent<engine::ScreenText>()->SetEnabled(false);
            barrels.push_back(barrel);

            GameObject* gnat = GameObject::Create("Gnat" + std::to_string(i));
            gnat->SetActive(false);
            auto* line = gnat->AddComponent<PlayDialog>();
            line->Dialog = "Gnat Line " + std::to_string(i);
            // Barrel i belongs to gnat i, and Tavik i takes that gnat's place. The tests rely on
            // these equal indexes to choose right and wrong barrels.
            line->CorrectBarrel = barrel;
            gnat->SetActive(true);
            game->Gnats.push_back(gnat);
            GameObject* tavik = GameObject::Create("Tavik" + std::to_string(i));
            tavik->AddComponent<PlayDialog>()->Dialog = "Tavik Thanks " + std::to_string(i);
            game->Tavik.push_back(tavik);
        }
        // Fewer platforms than gnats, so the last two right answers have nothing left to raise.
        for (int i = 0; i < 3; ++i) {
            GameObject* platform = GameObject::Create("Platform" + std::to_string(i));
            auto* mover = platform->AddComponent<ObjectMovement>();
            mover->bPosition = true;
            mover->m_vMovement = {0, 1, 0};
            game->Platforms.push_back(platform);
        }
        root->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        root->SetActive(true);
        Step();
    }

    void ClickBarrel(int i) { ClickOn(barrels[static_cast<std::size_t>(i)]); }
    // Calls the trigger handler directly, so no player has to walk in. The game's own collider
    // serves as the visitor.
    void Enter() {
        game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
        Step();
    }
    // Counts platforms that have been set moving, not ones that have arrived.
    int Raised() {
        int count = 0;
        for (const auto& platform : game->Platforms)
            count += platform->GetComponent<ObjectMovement>()->m_bStartMoving ? 1 : 0;
        return count;
    }

    BarrelGame* game = nullptr;
    std::vector<GameObject*> barrels;
};

TEST_F(BarrelGameTest, FiveRightBarrelsTurnEveryGnatAndEndTheGame) {
    // The game object goes away at the end, and this reference then turns false, while the plain
    // pointer would dangle.
    engine::Ref<BarrelGame> kept = game;
    Enter();
    ASSERT_TRUE(game->m_bGameStart);
    EXPECT_TRUE(barrels[0]->transform()->Find("Word")->gameObject()->GetComponent<engine::ScreenText>()->IsEnabled());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Listen(), "Gnat: Line " + std::to_string(i));
        ClickBarrel(i);
        EXPECT_EQ(Listen(), "Tavik: Thanks " + std::to_string(i));
        // Gives 1, 2, 3, 3, 3 over the five turns.
        EXPECT_EQ(Raised(), std::min(i + 1, 3));
    }
    ASSERT_TRUE(engine().RunUntil([&] { return !kept; }, 600));
    EXPECT_FALSE(barrels[0]->transform()->Find("Word")->gameObject()->GetComponent<engine::ScreenText>()->IsEnabled());
}

TEST_F(BarrelGameTest, AWrongBarrelSendsTheGnatRoundAfterTheOthers) {
    Enter();
    EXPECT_EQ(Listen(), "Gnat: Line 0");
    // A press beside every barrel waits for a barrel.
    engine::InputDriver::Click({2, 2});
    Step(5);
    EXPECT_EQ(game->Status, BarrelStatus::GnatStandby);
    // Barrel 3 is wrong for gnat 0, which is put behind the four gnats still waiting.
    ClickBarrel(3);
    std::vector<std::string> heard;
    for (int turn = 0; turn < 4; ++turn) {
        heard.push_back(Listen());
        // The pair's index is also the index of its right barrel, so this answers correctly
        // whichever gnat has just spoken. The Listen after it takes the Tavik's thanks, which
        // would otherwise be heard as the next gnat.
        ClickBarrel(game->iCurrentPair);
        Listen();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Gnat: Line 1", "Gnat: Line 2", "Gnat: Line 3", "Gnat: Line 4"}));
    // The refused gnat, now the only one left, comes back at once when refused again.
    EXPECT_EQ(Listen(), "Gnat: Line 0");
    ClickBarrel(4);
    EXPECT_EQ(Listen(), "Gnat: Line 0");
}

TEST_F(BarrelGameTest, TheTriggerWorksOnceAndOnlyWhenArmed) {
    game->m_bCanPlay = false;
    // A refused entry must leave the game able to start, as the second Enter shows.
    Enter();
    EXPECT_FALSE(game->m_bGameStart);
    game->m_bCanPlay = true;
    Enter();
    EXPECT_TRUE(game->m_bGameStart);
    // The collider is switched off at the start, which keeps a later visit from triggering it
    // again.
    EXPECT_FALSE(game->GetComponent<engine::BoxCollider>()->IsEnabled());
}

// Only a leading speaker word names the speaker; a gnat's line may speak of Taviks.
TEST_F(BarrelGameTest, TheSpeakerIsTheLinesFirstWordOnly) {
    struct Case {
        const char* dialog;
        const char* name;
        const char* text;
    };
    // The cases cover a second speaker word inside the line, the other speaker, a written
    // backslash and n that becomes a real line break, and a line with no speaker word, which falls
    // to the Gnat with its text whole.
    const Case cases[] = {{"Gnat Taviks are weak.", "Gnat", " Taviks are weak."},
                          {"Tavik I am free.", "Tavik", " I am free."},
                          {"Gnat One\\nTwo", "Gnat", " One\nTwo"},
                          {"No speaker word", "Gnat", "No speaker word"}};
    for (const Case& c : cases) {
        GameObject* speaker = GameObject::Create("Speaker");
        speaker->SetActive(false);
        auto* line = speaker->AddComponent<PlayDialog>();
        // Set while the object is inactive, so the split into name and text works on this case's
        // dialog. The result overwrites Dialog itself.
        line->Dialog = c.dialog;
        speaker->SetActive(true);
        Step();
        EXPECT_EQ(line->Name, c.name) << c.dialog;
        EXPECT_EQ(line->Dialog, c.text) << c.dialog;
        engine::Destroy(speaker);
    }
}

TEST_F(BarrelGameTest, NextOrTheRightArrowEndsALineWhileItsVoicePlays) {
    GameObject* speaker = GameObject::Create("Speaker");
    auto* voice = speaker->AddComponent<engine::AudioSource>();
    auto* line = speaker->AddComponent<PlayDialog>();
    line->Dialog = "Gnat Hello";
    line->GameID = "Speaker";
    // Ten seconds of voice against a few frames of test, so the line cannot end because the clip
    // ran out.
    line->VoiceAudilClip = std::make_shared<engine::AudioClip>("gnat_line", 10.f);
    Step();
    // The second round starts the same line again, which also shows that an ended line can be
    // replayed.
    for (bool byArrow : {false, true}) {
        line->StartDialog();
        Step();
        ASSERT_TRUE(voice->isPlaying());
        ASSERT_TRUE(Speaks("Gnat"));
        if (byArrow) {
            PressRight();
        } else {
            Box().OnNextClicked();
            Step();
        }
        EXPECT_FALSE(line->IsPlaying) << byArrow;
        EXPECT_FALSE(voice->isPlaying()) << byArrow;
        EXPECT_FALSE(Shows(canvas->statementBox)) << byArrow;
    }
}

// The swamp's barrel game as the level holds it: armed by the talk with the
// swamp keeper, started by Hope's talk once she has landed, played through.
class SwampBarrelGameTest : public BarrelPlayTest {
protected:
    void SetUp() override {
        BarrelPlayTest::SetUp();
        MakeSwampBarrels(*InLevelScene(5, "Level5_Swamp"));
        // The levels list counts from zero, so index 4 is level 5.
        levels[4]->AddComponent<stand_in::L5TuiTerminateScene>();
        game = GameObject::Find("BarrelGame")->GetComponent<BarrelGame>();
        Step();
    }
    // The swamp numbers its barrels from 1, unlike the hand-built game above, which counts from 0.
    GameObject* Barrel(int n) { return GameObject::Find("[mini]3_barrel" + std::to_string(n)); }

    BarrelGame* game = nullptr;
};

TEST_F(SwampBarrelGameTest, HopesTalkStartsTheGameAndFiveRightBarrelsEndIt) {
    engine::Ref<BarrelGame> kept = game;
    // Three conditions are passed in order: an unarmed entry does nothing, an armed one brings up
    // Hope's talk, and the end of that talk starts the game.
    game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(game->m_bGameStart) << "the trigger waits until the keeper's talk arms it";
    game->m_bCanPlay = true;
    game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(game->m_bGameStart) << "at the swamp Hope talks first";

    // Her talk is one scene, the one her follow-up script knows.
    const std::string hope = Listen();
    // A search from the end limited to position 0 matches just at the front, so this is a prefix
    // check. Hope's text has no space after the colon, unlike the gnats' split lines.
    EXPECT_EQ(hope.rfind("Hope:Look, gnats are coming.", 0), 0u);
    EXPECT_NE(hope.find("Every barrel holds"), std::string::npos);
    ASSERT_TRUE(game->m_bGameStart);

    const std::vector<std::string> gnats = {
        "Gnat: Nobody wants you around.", "Gnat: You get everything wrong.",
        "Gnat: Things will never get better.", "Gnat: Even a Tavik could not help you.",
        "Gnat: It is all your fault."};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Barrels count from 1 and the list from 0, so barrel 1 answers the first line.
        EXPECT_EQ(Listen(), gnats[std::size_t(n - 1)]);
        ClickOn(Barrel(n));
        EXPECT_EQ(Listen().rfind("Tavik: ", 0), 0u);
    }
    ASSERT_TRUE(engine().RunUntil([&] { return !kept; }, 600));
    // The player must be able to walk again once the game is gone.
    EXPECT_TRUE(Global::GetPlayer()->GetComponent<PlayerMovement>()->GetMovement());
    // Looked up by name, since the game that held them no longer exists. Here five platforms rise,
    // one for each gnat.
    for (int n = 1; n <= 5; ++n) {
        auto* rise = GameObject::Find("BarrelPlatform" + std::to_string(n))->GetComponent<ObjectMovement>();
        EXPECT_TRUE(rise->m_bStartMoving) << n;
    }
}

}  // namespace
