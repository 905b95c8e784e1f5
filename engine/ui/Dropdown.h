#pragma once
// A dropdown: a list of options, the chosen one's index (value) and its text
// shown in the caption. Changing the value (from code, or by the player
// choosing an option) calls the value listeners; setting the value it
// already has does nothing. A click opens the option list: a button per
// option, in a canvas of its own above every other, one row below the
// other under the dropdown (moved up as far as it must to stay on the
// screen); a click on one chooses it and closes the list.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return m_options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return m_value; }
    // Clamped to the options; the caption follows.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Text* captionText() const { return m_caption.Get(); }
    void SetCaptionText(Text* caption);
    // The chosen option's text ("" without options).
    std::string caption() const;
    void RefreshShownValue();

    // The option list opens on a click; choosing an option closes it.
    bool isExpanded() const { return m_expanded; }
    // The open list's root (its rows "Item 0".."Item n-1", each a button
    // with the option's text); null while the list is closed.
    RectTransform* list() const { return m_list.Get(); }
    void Show();
    void Hide();
    void Choose(int index);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void ShowList();
    void CloseList();

    std::vector<OptionData> m_options;
    int m_value = 0;
    bool m_expanded = false;
    Ref<Text> m_caption;
    Ref<RectTransform> m_list;
};

}  // namespace engine
