/*
 * Turns clicks on the panel's buttons into flags that another component polls. Start gives each
 * button its index as text, a click brings that text back to the ButtonCallback method, and
 * WasClicked hands the flag over once.
 */
#include "game/screens/CharacterCreation.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonCallback.h"

ENGINE_REGISTER_COMPONENT(CharacterCreation);

void CharacterCreation::Start() {
    // The position in this list becomes the flag index, so the order must match
    // ECustomisationButton: confirm sits at 8, as CONFIRM does.
    customisationButtons = {hairStyle,  hairColour, skinColour, eyeColour, clothingColour,
                            trim,       trimColour, backpack,   confirm,   cancel,
                            leftSpin,   rightSpin,  clothing};
    wasClicked.fill(false);
    engine::Ref<CharacterCreation> self(this);
    for (int i = 0; i < kButtonCount; ++i) {
        engine::Button* button = customisationButtons[static_cast<std::size_t>(i)].Get();
        if (!button) continue;
        // The leading :: picks the component class; inside this class the plain name means the
        // method.
        auto* glue = button->GetComponent<::ButtonCallback>();
        if (!glue) glue = button->gameObject()->AddComponent<::ButtonCallback>();
        glue->param = std::to_string(i);
        glue->callback = [self](const std::string& index) {
            if (self) self->ButtonCallback(index);
        };
    }
}

void CharacterCreation::ButtonCallback(const std::string& index) {
    int value = -1;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    // The whole text must be a number: "7" passes and raises the backpack flag, while "7a" stops
    // early and is ignored.
    if (error != std::errc() || end != index.data() + index.size()) return;
    if (value < 0 || value >= kButtonCount) return;
    wasClicked[static_cast<std::size_t>(value)] = true;
}

bool CharacterCreation::WasClicked(ECustomisationButton button) {
    bool& flag = wasClicked[static_cast<std::size_t>(button)];
    const bool clicked = flag;
    // The flag keeps no count, so several clicks before one read are reported as a single click.
    flag = false;
    return clicked;
}
