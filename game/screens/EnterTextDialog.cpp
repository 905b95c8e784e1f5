/*
 * Makes the entry fields from a template, stacks them under this object, and passes headings in
 * and typed text out by field index. Headings are written straight into existing fields, so
 * CreateFields has to run before SetHeadings. Start makes the fields at the latest; if a caller
 * has already made them, its call leaves them alone.
 */
#include "game/screens/EnterTextDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/InputField.h"
#include "game/state/Utils.h"

ENGINE_REGISTER_COMPONENT(EnterTextDialog);

void EnterTextDialog::Start() { CreateFields(-1); }

void EnterTextDialog::CreateFields(int count) {
    if (count != -1) numFields = count;
    if (!inputFields.empty()) return;
    for (int i = 0; i < numFields; ++i) {
        engine::GameObject* field = engine::Resources::Instantiate(fieldPrefab, transform());
        if (!field) return;
        const float y = Utils::DistributeEqually(numFields, i, fieldGap) + offset;
        field->transform()->SetLocalPosition({0, y, 0});
        inputFields.emplace_back(field);
    }
}

void EnterTextDialog::SetHeadings(const std::vector<std::string>& headings) {
    // Headings beyond the fields have nowhere to go.
    const int count = std::min<int>(numFields, static_cast<int>(headings.size()));
    for (int i = 0; i < count; ++i) {
        // Headings run top down while fields run bottom up: with 3 fields, heading 0 goes to field
        // 2 and heading 2 to field 0.
        const int fieldIndex = numFields - 1 - i;
        // numFields can exceed the fields that exist, before CreateFields or after a failed
        // instantiation; such a heading is dropped.
        if (fieldIndex >= static_cast<int>(inputFields.size())) continue;
        engine::GameObject* field = inputFields[fieldIndex].Get();
        engine::Transform* heading = field ? field->transform()->Find("Heading") : nullptr;
        auto* text = heading ? heading->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (text) text->SetText(headings[i]);
    }
}

std::string EnterTextDialog::GetText(int index) const {
    if (index < 0 || index >= static_cast<int>(inputFields.size())) return "";
    engine::GameObject* field = inputFields[index].Get();
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    return input ? input->text() : std::string();
}

void EnterTextDialog::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}
