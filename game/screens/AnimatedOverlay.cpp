/*
 * Starts the tweens that open and close an overlay. Both calls first cancel what still runs on the
 * background and the panel, so the latest call decides how the overlay ends. Either of the two
 * parts may be absent.
 */
#include "game/screens/AnimatedOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace screens {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// A close still playing must not shrink an overlay that opens again.
void StopAnimation(const AnimatedOverlay& overlay) {
    if (overlay.background) engine::Tweens::Kill(overlay.background);
    if (overlay.panel) engine::Tweens::Kill(overlay.panel);
}

}  // namespace

void OpenOverlay(const AnimatedOverlay& overlay) {
    StopAnimation(overlay);
    SetAlpha(overlay.background, 0.f);
    // Starting from zero makes each opening grow the full way, even when it interrupts a close
    // halfway.
    if (overlay.panel) overlay.panel->SetLocalScale({0, 0, 0});
    if (overlay.background) engine::Tweens::Fade(overlay.background, 0.5f, overlay.animDuration);
    if (overlay.panel)
        engine::Tweens::Scale(overlay.panel, 1.f, overlay.animDuration).SetEase(overlay.animEase);
}

void CloseOverlay(const AnimatedOverlay& overlay, engine::GameObject& owner) {
    StopAnimation(overlay);
    // The tween ends after this call has returned, so the callback holds a Ref and tests it before
    // touching the owner.
    engine::Ref<engine::GameObject> target(&owner);
    const auto deactivate = [target] {
        if (target) target->SetActive(false);
    };
    if (overlay.background) engine::Tweens::Fade(overlay.background, 0.f, overlay.animDuration);
    // With no panel there is no scale tween to wait for, so the owner goes inactive at once
    // instead of after the fade.
    if (!overlay.panel) {
        deactivate();
        return;
    }
    engine::Tweens::Scale(overlay.panel, 0.f, overlay.animDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(deactivate);
}

}  // namespace screens
