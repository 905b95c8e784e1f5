#pragma once
// The help overlay of the dialogue canvas: opened and closed through the
// canvas, it holds the player still while it shows and announces its
// closing (OnCloseHelp).

#include "engine/core/Component.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/conversation/Links.h"

class HelpCanvas : public engine::Component, public HelpCanvasCalls {
public:
    static inline engine::MulticastEvent<> OnCloseHelp;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> panel;
    float animDuration = 0.5f;
    engine::Ease animEase = engine::Ease::InOutBounce;

    void Close() override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
