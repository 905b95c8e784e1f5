/*
 * Matches the pointer and the first touch against the pictures in every frame and writes one
 * description into a single text field. Enabling the screen takes movement from the player and
 * disabling it gives movement back, so the hold lasts as long as the component is enabled.
 */
#include "game/exercises/skillscreens/SortItNegotiateDialog.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/OverlayHold.h"

ENGINE_REGISTER_COMPONENT(SortItNegotiateDialog);

namespace {

// The picture's box: centred on its position, as large as its rectangle.
bool Inside(const engine::Image& image, engine::Vector2 point) {
    auto* rect = engine::RectTransform::Of(image.gameObject());
    const engine::Vector3 centre = rect->transform()->position();
    const engine::Rect own = rect->rect();
    // The edges count as inside: a picture 200 wide centred at x = 400 takes 300 to 500.
    return std::abs(point.x - centre.x) <= own.width / 2 &&
           std::abs(point.y - centre.y) <= own.height / 2;
}

}  // namespace

void SortItNegotiateDialog::OnEnable() {
    screens::SetPlayerMovement(false, "SortItNegotiateDialog");
}

void SortItNegotiateDialog::OnDisable() {
    screens::SetPlayerMovement(true, "SortItNegotiateDialog2");
}

void SortItNegotiateDialog::Update() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const bool touched = engine::Input::touchCount() > 0;
    // Without a touch this is a placeholder, which the test of touched below keeps from being
    // matched.
    const engine::Vector2 touch = touched ? engine::Input::GetTouch(0).position : engine::Vector2{};

    // Starting from the default in each frame brings it back once the pointer leaves the pictures.
    std::string shown = defaultDescription;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        const bool over =
            Inside(*images[i], {mouse.x, mouse.y}) || (touched && Inside(*images[i], touch));
        // When boxes overlap the last one wins.
        if (over && i < blincDescriptions.size()) shown = blincDescriptions[i];
    }
    if (description) description->SetText(shown);
}
