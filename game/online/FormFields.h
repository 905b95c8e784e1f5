#pragma once
// Reading and showing the controls of the sign-up forms, where a control
// that the scene does not carry reads as empty and shows nothing.

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace form_fields {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown = true) {
    if (object) object->SetActive(shown);
}

inline void ShowAll(std::initializer_list<const engine::Ref<engine::GameObject>*> objects,
                    bool shown = true) {
    for (const auto* object : objects) Show(*object, shown);
}

inline std::string TextOf(const engine::Ref<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

inline std::string CaptionOf(const engine::Ref<engine::Dropdown>& dropdown) {
    return dropdown ? dropdown->caption() : std::string();
}

inline bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

}  // namespace form_fields
