/*
 * Places the controls of one component by running its layout calls repeatedly. While recording,
 * the calls build groups of entries; Compute then measures sizes from the innermost groups outward
 * and hands out rectangles from the outermost inward. After that the owner must turn recording off
 * and call Rewind before each replay, in which the same calls fetch the stored rectangles in
 * order. Calls that don't match the recording set the mismatch flag, and controls, groups and
 * areas among them get makeshift places. Groups refer to each other by index into one vector.
 */
#include "engine/gui/detail/LayoutTree.h"

#include <algorithm>

namespace engine::gui_detail {

void LayoutTree::Reset(Vector2 screen) {
    m_groups.clear();
    m_roots.clear();
    m_areaSizes.clear();
    m_stack.clear();
    m_stackIsArea.clear();
    m_areaDepth = 0;
    m_nextRoot = 0;
    m_screen = screen;
    m_mismatch = false;
    m_recording = true;
    // Must be the first group made after the clearing: Current() falls back to index 0 when
    // nothing is open.
    NewGroup(true);
    m_groups[0].rect = {0, 0, screen.x, screen.y};
}

void LayoutTree::Rewind() {
    m_stack.clear();
    m_stackIsArea.clear();
    m_areaDepth = 0;
    m_nextRoot = 0;
    // The start positions come from the computed rectangles, so this has to run after Compute.
    // Entries, rectangles and the mismatch flag are kept.
    for (LayoutGroup& g : m_groups) {
        g.cursor = 0;
        g.end = g.vertical ? g.rect.y : g.rect.x;
    }
}

int LayoutTree::CloseAll() {
    // Counts areas and groups alike, so the caller can tell that something was left open.
    const int open = static_cast<int>(m_stack.size());
    m_stack.clear();
    m_stackIsArea.clear();
    m_areaDepth = 0;
    return open;
}

int LayoutTree::NewGroup(bool vertical) {
    LayoutGroup g;
    g.vertical = vertical;
    // This can move all groups, so a LayoutGroup reference taken before the call is invalid after
    // it; keep the index instead.
    m_groups.push_back(std::move(g));
    return static_cast<int>(m_groups.size()) - 1;
}

void LayoutTree::BeginArea(Vector2 size) {
    int index = -1;
    if (m_recording) {
        index = NewGroup(true);
        m_roots.push_back(index);
        m_areaSizes.push_back(size);
    } else if (m_nextRoot < m_roots.size()) {
        // Areas are matched by call order alone. The size passed now is ignored; the one recorded
        // in the Layout pass counts.
        index = m_roots[m_nextRoot];
    } else {
        // An area the Layout pass did not see: its entries stack up from its
        // top-left corner.
        m_mismatch = true;
        index = NewGroup(true);
        m_groups[static_cast<std::size_t>(index)].rect = {0, 0, size.x, size.y};
    }
    ++m_nextRoot;
    m_groups[static_cast<std::size_t>(index)].cursor = 0;
    // Rectangles are relative to the innermost area, so each area starts at 0 wherever it lies on
    // the screen.
    m_groups[static_cast<std::size_t>(index)].end = 0;
    m_stack.push_back(index);
    m_stackIsArea.push_back(true);
    ++m_areaDepth;
}

// With no area open, this closes every open group.
void LayoutTree::EndArea() {
    // Close groups left open inside the area, then the area itself.
    while (!m_stack.empty()) {
        const bool area = m_stackIsArea.back();
        m_stack.pop_back();
        m_stackIsArea.pop_back();
        if (area) {
            --m_areaDepth;
            return;
        }
    }
}

void LayoutTree::BeginGroup(bool vertical, const LayoutEntry& asEntry) {
    int index;
    if (m_recording) {
        index = NewGroup(vertical);
        LayoutEntry e = asEntry;
        e.kind = LayoutEntry::Kind::Group;
        e.group = index;
        // Current() is still the parent here, since the new group goes on the stack only below.
        // The entry keeps the caller's size and stretch options.
        m_groups[static_cast<std::size_t>(Current())].entries.push_back(e);
    } else if (LayoutEntry* e = Next(LayoutEntry::Kind::Group)) {
        index = e->group;
    } else {
        const Rect r = Fallback(LayoutEntry{});
        index = NewGroup(vertical);
        // A group the Layout pass did not see starts where the parent's last entry ended and takes
        // the parent's width.
        m_groups[static_cast<std::size_t>(index)].rect = {r.x, r.y, currentGroupRect().width, 0};
    }
    LayoutGroup& g = m_groups[static_cast<std::size_t>(index)];
    g.cursor = 0;
    g.end = vertical ? g.rect.y : g.rect.x;
    m_stack.push_back(index);
    m_stackIsArea.push_back(false);
}

void LayoutTree::EndGroup() {
    if (m_stack.empty() || m_stackIsArea.back()) return;  // unbalanced: ignore
    m_stack.pop_back();
    m_stackIsArea.pop_back();
}

// Hands out the next recorded entry if it has the wanted kind, else null. On a mismatch the cursor
// stays put, so a later call of the right kind still finds its entry.
LayoutEntry* LayoutTree::Next(LayoutEntry::Kind kind) {
    LayoutGroup& g = m_groups[static_cast<std::size_t>(Current())];
    if (g.cursor >= g.entries.size() || g.entries[g.cursor].kind != kind) {
        m_mismatch = true;
        return nullptr;
    }
    LayoutEntry& e = g.entries[g.cursor++];
    // Space and Flexible move the end themselves, by the length each of them knows.
    if (kind != LayoutEntry::Kind::Flexible && kind != LayoutEntry::Kind::Space) {
        g.end = g.vertical ? e.rect.yMax() : e.rect.xMax();
    }
    return &e;
}

// Places an entry without a recording right after the last one. In a vertical group whose last
// entry ended at y 40, a 50 by 20 control lands at y 40 and moves the end to 60.
Rect LayoutTree::Fallback(const LayoutEntry& entry) {
    LayoutGroup& g = m_groups[static_cast<std::size_t>(Current())];
    const Vector2 n = entry.natural;
    Rect r = g.vertical ? Rect{g.rect.x, g.end, entry.stretchWidth ? g.rect.width : n.x, n.y}
                        : Rect{g.end, g.rect.y, n.x, entry.stretchHeight ? g.rect.height : n.y};
    g.end = g.vertical ? r.yMax() : r.xMax();
    return r;
}

Rect LayoutTree::Control(const LayoutEntry& entry) {
    if (m_recording) {
        m_groups[static_cast<std::size_t>(Current())].entries.push_back(entry);
        // No position is known yet while recording; only the natural size means something.
        return {0, 0, entry.natural.x, entry.natural.y};
    }
    if (LayoutEntry* e = Next(LayoutEntry::Kind::Control)) return e->rect;
    return Fallback(entry);
}

void LayoutTree::Space(float pixels) {
    if (m_recording) {
        LayoutEntry e;
        e.kind = LayoutEntry::Kind::Space;
        const bool vertical = m_groups[static_cast<std::size_t>(Current())].vertical;
        e.natural = vertical ? Vector2{0, pixels} : Vector2{pixels, 0};
        m_groups[static_cast<std::size_t>(Current())].entries.push_back(e);
        return;
    }
    Next(LayoutEntry::Kind::Space);
    // Moves the end even when no recorded entry matched. Only Fallback depends on it, as recorded
    // controls have their own rectangles.
    m_groups[static_cast<std::size_t>(Current())].end += pixels;
}

void LayoutTree::Flexible() {
    if (m_recording) {
        LayoutEntry e;
        e.kind = LayoutEntry::Kind::Flexible;
        m_groups[static_cast<std::size_t>(Current())].entries.push_back(e);
        return;
    }
    if (LayoutEntry* e = Next(LayoutEntry::Kind::Flexible)) {
        LayoutGroup& g = m_groups[static_cast<std::size_t>(Current())];
        g.end += g.vertical ? e->rect.height : e->rect.width;
    }
}

// Adds sizes along the group's direction and takes the largest across it: 100 by 20 above 60 by 30
// gives 100 by 50. The results go into the group's entry in its parent.
void LayoutTree::Measure(int group, LayoutEntry& asEntry) {
    LayoutGroup& g = m_groups[static_cast<std::size_t>(group)];
    Vector2 size{0, 0};
    bool stretchAlong = false;
    for (LayoutEntry& e : g.entries) {
        // Must come before the sums, because it fills in the natural size and stretch flags they
        // read.
        if (e.kind == LayoutEntry::Kind::Group) Measure(e.group, e);
        if (g.vertical) {
            size.y += e.natural.y;
            size.x = std::max(size.x, e.natural.x);
            stretchAlong |= e.kind == LayoutEntry::Kind::Flexible || e.stretchHeight;
        } else {
            size.x += e.natural.x;
            size.y = std::max(size.y, e.natural.y);
            stretchAlong |= e.kind == LayoutEntry::Kind::Flexible || e.stretchWidth;
        }
    }
    // A fixed size given as an option wins over the measured one.
    if (asEntry.natural.x <= 0) asEntry.natural.x = size.x;
    if (asEntry.natural.y <= 0) asEntry.natural.y = size.y;
    // A group holding something that stretches along its direction stretches that way in its
    // parent too; otherwise there would be no spare room to pass down.
    if (g.vertical && stretchAlong) asEntry.stretchHeight = true;
    if (!g.vertical && stretchAlong) asEntry.stretchWidth = true;
}

// Relies on the natural sizes from Measure. In a height of 100, entries of 20 and 30 leave 50
// spare: a single stretching entry gets all of it, two get 25 each.
void LayoutTree::Arrange(int group, const Rect& rect) {
    LayoutGroup& g = m_groups[static_cast<std::size_t>(group)];
    g.rect = rect;
    const bool v = g.vertical;
    float total = 0, weights = 0;
    for (const LayoutEntry& e : g.entries) {
        total += v ? e.natural.y : e.natural.x;
        const bool stretch =
            e.kind == LayoutEntry::Kind::Flexible ||
            (e.kind != LayoutEntry::Kind::Space && (v ? e.stretchHeight : e.stretchWidth));
        if (stretch) weights += 1;
    }
    const float length = v ? rect.height : rect.width;
    // When the entries need more than the group has, nothing shrinks; they keep their natural
    // lengths and run past its end.
    const float extra = std::max(0.f, length - total);
    float pos = v ? rect.y : rect.x;
    for (LayoutEntry& e : g.entries) {
        const bool stretch =
            e.kind == LayoutEntry::Kind::Flexible ||
            (e.kind != LayoutEntry::Kind::Space && (v ? e.stretchHeight : e.stretchWidth));
        const float along =
            (v ? e.natural.y : e.natural.x) + (stretch && weights > 0 ? extra / weights : 0);
        if (v) {
            // Across the direction, an entry either fills the group or keeps its natural size,
            // even if that is wider than the group.
            e.rect = {rect.x, pos, e.stretchWidth ? rect.width : e.natural.x, along};
        } else {
            e.rect = {pos, rect.y, along, e.stretchHeight ? rect.height : e.natural.y};
        }
        pos += along;
        if (e.kind == LayoutEntry::Kind::Group) Arrange(e.group, e.rect);
    }
}

void LayoutTree::Compute() {
    LayoutEntry top;
    Measure(0, top);
    Arrange(0, {0, 0, m_screen.x, m_screen.y});
    // Areas are not entries of any group, so the pass over group 0 doesn't reach them. Their size
    // is given, and what Measure reports for the area itself goes unused.
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        LayoutEntry area;
        Measure(m_roots[i], area);
        Arrange(m_roots[i], {0, 0, m_areaSizes[i].x, m_areaSizes[i].y});
    }
}

}  // namespace engine::gui_detail
