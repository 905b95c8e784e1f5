#pragma once
// An engine stepping 0.1 s frames, and a value to animate. A tween made
// between frames starts in the next Step(); after Step(1 + k) it stands at
// time k * 0.1 s.

#include "engine/EnginePrinters.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace tween_test {

class TweenTest : public testing_support::EngineTest {
protected:
    TweenTest() { engine().SetFrameTime(0.1f); }

    engine::TweenHandle TweenValue(float end, float duration) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end,
                                  duration)
            .SetEase(engine::Ease::Linear);
    }

    float value = 0;
};

}  // namespace tween_test
