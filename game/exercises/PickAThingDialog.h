#pragma once
// A column of item buttons, one per text; a click reports the item's index.
// A higher index lies higher.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PickAThingDialog : public engine::Component {
public:
    using PickAThingCallback = std::function<void(int index)>;

    // The item button's template (resource path): a text among its children
    // and a ButtonCallback.
    std::string button;
    float buttonGap = 40;
    float offset = -10;
    int numThings = 0;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    PickAThingCallback callback;

    // Once per screen: a second call adds further buttons.
    void SetItems(const std::vector<std::string>& items, PickAThingCallback onPicked);
    void CreateItems();
    void ButtonClicked(const std::string& index);
    void SetNumItems(int count) { numThings = count; }
};
