#pragma once
// The smallest world a screen opens in: the dialogue canvas that every
// screen template is instantiated under, on a 1024 x 768 screen, so that a
// screen's centre lies at (512, 384) in screen pixels.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

class ScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
        canvas = TextDisplayCanvas::instance.Get();
        ASSERT_NE(canvas, nullptr);
    }

    // The screen point of an anchored position on a full-screen template.
    static engine::Vector2 OnScreen(engine::Vector2 anchored) {
        return anchored + engine::Vector2(512, 384);
    }
    static engine::Vector2 OnScreen(const engine::RectTransform* rect) {
        return OnScreen(rect->anchoredPosition());
    }

    // A mouse drag from one screen point to another, released at the end.
    void DragMouse(engine::Vector2 from, engine::Vector2 to) {
        Step(engine::InputDriver::Drag(from, to, 3));
    }

    TextDisplayCanvas* canvas = nullptr;
};
