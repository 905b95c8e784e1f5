// The start-up scene (build index 0): its Init object starts the game.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/online/Analytics.h"
#include "game/state/Init.h"

namespace {

const bool s_registered = [] {
    engine::SceneRegistry::Register(
        "Init", [] {
            engine::GameObject::Create("Init")->AddComponent<Init>();
            engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
        });
    return true;
}();

}  // namespace
