#pragma once
// The automatic layout of one component's OnGUI for one frame: recorded in
// the Layout pass, computed at its end, replayed in the later passes. See
// GuiLayout.h for the rules.

#include <vector>

#include "engine/core/Types.h"

namespace engine::gui_detail {

struct LayoutEntry {
    enum class Kind { Control, Space, Flexible, Group };
    Kind kind = Kind::Control;
    Vector2 natural{0, 0};
    bool stretchWidth = false;
    bool stretchHeight = false;
    int group = -1;  // Kind::Group: the group's index
    Rect rect;
};

struct LayoutGroup {
    bool vertical = true;
    std::vector<LayoutEntry> entries;
    Rect rect;
    // Replay position: the next entry, and where the last one ended.
    std::size_t cursor = 0;
    float end = 0;
};

class LayoutTree {
public:
    // Starts a frame: forget last frame's layout; `screen` is the size the
    // implicit top-level group fills.
    void Reset(Vector2 screen);
    void set_recording(bool recording) { m_recording = recording; }
    bool recording() const { return m_recording; }
    // Replay from the first entry again (each pass after the Layout pass).
    void Rewind();
    // A component's OnGUI ended: close what it left open.
    int CloseAll();

    void BeginArea(Vector2 size);
    void EndArea();
    void BeginGroup(bool vertical, const LayoutEntry& asEntry);
    void EndGroup();
    // Records (Layout pass) or hands out (later passes) the next entry's
    // rectangle, relative to the innermost area.
    Rect Control(const LayoutEntry& entry);
    void Space(float pixels);
    void Flexible();
    // Computes every rectangle; called at the end of the Layout pass.
    void Compute();
    bool insideArea() const { return m_areaDepth > 0; }
    Rect currentGroupRect() const { return m_groups[Current()].rect; }
    bool mismatched() const { return m_mismatch; }

private:
    int Current() const { return m_stack.empty() ? 0 : m_stack.back(); }
    int NewGroup(bool vertical);
    LayoutEntry* Next(LayoutEntry::Kind kind);
    Rect Fallback(const LayoutEntry& entry);
    void Measure(int group, LayoutEntry& asEntry);
    void Arrange(int group, const Rect& rect);

    bool m_recording = true;
    std::vector<LayoutGroup> m_groups;  // 0: the implicit top-level group
    std::vector<int> m_roots;           // areas, in call order
    std::vector<int> m_stack;
    std::vector<bool> m_stackIsArea;
    std::size_t m_nextRoot = 0;
    int m_areaDepth = 0;
    Vector2 m_screen{0, 0};
    std::vector<Vector2> m_areaSizes;  // by root, in call order
    bool m_mismatch = false;
};

}  // namespace engine::gui_detail
