#pragma once
// A button: a click on it, while it can be used, calls its click listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // The caption: the first text at or below the button; null when none.
    Text* label() const;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
