#include "engine/ui/UiDriver.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::uint64_t Resolve(std::uint64_t frame) {
    return frame == InputDriver::kNextFrame ? InputDriver::NextFrame() : frame;
}

Vector2 CentreOf(const Component& element) {
    return RectTransform::Of(element.gameObject())->ScreenCenter();
}

}  // namespace

int UiDriver::Click(const Component& element, std::uint64_t frame) {
    InputDriver::Click(CentreOf(element), Resolve(frame));
    return 2;
}

int UiDriver::Drag(Vector2 from, Vector2 to, int moveFrames, std::uint64_t frame) {
    return InputDriver::Drag(from, to, moveFrames, Resolve(frame));
}

int UiDriver::DragElement(const Component& element, Vector2 to, int moveFrames,
                          std::uint64_t frame) {
    return Drag(CentreOf(element), to, moveFrames, frame);
}

int UiDriver::TypeInto(const InputField& field, std::string_view text, bool submit,
                       std::uint64_t frame) {
    const std::uint64_t f = Resolve(frame);
    Click(field, f);
    InputDriver::TypeText(std::string(text) + (submit ? "\n" : ""), f + 2);
    return 3;
}

}  // namespace engine
