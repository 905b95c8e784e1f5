/*
 * Arranges the active children of a group in a grid of equal cells. While enabled, the group is
 * registered with the UI module; SetLayout does the arranging. It first finds how many columns and
 * rows there are, then turns each child's index into a cell and the cell into a position. Children
 * keep their hierarchy order, and their anchors and size are overwritten.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void GridLayoutGroup::OnEnable() {
    Engine::Current().GetModule<UiModule>().AddGrid(this);
}

void GridLayoutGroup::OnDisable() {
    if (auto* m = Engine::Current().FindModule<UiModule>()) m->RemoveGrid(this);
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children;
    for (Transform* t : transform()->children()) {
        // Inactive children take no cell, so those after them move up.
        if (t->gameObject()->activeSelf()) children.push_back(RectTransform::Of(t->gameObject()));
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;

    const Vector2 size = RectTransform::Of(gameObject())->size();
    const Vector2 cell = m_cellSize, gap = m_spacing;
    int countX = 1, countY = 1;
    switch (m_constraint) {
        case Constraint::FixedColumnCount:
            countX = m_constraintCount;
            // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
            countY = (n + countX - 1) / countX;
            break;
        case Constraint::FixedRowCount:
            countY = m_constraintCount;
            countX = (n + countY - 1) / countY;
            break;
        case Constraint::Flexible: {
            const float w = size.x - m_padding.left - m_padding.right;
            const float h = size.y - m_padding.top - m_padding.bottom;
            // As many columns as fit. A row has one gap fewer than cells, so one gap is added to
            // the width: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps
            // float rounding from losing a column that fits exactly. A step of zero or less cannot
            // be divided by, so all children go in one line.
            countX =
                cell.x + gap.x <= 0
                    ? n
                    : std::max(
                          1, static_cast<int>(std::floor((w + gap.x + 0.001f) / (cell.x + gap.x))));
            countY =
                cell.y + gap.y <= 0
                    ? n
                    : std::max(
                          1, static_cast<int>(std::floor((h + gap.y + 0.001f) / (cell.y + gap.y))));
            break;
        }
    }

    const bool horizontal = m_startAxis == Axis::Horizontal;
    const int perMainAxis = horizontal ? countX : countY;
    int cellsX, cellsY;
    if (horizontal) {
        // The cells in use, needed for mirroring from the right or bottom. Two children with room
        // for four columns use 2, so from the right they take columns 1 and 0 and not 3 and 2.
        cellsX = std::clamp(countX, 1, n);
        cellsY = std::clamp(countY, 1, (n + perMainAxis - 1) / perMainAxis);
    } else {
        cellsY = std::clamp(countY, 1, n);
        cellsX = std::clamp(countX, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    const bool fromRight =
        m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    const bool fromBottom =
        m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // The main axis fills first: with 3 per row, child 4 gets x = 4 % 3 = 1 and y = 4 / 3 = 1.
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = cellsX - 1 - x;
        if (fromBottom) y = cellsY - 1 - y;
        // Distances from the group's upper-left corner, y downwards.
        const float left = m_padding.left + (cell.x + gap.x) * static_cast<float>(x);
        const float top = m_padding.top + (cell.y + gap.y) * static_cast<float>(y);
        RectTransform* c = children[static_cast<std::size_t>(i)];
        // Anchored to the parent's upper-left corner, from which the distances above are measured.
        if (c->anchorMin() != Vector2{0, 1} || c->anchorMax() != Vector2{0, 1})
            c->SetAnchors({0, 1}, {0, 1});
        if (c->sizeDelta() != cell) c->SetSizeDelta(cell);
        const Vector2 pivot = c->pivot();
        // The position is that of the child's pivot, with y pointing up, hence the minus signs.
        // For left 110, top 60, a cell of 100 by 50 and a central pivot it is (160, -85).
        c->SetAnchoredPosition({left + cell.x * pivot.x, -top - cell.y * (1 - pivot.y)});
    }
}

}  // namespace engine
