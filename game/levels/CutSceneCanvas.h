#pragma once
// The cutscene picture panel under the dialogue canvas ("CutScenePanel"):
// Show(num) puts picture num into the panel and opens it with the overlay
// animation; while it shows the player cannot move; Close() plays the
// closing animation and then deactivates the panel, which raises OnClose.
// The panel's close control is bound in content.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/conversation/Links.h"

class CutSceneCanvas : public engine::Component, public CutSceneCanvasCalls {
public:
    // Raised whenever the panel is switched off.
    static inline engine::MulticastEvent<> OnClose;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> panel;
    float animDuration = 0.5f;
    engine::Ease animEase = engine::Ease::InOutBounce;
    // The pictures, by number.
    std::vector<engine::SpritePtr> scenes;
    engine::SpritePtr currentImage;
    engine::Ref<engine::Image> image;

    // A number outside the pictures is logged and shows nothing.
    void Show(int num) override;
    void Close() override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
