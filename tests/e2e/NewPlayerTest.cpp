// A new player's road from a fresh install: the sign-up form filled by taps
// and keys, the registration and the login it makes, the guide's welcome,
// the avatar designed on the body choice and the dressing screen, and the
// hub, where the player wears the look the service now keeps.

#include <gmock/gmock.h>

#include <string>

#include "e2e/GameRun.h"
#include "game/state/Global.h"

namespace {

using NewPlayerTest = e2e::GameRunTest;

TEST_F(NewPlayerTest, RegistersDesignsTheAvatarAndReachesTheHubWearingIt) {
    ASSERT_NO_FATAL_FAILURE(RegisterNewPlayer());
    EXPECT_FALSE(engine::GameObject::Find("LoginPanel")) << "the login panel is still up";
    EXPECT_FALSE(engine::GameObject::Find("RegistrationForm")) << "the sign-up form is still up";
    const auto registrations = To("POST", "/api/appuser/register");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].body, kRegistrationBody);
    // The form logged the new player in with what they typed.
    const auto logins = To("POST", "/api/appuser/token");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body, R"({"username":"New Kid","password": "Tui Tuesday 7"})");
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Scene(), "GuideScene1");

    // The welcome, the offer to explain, and the guide's hand-over to the design.
    ASSERT_NO_FATAL_FAILURE(WelcomeToTheBodyChoice());
    ASSERT_NO_FATAL_FAILURE(DesignAvatar(NewPlayersLook()));
    EXPECT_FALSE(engine::GameObject::Find("Boy(Clone)") || engine::GameObject::Find("Girl(Clone)"))
        << "a preview outlived the design";
    const auto looks = To("POST", "/svc/Character");
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].body, kNewPlayersLookBody);
    EXPECT_EQ(Global::CurrentPlayerName, "Boy");

    // The rest of the guide's talk leads to the hub, where the player is
    // the boy with the designed hair.
    EXPECT_THAT(TalkThrough(), testing::Contains("GuideEndTransition"));
    ASSERT_TRUE(InScene("LevelS")) << "the hub did not load";
    ASSERT_NE(Global::GetPlayer(), nullptr);
    EXPECT_EQ(Global::GetPlayer()->name(), "Boy");
    ASSERT_TRUE(Until([&] { return To("GET", "/svc/Character").size() == 2; }, 300))
        << "the hub did not read the look";
    Step(5);
    EXPECT_EQ(Global::userHairStyleNum, 2);
    EXPECT_EQ(Global::userTrimTextureNum, 2);

    std::string log;
    for (const auto& e : m_log.Entries()) log += e.message + "\n";
    for (const char* secret : {"Tui Tuesday 7", "REG-TOKEN", "LIVE-TOKEN"})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret))) << secret;
}

}  // namespace
