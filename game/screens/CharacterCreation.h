#pragma once
// The customisation screen's panel of thirteen buttons. A click only raises
// the button's flag; the customisation component reads and clears it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

enum class ECustomisationButton {
    HAIR_STYLE = 0,
    HAIR_COLOUR = 1,
    SKIN_COLOUR = 2,
    EYE_COLOUR = 3,
    CLOTHING_COLOUR = 4,
    TRIM = 5,
    TRIM_COLOUR = 6,
    BACKPACK = 7,
    CONFIRM = 8,
    CANCEL = 9,
    LEFT_SPIN = 10,
    RIGHT_SPIN = 11,
    CLOTHING = 12,
};

class CharacterCreation : public engine::Component {
public:
    static constexpr int kButtonCount = 13;

    // Set in the template, in the enumeration's order.
    engine::Ref<engine::Button> hairStyle, hairColour, skinColour, eyeColour, clothingColour, trim,
        trimColour, backpack, confirm, cancel, leftSpin, rightSpin, clothing;

    std::vector<engine::Ref<engine::Button>> customisationButtons;
    std::array<bool, kButtonCount> wasClicked{};

    // Raises the flag of the button whose number is `index` (decimal text).
    void ButtonCallback(const std::string& index);
    // The button's flag; reading clears it.
    bool WasClicked(ECustomisationButton button);

protected:
    void Start() override;
};
