#pragma once
// Six take-home pictures to choose from: the chosen one grows a little and
// its message shows; Next appears once a picture is chosen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonCallback.h"

class TakeHomeDialog : public engine::Component {
public:
    // Set in the template.
    std::vector<engine::Ref<::ButtonCallback>> takeHomeObjects;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> description;

    // One message per picture, handed over by the exercise.
    std::vector<std::string> descriptions;
    engine::Ref<engine::GameObject> selected;
    int selectedIndex = -1;

    void SetDescriptions(std::vector<std::string> texts) { descriptions = std::move(texts); }
    int SelectedIndex() const { return selectedIndex; }
    void ButtonCallback(const std::string& index);

protected:
    void Start() override;
    void Update() override;
};
