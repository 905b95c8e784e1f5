/*
 * Checks the Global queries that search the loaded scene: the player's body, markers found by ID,
 * camera moves, tagged characters and the player's effect. Most tests load a small level through
 * LoadLevel, set Global's static fields where a query depends on them, and compare the result with
 * the objects or with the calls recorded by CameraMovement. The scene name matters as much as the
 * objects, because the marker lookups choose their root by it.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/world/PlayerEffect.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using stand_in::CameraMovement;

class GlobalSceneQueriesTest : public testing_support::EngineTest {
protected:

    // A level scene: its root with named markers, the two bodies and the camera.
    void LoadLevel(const std::string& scene, const std::string& root,
                   std::vector<std::pair<std::string, engine::Vector3>> markers) {
        // The builder captures by value, so it owns its copies of the root name and the markers.
        scenes.Load(scene, [=] {
            engine::GameObject* r = engine::GameObject::Create(root);
            for (const auto& [name, pos] : markers) {
                // Markers become children in the order of the vector, and the lookups that take
                // the first or last match depend on that order.
                engine::GameObject::Create(name, r->transform())->transform()->SetPosition(pos);
            }
            engine::GameObject::Create("Boy");
            engine::GameObject::Create("Girl");
            engine::GameObject::Create("Main Camera")->AddComponent<CameraMovement>();
        });
    }
    // Looks the camera up on each call, because every load creates a new one and a stored pointer
    // would go stale.
    CameraMovement* Camera() {
        return engine::GameObject::Find("Main Camera")->GetComponent<CameraMovement>();
    }

    state_tests::TestScenes scenes;
};

TEST_F(GlobalSceneQueriesTest, PlayerByBodyNameBindsTheCamera) {
    LoadLevel("Level1_Cave", "Level1", {});
    struct Case {
        const char* body;
        const char* found;
        bool ready;
    };
    // An empty name falls back to Boy. The match is case sensitive, so "boy" finds no body, leaves
    // the ready flag false and the camera unbound.
    const Case cases[] = {
        {"", "Boy", true}, {"Boy", "Boy", true}, {"Girl", "Girl", true}, {"boy", nullptr, false}};
    for (const Case& c : cases) {
        // Both results are cleared for each row; otherwise the last row, which finds nothing,
        // would still show the values left by Girl.
        Global::playerReadyCheck = false;
        Camera()->PlayerTransform = nullptr;
        Global::CurrentPlayerName = c.body;
        engine::GameObject* player = Global::GetPlayer();
        EXPECT_EQ(player ? player->name() : std::string(),
                  c.found ? std::string(c.found) : std::string())
            << "'" << c.body << "'";
        EXPECT_EQ(Global::playerReadyCheck, c.ready) << "'" << c.body << "'";
        EXPECT_EQ(Camera()->PlayerTransform, player ? player->transform() : nullptr)
            << "'" << c.body << "'";
    }
}

TEST_F(GlobalSceneQueriesTest, PointIdLookupsBySubstringInChildOrder) {
    // Two names contain 33001: the first child at x = 1 and the second at x = 2. The position and
    // object lookups therefore end on x = 2, while the camera lookup stops at the first child.
    LoadLevel("Level3_Lava", "Level3",
              {{"_[id]33001_rock", {1, 0, 0}},
               {"33001b", {2, 0, 0}},
               {"360961_far", {3, 0, 0}},
               {"34000", {9, 9, 9}}});
    EXPECT_EQ(Global::GetObjectPositionByID("33001"), engine::Vector3(2, 0, 0))
        << "the last match wins";
    EXPECT_EQ(Global::GetGameObjectByID("33001")->name(), "33001b");
    EXPECT_EQ(Global::GetCameraObj("33001", true)->name(), "_[id]33001_rock")
        << "the camera object is the first";
    EXPECT_EQ(Global::GetObjectPositionByID("36096"), engine::Vector3(3, 0, 0))
        << "a shorter ID matches a longer one";
    // An unknown ID gives the zero vector, which looks the same as a marker at the origin; only
    // the object lookup, with its null, tells the two apart.
    EXPECT_EQ(Global::GetObjectPositionByID("31025"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Global::GetGameObjectByID("31025"), nullptr);

    // The optional second argument is an object that is moved to the position found, besides the
    // position being returned.
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    EXPECT_EQ(Global::GetObjectPositionByID("33001", mover), engine::Vector3(2, 0, 0));
    EXPECT_EQ(mover->transform()->position(), engine::Vector3(2, 0, 0));
}

TEST_F(GlobalSceneQueriesTest, ScenesWithoutALevelRootFindNothing) {
    // The marker does exist under a root called Level1, but the scene is GuideScene, which has no
    // level root, so the search never reaches it.
    LoadLevel("GuideScene", "Level1", {{"31025", {1, 1, 1}}});
    EXPECT_EQ(Global::GetObjectPositionByID("31025"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Global::GetGameObjectByID("31025"), nullptr);
    Global::MoveCameraBasedOnID("31025");
    EXPECT_EQ(Camera()->position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(Camera()->target, engine::Vector3(0, 0, 0));
}

TEST_F(GlobalSceneQueriesTest, CameraViewsPairAPositionWithItsTargetInAnyOrder) {
    // The ID 31025 is also contained in "31025.Target", so a plain substring search would confuse
    // the two markers. Running both orders shows that the pair is told apart by name and not by
    // position in the list.
    for (bool targetFirst : {false, true}) {
        std::vector<std::pair<std::string, engine::Vector3>> markers = {
            {"31025", {1, 2, 3}}, {"31025.Target", {4, 5, 6}}};
        if (targetFirst) std::swap(markers[0], markers[1]);
        LoadLevel("Level1_Cave", "Level1", markers);
        Global::MoveCameraBasedOnID("31025");
        // Comparing with a one-element list also proves that the move made a single camera call;
        // the camera is new after each load, so its list starts empty.
        EXPECT_EQ(Camera()->calls, std::vector<std::string>{"fly"});
        EXPECT_EQ(Camera()->position, engine::Vector3(1, 2, 3));
        EXPECT_EQ(Camera()->target, engine::Vector3(4, 5, 6));
        Global::SnapCameraBasedOnID("31025");
        EXPECT_EQ(Camera()->calls.back(), "snap");
        EXPECT_EQ(Camera()->position, engine::Vector3(1, 2, 3));
        EXPECT_EQ(Camera()->target, engine::Vector3(4, 5, 6));
    }
    // Only the target marker exists here: the target is still passed on, and the position stays at
    // its zero default.
    LoadLevel("LevelS", "LevelS", {{"20420.Target", {7, 7, 7}}});
    Global::MoveCameraBasedOnID("20420");
    EXPECT_EQ(Camera()->position, engine::Vector3(0, 0, 0)) << "a missing position stays at zero";
    EXPECT_EQ(Camera()->target, engine::Vector3(7, 7, 7));
    Global::CameraSnapBackToPlayer();
    EXPECT_EQ(Camera()->calls.back(), "snapBack");
}

TEST_F(GlobalSceneQueriesTest, ChildPathsAndTaggedCharacters) {
    scenes.Load("Level2_Ice", [] {
        engine::GameObject* level = engine::GameObject::Create("Level2");
        engine::GameObject* door = engine::GameObject::Create("Door", level->transform());
        engine::GameObject::Create("Slab", door->transform())->transform()->SetPosition({5, 1, 0});
        for (const char* n : {"Cass", "Fireman"}) engine::GameObject::Create(n)->SetTag("NPC");
    });
    // The path is followed from the root named in the second argument, through Door to Slab. A
    // path that leads nowhere gives the zero vector instead of failing.
    EXPECT_EQ(Global::GetPosition("Door/Slab", "Level2"), engine::Vector3(5, 1, 0));
    EXPECT_EQ(Global::GetPosition("Nothing", "Level2"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Global::GetNumOfNPCInLevel(), 2);
}

TEST_F(GlobalSceneQueriesTest, PlayerEffectIsFoundInTheCurrentBodysChildren) {
    LoadLevel("Level1_Cave", "Level1", {});
    EXPECT_EQ(Global::GetPlayerEffect(), nullptr);
    // The effect ends up two levels below the body, Girl to Staff to Fireball, so a search of the
    // direct children alone would not find it.
    engine::GameObject* staff =
        engine::GameObject::Create("Staff", engine::GameObject::Find("Girl")->transform());
    auto* effect =
        engine::GameObject::Create("Fireball", staff->transform())->AddComponent<PlayerEffect>();
    Global::CurrentPlayerName = "Boy";
    EXPECT_EQ(Global::GetPlayerEffect(), nullptr) << "the other body's fireball does not count";
    Global::CurrentPlayerName = "Girl";
    EXPECT_EQ(Global::GetPlayerEffect(), effect);
}

}  // namespace
