/*
 * Puts a CapturedDataInput client to work against scripted replies and gives tests ways to read
 * what it leaves behind. SetUp installs the transport, the network state and the clock before it
 * creates the client, and fills in the client's addresses and tokens one frame later. A test then
 * changes replies or reachability, runs frames, and looks at the sent requests, at the queue file
 * through FileLines, or at the open page through OpenPage. NotebookOf reads a queued line and a
 * posted body alike, since both carry the same record.
 */
#pragma once
// The end of a level in the guide scene: the exercise world (the dialogue
// canvas, "GUI" with the runner and the seven level objects) and the upload
// client on "CapturedDataInputHolder", online through a scripted transport
// to the per-user service, with a wall clock that stands still.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/WallClock.h"
#include "engine/core/DataFolder.h"
#include "engine/json/JsonReader.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/notebook/CanvasNotebook.h"
#include "tests/game/exercises/ExerciseFixture.h"

inline constexpr const char* kNotebookService = "https://user.test/svc/";
inline constexpr const char* kNotebookConfig = "https://cfg.test/config/u1";
inline constexpr const char* kFailedRequests = "failedRequests.txt";

class NotebookTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        script = std::make_shared<engine::ScriptedTransport>();
        engine().GetModule<engine::HttpModule>().SetTransport(script);
        SetReachable(true);
        using namespace std::chrono_literals;
        // A tenth of a second before the new year in UTC: moving the clock on by 100 ms would
        // change every part of the date.
        clock = std::make_shared<engine::ManualWallClock>(
            engine::MakeUtcTimePoint(2024, 12, 31, 23, 59, 59, 900ms));
        engine::WallClock::SetSource(clock);
        // Static, so it outlives the client; a test that sets it to Failed would otherwise pass
        // that on to the next one.
        CapturedDataInput::lastNotebookRead = CapturedDataInput::NotebookRead::NotRun;

        client = engine::GameObject::Create("CapturedDataInputHolder")
                     ->AddComponent<CapturedDataInput>();
        Step();
        client->m_sGameConfigServerURL = kNotebookConfig;
        client->m_sDynamicURL = kNotebookService;
        client->m_sGameLoginToken = "T1";
        client->m_sGameDynamicToken = "T1";
        script->Reply("GET", kNotebookConfig,
                      {.body = std::string(R"({"code":200,"data":{"token":"T2","serviceURL":")") +
                               kNotebookService + R"("}})"});
        script->Reply("POST", "*", {.body = "ok"});
    }

    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    std::vector<std::string> FileLines() const {
        // A file that can't be read counts as an empty queue.
        return engine::DataFolder::ReadLines(kFailedRequests).value_or(std::vector<std::string>{});
    }

    // The page template open under the dialogue canvas.
    CanvasNotebook* OpenPage(int level) const {
        engine::GameObject* screen = Screen("L" + std::to_string(level) + "Notebook");
        // Null while the level's screen is not up, so check it before passing the page to Shown.
        return screen ? screen->GetComponent<CanvasNotebook>() : nullptr;
    }
    static std::string Shown(const CanvasNotebook* page, int i) {
        return page->ChangeableText[i]->text();
    }

    // The answers of a progress record's notebook, block by block.
    static std::vector<std::vector<std::string>> NotebookOf(const std::string& record) {
        // Stays empty when the record does not parse or has no notebook, and also when the
        // notebook is an empty list. Two blocks answered "tired" and "a walk" give {{"tired"}, {"a
        // walk"}}.
        std::vector<std::vector<std::string>> blocks;
        const auto parsed = engine::ParseJson(record);
        if (!parsed) return blocks;
        const engine::Json* notebook = engine::JsonFind((*parsed)["UserResponse"], "NoteBook");
        if (!notebook) return blocks;
        for (const auto& block : *notebook) {
            blocks.push_back(block["Answer"].get<std::vector<std::string>>());
        }
        return blocks;
    }

    std::shared_ptr<engine::ScriptedTransport> script;
    std::shared_ptr<engine::ManualWallClock> clock;
    CapturedDataInput* client = nullptr;
};
