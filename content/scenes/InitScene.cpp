// The start-up scene (build index 0).

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

class StartupLog : public engine::Component {
protected:
    void Start() override { engine::Log::Info("<Init>: start-up scene started"); }
};

const bool s_registered = [] {
    engine::SceneRegistry::Register("Init", [] {
        engine::GameObject::Create("Init")->AddComponent<StartupLog>();
    });
    return true;
}();

}  // namespace
