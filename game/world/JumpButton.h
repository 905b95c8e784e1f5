#pragma once
// The touch jump button. It jumps also while the player is frozen: the jump
// then takes effect when the player is freed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

class JumpButton : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> m_rect;
};
