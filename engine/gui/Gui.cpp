/*
 * Each call here becomes either a draw record or a reaction to the event of the pass being run. A
 * control first asks Active() for the module; outside the passes it does nothing and returns false
 * or the caller's own value. Draw records only in Repaint, while buttons, toggles and text fields
 * take an id in each pass. Ids count up in call order, so a component must issue the same controls
 * in the same order in each pass, or hotControl and keyboardControl will point at a different
 * control. The setters write to the module's state, which the controls called after them read.
 */
#include "engine/gui/Gui.h"

#include "engine/core/Engine.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/Utf8.h"

namespace engine {

namespace {

using Kind = DrawRecord::Kind;

GuiModule& Module() {
    return Engine::Current().GetModule<GuiModule>();
}

// The module when a pass runs; null (and an error logged) outside the passes.
GuiModule* Active() {
    GuiModule& m = Module();
    if (!m.inPass()) {
        m.WarnOutsidePass();
        return nullptr;
    }
    return &m;
}

bool Repainting(GuiModule& m) {
    return m.event().type() == GuiEventType::Repaint;
}

// Controls may call this in any pass, since it leaves at once unless the pass is Repaint. A null
// style is allowed and is passed on to Record, which has defaults for it.
void Draw(GuiModule& m, Kind kind, const Rect& rect, std::string_view text, const Texture* image,
          const GuiStyle* style, bool on = false) {
    if (!Repainting(m)) return;
    DrawRecord r;
    r.kind = kind;
    // Converted at the call, while the area and matrix it was drawn under are still in force;
    // later changes do not move the record.
    r.rect = m.ToScreen(rect);
    r.text = std::string(text);
    r.texture = image ? image->name() : "";
    r.on = on;
    m.Record(std::move(r), style);
}

// A control that reacts to a click: pressed inside, released inside.
bool Clickable(GuiModule& m, Kind kind, const Rect& rect, std::string_view text,
               const Texture* image, const GuiStyle& style, bool on = false) {
    // Taken before the event is looked at, so the count advances equally in each pass and a name
    // set for this control is used up here.
    const int id = m.NextControlId();
    GuiEvent& e = m.event();
    switch (e.type()) {
        case GuiEventType::MouseDown:
            // The rectangle and LocalMouse are in the same space, whatever the matrix. Use()
            // changes the type to Used, so later controls in the pass reach the default case: of
            // two overlapping controls, the one called first gets the press.
            if (e.button() == 0 && rect.Contains(m.LocalMouse())) {
                m.hotControl = id;
                e.Use();
            }
            break;
        case GuiEventType::MouseUp:
            // The release goes to the control that took the press, wherever the pointer is now. If
            // the third control was pressed, hotControl is 3 until the third control of a MouseUp
            // pass clears it; a release outside is still used up but returns false.
            if (m.hotControl == id) {
                m.hotControl = 0;
                e.Use();
                return rect.Contains(m.LocalMouse());
            }
            break;
        case GuiEventType::Repaint:
            Draw(m, kind, rect, text, image, &style, on);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace

void Gui::Label(const Rect& rect, std::string_view text) {
    // The style comes from the skin in force at this call, so a skin set earlier in the same OnGUI
    // applies. Labels and boxes take no control id and can be added without shifting the ids of
    // other controls.
    if (GuiModule* m = Active()) Draw(*m, Kind::Label, rect, text, nullptr, &m->skin().label);
}
void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Label, rect, text, nullptr, &style);
}
void Gui::Label(const Rect& rect, std::string_view text, std::string_view styleName) {
    if (GuiModule* m = Active())
        Draw(*m, Kind::Label, rect, text, nullptr, &m->skin().GetStyle(styleName));
}
void Gui::Label(const Rect& rect, const TexturePtr& image) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Label, rect, "", image.get(), &m->skin().label);
}
void Gui::Label(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Label, rect, "", image.get(), &style);
}

void Gui::Box(const Rect& rect, std::string_view text) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Box, rect, text, nullptr, &m->skin().box);
}
void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Box, rect, text, nullptr, &style);
}
void Gui::Box(const Rect& rect, std::string_view text, std::string_view styleName) {
    if (GuiModule* m = Active())
        Draw(*m, Kind::Box, rect, text, nullptr, &m->skin().GetStyle(styleName));
}
void Gui::Box(const Rect& rect, const TexturePtr& image) {
    if (GuiModule* m = Active()) Draw(*m, Kind::Box, rect, "", image.get(), &m->skin().box);
}

bool Gui::Button(const Rect& rect, std::string_view text) {
    GuiModule* m = Active();
    return m && Clickable(*m, Kind::Button, rect, text, nullptr, m->skin().button);
}
bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiModule* m = Active();
    return m && Clickable(*m, Kind::Button, rect, text, nullptr, style);
}
bool Gui::Button(const Rect& rect, std::string_view text, std::string_view styleName) {
    GuiModule* m = Active();
    return m && Clickable(*m, Kind::Button, rect, text, nullptr, m->skin().GetStyle(styleName));
}
bool Gui::Button(const Rect& rect, const TexturePtr& image) {
    GuiModule* m = Active();
    return m && Clickable(*m, Kind::Button, rect, "", image.get(), m->skin().button);
}
bool Gui::Button(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    GuiModule* m = Active();
    return m && Clickable(*m, Kind::Button, rect, "", image.get(), style);
}

void Gui::DrawTexture(const Rect& rect, const TexturePtr& image) {
    // With no style, the record gets an empty style name, font size 0 and white as the base of its
    // text colour.
    if (GuiModule* m = Active()) Draw(*m, Kind::Texture, rect, "", image.get(), nullptr);
}

// Only looks up the skin's style and forwards; the id is taken once, in the overload below.
std::string Gui::TextField(const Rect& rect, std::string_view text, int maxLength) {
    GuiModule* m = Active();
    if (!m) return std::string(text);
    return TextField(rect, text, maxLength, m->skin().textField);
}

std::string Gui::TextField(const Rect& rect, std::string_view text, int maxLength,
                           const GuiStyle& style) {
    std::string value(text);
    GuiModule* m = Active();
    if (!m) return value;
    // Applied in each pass, focused or not, so text that comes in too long is handed back
    // shortened even when nobody types.
    utf8::Truncate(value, maxLength);
    const int id = m->NextControlId();
    GuiEvent& e = m->event();
    switch (e.type()) {
        case GuiEventType::MouseDown:
            if (e.button() == 0 && rect.Contains(m->LocalMouse())) {
                // The focus is kept by id and lasts into later frames. focusedName catches up when
                // this control next takes its id, in the following pass.
                m->keyboardControl = id;
                e.Use();
            }
            break;
        case GuiEventType::KeyDown:
            // Without the focus the event stays unused, so another field can still take it.
            if (m->keyboardControl != id) break;
            if (e.keyCode() == KeyCode::Backspace || e.character() == U'\b') {
                utf8::PopBack(value);
                e.Use();
            } else if (e.character() >= 0x20 && e.character() != 0x7F) {
                // At the limit the character is dropped but the event is still used: with
                // maxLength 3, typing d leaves "abc" as it is. A limit of 0 accepts nothing and a
                // negative one accepts everything. An event with character 0 that is not Backspace
                // passes both branches and stays available.
                if (maxLength < 0 || utf8::Length(value) < maxLength)
                    utf8::Append(value, e.character());
                e.Use();
            }
            break;
        case GuiEventType::Repaint:
            Draw(*m, Kind::TextField, rect, value, nullptr, &style);
            break;
        default:
            break;
    }
    return value;
}

// The module keeps no toggle state, so the caller has to store the result. The flip comes back in
// the MouseUp pass; once stored, the Repaint pass of the same frame already records the new state.
bool Gui::Toggle(const Rect& rect, bool value, std::string_view text) {
    GuiModule* m = Active();
    if (!m) return value;
    return Clickable(*m, Kind::Toggle, rect, text, nullptr, m->skin().toggle, value) ? !value
                                                                                     : value;
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
    GuiModule* m = Active();
    if (!m) return value;
    return Clickable(*m, Kind::Toggle, rect, text, nullptr, style, value) ? !value : value;
}

void Gui::SetNextControlName(std::string name) {
    Module().SetNextControlName(std::move(name));
}

// Ids start at 1, so 0 can stand for no focus.
std::string Gui::GetNameOfFocusedControl() {
    GuiModule& m = Module();
    return m.keyboardControl != 0 ? m.focusedName : std::string();
}

// Only files a request, and a later one replaces it. NextControlId grants it when a control of
// that name takes its id, which may be in a later pass or frame.
void Gui::FocusControl(std::string_view name) {
    Module().pendingFocus = std::string(name);
}

GuiSkin& Gui::skin() {
    return Module().skin();
}
void Gui::SetSkin(GuiSkinPtr skin) {
    Module().state().skin = std::move(skin);
}
Color Gui::color() {
    return Module().state().color;
}
void Gui::SetColor(const Color& color) {
    Module().state().color = color;
}
Color Gui::contentColor() {
    return Module().state().contentColor;
}
void Gui::SetContentColor(const Color& color) {
    Module().state().contentColor = color;
}
Color Gui::backgroundColor() {
    return Module().state().backgroundColor;
}
void Gui::SetBackgroundColor(const Color& color) {
    Module().state().backgroundColor = color;
}
int Gui::depth() {
    return Module().state().depth;
}
void Gui::SetDepth(int depth) {
    Module().state().depth = depth;
}
Matrix4x4 Gui::matrix() {
    return Module().state().matrix;
}
// Must be invertible, because hit tests map the pointer back through the inverse. Under a scale of
// 2, a control from 10 to 20 is recorded from 20 to 40, and a pointer at 30 is tested at 15.
void Gui::SetMatrix(const Matrix4x4& matrix) {
    Module().state().matrix = matrix;
}

}  // namespace engine
