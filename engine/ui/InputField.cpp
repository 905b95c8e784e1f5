#include "engine/ui/InputField.h"

#include <string_view>

#include "engine/input/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII (é, ü, ā...) count as letters in names.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}

}  // namespace

bool InputField::Allows(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    using T = ContentType;
    switch (m_contentType) {
        case T::Standard:
        case T::Autocorrected:
        case T::Password:
            return true;
        case T::IntegerNumber:
            return IsDigit(c) || (c == U'-' && current.empty());
        case T::DecimalNumber:
            return IsDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case T::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case T::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case T::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return true;
            if (c == U'@') return current.find('@') == std::string::npos;
            return c < 0x80 && std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) !=
                                   std::u32string_view::npos;
        }
        case T::Pin:
            return IsDigit(c);
    }
    return false;
}

void InputField::Change(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Show();
    onValueChanged.Invoke(m_text);
}

void InputField::SetText(std::string_view text) {
    std::string filtered;
    for (char32_t c : utf8::Decode(text)) {
        if (m_characterLimit > 0 && utf8::Length(filtered) >= m_characterLimit) break;
        if (Allows(filtered, c)) utf8::Append(filtered, c);
    }
    Change(std::move(filtered));
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    if (m_characterLimit > 0) {
        std::string cut = m_text;
        utf8::Truncate(cut, m_characterLimit);
        Change(std::move(cut));
    }
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* t = m_textComponent.Get()) {
        const bool masked =
            m_contentType == ContentType::Password || m_contentType == ContentType::Pin;
        t->SetText(masked ? std::string(static_cast<std::size_t>(utf8::Length(m_text)), '*')
                          : m_text);
    }
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnDisable() {
    m_focused = false;
}

void InputField::TakeTyping(std::string_view typed, bool submit) {
    if (!m_focused || !IsInteractable()) return;
    for (char32_t c : utf8::Decode(typed)) {
        if (c == U'\n' || c == U'\r') {
            submit = true;
            break;
        }
        std::string next = m_text;
        if (c == U'\b') {
            utf8::PopBack(next);
        } else if ((m_characterLimit == 0 || utf8::Length(next) < m_characterLimit) &&
                   Allows(next, c)) {
            utf8::Append(next, c);
        }
        Change(std::move(next));  // each keystroke is a change
    }
    if (submit) DeactivateInputField();
}

}  // namespace engine
