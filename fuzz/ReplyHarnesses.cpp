// The web-service client's reply handlers, each fed one reply (or, for the
// research platform, one per step) through the scripted transport, and the
// re-send pass of the failed-requests file.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/ValidUtf8.h"
#include "engine/json/JsonText.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Harness.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/RemoteConfigClient.h"
#include "game/state/Global.h"
#include "game/state/MainThreadDispatcher.h"

namespace fuzz {

namespace {

engine::ScriptedReply Body(std::string_view input) { return {.body = std::string(input)}; }

void RequireUtf8(const std::string& text, std::string_view what) {
    Require(engine::IsValidUtf8(text), what);
}

// Every reply handler ends within its frames and leaves sound settings.
void RequireEndedAndStored(OnlineWorld& world, bool ended) {
    // The settings check comes after the handler has run, so what the handler stored is part of
    // the file being checked.
    Require(ended, "the handler ends");
    RequireSettingsFileIsSound(world);
}

// The login and registration addresses have to equal the ones the client builds for itself,
// because the harness does not pass them to it; the config address is given to the client as an
// argument.
constexpr const char* kLoginUrl = "https://product.test/api/appuser/token";
constexpr const char* kRegisterUrl = "https://product.test/api/appuser/register";
constexpr const char* kConfigUrl = "https://cdn.product.test/config/u1";

}  // namespace

void LoginReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("POST", kLoginUrl, Body(input));
    // The reply is scripted before the sequence starts, since the client asks for it while
    // RunToEnd steps the frames. The outcome is kept and required last, so the fields are still
    // checked when the handler ran out of frames.
    const bool ended =
        world.RunToEnd(world.client().LoginProcess_NewJsonSchema("ann", "pw", [](bool, const std::string&) {}));
    RequireUtf8(world.client().m_sGameConfigServerURL, "a config address taken from a reply is UTF-8");
    world.client().GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    RequireEndedAndStored(world, ended);
}

void ConfigReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("GET", kConfigUrl, Body(input));
    const bool ended = world.RunToEnd(world.client().SendOffGameConfigURL_NewJsonSchema(kConfigUrl));
    // The dynamic address and the two tokens are checked only after this call, so values it sets
    // are checked along with those the sequence set.
    world.client().GetTokenAndDynamicURL_NewJsonSchema();
    RequireUtf8(world.client().m_sDynamicURL, "a service address taken from a reply is UTF-8");
    RequireUtf8(world.client().m_sGameLoginToken, "a token taken from a reply is UTF-8");
    RequireUtf8(world.client().m_sGameDynamicToken, "a token taken from a reply is UTF-8");
    RequireEndedAndStored(world, ended);
}

void RegistrationReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("POST", kRegisterUrl, Body(input));
    const bool ended = world.RunToEnd(world.client().RegisterProcess_NewJsonSchema("{}"));
    RequireUtf8(world.client().m_sGameLoginToken, "a token taken from a reply is UTF-8");
    RequireEndedAndStored(world, ended);
}

void AvatarReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("GET", OnlineWorld::Address("Character?sid="), Body(input));
    const bool ended = world.RunToEnd(world.client().ReadUserLevelDataFromServer_NewJsonSchema(1, false));
    RequireUtf8(Global::CurrentPlayerName, "the body name taken from a reply is UTF-8");
    RequireEndedAndStored(world, ended);
}

void ProgressReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    // Progress, save point and notebook are all asked for at this same address; the three
    // harnesses differ only in which client method reads the reply and what is checked afterwards.
    world.script().Reply("GET", OnlineWorld::Address("UserResponse?sid="), Body(input));
    const bool ended = world.RunToEnd(world.client().ReadUserProgressDataFromServer_NewJsonSchema(false));
    const int level = Global::CurrentLevelNumber();
    // Both ends are allowed: 0 and 7 pass, while -1 or 8 breaks the promise.
    Require(level >= 0 && level <= 7, "the level read from a reply is one the game has");
    RequireEndedAndStored(world, ended);
}

void SavePointReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("GET", OnlineWorld::Address("UserResponse?sid="), Body(input));
    const bool ended = world.RunToEnd(world.client().loadSavePointFromServer_NewJsonSchema(false));
    RequireUtf8(Global::loadedSavePoint, "a save point taken from a reply is UTF-8");
    RequireEndedAndStored(world, ended);
}

void NotebookReply(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    world.script().Reply("GET", OnlineWorld::Address("UserResponse?sid="), Body(input));
    const bool ended =
        world.RunToEnd(world.client().ReadUserProgressNoteBookDataFromServer_NewJsonSchema(4, false));
    RequireEndedAndStored(world, ended);
}

// The custom token, the sign-in and the participant status of a research
// login and its level-end record.
void ResearchReplies(std::string_view input) {
    // With the input "a", 0x1E, "b" the token request is answered with "a", the sign-in with "b"
    // and the participant status with an empty body.
    const std::vector<std::string> parts = Parts(input, 3);
    OnlineWorld& world = OnlineWorld::Fresh();
    MainThreadDispatcher::Init();
    CapturedDataInput& client = world.client();
    client.isVidiveUser = true;
    client.vidiveUsername = "P-0042";
    world.script().Reply("GET", "https://research.test/VIDIVE_Platform/v1/AccountApi/authToken/*", Body(parts[0]));
    world.script().Reply("POST", "https://auth.test/*", Body(parts[1]));
    world.script().Reply("GET", "https://research.test/VIDIVE_Platform/v1/AccountApi/participantStatus*",
                         Body(parts[2]));
    // Posts to the research host get a fixed reply. They differ from the two scripted GETs by
    // method and from the sign-in by host, so no request fits two of these entries.
    world.script().Reply("POST", "https://research.test/*", {.body = "ok"});
    const bool ended = world.RunToEnd(client.GetVidiveCustomToken());
    RequireUtf8(client.vidiveCustomToken, "a research token taken from a reply is UTF-8");
    client.SaveLevelEndEventsToVidive(3);
    // The level-end call is not given to RunToEnd, so its work is waited for by running until
    // nothing is under way; the access token is looked at only then.
    Require(world.RunUntilIdle(), "the level-end record's requests end");
    RequireUtf8(client.vidiveAccessToken, "a research token taken from a reply is UTF-8");
    RequireEndedAndStored(world, ended);
}

// The remote configuration's values, as a fetch brings them.
void RemoteConfigReply(std::string_view input) {
    EngineWorld& world = EngineWorld::Fresh();
    const auto values = engine::ReadConfigValues(input);
    // An input that does not read as config values leaves nothing to fetch, so the harness ends
    // here without a check.
    if (!values) return;
    auto remote = std::make_shared<engine::FakeRemoteConfig>();
    remote->SetOutcome({.values = *values});
    world.engine().GetModule<engine::ServicesModule>().SetRemoteConfig(remote);
    MainThreadDispatcher::Init();
    bool done = false;
    // The callback writes to a local by reference, so it must have run before this function
    // returns. Each round below drains the fake first and then steps the engine, for at most 8
    // rounds.
    RemoteConfigClient::FetchRemote([&done](bool, const std::string&) { done = true; });
    for (int i = 0; i < 8 && !done; ++i) {
        remote->Drain();
        world.engine().Step();
    }
    Require(done, "a fetch ends");
    for (const auto& [key, value] : *values) {
        // The typed reads are made only to see that they get through any text; their results are
        // dropped because a value need not be a number or a flag.
        RemoteConfigClient::GetBool(key, false);
        RemoteConfigClient::GetInt(key, 0);
        RemoteConfigClient::GetFloat(key, 0.f);
        // An empty value passes even if its key is absent, since the fallback is empty too.
        Require(RemoteConfigClient::GetString(key, "") == value, "a fetched value reads as it came");
    }
    remote->Drain();
}

// A failed-requests file as any earlier run may have left it, sent again to
// a service that takes everything: every complete line of a kind the service
// knows leaves once, as it stood (blanks outside strings dropped), and
// nothing of the file is kept.
void FailedRequests(std::string_view input) {
    OnlineWorld& world = OnlineWorld::Fresh();
    engine::DataFolder::WriteAll("/failedRequests.txt", input);
    world.script().Reply("POST", "*", {.body = "ok"});
    // Each stored line can cost a request, so the limit is far above the default 3000 frames.
    const bool ended = world.RunToEnd(world.client().startFileUpload(), 100000);
    Require(ended, "the pass ends");

    std::multiset<std::string> expected;
    // The text after the last newline is an unfinished line and is left out: "a\nb" gives "a\n".
    // Without a newline rfind returns npos, adding 1 wraps to 0 and nothing is expected to be
    // sent.
    const std::string_view complete = input.substr(0, input.rfind('\n') + 1);
    std::size_t start = 0;
    while (start < complete.size()) {
        const std::size_t end = complete.find('\n', start);
        std::string line(complete.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const bool known = line.find("userEvent") != std::string::npos ||
                           line.find("Character") != std::string::npos ||
                           line.find("UserResponse") != std::string::npos;
        if (known) expected.insert(engine::RemoveBlanksOutsideStrings(line));
    }
    std::multiset<std::string> sent;
    // Multisets ignore the order of sending but count repeats: a known line that stands twice in
    // the file must be sent twice.
    for (const engine::SentRequest& request : world.script().sent()) sent.insert(request.body);
    Require(sent == expected, "every complete line is sent once, as it stood");
    Require(!world.client().HasFailedRequests(), "nothing of the file is kept");
    RequireSettingsFileIsSound(world);
}

}  // namespace fuzz
