// Login, registration, the post-login step and the config reply, through
// the scripted transport.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/DialogManager.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;
using engine::Prefs;
using engine::ScriptedReply;

namespace {

// Takes the client through login, registration, the post-login step and the config request with
// scripted replies, then checks tokens, addresses, settings and the log. A login posts the
// credentials and takes the config address from the reply. The post-login step reads that same
// reply again, confirms the login and stores the address, and the config request then brings the
// token and the service address. These steps share the client's fields and the request it still
// holds, so their order within a test matters.
constexpr const char* kLoginUrl = "https://product.test/api/appuser/token";

class LoginTest : public OnlineTest {
protected:
    // The client finds this holder when it starts and hands it the config address, so the tests
    // can check the copy as well as the client's own field.
    void AddPeers() override {
        tokenHolder = engine::GameObject::Create("TokenHolder")->AddComponent<TokenHolderLegacy>();
    }

    // Runs the sequence to its end, so the reply has been handled by the time this returns. The
    // callback's results are added to completions, which keeps growing over several logins in one
    // test.
    void Login(const std::string& user, const std::string& password) {
        RunToEnd(client->LoginProcess_NewJsonSchema(
            user, password, [this](bool success, const std::string& message) {
                completions.emplace_back(success, message);
            }));
    }

    TokenHolderLegacy* tokenHolder = nullptr;
    std::vector<std::pair<bool, std::string>> completions;
};

TEST_F(LoginTest, LoginPostsEscapedCredentialsAndTakesTheConfigAddress) {
    // The host in this reply differs from the one expected further down: the login replaces that
    // part before it keeps the address.
    script->Reply("POST", kLoginUrl,
                  {.body = R"(["https://test.product.test/config/u1?k=SECRETCFG"])"});
    // The login screen shows the loading overlay while the request runs.
    DialogManager::ShowLoading();
    Step();
    ASSERT_NE(DialogManager::instance(), nullptr);
    ASSERT_TRUE(DialogManager::instance()->loadingPanel->activeSelf());

    // Both values contain a quote and a backslash. Unescaped, they would end the JSON string early
    // or form a wrong escape; the name ann"a\b has to leave as ann\"a\\b.
    Login(R"(ann"a\b)", R"(pa"ss\word)");

    ASSERT_EQ(script->sent().size(), 1u);
    const engine::SentRequest& sent = script->sent()[0];
    EXPECT_EQ(sent.url, kLoginUrl);
    EXPECT_EQ(sent.body, R"({"username":"ann\"a\\b","password": "pa\"ss\\word"})");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("Accept"), "application/json");

    const std::string expected = "https://cdn.product.test/config/u1?k=SECRETCFG";
    EXPECT_EQ(client->m_sGameConfigServerURL, expected);
    EXPECT_EQ(tokenHolder->Global_sGameConfigServerURL, expected);
    // The name is kept as typed; the escaping belongs to the request body alone.
    EXPECT_EQ(client->m_username, R"(ann"a\b)");
    EXPECT_THAT(completions, testing::ElementsAre(std::make_pair(true, std::string())));
    Step();
    EXPECT_FALSE(DialogManager::instance()->loadingPanel->activeSelf());
    EXPECT_TRUE(m_log.Contains("<LOGIN> success"));
    // The config address yields the login token; neither it nor the password is logged.
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("SECRETCFG")));
    // An ordinary literal, unlike the raw strings above, so it looks for ss\word with one
    // backslash, which is the password as typed.
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("ss\\word")));
}

TEST_F(LoginTest, RejectedLoginReportsFailureAndKeepsTheOldAddress) {
    // An address from before the attempt, so that a failed login can be seen to leave it alone.
    client->m_sGameConfigServerURL = "https://cdn.product.test/old";
    script->Reply("POST", kLoginUrl, {.status = 401, .body = "denied"});

    Login("ann", "wrong");

    // The caller gets a fixed message for the user, not the text of the server's reply, which was
    // "denied".
    EXPECT_THAT(completions, testing::ElementsAre(std::make_pair(
                                 false, std::string("Invalid username or password"))));
    EXPECT_EQ(client->m_sGameConfigServerURL, "https://cdn.product.test/old");
    EXPECT_TRUE(m_log.Contains("<LOGIN> FAILED (HTTP/1.1 401 Unauthorized)"));
}

TEST_F(LoginTest, LoginReplyIsReadAsAJsonArrayWithTextStrippingAsFallback) {
    // The fourth reply has bare quotes inside its string and does not parse. With the brackets and
    // quotes dropped as text, d?a=["1"] becomes d?a=1. The last reply has none to drop and is
    // taken as it stands.
    const struct {
        const char* reply;
        const char* address;
    } cases[] = {
        {R"(["https://cdn.product.test/a"])", "https://cdn.product.test/a"},
        // An escaped slash is an ordinary JSON string escape.
        {R"(["https:\/\/cdn.product.test\/b"])", "https://cdn.product.test/b"},
        {R"( [ "https://cdn.product.test/c" ] )", "https://cdn.product.test/c"},
        // Not JSON: the brackets and quotes are dropped as text.
        {R"(["https://cdn.product.test/d?a=["1"]"])", "https://cdn.product.test/d?a=1"},
        {"https://cdn.product.test/e", "https://cdn.product.test/e"},
    };
    for (const auto& c : cases) {
        script->ClearReplies();
        script->Reply("POST", kLoginUrl, {.body = c.reply});
        // The post-login step does nothing more than log once a login is confirmed, so the flag
        // from the round before has to be lowered.
        client->m_bLoggedInConfirmed = false;
        Login("ann", "pw");
        EXPECT_EQ(client->m_sGameConfigServerURL, c.address) << c.reply;
        // The post-login step reads the same reply the same way.
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
        EXPECT_EQ(client->m_sGameConfigServerURL, c.address) << c.reply;
    }
}

TEST_F(LoginTest, ResearchMarkerFollowsTheHidQueryKey) {
    // Counts the custom token requests made so far in the test. The address ends in abc, the value
    // of hid, so a request made for another name would not be counted.
    const auto customTokenRequests = [this] {
        return script->SentTo("GET", "https://research.test/*/AccountApi/authToken/abc").size();
    };

    script->Reply("POST", kLoginUrl, {.body = R"(["https://cdn.product.test/c?x=1&hid=abc"])"});
    Login("ann", "pw");
    EXPECT_TRUE(client->isVidiveUser);
    EXPECT_EQ(client->vidiveUsername, "abc");
    // The login sequence has already ended here; the token request gets two frames of its own to
    // go out.
    Step(2);
    EXPECT_EQ(customTokenRequests(), 1u);
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    Step(2);
    // The post-login step reads the same reply and asks for the token again, hence two requests.
    EXPECT_EQ(customTokenRequests(), 2u);

    script->ClearReplies();
    script->Reply("POST", kLoginUrl, {.body = R"(["https://cdn.product.test/c?x=1"])"});
    Login("ann", "pw");
    // The marker set by the first login must not outlive a login whose address has no hid key.
    EXPECT_FALSE(client->isVidiveUser);

    // "hid" in the text but not as a query key.
    script->ClearReplies();
    // A plain text search would find "hid" in this path and wrongly set the marker; the query has
    // to be split into keys first.
    script->Reply("POST", kLoginUrl, {.body = R"(["https://cdn.product.test/hidden"])"});
    Login("ann", "pw");
    EXPECT_FALSE(client->isVidiveUser);
    Step(2);
    // Still two, so neither of the last two logins asked for a custom token.
    EXPECT_EQ(customTokenRequests(), 2u);
}

TEST_F(LoginTest, LoginThatWasReplacedMeanwhileReportsOnlyTheNewerRequest) {
    // The first answer is due after two frames and the second after six, so the older sequence can
    // end while the newer one still waits.
    script->Reply("POST", kLoginUrl,
                  {.body = R"(["https://cdn.product.test/first"])", .delayFrames = 2});
    script->Reply("POST", kLoginUrl,
                  {.body = R"(["https://cdn.product.test/second"])", .delayFrames = 6});
    // Stores a fixed "x" in place of the message, since this test looks at how many calls arrive
    // and not at their text.
    const auto record = [this](bool ok, const std::string&) { completions.emplace_back(ok, "x"); };
    const auto first = client->StartSequence(client->LoginProcess_NewJsonSchema("a", "1", record));
    // Both logins keep their request in the same slot of the client, so this start puts the second
    // request in the place of the first.
    const auto second = client->StartSequence(client->LoginProcess_NewJsonSchema("b", "2", record));
    ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(first); }, 20));
    EXPECT_TRUE(completions.empty()) << "the slot holds the second login, still running";
    EXPECT_EQ(client->m_sGameConfigServerURL, "");
    ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(second); }, 20));
    // Two logins but one call: a replaced login ends without telling its caller, so a caller
    // cannot count on an answer for each login it starts.
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(client->m_sGameConfigServerURL, "https://cdn.product.test/second");
}

TEST(ParseQueryStringTest, KeepsOnlyKeyValuePairsUnescaped) {
    // The part b has no equals sign and c=2=3 has two, so both are left out. The value x%20y comes
    // back with a real blank.
    const auto pairs =
        CapturedDataInput::ParseQueryString("https://h.test/p?a=1&b&c=2=3&hid=x%20y");
    EXPECT_THAT(pairs, testing::ElementsAre(testing::Pair("a", "1"), testing::Pair("hid", "x y")));
    // A plus sign stays a plus. Form decoding would turn it into a blank; here percent escapes are
    // what gets decoded.
    EXPECT_THAT(CapturedDataInput::ParseQueryString("https://h.test/p?q=a+b"),
                testing::ElementsAre(testing::Pair("q", "a+b")));
    // An address without a query gives an empty list and not an error.
    EXPECT_TRUE(CapturedDataInput::ParseQueryString("https://h.test/p").empty());
}

TEST_F(LoginTest, PostLoginStepStoresTheAddressOnceWithoutTheReplacement) {
    script->Reply("POST", kLoginUrl, {.body = R"(["https://test.product.test/cfg"])"});
    Login("ann", "pw");
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();

    EXPECT_TRUE(client->m_bLoggedInConfirmed);
    EXPECT_TRUE(client->m_loginSuccessful);
    // The login kept the address with its host replaced; this step reads the reply again and
    // stores the address just as the server sent it.
    EXPECT_EQ(Prefs::GetString("Config_URL"), "https://test.product.test/cfg");
    // The holder's copy now has the server's spelling as well, in place of the one the login had
    // given it.
    EXPECT_EQ(tokenHolder->Global_sGameConfigServerURL, "https://test.product.test/cfg");

    // The first call has confirmed the login, so this one stops early and logs that. The count of
    // 1 also shows that the first call did not log it.
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    EXPECT_EQ(m_log.Count("<post-login> - already logged in"), 1);
}

TEST_F(LoginTest, AReplyThatIsNotUtf8TextIsNeitherTakenNorStored) {
    client->m_sGameConfigServerURL = "https://cdn.product.test/old";
    // The byte FF cannot occur in UTF-8 text. One such byte rules out the whole reply, although
    // the address before it looks complete.
    script->Reply("POST", kLoginUrl, {.body = "[\"https://test.product.test/cfg\xFF\"]"});
    Login("ann", "pw");
    EXPECT_EQ(completions.size(), 1u);
    // The caller still gets its one call, and it reports a failure, so a login screen is not left
    // waiting.
    EXPECT_FALSE(completions.at(0).first);
    EXPECT_EQ(client->m_sGameConfigServerURL, "https://cdn.product.test/old");
    // This step reads the held reply by itself, so it has to turn the bad text down too and must
    // not rely on the login having done so.
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    EXPECT_FALSE(client->m_loginSuccessful);
    EXPECT_NE(Prefs::GetString("Config_URL"), "https://test.product.test/cfg\xFF");
    EXPECT_TRUE(m_log.Contains("<LOGIN_Error>: the reply is not UTF-8 text; it is not used"));

    const char* url = "https://product.test/api/appuser/register";
    // The hex escape ends at the T, which is not a hex digit, so the reply holds REG, the single
    // byte FF and TOKEN.
    script->Reply("POST", url, {.body = "[\"REG\xFFTOKEN\"]"});
    const std::string tokenBefore = client->m_sGameLoginToken;
    RunToEnd(client->RegisterProcess_NewJsonSchema("{}"));
    EXPECT_EQ(client->m_sGameLoginToken, tokenBefore);
    EXPECT_TRUE(m_log.Contains("<REGISTER_Error>: the reply is not UTF-8 text; it is not used"));
    // The settings still save at the end of the frame and read back.
    Step();
    RestartEngine();
    // The default comes back after the restart, so nothing at all was stored under this key, not
    // even a shortened address.
    EXPECT_EQ(Prefs::GetString("Config_URL", "none"), "none");
}

TEST_F(LoginTest, StoredAddressStandsInOnlyWhenTheServerCouldNotBeReached) {
    // The stored address is used when two things hold: the server gave no answer and an earlier
    // login left a token. A 401 is an answer, so it does not count as unreachable even when a
    // token is stored.
    const struct {
        const char* name;
        bool networkFailure;
        bool hasLoginToken;
        bool confirmed;
    } cases[] = {
        {"unreachable, token stored", true, true, true},
        {"unreachable, never logged in", true, false, false},
        {"rejected, token stored", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->m_bLoggedInConfirmed = false;
        client->m_sGameConfigServerURL.clear();
        // Without this the login_token of the first case would still be stored in the second,
        // which depends on its absence.
        Prefs::DeleteAll();
        Prefs::SetString("Config_URL", "https://cdn.product.test/stored");
        if (c.hasLoginToken) Prefs::SetString("login_token", "x");
        script->ClearReplies();
        if (c.networkFailure) {
            // A failed connection has no HTTP status at all, unlike the 401 in the other branch;
            // the client has to tell the two apart.
            script->Fail("POST", kLoginUrl, "Could not connect to server");
        } else {
            script->Reply("POST", kLoginUrl, {.status = 401});
        }
        Login("ann", "pw");
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
        EXPECT_EQ(client->m_bLoggedInConfirmed, c.confirmed);
        EXPECT_EQ(client->m_sGameConfigServerURL,
                  c.confirmed ? "https://cdn.product.test/stored" : "");
    }
}

TEST_F(LoginTest, ConfigReplyGivesTokenAndServiceAddress) {
    auto panel = engine::Ref<engine::GameObject>(engine::GameObject::Create("LoginPanel"));
    auto signUp = engine::Ref<engine::GameObject>(engine::GameObject::Create("SignUpPanel"));
    client->LoginPanel = panel;
    client->SignUpPanel = signUp;
    const std::string config = "https://cdn.product.test/config/u1";

    // The code is accepted both as the number 200 and as the text "200". The second reply brings
    // new values, which must replace those of the first.
    const struct {
        const char* reply;
        bool taken;
    } cases[] = {
        {R"({"code":200,"data":{"token":"T2","serviceURL":"https://s2.test/"}})", true},
        {R"({"code":"200","data":{"token":"T3","serviceURL":"https://s3.test/"}})", true},
    };
    for (const auto& c : cases) {
        script->ClearReplies();
        script->Reply("GET", config, {.body = c.reply});
        RunToEnd(client->SendOffGameConfigURL_NewJsonSchema(config));
        // Reads the reply that the request above left in the client, so the two calls have to come
        // in this order.
        client->GetTokenAndDynamicURL_NewJsonSchema();
        EXPECT_TRUE(client->m_dynamicLoginSuccessful);
    }
    EXPECT_EQ(client->m_sGameLoginToken, "T3");
    // One token from the reply fills both fields, the login token and the dynamic token.
    EXPECT_EQ(client->m_sGameDynamicToken, "T3");
    EXPECT_EQ(client->m_sDynamicURL, "https://s3.test/");
    EXPECT_TRUE(panel->activeSelf());

    // Refused, broken and failed replies change nothing; only a refusal hides the panels.
    const std::pair<const char*, ScriptedReply> unchanged[] = {
        {"no parse", {.body = "{"}},
        {"no code", {.body = R"({"data":{"token":"X"}})"}},
        {"http error", {.status = 500, .body = R"({"code":200,"data":{"token":"X"}})"}},
        {"code 401", {.body = R"({"code":401,"data":{"token":"X","serviceURL":"x"}})"}},
    };
    // In the "http error" case the body itself says code 200 and has a token, so it is the status
    // 500 that must keep it from being taken.
    for (const auto& [name, reply] : unchanged) {
        SCOPED_TRACE(name);
        script->ClearReplies();
        script->Reply("GET", config, reply);
        RunToEnd(client->SendOffGameConfigURL_NewJsonSchema(config));
        client->GetTokenAndDynamicURL_NewJsonSchema();
        EXPECT_EQ(client->m_sGameLoginToken, "T3");
        EXPECT_EQ(client->m_sDynamicURL, "https://s3.test/");
    }
    // The refusal stands last in the table, so the panels are looked at after the loop, when it
    // has been handled.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(signUp->activeSelf());
    // The config address leads to the token, so the log must show neither of them, whether the
    // reply was taken or refused.
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("config/u1")));
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("T3")));
}

TEST_F(LoginTest, RegistrationTakesTheTokenOrLogsTheServersAnswer) {
    const char* url = "https://product.test/api/appuser/register";
    // The reply is a JSON array with the token as its one string, the same form in which a login
    // reply carries its address.
    script->Reply("POST", url, {.body = R"(["REGTOKEN"])"});
    RunToEnd(client->RegisterProcess_NewJsonSchema(R"({"user":{"name":"ann"}})"));
    ASSERT_EQ(script->SentTo("POST", url).size(), 1u);
    EXPECT_EQ(script->SentTo("POST", url)[0].body, R"({"user":{"name":"ann"}})");
    EXPECT_EQ(script->SentTo("POST", url)[0].Header("Accept"), "application/json");
    // Registration fills both token fields, just as a config reply does, so the new user can go on
    // without a separate login.
    EXPECT_EQ(client->m_sGameLoginToken, "REGTOKEN");
    EXPECT_EQ(client->m_sGameDynamicToken, "REGTOKEN");

    script->ClearReplies();
    script->Reply("POST", url, {.status = 422, .body = "name taken"});
    RunToEnd(client->RegisterProcess_NewJsonSchema("{}"));
    // A failed registration leaves the earlier token in place; the server's reason goes to the
    // log.
    EXPECT_EQ(client->m_sGameLoginToken, "REGTOKEN");
    EXPECT_TRUE(m_log.Contains("<REGISTER_Error>:HTTP/1.1 422"));
    EXPECT_TRUE(m_log.Contains("<REGISTER> response text: ```name taken```"));
}

TEST_F(LoginTest, ResetEmptiesTokensAndKeepsAddresses) {
    client->m_sGameConfigServerURL = "https://cdn.product.test/cfg";
    client->m_bLoggedInConfirmed = true;
    // These requests are here to fill both slots, so that the reset can be seen to empty the first
    // and leave the second.
    client->m_sLoadURLReturn = engine::Http::Get("https://x.test/");
    client->m_ProcessLoginAPIDrupal = engine::Http::Get("https://x.test/");

    client->unLoadAllContent();

    EXPECT_EQ(client->m_sGameLoginToken, "");
    EXPECT_EQ(client->m_sGameDynamicToken, "");
    EXPECT_FALSE(client->m_bLoggedInConfirmed);
    EXPECT_EQ(client->m_sLoadURLReturn, nullptr);
    EXPECT_NE(client->m_ProcessLoginAPIDrupal, nullptr);
    // The addresses outlive the reset while the tokens do not, so the client still knows where to
    // ask but needs a new token.
    EXPECT_EQ(client->m_sGameConfigServerURL, "https://cdn.product.test/cfg");
    EXPECT_EQ(client->m_sDynamicURL, kService);
}

TEST_F(LoginTest, ClientKeepsItsFirstCopyAndFindsItsPeersWhenItStarts) {
    EXPECT_EQ(CapturedDataInput::instanceRef.Get(), client);
    EXPECT_TRUE(holder->IsKeptAcrossLoads());
    EXPECT_EQ(client->instanceTHL.Get(), tokenHolder);
    EXPECT_EQ(client->platform_type, "Android");

    // A Ref turns false when its object is destroyed, so it can still be asked after the second
    // client has given way. A plain pointer would dangle by then.
    auto second =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("CapturedDataInputHolder"));
    second->AddComponent<CapturedDataInput>();
    Step();
    // The whole object goes and not just its component, which leaves the first client as the
    // registered one.
    EXPECT_FALSE(second);
    EXPECT_EQ(CapturedDataInput::instanceRef.Get(), client);

    // The settings belong to the class and are changed after the client started, so the address
    // has to be read at the moment the page is opened.
    CapturedDataInput::settings.storePageAddress = "https://store.test/app2";
    client->OpenTAVIK2Store();
    const auto opened = platform->CallsOf(engine::PlatformCall::Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].target, "https://store.test/app2");
}

TEST_F(LoginTest, WaitClearsTheSyncsFlagWhenItsTimeHasPassed) {
    client->bWaitingForSeconds = true;
    client->StartSequence(client->Wait(10.f));
    // At 60 frames a second this is about 9.8 s, just short of the ten; the 20 steps below bring
    // it to about 10.2 s.
    Step(590);
    EXPECT_TRUE(client->bWaitingForSeconds);
    Step(20);
    EXPECT_FALSE(client->bWaitingForSeconds);
}

}  // namespace
