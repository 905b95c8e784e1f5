/*
 * Checks the log stream and the multicast event, without an engine. A capture object collects
 * entries while it is in scope, each with message, kind and a trace naming the current callback.
 * Scoped contexts set that trace and give way to the enclosing one when they end. The event test
 * covers handlers that change the subscriptions during a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MulticastEvent.h"

using namespace engine;

namespace {

TEST(LogStream, SubscribersGetMessageTraceAndKindAndMayLogWithoutRecursing) {
    CapturedLog capture;
    int calls = 0;
    const int id = Log::Subscribe([&](const std::string& m, const std::string&, LogType) {
        ++calls;
        Log::Warning("handler saw: " + m);  // would recurse forever if fed back
    });
    Log::Error("<REGISTER_Error>: failed");
    // The handler refers to locals of this test, so it is removed before they go. One call shows
    // that its own warning was not sent back to it.
    Log::Unsubscribe(id);
    EXPECT_EQ(calls, 1);
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Error);
    EXPECT_EQ(entries[1].message, "handler saw: <REGISTER_Error>: failed");
    EXPECT_EQ(entries[1].type, LogType::Warning);
}

TEST(LogStream, CarriesTheCallbackContextAsItsTrace) {
    CapturedLog capture;
    {
        Log::ScopedContext context("TalkScenes.Update");
        Log::Info("inside");
    }
    Log::Info("outside");
    {
        // A walk's scope names each owner in turn and nothing between them.
        Log::ScopedContext outer("Engine.Step");
        // With no owner set this scope adds nothing, so the trace falls back to "Engine.Step".
        // With an owner it reads "Player.Update" and replaces the outer name.
        Log::ScopedContext walk(nullptr, "Update");
        const std::string owner = "Player";
        walk.SetOwner(&owner);
        Log::Info("in a call");
        walk.SetOwner(nullptr);
        Log::Info("between calls");
    }
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].stackTrace, "TalkScenes.Update");
    EXPECT_EQ(entries[1].stackTrace, "");
    EXPECT_EQ(entries[2].stackTrace, "Player.Update");
    EXPECT_EQ(entries[3].stackTrace, "Engine.Step");
}

TEST(LogStream, WorkerThreadsMayLog) {
    CapturedLog capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Log::Info("worker");
        });
    }
    // All threads are joined before counting: 4 * 100 = 400 entries, none lost.
    for (auto& t : threads) t.join();
    EXPECT_EQ(capture.Count("worker"), 400);
}

TEST(MulticastEvents, HandlersMayUnsubscribeWhileTheEventRuns) {
    MulticastEvent<int> event;
    std::vector<int> seen;
    // Declared ahead of the first handler, which reads it by reference; the real id is filled in
    // by the second subscription, before the event runs.
    int second = 0;
    const int first = event.Subscribe([&](int v) {
        seen.push_back(v);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { seen.push_back(-v); });
    // The first handler removes the second before its turn, so -1 is never added.
    event.Invoke(1);
    event.Unsubscribe(first);
    // No handler is left, so this call does nothing and `seen` still holds just 1.
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(event.Count(), 0);
}

}  // namespace
