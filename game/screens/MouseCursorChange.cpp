#include "game/screens/MouseCursorChange.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Cursor.h"

ENGINE_REGISTER_COMPONENT(MouseCursorChange);

namespace {

// The scene's own pointer image comes in once the scene has settled.
engine::StepSequence SetCursorLater(MouseCursorChange& owner) {
    co_await engine::WaitForSeconds(2.f);
    owner.SetCustomCursor();
}

}  // namespace

void MouseCursorChange::Awake() {
    if (MouseCursorChange* live = instanceRef.Get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    instanceRef = this;
    engine::DontDestroyOnLoad(gameObject());
    StartSequence(SetCursorLater(*this));
}

void MouseCursorChange::SetCustomCursor() {
    engine::Cursor::SetCursor(cursorTexture, engine::Vector2(0, 0), engine::CursorMode::Auto);
}

void MouseCursorChange::OnDisable() {
    if (instanceRef.Get() == this)
        engine::Cursor::SetCursor(nullptr, engine::Vector2(0, 0), engine::CursorMode::Auto);
}
