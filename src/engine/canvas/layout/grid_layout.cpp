/*
 * Places members in a grid whose columns and rows follow from their number, the fixed counts and
 * the room. Dimensions settles the grid, Extent turns a count of cells into a length, and both
 * PreferredSize and Arrange build on them.
 */
#include "engine/canvas/layout/grid_layout.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/layout_inputs.h"

namespace Engine {

void GridLayout::Describe(Fields& fields) {
    LayoutInputs::Touch();
    LayoutGroup::Describe(fields);
    fields.Optional("cell", m_cell);
    fields.Optional("spacing", m_spacing);
    fields.Optional("columns", m_columns);
    fields.Optional("rows", m_rows);
}

Vec2 GridLayout::CellSize() const {
    if (m_cell.x > 0 || m_columns <= 0) return m_cell;
    // Adding one gap makes every column a cell plus a gap: a room of 320 with 3 columns and gaps
    // of 10 gives 330 / 3 - 10 = 100.
    return {(Room(kHorizontal) + m_spacing.x) / static_cast<float>(m_columns) - m_spacing.x, m_cell.y};
}

glm::ivec2 GridLayout::Dimensions(int count) const {
    constexpr float kTolerance = 0.01f;
    if (m_rows > 0) return {(count + m_rows - 1) / m_rows, std::min(m_rows, count)};
    // The tolerance keeps a column that fits exactly from being lost to rounding.
    const int fitting = ToInt((Room(kHorizontal) + m_spacing.x + kTolerance) / (m_cell.x + m_spacing.x));
    const int columns = m_columns > 0 ? m_columns : Clamp(fitting, 1, std::max(count, 1));
    return {std::min(columns, count), (count + columns - 1) / columns};
}

float GridLayout::Extent(int axis, int cells) const {
    return std::max(static_cast<float>(cells) * (CellSize()[axis] + m_spacing[axis]) - m_spacing[axis], 0.0f);
}

float GridLayout::PreferredSize(int axis) const {
    return Extent(axis, Dimensions(static_cast<int>(Members().size()))[axis]) + Padding().Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const std::vector<RectTransform*>& members = Members();
    const glm::ivec2 cells = Dimensions(static_cast<int>(members.size()));
    const float start = AlignedStart(axis, Extent(axis, cells[axis]));
    const float size = CellSize()[axis];
    for (int index = 0; RectTransform * member : members) {
        // With 2 rows, index 3 lands in column 1, row 1. The divisors are above zero whenever
        // there is a member.
        const glm::ivec2 cell =
            m_rows > 0 ? glm::ivec2(index / cells.y, index % cells.y) : glm::ivec2(index % cells.x, index / cells.x);
        member->TakeSlot(axis, start + static_cast<float>(cell[axis]) * (size + m_spacing[axis]), size);
        ++index;
    }
}

}  // namespace Engine
