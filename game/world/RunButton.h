#pragma once
// The touch run button: held, the player runs (even while walking only is
// asked for).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

class RunButton : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> m_rect;
};
