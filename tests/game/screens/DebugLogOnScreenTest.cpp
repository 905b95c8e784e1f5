/*
 * Checks an on-screen log viewer against the draw records kept by the GUI module. The test logs
 * through engine::Log, steps a frame and finds the record by its owner's name; later checks read
 * the component's queue and text directly, with no frame in between.
 */
#include "game/screens/DebugLogOnScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiModule.h"
#include "support/EngineFixture.h"

namespace {

class DebugLogOnScreenTest : public testing_support::EngineTest {
protected:
    // Gives null when the viewer drew nothing. The pointer leads into the module's own list, so
    // use it before stepping again.
    const engine::DrawRecord* ShownLog() {
        for (const auto& r : engine().GetModule<engine::GuiModule>().drawRecords()) {
            if (r.owner == "DebugLogOnScreen") return &r;
        }
        return nullptr;
    }
};

TEST_F(DebugLogOnScreenTest, ShowsTheLatestLinesWhileEnabled) {
    auto* log = engine::GameObject::Create("Debug")->AddComponent<DebugLogOnScreen>();
    Step();
    engine::Log::Warning("door stuck");
    Step();
    const engine::DrawRecord* shown = ShownLog();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->text.find("\n [Log] : Log1\n [Log] : Log2"), std::string::npos);
    EXPECT_NE(shown->text.find("\n [Warning] : door stuck"), std::string::npos);
    EXPECT_EQ(shown->rect, engine::Rect(200, 200, 600, 100));
    EXPECT_EQ(shown->fontSize, 30);

    // Enough lines to overfill the queue: its size stops at kMaxEntries, with the newest line at
    // the back.
    for (int i = 0; i < 500; ++i) engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(log->myLogQueue.size(), DebugLogOnScreen::kMaxEntries);
    EXPECT_EQ(log->myLogQueue.back(), "\n [Log] : line 499");

    log->SetEnabled(false);
    engine::Log::Info("after");
    EXPECT_EQ(log->Text().find("after"), std::string::npos);
}

}  // namespace
