/*
 * Checks the enter, over, down and exit callbacks an object gets as the pointer moves across its
 * collider. The fixture installs a provider that returns its own pointer sample, so a test changes
 * the sample, calls Step() to run a frame and compares what the objects wrote to one shared log.
 * Take() empties that log, so each comparison covers just the callbacks since the previous one.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PointerEvents.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Both objects write to the same list, so the order of callbacks between objects is checked too.
// The log pointer must be set before the first callback, since each handler writes through it.
class PointerLog : public Component, public PointerHandler {
public:
    void OnMouseEnter() override { log->push_back(name() + " enter"); }
    void OnMouseOver() override { log->push_back(name() + " over"); }
    void OnMouseExit() override { log->push_back(name() + " exit"); }
    void OnMouseDown() override { log->push_back(name() + " down"); }
    Log* log = nullptr;
};

// The main camera, the level 4 gem and the eagle side by side in front of it,
// and a pointer the test moves.
class PointerEventsTest : public testing_support::EngineTest {
protected:
    PointerEventsTest() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(Vector3(0, 1, -10));
        camera = cameraObject->AddComponent<Camera>();
        gem = Clickable("Gem4", Vector3(0, 1, 0));
        eagle = Clickable("Eagle", Vector3(3, 1, 0));
        PointerEvents::SetProvider([this] { return pointer; });
    }

    GameObject* Clickable(const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>();
        go->AddComponent<PointerLog>()->log = &log;
        return go;
    }

    // Keeps only x and y of the projected point. The sample stays in force for later frames until
    // it is changed, and each call makes the pointer present again.
    void PointAt(const Vector3& world, bool press = false) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        pointer = {Vector2(screen.x, screen.y), press, true};
    }
    Log Take() { return std::exchange(log, {}); }

    Camera* camera;
    GameObject* gem;
    GameObject* eagle;
    PointerSample pointer{Vector2(0, 0), false, true};
    Log log;
};

TEST_F(PointerEventsTest, EnterOverDownAndExitFollowThePointer) {
    Step();
    EXPECT_TRUE(Take().empty());  // the corner of the screen is over nothing

    PointAt(gem->transform()->position());
    Step();
    EXPECT_EQ((Log{"Gem4 enter", "Gem4 over"}), Take());
    Step();
    EXPECT_EQ((Log{"Gem4 over"}), Take());

    PointAt(gem->transform()->position(), true);
    Step();
    EXPECT_EQ((Log{"Gem4 over", "Gem4 down"}), Take());

    // Going straight from one object to the other gives the old one's exit first, then the new
    // one's callbacks, all within one frame.
    PointAt(eagle->transform()->position(), true);
    Step();
    EXPECT_EQ((Log{"Gem4 exit", "Eagle enter", "Eagle over", "Eagle down"}), Take());

    pointer.present = false;  // the finger lifted
    Step();
    EXPECT_EQ((Log{"Eagle exit"}), Take());
}

TEST_F(PointerEventsTest, APointerOverARemovedColliderLeavesIt) {
    PointAt(gem->transform()->position());
    Step();
    // Drops the first frame's enter and over. Only the collider is removed next, so the object's
    // log is still there to hear the exit.
    Take();
    // The collider removed after a click (a fire lit once): the pointer has left.
    DestroyImmediate(gem->GetComponent<SphereCollider>());
    Step();
    EXPECT_EQ((Log{"Gem4 exit"}), Take());

    // An object on "Ignore Raycast" is never under the pointer.
    eagle->SetLayer(LayerMask::kIgnoreRaycastLayer);
    PointAt(eagle->transform()->position());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerEventsTest, NothingIsUnderThePointerWithoutAProviderOrAMainCamera) {
    PointAt(gem->transform()->position());
    camera->SetEnabled(false);
    // The gem was never entered, so no exit is due either.
    Step();
    EXPECT_TRUE(Take().empty());
    camera->SetEnabled(true);
    // With the camera back on, the missing provider alone keeps the gem from being entered.
    PointerEvents::ClearProvider();
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerEventsTest, ByDefaultThePlayersTouchOrMouseIsThePointer) {
    PointerEvents::SetProvider(&PointerEvents::FromInput);
    auto screenOf = [this](GameObject* go) {
        const Vector3 s = camera->WorldToScreenPoint(go->transform()->position());
        return Vector2(s.x, s.y);
    };
    InputDriver::PressMouse(screenOf(gem));
    Step();
    EXPECT_EQ((Log{"Gem4 enter", "Gem4 over", "Gem4 down"}), Take());
    // The mouse is left over the gem, so the gem's exit shows that the touch decided the position.
    InputDriver::ReleaseMouse(screenOf(gem));
    InputDriver::BeginTouch(1, screenOf(eagle));  // a touch wins over the mouse
    Step();
    EXPECT_EQ((Log{"Gem4 exit", "Eagle enter", "Eagle over", "Eagle down"}), Take());
}

}  // namespace
}  // namespace engine
