// Level 5 played from the guide's first talk to the next run's guide: the
// skills put on the shield, the hub and the eagle, the swamp guard, the ring
// of gnats shot with the staff, the barrels whose kinder words turn the
// gnats into Taviks, the mid-level save, the gnats' questions before the
// gem, the road home, and the guide's return talk with its matching
// exercises, the shield, the typed gnats and the notebook page.

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/level5/SwampLayout.h"
#include "e2e/Levels.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputDriver.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/Level5GnatsInteraction.h"
#include "game/exercises/matching/MatchGnatsScreen.h"
#include "game/exercises/shield/DragDropShield.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/screens/DragObject.h"
#include "game/screens/EnterTextDialog.h"
#include "game/state/Global.h"

namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using testing::Contains;

// Where the player heads for, on the ground by the swamp's places.
Vector3 Ground(Vector3 at) { return {at.x, 0, at.z}; }
const Vector3 kShutWay = Ground(level5::kWall) + Vector3(0, 0, 2);
const Vector3 kGnatRing = level5::kGnatTrigger;
const Vector3 kBarrels = level5::kBarrels - Vector3(0, 0, 1);
const Vector3 kSavePlace = Ground(level5::kSaveTrigger);
const Vector3 kGemGnats = level5::kGemGnats;
// In sight of the eagle, which waits just right of the landing place.
const Vector3 kBackToTheEagle{5, 0, 9};

// Each barrel gnat's gloomy line, and the barrel word that answers it.
const std::map<std::string, std::string> kBarrelAnswers{
    {"Nobody wants you around.", "Friends"},
    {"You get everything wrong.", "Effort"},
    {"Things will never get better.", "Change"},
    {"Even a Tavik could not help you.", "Help"},
    {"It is all your fault.", "Fair"},
};

// The fair answer to each question of the gnats before the gem, by the
// question's first words.
const std::map<std::string, std::string> kFairAnswers{
    {"You made one mistake.", "B) No, one mistake is just one mistake."},
    {"Your friend did not text back.", "C) No, they may just be busy."},
    {"You feel low today.", "A) Feelings change, even if slowly."},
};

// The gnats the player types in at the guide's, as the notebook keeps them.
const std::vector<std::string> kMyGnats{"I always get it wrong", "Nobody likes me", "I will fail the test",
                                        "It is my fault",        "Things never change", "I look stupid"};

Vector2 OnScreen(const Vector3& world) {
    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
}
Vector2 At(const engine::Transform& ui) { return {ui.position().x, ui.position().y}; }

std::string TextOf(const engine::Text* text) { return text ? text->text() : std::string(); }

StatementBox* Box() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    return canvas ? canvas->statementBox.Get() : nullptr;
}
// Who speaks in the dialogue box while it shows, else "".
std::string Speaker() {
    StatementBox* box = Box();
    return box && box->gameObject()->activeInHierarchy() ? TextOf(box->characterName.Get()) : std::string();
}

// A walk that begins with a glance aside: after a talk the player faces the
// one spoken to, and turns to the camera's way only once the view has moved.
bool Walk(e2e::GameRunTest& run, const Vector3& to, float within = 1.f, int frames = 1500) {
    InputDriver::PressKey(KeyCode::E);
    run.Step(2);
    InputDriver::ReleaseKey(KeyCode::E);
    run.Step();
    return run.WalkTo(to, within, frames);
}

// Next through the guide's talk and the screens it hands to until the
// screen shows; the scenes passed.
std::vector<std::string> TalkUntilShown(e2e::GameRunTest& run, const std::string& screen) {
    std::vector<std::string> scenes;
    for (int i = 0; i < 120 && !e2e::GameRunTest::ScreenOf(screen); ++i) {
        const std::string scene = run.Scene();
        if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
        InputDriver::TapKey(KeyCode::RightArrow);
        run.Step(3);
    }
    return scenes;
}

// Whether the interface pass of the last frame drew the text.
bool Drawn(e2e::GameRunTest& run, const std::string& text) {
    for (const engine::DrawRecord& record : run.engine().GetModule<engine::GuiModule>().drawRecords())
        if (record.text == text) return true;
    return false;
}

void Drag(e2e::GameRunTest& run, Vector2 from, Vector2 to) {
    run.Step(InputDriver::Drag(from, to, 3) + 2);
}

// The guide's shield: each of the four skills dragged onto its own piece.
void PutTheSkillsOnTheShield(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.Until([] { return e2e::GameRunTest::ScreenOf("ShieldAgainstDepression") != nullptr; }, 300))
        << "the shield is not shown";
    auto* shield = run.Find<L5DragDropShield>("L5GUI");
    ASSERT_TRUE(shield && shield->m_shieldObjectClone);
    auto* menu = e2e::GameRunTest::ScreenOf("ShieldAgainstDepression")->GetComponent<ShieldMenu>();
    ASSERT_NE(menu, nullptr);
    for (std::size_t piece = 0; piece < shield->m_correctIndex.size(); ++piece) {
        const int word = shield->m_correctIndex[piece];
        if (word < 0) continue;
        ASSERT_TRUE(menu->words[static_cast<std::size_t>(word)]) << "phrase " << word << " already gone";
        engine::Transform* target = shield->m_shieldObjectClone->transform()->Find(shield->childObjectNames[piece]);
        ASSERT_NE(target, nullptr);
        Drag(run, At(*menu->words[static_cast<std::size_t>(word)]->transform()), OnScreen(target->position()));
        EXPECT_FALSE(menu->words[static_cast<std::size_t>(word)]) << "the phrase did not stay on its piece";
    }
    ASSERT_TRUE(run.Until([&] { return menu->nextButton && menu->nextButton->activeSelf(); }, 60))
        << "no Next once every skill is placed";
    InputDriver::TapKey(KeyCode::RightArrow);
    run.Step(3);
}

// A matching screen: every gnat's name dragged to the place of its kind.
void MatchTheGnats(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.Until([] { return e2e::GameRunTest::ScreenOf("MatchGnats") != nullptr; }, 300))
        << "the matching screen is not shown";
    auto* match = e2e::GameRunTest::ScreenOf("MatchGnats")->GetComponent<MatchGnatsScreen>();
    ASSERT_NE(match, nullptr);
    for (std::size_t i = 0; i < match->dragAndDrops.size(); ++i) {
        Drag(run, At(*match->dragAndDrops[i]->transform()), At(*match->snapPoints[i]->transform()));
        EXPECT_FALSE(match->dragAndDrops[i]->dragable) << "name " << i << " did not lock on its place";
    }
    ASSERT_TRUE(run.Until([&] { return match->nextButton && match->nextButton->activeSelf(); }, 60));
    InputDriver::TapKey(KeyCode::RightArrow);
    run.Step(3);
}

// The ring of gnats by the shut door, shot one by one with the staff.
void ShootTheRing(e2e::GameRunTest& run) {
    // The ring stops the player short of its spot.
    Walk(run, kGnatRing, 0.5f, 600);
    ASSERT_TRUE(run.Until([&] { return !run.PlayerFree(); }, 60)) << "the ring did not stop the player";
    run.Step(120);  // the camera's flight to its view of the ring
    GameObject* ring = GameObject::Find("GnatTavikMiniGame");
    ASSERT_NE(ring, nullptr);
    std::vector<GameObject*> gnats;
    for (engine::Transform* child : ring->transform()->children())
        if (child->gameObject()->name() == "Gnat") gnats.push_back(child->gameObject());
    ASSERT_EQ(gnats.size(), 4u);
    for (std::size_t i = 0; i < gnats.size(); ++i) {
        auto* circling = gnats[i]->GetComponent<Level5GnatsInteraction>();
        run.Tap(*gnats[i]);
        ASSERT_TRUE(run.Until([&] { return !circling->Active; }, 300)) << "gnat " << i << " was not hit";
        if (i + 1 < gnats.size()) {
            EXPECT_FALSE(run.PlayerFree()) << "the player is held until the ring is clear";
        }
    }
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300)) << "the cleared ring still holds the player";
}

// The barrel game: every gnat's line answered with the barrel of the kinder word.
void AnswerTheBarrelGnats(e2e::GameRunTest& run) {
    auto barrelWith = [](const std::string& word) -> GameObject* {
        GameObject* barrels = GameObject::Find("5_barrels");
        if (!barrels) return nullptr;
        for (engine::Transform* barrel : barrels->transform()->children()) {
            engine::Transform* label = barrel->Find("Word");
            auto* text = label ? label->gameObject()->GetComponent<engine::ScreenText>() : nullptr;
            if (text && text->text() == word) return barrel->gameObject();
        }
        return nullptr;
    };
    // The first gnat is answered with a wrong barrel: it flies off and comes
    // back once every other gnat has had its turn.
    std::vector<std::string> heard;
    int turned = 0;
    for (int round = 0; round < 6 && turned < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(run.Until([] { return Speaker() == "Gnat"; }, 900)) << "no gnat speaks";
        std::string line = run.Statement();
        line.erase(0, line.find_first_not_of(' '));
        ASSERT_TRUE(kBarrelAnswers.count(line)) << "an unknown gnat line: " << line;
        heard.push_back(line);
        InputDriver::TapKey(KeyCode::RightArrow);
        run.Step(3);
        const bool refuse = round == 0;
        std::string word = kBarrelAnswers.at(line);
        if (refuse) {
            for (const auto& [other, otherWord] : kBarrelAnswers)
                if (other != line) word = otherWord;
        }
        GameObject* barrel = barrelWith(word);
        ASSERT_NE(barrel, nullptr) << "no barrel says " << word;
        run.Tap(*barrel);
        if (refuse) continue;
        ASSERT_TRUE(run.Until([] { return Speaker() == "Tavik"; }, 900)) << "the gnat did not turn into a Tavik";
        ++turned;
        InputDriver::TapKey(KeyCode::RightArrow);
        run.Step(3);
    }
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard.back(), heard.front()) << "the refused gnat did not come back last";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 900)) << "the barrel game did not end";
}

// The gnats before the gem: each picked, asked and answered fairly, the
// first after one unfair answer, which sends it back to be picked again.
void AnswerTheGemGnats(e2e::GameRunTest& run) {
    GameObject* game = GameObject::Find("MiniGame2");
    ASSERT_NE(game, nullptr);
    auto shown = [] {
        MultiChoiceBox* box = TextDisplayCanvas::instance->multiChoiceBox.Get();
        return box && box->gameObject()->activeInHierarchy() && TextOf(box->dialogueText.Get()).size() > 0;
    };
    auto answer = [&](bool fair) {
        MultiChoiceBox* box = TextDisplayCanvas::instance->multiChoiceBox.Get();
        const std::string question = TextOf(box->dialogueText.Get());
        std::string wanted;
        for (const auto& [opening, right] : kFairAnswers)
            if (question.rfind(opening, 0) == 0) wanted = right;
        ASSERT_FALSE(wanted.empty()) << "an unknown question: " << question;
        int pick = -1;
        for (int i = 0; i < 4; ++i) {
            const std::string option = TextOf(box->Label(1, i));
            if (option.empty()) continue;
            if ((option == wanted) == fair) pick = i;
        }
        ASSERT_GE(pick, 0);
        // The answer's letter key picks it, and Next confirms.
        const KeyCode letters[] = {KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D};
        InputDriver::TapKey(letters[pick]);
        run.Step(3);
        ASSERT_EQ(box->SelectedOption(), pick);
        InputDriver::TapKey(KeyCode::RightArrow);
        run.Step(3);
    };
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        GameObject* gnat = game->transform()->Find("Gnat" + std::to_string(n))->gameObject();
        const Vector3 home = gnat->transform()->position();
        run.Tap(*gnat);
        ASSERT_TRUE(run.Until(shown, 600)) << "the gnat asks nothing";
        if (n == 1) {
            answer(false);
            ASSERT_TRUE(run.Until([&] { return glm::distance(gnat->transform()->position(), home) < 0.01f; }, 600))
                << "a gnat answered unfairly did not fly back";
            run.Tap(*gnat);
            ASSERT_TRUE(run.Until(shown, 600)) << "the gnat asks nothing the second time";
        }
        answer(true);
        ASSERT_TRUE(run.Until([] { return Speaker() == "Tavik"; }, 300)) << "no Tavik for a fair answer";
        InputDriver::TapKey(KeyCode::RightArrow);
        run.Step(3);
        EXPECT_FALSE(gnat->activeSelf()) << "the gnat stays after its Tavik came";
        GameObject* tavik = game->transform()->Find("Tavik" + std::to_string(n))->gameObject();
        ASSERT_TRUE(run.Until([&] { return !tavik->activeSelf(); }, 900)) << "the Tavik did not fly off";
    }
}

// The gnats the player types in at the guide's.
void TypeMyGnats(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.Until([] { return e2e::GameRunTest::ScreenOf("EnterText") != nullptr; }, 300))
        << "the text entry is not shown";
    auto* dialog = e2e::GameRunTest::ScreenOf("EnterText")->GetComponent<EnterTextDialog>();
    ASSERT_TRUE(dialog && dialog->inputFields.size() == kMyGnats.size());
    for (std::size_t i = 0; i < kMyGnats.size(); ++i) {
        auto* field = dialog->inputFields[i]->GetComponent<engine::InputField>();
        ASSERT_NE(field, nullptr);
        // The field holds its prompt: the player rubs it out first.
        const std::string rubOut(field->text().size(), '\b');
        run.Step(engine::UiDriver::TypeInto(*field, rubOut + kMyGnats[i], false) + 1);
    }
    run.NextOn("EnterText");
}

}  // namespace

namespace e2e {

void PlayLevel5(GameRunTest& run) {
    // The guide's first talk: the shield's skills, then off to the hub.
    EXPECT_EQ(run.Scene(), "L5GuideScene1");
    EXPECT_THAT(run.TalkThrough(), Contains("L5GuideScene9"));
    ASSERT_NO_FATAL_FAILURE(PutTheSkillsOnTheShield(run));
    EXPECT_THAT(run.TalkThrough(), Contains("GuideEndTransition"));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(5));
    EXPECT_EQ(run.ActiveScene(), "Level5_Swamp");

    // The guard tells of the ring of gnats; the shut way turns the player back.
    EXPECT_THAT(run.TalkWith("Swampguy"), Contains("L5SwampguyScene3"));
    EXPECT_FALSE(Walk(run, kShutWay, 1.f, 600)) << "the way past the door is open before the ring is shot";
    EXPECT_LT(Global::GetPlayer()->transform()->position().z, level5::kWall.z);
    run.Step();
    EXPECT_TRUE(Drawn(run, "I can't go this way yet. The Innkeeper might be able to help."))
        << "nothing tells the player the way is shut";

    ASSERT_NO_FATAL_FAILURE(ShootTheRing(run));
    GameObject* door = Global::GetGameObjectByID("35120");
    ASSERT_NE(door, nullptr);
    const float shut = door->transform()->position().y;
    ASSERT_TRUE(run.Until([&] { return door->transform()->position().y > shut + 2.9f; }, 300))
        << "the door did not open";

    // Through the door to the barrels: Hope lands and explains, then the gnats come.
    ASSERT_TRUE(Walk(run, kBarrels, 1.5f)) << "the way to the barrels is still shut";
    ASSERT_TRUE(run.Until([&] { return run.GuideConversationRuns(); }, 900)) << "Hope did not come to the barrels";
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_THAT(run.TalkThrough(), Contains("L5HopeScene1"));
    ASSERT_NO_FATAL_FAILURE(AnswerTheBarrelGnats(run));

    // On past the save to the gnats that guard the gem.
    ASSERT_TRUE(Walk(run, kSavePlace));
    ASSERT_TRUE(Walk(run, kGemGnats, 1.5f));
    ASSERT_TRUE(run.Until([&] { return run.GuideConversationRuns(); }, 900)) << "Hope did not come to the gem";
    EXPECT_THAT(run.TalkThrough(), Contains("L5HopeScene2"));
    ASSERT_NO_FATAL_FAILURE(AnswerTheGemGnats(run));

    // The last Tavik gone, the gem rises and the player takes it, then
    // walks back to where the eagle waits by the landing place.
    ASSERT_TRUE(run.Until([] { return !GameObject::Find("Gem"); }, 900)) << "the gem was not taken";
    EXPECT_TRUE(Global::m_bGotCurrentLevelGem);
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    ASSERT_TRUE(Walk(run, kBackToTheEagle));
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(5));
    EXPECT_EQ(run.Scene(), "L5GuideScene18");
    EXPECT_THAT(run.TalkThrough(), Contains("L5GuideScene20"));
    ASSERT_NO_FATAL_FAILURE(MatchTheGnats(run));
    EXPECT_THAT(run.TalkThrough(), Contains("L5GuideScene21"));
    ASSERT_NO_FATAL_FAILURE(MatchTheGnats(run));
    // The shield shows SPOT IT, its Next goes on to the gnats the player types.
    EXPECT_THAT(TalkUntilShown(run, "EnterText"),
                testing::IsSupersetOf({"L5ShieldAgaDepression", "L5GuideScene23", "L5GuideScene25"}));
    ASSERT_NO_FATAL_FAILURE(TypeMyGnats(run));
    EXPECT_THAT(TalkUntilShown(run, "L5Notebook"), testing::IsSupersetOf({"L5GuideScene26", "L5GuideScene27"}));
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(5));
}

}  // namespace e2e

namespace {

class Level5Test : public e2e::GameRunTest {
protected:
    // The quoted value after `key` in each body that has one, in order.
    static std::vector<std::string> Quoted(const std::vector<testing_support::ReceivedRequest>& requests,
                                           const std::string& key) {
        std::vector<std::string> values;
        for (const auto& request : requests) {
            const std::size_t at = request.body.find(key);
            if (at == std::string::npos) continue;
            const std::size_t from = at + key.size();
            values.push_back(request.body.substr(from, request.body.find('"', from) - from));
        }
        return values;
    }
};

// What the swamp's run sends: its start and the next run's, a save at each
// stage, the end twice (the page and the goodbye) with the notebook, and for
// the study participant one level-end record and no questionnaire.
TEST_F(Level5Test, TheSwampFromTheGuideToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(5));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayLevel5(*this));
    EXPECT_EQ(Scene(), "L6GuideScene1");

    const std::pair<const char*, int> kEvents[] = {
        {R"("type":2,"level":5,)", 1},          {R"("type":3,"level":5,)", 1},
        {R"("type":2,"level":6,)", 1},          {R"("savepoint": "LevelsSP1")", 1},
        {R"("savepoint": "L5Game")", 1},        {R"("savepoint": "L5GameMid")", 1},
        {R"("savepoint": "LevelsSP2")", 1},     {R"("savepoint": "levelEnd")", 2},
    };
    int events = 0;
    for (const auto& [body, times] : kEvents) {
        EXPECT_EQ(Count("/svc/event", 0, body), times) << body;
        events += times;
    }
    EXPECT_EQ(To("POST", "/svc/event").size(), static_cast<std::size_t>(events)) << "an event nobody sent";

    const std::pair<const char*, int> kSaves[] = {
        {R"("SavePoint":"LevelsSP1")", 1}, {R"("SavePoint":"L5Game")", 1}, {R"("SavePoint":"L5GameMid")", 1},
        {R"("SavePoint":"LevelsSP2")", 1}, {R"("SavePoint":"levelEnd")", 2},
    };
    int saves = 0;
    for (const auto& [body, times] : kSaves) {
        EXPECT_EQ(Count("/svc/UserResponse", 0, body), times) << body;
        saves += times;
    }
    EXPECT_EQ(To("POST", "/svc/UserResponse").size(), static_cast<std::size_t>(saves));
    // In the order the player passed them, so a resume starts where they were.
    const std::vector<std::string> kPassed{"LevelsSP1", "L5Game", "L5GameMid", "LevelsSP2", "levelEnd", "levelEnd"};
    EXPECT_EQ(Quoted(To("POST", "/svc/event"), R"("savepoint": ")"), kPassed);
    EXPECT_EQ(Quoted(To("POST", "/svc/UserResponse"), R"("SavePoint":")"), kPassed);
    EXPECT_EQ(Count("/svc/UserResponse", 0, R"("LevelNumber":5,)"), saves) << "a save of another level";

    // Both level-end records carry the page: the gnats typed at the guide's
    // and the lines written on the page.
    std::string spotted = R"({"Question": "I SPOT these annoying Gnats","Answer": [)";
    for (std::size_t i = 0; i < kMyGnats.size(); ++i) spotted += (i ? ", \"" : "\"") + kMyGnats[i] + "\"";
    spotted += "]}";
    const std::string stoodOut = R"({"Question": "Things that stood out for me today","Answer": [)"
                                 R"("Take one small step each day.", "Take one small step each day.", )"
                                 R"("Take one small step each day."]})";
    EXPECT_EQ(Count("/svc/UserResponse", 0, spotted), 2) << "the typed gnats are not in the notebook";
    EXPECT_EQ(Count("/svc/UserResponse", 0, stoodOut), 2) << "the page's lines are not in the notebook";

    const auto bits = To("POST", "/VIDIVE_Platform/v1/BitApi/bitData");
    ASSERT_EQ(bits.size(), 1u) << "the research platform's level-end record";
    EXPECT_THAT(bits[0].body, testing::HasSubstr(R"("event":"Complete Level")"));
    EXPECT_THAT(bits[0].body, testing::HasSubstr(R"("modName":"Level 5")"));
    // Sent as the signed-in participant.
    EXPECT_EQ(bits[0].Header("X-Authorization-Firebase"), "Bearer ID-TOKEN");
    EXPECT_EQ(bits[0].Header("Content-Type"), "application/json");
    EXPECT_TRUE(To("POST", "/VIDIVE_Platform/v1/SurveyApi/result").empty()) << "no questionnaire at level 5";
}

}  // namespace
