#pragma once
// The system pointer image. Clickable objects write their hover or plain
// image into cursorTexture of the instance on "GUI" and call SetCustomCursor.
// The first instance is kept across scene loads; a copy that wakes while it
// lives removes its own object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

class MouseCursorChange : public engine::Component {
public:
    static inline engine::Ref<MouseCursorChange> instanceRef;

    engine::TexturePtr cursorTexture;

    void SetCustomCursor();

protected:
    void Awake() override;
    void OnDisable() override;
};
