// The shared shapes of scene code: keep-first components, statics that go
// back to their defaults, and the two forms of finding a component.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "support/EngineFixture.h"

namespace {

// Keeps what KeepFirst answered in `first`, so a test can tell the kept copy from a later one.
// `kept` is shared by the copies from both scenes.
class Keeper : public engine::Component {
public:
    static inline engine::Ref<Keeper> kept;
    bool first = false;

protected:
    void Awake() override { first = engine::KeepFirst(kept, *this); }
};

class Marker : public engine::Component {};

// The default 7 stands both in the initialiser and in the reset block below; the two must agree,
// or a reset would give a value the program never started with.
struct Counter {
    static inline int value = 7;
};
// The body runs from Statics::ResetAll, with no call from the test to this type.
ENGINE_STATICS_RESET(Counter) {
    Counter::value = 7;
}

// The reset test gives `doubled` an owner's function through Provide but only assigns `ping`, so
// the two links show both outcomes of a reset.
struct Links {
    static inline engine::StaticLink<int(int)> doubled;
    static inline engine::StaticLink<void()> ping;
};

using SingletonsAndLookups = testing_support::EngineTest;

// Scene B builds a second K while the first is still held. After a Step the reference still points
// to the first Keeper, and one untagged object is left, so the copy lost its whole object and not
// just its component.
TEST_F(SingletonsAndLookups, TheFirstCopySurvivesLoadsAndLaterCopiesRemoveTheirObject) {
    engine::SceneRegistry::Register(
        "A", [] { engine::GameObject::Create("K")->AddComponent<Keeper>(); });
    engine::SceneRegistry::Register(
        "B", [] { engine::GameObject::Create("K")->AddComponent<Keeper>(); });
    engine().scenes().LoadNow("A");
    Keeper* first = Keeper::kept.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->first);
    engine().scenes().LoadNow("B");
    Step();
    EXPECT_EQ(Keeper::kept.Get(), first);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Untagged").size(), 1u)
        << "the second copy's object is gone, the first one stayed";
    engine::SceneRegistry::Unregister("A");
    engine::SceneRegistry::Unregister("B");
}

// Provide sets the function a reset returns to, while plain assignment replaces it until then. For
// 4 the assigned function gives -4, and after the reset the provided one gives 8.
TEST_F(SingletonsAndLookups, ResetPutsStaticsAndLinksBackToWhatTheirOwnersGave) {
    Counter::value = 3;
    Links::doubled.Provide([](int x) { return 2 * x; });
    Links::doubled = [](int x) { return -x; };
    int pings = 0;
    Links::ping = [&] { ++pings; };
    Links::ping();
    EXPECT_EQ(Links::doubled(4), -4);

    engine::Statics::ResetAll();
    EXPECT_EQ(Counter::value, 7);
    EXPECT_EQ(Links::doubled(4), 8) << "the owner's call survives the reset";
    EXPECT_FALSE(Links::ping) << "a link nobody provided is empty again";
    // Calling an empty link does nothing, so the count stays at the 1 from before the reset.
    Links::ping();
    EXPECT_EQ(pings, 1);

    // Providing null takes the owner's function away, so the reset leaves the link empty and an
    // int link then answers 0.
    Links::doubled.Provide(nullptr);
    engine::Statics::ResetAll();
    EXPECT_EQ(Links::doubled(4), 0) << "an empty link returns an empty result";
}

// Every case goes through the typed and the by-name form of both lookups. The silent pair must
// leave the log empty, and the pair given a log tag must return the same pointers.
TEST_F(SingletonsAndLookups, SilentAndLoggedLookupsAgreeAndOnlyTheLoggedOneSpeaks) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    Marker* marker = holder->AddComponent<Marker>();
    engine::GameObject::Create("Empty");
    struct Case {
        const char* object;
        Marker* expected;
        const char* logged;
    };
    const Case cases[] = {
        {"Holder", marker, nullptr},
        {"Empty", nullptr, "<Test_Error>: no Marker on \"Empty\""},
        {"Nowhere", nullptr, "<Test_Error>: no object \"Nowhere\" (for its Marker)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Clearing here keeps the counts below to a single case.
        m_log.Clear();
        EXPECT_EQ(engine::FindOnObject<Marker>(c.object), c.expected);
        EXPECT_EQ(engine::FindOnObject<engine::Component>(c.object, "Marker"), c.expected);
        EXPECT_EQ(m_log.Entries().size(), 0u);
        EXPECT_EQ(engine::RequireOnObject<Marker>(c.object, "Test_Error"), c.expected);
        EXPECT_EQ(engine::RequireOnObject<Marker>(c.object, "Marker", "Test_Error"), c.expected);
        if (c.logged) {
            // Two RequireOnObject calls were made, so the same message is expected twice.
            EXPECT_EQ(m_log.Count(c.logged), 2);
        } else {
            EXPECT_EQ(m_log.Entries().size(), 0u);
        }
    }
}

}  // namespace
