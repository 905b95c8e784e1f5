#pragma once
// A screen whose OnGUI runs a test's drawing code, on an engine whose GUI
// driver is installed before the first frame.

#include <functional>

#include "engine/EnginePrinters.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/gui/GuiModule.h"
#include "support/EngineFixture.h"

namespace gui_test {

class TestScreen : public engine::Component {
public:
    std::function<void()> draw;

protected:
    void OnGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public testing_support::EngineTest {
protected:
    GuiTest() : gui(engine().GetModule<engine::GuiModule>()) {}

    TestScreen* AddScreen(std::function<void()> draw, const char* name = "Screen") {
        auto* s = engine::GameObject::Create(name)->AddComponent<TestScreen>();
        s->draw = std::move(draw);
        return s;
    }
    // A point given in the GUI's top-left space, as the input wants it.
    static engine::Vector2 At(float x, float y) {
        return {x, static_cast<float>(engine::Screen::height()) - y};
    }
    const engine::DrawRecord* Find(std::string_view text) const {
        for (const auto& r : gui.drawRecords()) {
            if (r.text == text) return &r;
        }
        return nullptr;
    }

    engine::GuiModule& gui;
};

}  // namespace gui_test
