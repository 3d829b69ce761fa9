#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace Engine {

/// Sets children in equal cells, row by row. With a fixed number of rows it goes column by column instead.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    /// A width of 0 divides the room among the fixed columns.
    Vec2 CellSize() const;
    void SetCellSize(Vec2 size) { LayoutInputs::Change(m_cell, size); }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing) { LayoutInputs::Change(m_spacing, spacing); }
    /// 0 for as many as fit.
    void SetColumns(int columns) { LayoutInputs::Change(m_columns, columns); }
    void SetRows(int rows) { LayoutInputs::Change(m_rows, rows); }

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    glm::ivec2 Dimensions(int count) const;
    float Extent(int axis, int cells) const;

    Vec2 m_cell{100, 100};
    Vec2 m_spacing{0, 0};
    int m_columns = 0;
    int m_rows = 0;
};

}  // namespace Engine
