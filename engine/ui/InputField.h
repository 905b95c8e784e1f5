#pragma once
// A one-line text entry. Pressing it focuses it; while focused it takes the
// frame's typed text (Input::inputString): characters its content type
// allows are added up to the character limit, a backspace removes the last
// one, and Return ends the edit. Losing the focus (a press elsewhere) ends
// it too. Every change of the text calls the value listeners; the end of an
// edit calls the end-edit listeners with the text.
//
// Setting the text from code goes through the same filter and limit.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,  // digits, a leading minus
        DecimalNumber,  // digits, one point, a leading minus
        Alphanumeric,   // letters and digits
        Name,           // letters, blanks, apostrophes and hyphens
        EmailAddress,   // letters, digits, one @ and the address signs
        Password,       // anything, shown as asterisks
        Pin             // digits, shown as asterisks
    };

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);  // 0: no limit
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type) { m_contentType = type; }

    // The text element that shows the text, and the placeholder shown while
    // the text is empty.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Called by the UI module with the frame's typed text.
    void TakeTyping(std::string_view typed, bool submit);

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void OnDisable() override;

private:
    bool Allows(const std::string& current, char32_t ch) const;
    void Change(std::string text);
    void Show();

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    bool m_focused = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
};

}  // namespace engine
