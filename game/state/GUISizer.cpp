/*
 * Fits a fixed design area into the screen by replacing the GUI matrix in BeginGUI and restoring
 * the previous one from the stack in EndGUI.
 */
#include "game/state/GUISizer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

void GUISizer::BeginGUI() {
    stack.push_back(engine::Gui::matrix());
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    float scale;
    engine::Vector3 offset{0, 0, 0};
    // A screen narrower than the design is limited by its width. At 1920 x 1080 the height
    // decides: scale 1.8, content 1728 wide, offset.x 96.
    if (w / h < WIDTH / HEIGHT) {
        scale = w / WIDTH;
        offset.y = (h - HEIGHT * scale) / 2;
    } else {
        scale = h / HEIGHT;
        offset.x = (w - WIDTH * scale) / 2;
    }
    const engine::Matrix4x4 letterbox = glm::scale(glm::translate(engine::Matrix4x4(1.f), offset),
                                                   engine::Vector3(scale, scale, 1.f));
    engine::Gui::SetMatrix(stack.back() * letterbox);
}

void GUISizer::EndGUI() {
    if (stack.empty()) {
        engine::Log::Warning("<GUISizer_Warning>: EndGUI without a BeginGUI");
        return;
    }
    engine::Gui::SetMatrix(stack.back());
    stack.pop_back();
}
