/*
 * SetText raises a flag that Update reads and clears, so one call carries the box through one
 * Update and the next Update without a call hides it.
 */
#include "game/conversation/TooltipBox.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(TooltipBox);

void TooltipBox::SetText(std::string_view text) {
    if (toolTipText) toolTipText->SetText(std::string(text));
    bTextSet = true;
}

void TooltipBox::Update() {
    if (!bTextSet) gameObject()->SetActive(false);
    bTextSet = false;
}
