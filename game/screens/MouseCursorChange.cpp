/*
 * Keeps one instance in charge of the system pointer: it applies its texture two seconds after
 * waking, or whenever SetCustomCursor is called, and restores the default pointer when disabled.
 */
#include "game/screens/MouseCursorChange.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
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
    // A duplicate stops here and never starts the delayed change.
    if (!engine::KeepFirst(instanceRef, *this)) return;
    StartSequence(SetCursorLater(*this));
}

void MouseCursorChange::SetCustomCursor() {
    engine::Cursor::SetCursor(cursorTexture, engine::Vector2(0, 0), engine::CursorMode::Auto);
}

void MouseCursorChange::OnDisable() {
    // A discarded duplicate must not reset the pointer the kept instance has set.
    if (instanceRef.Get() == this)
        engine::Cursor::SetCursor(nullptr, engine::Vector2(0, 0), engine::CursorMode::Auto);
}
