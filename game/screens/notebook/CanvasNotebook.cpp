/*
 * Gives callers numbered access to a notebook page's widgets, so that they need no knowledge of
 * the template's objects. The setters and the getter go through At, which turns an index outside
 * the list into null.
 */
#include "game/screens/notebook/CanvasNotebook.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(CanvasNotebook);

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    // An index in range can still give null when its reference is empty, so callers test the
    // pointer and cover both cases.
    return list[index].Get();
}

}  // namespace

void CanvasNotebook::SetChangeText(const std::string& text, int index) {
    if (engine::Text* t = At(ChangeableText, index)) t->SetText(text);
}

std::string CanvasNotebook::GetEnterText(int index) const {
    engine::InputField* field = At(fields, index);
    return field ? field->text() : std::string();
}

void CanvasNotebook::SetInputField(const std::string& text, int index) {
    if (engine::InputField* field = At(fields, index)) field->SetText(text);
}

void CanvasNotebook::DisableInputFields() {
    for (engine::InputField* field : gameObject()->GetComponentsInChildren<engine::InputField>(true)) {
        field->SetInteractable(false);
    }
}

void CanvasNotebook::SetImage(const engine::TexturePtr& picture, int index) {
    engine::Image* image = At(images, index);
    // Without a picture the image keeps the sprite it has.
    if (!image || !picture) return;
    image->SetSprite(engine::Sprite::Create(picture, engine::Rect(0, 0, 256, 256), {0.5f, 0.5f}));
}

std::string CanvasNotebook::ArrayToStringList(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The break goes before each entry but the first: "a", "", "b" gives "a\n\nb", and an
        // empty list gives "".
        if (i > 0) text += "\n";
        text += entries[i];
    }
    return text;
}
