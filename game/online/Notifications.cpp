/*
 * Moves one fade value up and then down, a step per Update, and copies it into the text's alpha;
 * two flags hold the direction.
 */
#include "game/online/Notifications.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Notifications);

namespace {

// Per frame, so a toast shown at 0.1 is fully opaque after about 180 frames
// and gone about 200 frames later.
constexpr float kFadeStep = 0.005f;
constexpr float kShownFade = 0.1f;

}  // namespace

void Notifications::ShowMessage(const std::string& message) {
    stext = message;
    bshowNotification = true;
    bhideNotification = false;
    fFade = kShownFade;
}

void Notifications::Start() {
    fFade = 0.f;
}

void Notifications::Update() {
    if (oText) {
        engine::Color colour = oText->color();
        colour.a = fFade;
        oText->SetColor(colour);
    }
    if (fFade >= 1.f) {
        bshowNotification = false;
        bhideNotification = true;
    }
    // Only the fade-out flag falls here. A show flag raised with the fade at 0 still starts a
    // fade-in below.
    if (fFade <= 0.f) bhideNotification = false;
    if (bshowNotification) {
        if (oText) oText->SetText(stext);
        fFade += kFadeStep;
    }
    if (bhideNotification) {
        if (oText) oText->SetText(stext);
        fFade -= kFadeStep;
    }
}
