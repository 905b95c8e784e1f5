// The bag with its row of items, and the pickups remembered per user.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/world/Bag.h"
#include "game/world/BonusTavik.h"
#include "game/world/Collectible.h"
#include "game/screens/notebook/SavedNoteBook.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/game/world/WorldStandIns.h"

namespace world_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// ---- pickups ----

class PickupsTest : public WorldLevelTest {
protected:
    // The level as the player `user` of this session finds it.
    void LoadAs(const std::string& user) {
        // The level number becomes part of the saved keys, such as ana_4_0 for bonus pickup 0 of
        // level 4, so it is set before the level loads.
        Global::CurrentLevelNumber() = 4;
        LoadLevelWith([user] {
            // The holder joins the scene as part of the load, name included, so the user is known
            // by the time Settle() runs.
            GameObject* holder = GameObject::Create("TokenHolder");
            holder->AddComponent<TokenHolderLegacy>()->username = user;
        });
        Settle();
    }
    // Drops the scene but keeps the saved prefs, so a LoadAs() has to follow. Both step lengths
    // are set again because the restarted engine must go on advancing by kStep.
    void Restart() {
        RestartEngine();
        engine().SetFrameTime(kStep);
        engine::Time::SetFixedDeltaTime(kStep);
    }
    // The player is put on the spot rather than walked there. Two steps let the trigger notice the
    // body, and the return to the origin, with two more, makes the next visit a fresh entry.
    void Walk(Vector3 at) {
        Player()->transform()->SetPosition(at);
        Step(2);
        Player()->transform()->SetPosition({0, 0, 0});
        Step(2);
    }
    // The three bonus pickups stand in a row at z -18, so indexes 0, 1 and 2 give x -2, 0 and 2.
    // The collectible is further along the same row, at x -4.
    void TakeBonus(int index) { Walk({-2.f + 2.f * float(index), 0, -18}); }
    bool There(const char* name) { return GameObject::Find(name) != nullptr; }
    // A switched-off text reads as "(hidden)", so a right number left in an invisible counter
    // cannot pass a test.
    std::string Counter() {
        auto* text = GameObject::Find("BonusTavikText")->GetComponent<engine::Text>();
        return text->IsEnabled() ? text->text() : "(hidden)";
    }
};

TEST_F(PickupsTest, OnlyThePlayersBodyTakesAPickup) {
    LoadAs("ana");
    // The gnat has a character controller just as a walking body would, so what is tested is who
    // touches the pickup, not whether something does.
    GameObject* gnat = GameObject::Create("Gnat");
    auto* body = gnat->AddComponent<engine::CharacterController>();
    body->SetRadius(0.3f);
    gnat->transform()->SetPosition({-4, 0.5f, -18});
    Step(3);
    gnat->transform()->SetPosition({-2, 0.5f, -18});
    Step(3);
    EXPECT_TRUE(There(worldtest::kCollectible));
    EXPECT_TRUE(There(worldtest::kBonusPickups[0]));

    // The player at the same x and z does take the collectible, which shows that the gnat stood
    // where a pickup could have happened.
    Walk({-4, 0, -18});
    EXPECT_FALSE(There(worldtest::kCollectible));
    EXPECT_EQ(engine::Prefs::GetInt(std::string("ana_") + worldtest::kCollectibleID), 1);
}

TEST_F(PickupsTest, PickupsAreRememberedPerUserAcrossARestart) {
    LoadAs("ana");
    EXPECT_EQ(Counter(), "0/3");
    Walk({-4, 0, -18});
    TakeBonus(0);
    TakeBonus(2);
    EXPECT_EQ(Counter(), "2/3");
    // The key is user, level and pickup index joined by underscores. Indexes 0 and 2 were taken,
    // so ana_4_1 stays unwritten.
    EXPECT_EQ(engine::Prefs::GetInt("ana_4_0"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ana_4_2"), 1);
    EXPECT_TRUE(m_log.Contains("Bonus Tavik Trigger"));

    struct Case {
        const char* user;
        bool featherThere;
        std::array<bool, 3> bonusThere;
        const char* counter;
    };
    // Ana finds the first and third bonus pickups gone and starts at 2/3 without touching
    // anything. Ben has no keys of his own, so he finds the full set and 0/3, although ana's keys
    // are still stored.
    const Case cases[] = {
        {"ana", false, {false, true, false}, "2/3"},
        {"ben", true, {true, true, true}, "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // The restart clears what the running game remembers, so whatever is missing after
        // LoadAs() is missing because of the saved prefs.
        Restart();
        LoadAs(c.user);
        EXPECT_EQ(There(worldtest::kCollectible), c.featherThere);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(There(worldtest::kBonusPickups[i]), c.bonusThere[i]) << i;
        EXPECT_EQ(Counter(), c.counter);
    }
}

TEST_F(PickupsTest, AReloadWithoutARestartCountsTheTakenOnesAgain) {
    LoadAs("ana");
    TakeBonus(1);
    // There is no Restart() here, so the static counts of BonusTavik live on into the second load.
    // The load has to arrive at one taken of three again; adding to the old counts would give a
    // total of 6.
    LoadAs("ana");
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_FALSE(There(worldtest::kBonusPickups[1]));
    EXPECT_EQ(BonusTavik::maxLevelTaviks[4], 3);
}

TEST_F(PickupsTest, PickupsTakenUnderTheEmptyUserNameByAnEarlierStartStayTaken) {
    // These keys have no name before the underscore. They hide the pickups from ana too, and the
    // bonus one counts toward her 1/3.
    engine::Prefs::SetInt(std::string("_") + worldtest::kCollectibleID, 1);
    engine::Prefs::SetInt("_4_1", 1);
    Restart();
    LoadAs("ana");
    EXPECT_FALSE(There(worldtest::kCollectible));
    EXPECT_FALSE(There(worldtest::kBonusPickups[1]));
    EXPECT_EQ(Counter(), "1/3");
}

// Only a pickup taken in play, with every pickup of the level counted,
// completes the level's set.
TEST_F(PickupsTest, TheAllTakenKeyIsWrittenByTheLastPickupTakenInPlay) {
    const std::string allTaken = "ana_Level4BonusTavik";
    engine::Prefs::SetInt("ana_4_0", 1);
    engine::Prefs::SetInt("ana_4_2", 1);
    Restart();
    LoadAs("ana");
    EXPECT_EQ(Counter(), "2/3");
    // Finding two of three already taken raises the counter during the load but leaves this key
    // unwritten, so it still reads 0.
    EXPECT_EQ(engine::Prefs::GetInt(allTaken), 0);
    // Index 1 is the one still missing. Taking it brings the counter to 3/3 and writes the key in
    // the same visit.
    TakeBonus(1);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_EQ(engine::Prefs::GetInt(allTaken), 1);
}

TEST_F(PickupsTest, ACollectibleWithoutAnIdSaysSoAndGoes) {
    LoadAs("ana");
    GameObject* stray = GameObject::Create("StrayPickup");
    // The id is left unset on purpose. Both the message and the removal of the object come within
    // the next two steps.
    stray->AddComponent<Collectible>();
    Step(2);
    EXPECT_TRUE(m_log.Contains("No id assigned to this collectible"));
    EXPECT_EQ(GameObject::Find("StrayPickup"), nullptr);
}

// ---- the bag ----

class BagTest : public WorldLevelTest {
protected:
    // Tests begin on level 1. One that needs another level restarts the engine and calls Open()
    // again.
    void SetUp() override { Open(1); }

    // The level `level` with the run's interface objects and the pages and
    // exercises the bag opens.
    void Open(int level) {
        Global::CurrentLevelNumber() = level;
        LoadLevelWith([] {
            GameObject* gui = GameObject::Create("GUI");
            // The pages are added switched off, so a page that On() reports as open was switched
            // on during the test.
            gui->AddComponent<SavedL1NoteBook>()->SetEnabled(false);
            gui->AddComponent<SavedL2NoteBook>()->SetEnabled(false);
            gui->AddComponent<SavedL3NoteBook>()->SetEnabled(false);
            gui->AddComponent<SavedL4NoteBook>()->SetEnabled(false);
            gui->AddComponent<SavedL5NoteBook>()->SetEnabled(false);
            gui->AddComponent<SavedL6NoteBook>()->SetEnabled(false);
            // Here the object is inactive as well as the exercise on it. Opening the exercise
            // therefore takes two changes, and On() checks both.
            GameObject* l1 = GameObject::Create("L1GUI", gui->transform());
            l1->AddComponent<ShieldAgaDepression>()->SetEnabled(false);
            l1->SetActive(false);
            GameObject* l6 = GameObject::Create("L6GUI", gui->transform());
            l6->AddComponent<L6SortItNegotiate>()->SetEnabled(false);
            l6->AddComponent<KeyButtonScriptRAPA>()->SetEnabled(false);
            l6->SetActive(false);
            gui->AddComponent<LoadTalkSceneXMLData>();
            gui->AddComponent<TalkScenes>()->SetEnabled(false);
        });
        Step(2);
    }
    // Looked up afresh on each call, because a reference kept across RestartEngine() would point
    // to a bag that is gone.
    Bag& TheBag() { return *GameObject::Find(worldtest::kBag)->GetComponent<Bag>(); }
    // A click at a point of the GUI's space (top-left origin).
    void ClickAt(engine::Vector2 gui) {
        // Input counts y from the bottom of the 768 high screen, the GUI from the top. A GUI y of
        // 718.52 becomes 49.48. The three steps afterwards let the click take effect before a test
        // looks.
        engine::InputDriver::Click({gui.x, 768.f - gui.y});
        Step(3);
    }
    void ClickBag() { ClickAt({TheBag().m_rBag.x + 35, TheBag().m_rBag.y + 35}); }
    // Aims at the item's resting place, so it hits the item once the row has slid out. The item's
    // enum value is its index in the array.
    void ClickItem(Bag::Item item) {
        const engine::Vector2 at = TheBag().m_vFinalPos[item];
        ClickAt({at.x + 35, at.y + 35});
    }
    // A tap on the bag toggles the row, so call this only while the row is shut. A failed ASSERT
    // leaves this helper but not the test that called it.
    void OpenRow() {
        ClickBag();
        Step(30);
        ASSERT_TRUE(TheBag().m_bToggleShowItems);
        ASSERT_FALSE(TheBag().m_bMove);
    }
    // Searches what the GUI module recorded as drawn, so after a change of state a step must run
    // before the answer means anything.
    bool Drawn(const std::string& picture) {
        for (const auto& r : engine().GetModule<engine::GuiModule>().drawRecords()) {
            if (r.texture == picture) return true;
        }
        return false;
    }
    template <class T>
    bool On(const char* path) {
        // The child is reached through its parent's transform, which finds L1GUI and L6GUI even
        // while they are inactive.
        engine::Transform* t = GameObject::Find("GUI")->transform();
        if (std::string(path) != "GUI") t = t->Find(path);
        return t->gameObject()->activeInHierarchy() && t->gameObject()->GetComponent<T>()->IsEnabled();
    }
};

TEST_F(BagTest, ATapSlidesTheRowOutInHalfASecondAndAnotherSlidesItBack) {
    Bag& bag = TheBag();
    // The bag's corner follows the screen height: 0.01 and 0.89 of 768.
    EXPECT_NEAR(bag.m_rBag.x, 7.68f, 1e-3f);
    EXPECT_NEAR(bag.m_rBag.y, 683.52f, 1e-3f);
    EXPECT_TRUE(Drawn("BagPicture"));
    EXPECT_FALSE(Drawn("NotebookItem"));

    // Clicks directly instead of through ClickBag(), whose three steps would let the slide run on
    // further before the first check.
    engine::InputDriver::Click({bag.m_rBag.x + 35, 768.f - bag.m_rBag.y - 35});
    Step(2);
    ASSERT_TRUE(bag.m_bMove);
    EXPECT_TRUE(bag.m_bToggleShowItems);
    // A tap on the bag while the row slides is ignored (once the help item
    // has slid off the bag, which it starts from).
    Step(8);
    ClickBag();
    EXPECT_TRUE(bag.m_bToggleShowItems);
    ASSERT_TRUE(engine().RunUntil([&] { return !bag.m_bMove; }, 30));
    // The items stay where the last step of the slide put them, at most
    // one step short of their places.
    const float lastStep = kStep * bag.m_fMoveSpeed;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The places are 95 apart: 120, 215, 310, 405 and 500. The tolerance grows with the way an
        // item travels, which is 492.32 for the last one, because the slide may stop one step
        // short.
        const float x = 95.f * float(i + 1) + 25.f;
        EXPECT_NEAR(bag.m_rItemRects[i].x, x, (x - bag.m_rBag.x) * lastStep + 1e-3f);
        EXPECT_NEAR(bag.m_rItemRects[i].y, 0.9f * 768.f, 1.f);
        EXPECT_EQ(bag.m_vFinalPos[i], engine::Vector2(95.f * float(i + 1) + 25.f, 0.9f * 768.f));
    }
    EXPECT_TRUE(Drawn("NotebookItem"));
    EXPECT_TRUE(Drawn("KeyItem"));

    ClickBag();
    EXPECT_FALSE(bag.m_bToggleShowItems);
    ASSERT_TRUE(engine().RunUntil([&] { return !bag.m_bMove; }, 30));
    // One more step draws a frame after the slide has ended, without the items.
    Step();
    EXPECT_FALSE(Drawn("NotebookItem"));
}

TEST_F(BagTest, HelpOpensTheHelpOverlayAndClosesTheRowInOneTap) {
    OpenRow();
    ClickItem(Bag::Help);
    EXPECT_FALSE(TheBag().m_bToggleShowItems);
    // Stops the test here if there is no help object, since the next line reaches through it.
    ASSERT_NE(TextDisplayCanvas::instance->help.Get(), nullptr);
    EXPECT_TRUE(TextDisplayCanvas::instance->help->activeSelf());
}

TEST_F(BagTest, EachLevelOpensItsItemsFromTheRow) {
    struct Case {
        int level;
        bool shield, sortIt, key;
    };
    // The shield opens from level 2 on, the sorting exercise from level 3 and the key from level
    // 6; level 1 opens none of them.
    const Case cases[] = {
        {1, false, false, false}, {2, true, false, false}, {3, true, true, false},
        {5, true, true, false},   {6, true, true, true},   {7, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        RestartEngine();
        engine().SetFrameTime(kStep);
        Open(c.level);
        OpenRow();
        ClickItem(Bag::Shield);
        EXPECT_EQ(On<ShieldAgaDepression>("L1GUI"), c.shield);
        // An item that opens something can shut the row, while one that does nothing leaves it
        // out. OpenRow() toggles, so it is called only when the row is shut.
        if (!TheBag().m_bToggleShowItems) OpenRow();
        ClickItem(Bag::SortIt);
        EXPECT_EQ(On<L6SortItNegotiate>("L6GUI"), c.sortIt);
        if (!TheBag().m_bToggleShowItems) OpenRow();
        ClickItem(Bag::Key);
        EXPECT_EQ(On<KeyButtonScriptRAPA>("L6GUI"), c.key);
        // Level 2 draws no pictures for its items.
        if (!TheBag().m_bToggleShowItems) OpenRow();
        EXPECT_EQ(Drawn("ShieldItem"), c.level != 2);
    }
}

TEST_F(BagTest, TheNotebookItemOpensThePreviousLevelsPageAndClosesItAgain) {
    // Level 1's page is the one that leaves the row out, so only over it
    // can the notebook item be pressed again.
    RestartEngine();
    engine().SetFrameTime(kStep);
    Open(2);
    OpenRow();
    ClickItem(Bag::Notebook);
    EXPECT_TRUE(On<SavedL1NoteBook>("GUI"));
    EXPECT_TRUE(TheBag().m_bNotebookUp);
    EXPECT_TRUE(TheBag().m_bToggleShowItems);
    // While the page is up the exercise items do nothing.
    ClickItem(Bag::Shield);
    // Level 2 does open the shield exercise when no page is up, so it is the page that blocks it
    // here.
    EXPECT_FALSE(On<ShieldAgaDepression>("L1GUI"));
    EXPECT_TRUE(TheBag().m_bToggleShowItems);

    ClickItem(Bag::Notebook);
    EXPECT_FALSE(On<SavedL1NoteBook>("GUI"));
    EXPECT_FALSE(TheBag().m_bNotebookUp);
}

TEST_F(BagTest, DuringAnAutomaticTalkSceneTheBagHidesAndIgnoresTaps) {
    auto* runner = GameObject::Find("GUI")->GetComponent<TalkScenes>();
    Global::levelStarted = true;
    runner->SetCurrentDialogue("AutoL1TravellerScene1");
    runner->SetEnabled(true);
    Step();
    EXPECT_FALSE(Drawn("BagPicture"));
    ClickBag();
    // ClickBag() runs three steps, so the tap had time to open the row and was ignored.
    EXPECT_FALSE(TheBag().m_bToggleShowItems);

    // Switching the runner off is enough to bring the bag back: one step draws it, and the same
    // tap now opens the row.
    runner->SetEnabled(false);
    Step();
    EXPECT_TRUE(Drawn("BagPicture"));
    ClickBag();
    EXPECT_TRUE(TheBag().m_bToggleShowItems);
}

TEST_F(BagTest, TheLaterLevelsPagesKeepTheRowShutWhileTheyShow) {
    RestartEngine();
    engine().SetFrameTime(kStep);
    Open(4);
    OpenRow();
    ClickItem(Bag::Notebook);
    EXPECT_TRUE(On<SavedL3NoteBook>("GUI"));
    EXPECT_TRUE(TheBag().m_bNotebookUp);
    // Level 4 shows level 3's page, and unlike level 1's page this one shuts the row, so the
    // notebook item cannot be pressed again over it.
    EXPECT_FALSE(TheBag().m_bToggleShowItems);
}

TEST_F(BagTest, AHiddenBagNeitherDrawsNorReacts) {
    TheBag().m_bShow = false;
    Step();
    EXPECT_FALSE(Drawn("BagPicture"));
    // The bag's rectangle is still there to aim at, so the click lands where the bag would be.
    ClickBag();
    EXPECT_FALSE(TheBag().m_bToggleShowItems);
}

}  // namespace
}  // namespace world_test
