#pragma once
// One modal message dialog: a title, a scrollable message, a cancel (or
// only) button and an optional confirm button, over a backdrop that blocks
// input to what lies behind. It scales in when shown and out when closed,
// on unscaled time so that it plays while the game is paused, and removes
// its own object once closed. Both buttons close it unless told otherwise.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class DialogPanel : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ease inEase = engine::Ease::OutBounce;
    engine::Ease outEase = engine::Ease::Linear;
    float inDuration = 0.5f;
    float outDuration = 0.3f;

    // Set in the dialog template.
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Image> inputBlockerBG;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> messageTxt;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::ScrollRect> messageScrollView;
    engine::Ref<engine::Text> cancelButtonTitleTxt;
    engine::Ref<engine::Text> confirmButtonTitleTxt;

    // The cancel button is always shown, with an empty caption when none is given.
    DialogPanel* Show(std::string_view title, std::string_view message,
                      std::string_view cancelButtonTitle, Callback onCancelCallback = nullptr);
    // Each button shows only with a caption; without either caption the
    // cancel button still shows, so the dialog can always be closed.
    DialogPanel* ShowWithConfirmButton(std::string_view title, std::string_view message,
                                       std::string_view confirmButtonTitle,
                                       std::string_view cancelButtonTitle,
                                       Callback onConfirmCallback = nullptr,
                                       Callback onCancelCallback = nullptr);
    void Close();

    DialogPanel* RemoveCloseEventToCancelButton();
    DialogPanel* RemoveCloseEventToConfirmButton();
    DialogPanel* SetInEase(engine::Ease ease);
    DialogPanel* SetOutEase(engine::Ease ease);
    DialogPanel* SetInDuration(float seconds);
    DialogPanel* SetOutDuration(float seconds);

protected:
    void Awake() override;

private:
    int m_cancelCloses = 0;
    int m_confirmCloses = 0;
    float m_backdropAlpha = 1;
    engine::Vector3 m_panelScale{1, 1, 1};
};
