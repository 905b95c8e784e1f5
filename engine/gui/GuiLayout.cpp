/*
 * Finds a rectangle for each control and then hands over to the Gui call that draws or hit-tests
 * it. A call describes itself as a LayoutEntry, passes that to the layout tree of the running
 * component and gets its rectangle back. The tree matches entries by call order, so OnGUI has to
 * repeat the same layout calls in each pass of a frame. Areas also push an origin onto the
 * module's state, which shifts what is drawn inside them until EndArea.
 */
#include "engine/gui/GuiLayout.h"

#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiModule.h"

namespace engine {

namespace {

using gui_detail::LayoutEntry;

GuiModule* Active() {
    GuiModule& m = Engine::Current().GetModule<GuiModule>();
    if (!m.inPass()) {
        m.WarnOutsidePass();
        return nullptr;
    }
    return &m;
}

// Options are applied in order over the defaults, so the last one wins. Width(100) then
// ExpandWidth(true) gives a natural width of 100 that may stretch; the other way round it stays at
// 100.
LayoutEntry Entry(Vector2 natural, bool stretchWidth, bool stretchHeight,
                  GuiLayout::Options options) {
    LayoutEntry e;
    e.natural = natural;
    e.stretchWidth = stretchWidth;
    e.stretchHeight = stretchHeight;
    for (const GuiLayoutOption& o : options) {
        switch (o.kind) {
            case GuiLayoutOption::Kind::Width:
                // A set width also stops stretching, or left-over space would widen the entry
                // beyond it.
                e.natural.x = o.value;
                e.stretchWidth = false;
                break;
            case GuiLayoutOption::Kind::Height:
                e.natural.y = o.value;
                e.stretchHeight = false;
                break;
            case GuiLayoutOption::Kind::ExpandWidth:
                e.stretchWidth = o.value != 0;
                break;
            case GuiLayoutOption::Kind::ExpandHeight:
                e.stretchHeight = o.value != 0;
                break;
        }
    }
    return e;
}

// A fixed size in the style beats its stretch flag, and 0 or less counts as not fixed. Options
// come later and can still turn stretching back on.
LayoutEntry ControlEntry(const GuiStyle& style, Vector2 natural, GuiLayout::Options options) {
    return Entry(natural, style.stretchWidth && style.fixedWidth <= 0,
                 style.stretchHeight && style.fixedHeight <= 0, options);
}

void BeginAreaImpl(const Rect& rect, const GuiStyle* style) {
    GuiModule* m = Active();
    if (!m) return;
    // Drawn before the new origin is pushed, because rect is given in the coordinates of the
    // enclosing area.
    if (style) Gui::Box(rect, "", *style);
    // The tree is told only the size; the position comes in through areaOrigins, when rectangles
    // go to the screen and the pointer comes back.
    m->layout().BeginArea({rect.width, rect.height});
    auto& origins = m->state().areaOrigins;
    // Each origin already includes those around it: an area at (10, 20) inside one at (100, 50)
    // pushes (110, 70), so only the last entry is ever needed.
    origins.push_back(m->areaOffset() + Vector2(rect.x, rect.y));
}

void BeginGroupImpl(bool vertical, const GuiStyle* style, GuiLayout::Options options) {
    GuiModule* m = Active();
    if (!m) return;
    m->layout().BeginGroup(vertical, Entry({0, 0}, true, false, options));
    // The group has to be open before its rectangle can be asked for. Drawing the box now puts its
    // record ahead of the group's controls.
    if (style) Gui::Box(m->layout().currentGroupRect(), "", *style);
}

void EndGroupImpl() {
    if (GuiModule* m = Active()) m->layout().EndGroup();
}

}  // namespace

void GuiLayout::BeginArea(const Rect& rect) {
    BeginAreaImpl(rect, nullptr);
}
void GuiLayout::BeginArea(const Rect& rect, const GuiStyle& style) {
    BeginAreaImpl(rect, &style);
}
void GuiLayout::BeginArea(const Rect& rect, std::string_view styleName) {
    if (GuiModule* m = Active()) BeginAreaImpl(rect, &m->skin().GetStyle(styleName));
}

// Undoes both halves of BeginArea, the tree's and the origin's; leaving out either would misplace
// what follows.
void GuiLayout::EndArea() {
    GuiModule* m = Active();
    if (!m) return;
    m->layout().EndArea();
    auto& origins = m->state().areaOrigins;
    if (!origins.empty()) origins.pop_back();
}

void GuiLayout::BeginVertical(Options options) {
    BeginGroupImpl(true, nullptr, options);
}
void GuiLayout::BeginVertical(const GuiStyle& style, Options options) {
    BeginGroupImpl(true, &style, options);
}
void GuiLayout::EndVertical() {
    EndGroupImpl();
}
void GuiLayout::BeginHorizontal(Options options) {
    BeginGroupImpl(false, nullptr, options);
}
void GuiLayout::BeginHorizontal(const GuiStyle& style, Options options) {
    BeginGroupImpl(false, &style, options);
}
void GuiLayout::EndHorizontal() {
    EndGroupImpl();
}

void GuiLayout::FlexibleSpace() {
    if (GuiModule* m = Active()) m->layout().Flexible();
}

void GuiLayout::Space(float pixels) {
    if (GuiModule* m = Active()) m->layout().Space(pixels);
}

bool GuiLayout::Button(std::string_view text, Options options) {
    GuiModule* m = Active();
    return m && Button(text, m->skin().button, options);
}

bool GuiLayout::Button(std::string_view text, const GuiStyle& style, Options options) {
    GuiModule* m = Active();
    if (!m) return false;
    // Asked for in each pass, even when the event is of no interest, to keep the replay in step.
    // In the Layout pass the rectangle is not final yet, which does no harm because Gui::Button
    // only takes its id then.
    const Rect r = m->layout().Control(ControlEntry(style, style.CalcSize(text), options));
    return Gui::Button(r, text, style);
}

bool GuiLayout::Button(const TexturePtr& image, Options options) {
    GuiModule* m = Active();
    if (!m) return false;
    const GuiStyle& style = m->skin().button;
    const Rect r = m->layout().Control(ControlEntry(style, style.CalcSize(image.get()), options));
    return Gui::Button(r, image, style);
}

void GuiLayout::Label(std::string_view text, Options options) {
    if (GuiModule* m = Active()) Label(text, m->skin().label, options);
}

void GuiLayout::Label(std::string_view text, const GuiStyle& style, Options options) {
    GuiModule* m = Active();
    if (!m) return;
    const Rect r = m->layout().Control(ControlEntry(style, style.CalcSize(text), options));
    Gui::Label(r, text, style);
}

}  // namespace engine
