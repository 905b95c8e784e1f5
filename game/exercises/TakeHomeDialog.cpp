/*
 * Turns a click on a picture into a stored choice and redraws that choice each frame. Start gives
 * every picture its own index as text; a click passes that text to ButtonCallback, which sets
 * selectedIndex and selected together, and Update reads both for the scale, the message and the
 * Next button.
 */
#include "game/exercises/TakeHomeDialog.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(TakeHomeDialog);

void TakeHomeDialog::Start() {
    engine::Ref<TakeHomeDialog> self(this);
    for (std::size_t i = 0; i < takeHomeObjects.size(); ++i) {
        ::ButtonCallback* picture = takeHomeObjects[i].Get();
        if (!picture) continue;
        picture->param = std::to_string(i);
        picture->callback = [self](const std::string& index) {
            if (self) self->ButtonCallback(index);
        };
    }
}

void TakeHomeDialog::ButtonCallback(const std::string& index) {
    int i = -1;
    // The whole text has to be a number: "3" is taken, while "3x" stops at the x and leaves the
    // earlier choice in place.
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), i);
    if (error != std::errc() || end != index.data() + index.size()) return;
    if (i < 0 || i >= static_cast<int>(takeHomeObjects.size()) || !takeHomeObjects[i]) return;
    selectedIndex = i;
    selected = takeHomeObjects[i]->gameObject();
}

void TakeHomeDialog::Update() {
    // Resetting every picture first lets the previous choice shrink back when another one is
    // taken.
    for (const auto& picture : takeHomeObjects) {
        if (picture) picture->transform()->SetLocalScale({1, 1, 1});
    }
    const bool chosen = selected && selectedIndex >= 0;
    if (chosen) {
        selected->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        if (description && selectedIndex < static_cast<int>(descriptions.size())) {
            description->SetText(descriptions[selectedIndex]);
        }
    }
    if (nextButton) nextButton->gameObject()->SetActive(chosen);
}
