#pragma once
// A grid layout: places its active children in cells of a fixed size, row
// by row (or column by column) from its start corner, inside its padding and
// with spacing between cells. The block of cells starts at the group's
// upper-left corner. With a fixed column count the rows follow from the
// number of children (a fixed row count likewise); a flexible grid fits as
// many columns as its width allows.
//
// Children are placed every frame after LateUpdate, and at once by
// SetLayout(). A placed child is anchored at the group's upper-left corner.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class GridLayoutGroup : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    Padding padding() const { return m_padding; }
    void SetPadding(Padding padding) { m_padding = padding; }
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { m_startCorner = corner; }
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { m_startAxis = axis; }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { m_constraint = constraint; }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

    void SetLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    Padding m_padding;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
