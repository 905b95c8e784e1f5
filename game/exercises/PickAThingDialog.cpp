/*
 * Builds one button per text and reports clicks by index. SetItems creates the buttons through
 * CreateItems and gives each its index as a string, which ButtonClicked turns back into a number
 * for the stored callback.
 */
#include "game/exercises/PickAThingDialog.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonCallback.h"
#include "game/state/Utils.h"

ENGINE_REGISTER_COMPONENT(PickAThingDialog);

void PickAThingDialog::SetItems(const std::vector<std::string>& items,
                                PickAThingCallback onPicked) {
    callback = std::move(onPicked);
    numThings = static_cast<int>(items.size());
    // Taken before CreateItems appends, so only the new buttons are filled. With three buttons
    // present and two items, entries 3 and 4 get the parameters 0 and 1.
    const std::size_t first = buttons.size();
    CreateItems();
    engine::Ref<PickAThingDialog> self(this);
    for (std::size_t i = 0; i < items.size() && first + i < buttons.size(); ++i) {
        engine::GameObject* item = buttons[first + i].Get();
        if (!item) continue;
        if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->SetText(items[i]);
        if (auto* glue = item->GetComponent<ButtonCallback>()) {
            glue->param = std::to_string(i);
            // The handler holds a Ref and tests it, so a click after the dialog is gone does
            // nothing.
            glue->callback = [self](const std::string& index) {
                if (self) self->ButtonClicked(index);
            };
        }
    }
}

void PickAThingDialog::CreateItems() {
    for (int i = 0; i < numThings; ++i) {
        engine::GameObject* item = engine::Resources::Instantiate(button, transform());
        // A failed copy ends the column early; SetItems checks the size of buttons for that
        // reason.
        if (!item) return;
        buttons.emplace_back(item);
        const float y = Utils::DistributeEqually(numThings, i, buttonGap) + offset;
        item->transform()->SetLocalPosition({0, y, 0});
    }
}

void PickAThingDialog::ButtonClicked(const std::string& index) {
    int i = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), i);
    // The whole string must be a number: an empty string or "2x" is ignored.
    if (error != std::errc() || end != index.data() + index.size()) return;
    if (callback) callback(i);
}
