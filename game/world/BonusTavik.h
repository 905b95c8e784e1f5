#pragma once
// A bonus pickup of a level, with the level's on-screen counter of taken
// and total bonus pickups. Each pickup's key is its place in the order the
// level's pickups start, so the scene must start them in the same order at
// every load.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"

namespace engine {
class Image;
class Text;
}

class BonusTavik : public engine::Component, public engine::TriggerHandler {
public:
    // Its key below the user: level + "_" + its index in the level.
    std::string myID;

    // By level number 1 to 7 (index 0 unused): taken, and in the scene.
    static inline std::array<int, 8> bonusTavikNums{};
    static inline std::array<int, 8> maxLevelTaviks{};
    // Taken in this load of the level scene.
    static inline int numLevelTavik = 0;
    static inline engine::Ref<engine::Text> tavikText;
    static inline engine::Ref<engine::Image> img;

    static void RefreshTavikLevels();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Take { Earlier, Now };
    void TakeStep(Take when);
    static int Level();
};
