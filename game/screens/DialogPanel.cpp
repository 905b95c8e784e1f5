/*
 * Runs one dialog from opening to removal. Awake records the template's backdrop alpha and panel
 * scale and connects both buttons to Close. Show fills in the texts and animates from zero up to
 * the recorded values; Close animates back to zero and destroys the object. The remaining methods
 * adjust this and return the panel for chaining.
 */
#include "game/screens/DialogPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(DialogPanel);

// Must run before Show, which sets the alpha and scale to zero and would leave nothing to record.
// The listener ids are kept so that Close can be detached from a button later.
void DialogPanel::Awake() {
    if (engine::Image* bg = inputBlockerBG.Get()) m_backdropAlpha = bg->color().a;
    if (engine::RectTransform* p = panel.Get()) m_panelScale = p->transform()->localScale();
    if (engine::Button* b = cancelButton.Get())
        m_cancelCloses = b->onClick.AddListener(*this, [this] { Close(); });
    if (engine::Button* b = confirmButton.Get())
        m_confirmCloses = b->onClick.AddListener(*this, [this] { Close(); });
}

DialogPanel* DialogPanel::Show(std::string_view title, std::string_view message,
                               std::string_view cancelButtonTitle, Callback onCancelCallback) {
    if (engine::Text* t = titleTxt.Get()) t->SetText(title);
    if (engine::Text* t = messageTxt.Get()) t->SetText(message);
    if (engine::Button* b = cancelButton.Get()) {
        b->gameObject()->SetActive(true);
        // Added beside the Close listener, not in place of it, so a press both runs the callback
        // and closes the dialog.
        if (onCancelCallback) b->onClick.AddListener(*this, std::move(onCancelCallback));
    }
    if (engine::Text* t = cancelButtonTitleTxt.Get()) t->SetText(cancelButtonTitle);
    gameObject()->SetActive(true);

    if (engine::Image* bg = inputBlockerBG.Get()) {
        engine::Color c = bg->color();
        c.a = 0;
        // Starts from clear; a backdrop with alpha 0.6 in the template fades from 0 to 0.6.
        bg->SetColor(c);
        engine::Tweens::Fade(bg, m_backdropAlpha, inDuration).SetUpdate(true);
    }
    if (engine::RectTransform* p = panel.Get()) {
        p->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
        // The tween holds a Ref and checks it at every update, since the scroll view may be gone
        // before the tween ends.
        engine::Ref<engine::ScrollRect> scroll = messageScrollView;
        // A long message always opens at its top.
        engine::Tweens::Scale(p->transform(), m_panelScale, inDuration)
            .SetEase(inEase)
            .SetUpdate(true)
            .OnUpdate([scroll] {
                if (engine::ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(1);
            });
    }
    return this;
}

DialogPanel* DialogPanel::ShowWithConfirmButton(std::string_view title, std::string_view message,
                                                std::string_view confirmButtonTitle,
                                                std::string_view cancelButtonTitle,
                                                Callback onConfirmCallback,
                                                Callback onCancelCallback) {
    // Show switches the cancel button on, so the visibility of both buttons is settled after it.
    Show(title, message, cancelButtonTitle, std::move(onCancelCallback));
    if (engine::Text* t = confirmButtonTitleTxt.Get()) t->SetText(confirmButtonTitle);
    if (engine::Button* b = confirmButton.Get(); b && onConfirmCallback) {
        b->onClick.AddListener(*this, std::move(onConfirmCallback));
    }
    const bool hasConfirm = !confirmButtonTitle.empty();
    // At least one button has to remain. With both titles empty the cancel button stays; with only
    // a confirm title it is hidden.
    const bool hasCancel = !cancelButtonTitle.empty() || !hasConfirm;
    if (engine::Button* b = cancelButton.Get()) b->gameObject()->SetActive(hasCancel);
    if (engine::Button* b = confirmButton.Get()) b->gameObject()->SetActive(hasConfirm);
    return this;
}

void DialogPanel::Close() {
    // A dialog that isn't showing is left as it is and not destroyed.
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::Image* bg = inputBlockerBG.Get())
        engine::Tweens::Fade(bg, 0.f, outDuration).SetUpdate(true);
    // Captured as a Ref because something else may destroy the dialog while the tween is running.
    engine::Ref<engine::GameObject> self = gameObject();
    auto removeSelf = [self] {
        if (engine::GameObject* o = self.Get()) engine::Destroy(o);
    };
    // Removal waits for the panel to finish shrinking. Without a panel there is nothing to wait
    // for, so the dialog goes at once.
    if (engine::RectTransform* p = panel.Get()) {
        engine::Tweens::Scale(p->transform(), engine::Vector3(0, 0, 0), outDuration)
            .SetEase(outEase)
            .SetUpdate(true)
            .OnComplete(removeSelf);
    } else {
        removeSelf();
    }
}

// Only the closing is detached; a cancel callback stays connected, and the dialog then remains
// open until Close is called another way.
DialogPanel* DialogPanel::RemoveCloseEventToCancelButton() {
    if (engine::Button* b = cancelButton.Get()) b->onClick.RemoveListener(m_cancelCloses);
    return this;
}

DialogPanel* DialogPanel::RemoveCloseEventToConfirmButton() {
    if (engine::Button* b = confirmButton.Get()) b->onClick.RemoveListener(m_confirmCloses);
    return this;
}

// Read when Show starts its tween, so a change made afterwards doesn't affect an opening already
// under way.
DialogPanel* DialogPanel::SetInEase(engine::Ease ease) {
    inEase = ease;
    return this;
}

// Read only in Close, so it can still be set on the panel that Show returned.
DialogPanel* DialogPanel::SetOutEase(engine::Ease ease) {
    outEase = ease;
    return this;
}

DialogPanel* DialogPanel::SetInDuration(float seconds) {
    inDuration = seconds;
    return this;
}

DialogPanel* DialogPanel::SetOutDuration(float seconds) {
    outDuration = seconds;
    return this;
}
