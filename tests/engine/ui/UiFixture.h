#pragma once
// A screen-space canvas on a 1024 x 768 screen, and elements placed on it by
// anchored position and size (anchors and pivot at their centres).

#include "engine/EnginePrinters.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() {
        root = engine::RectTransform::CreateElement("Canvas");
        canvas = root->gameObject()->AddComponent<engine::Canvas>();
    }

    engine::RectTransform* Element(const char* name, engine::Vector2 position, engine::Vector2 size,
                                   engine::RectTransform* parent = nullptr) {
        auto* r = engine::RectTransform::CreateElement(name, parent ? parent : root);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return r;
    }
    template <class T>
    T* Add(engine::RectTransform* r) {
        return r->gameObject()->AddComponent<T>();
    }
    // The screen point at this offset from the screen's centre.
    static engine::Vector2 Centre(float dx = 0, float dy = 0) { return {512 + dx, 384 + dy}; }

    engine::RectTransform* root;
    engine::Canvas* canvas;
};

}  // namespace ui_test
