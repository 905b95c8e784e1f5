#pragma once
// A control the player can use: interactable unless switched off here or by
// a canvas group above it. Pressing it selects it (EventSystem).

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    // Live, interactable, and every canvas group above lets it be used.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

private:
    bool m_interactable = true;
};

}  // namespace engine
