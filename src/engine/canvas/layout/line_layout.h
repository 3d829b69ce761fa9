#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace Engine {

/// Sets children one after another. A child keeps its size; one that has none along the line shares the room that is left, and
/// one that has none across the line fills it.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { LayoutInputs::Change(m_spacing, spacing); }

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    float FixedLength(const std::vector<RectTransform*>& members) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int m_axis;
    float m_spacing = 0;  ///< Canvas units between neighbours.
    bool m_isReversed = false;
    std::vector<RectTransform*> m_reversed;  ///< The members from the last to the first, while a reversed line is arranged.
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kHorizontal) {}
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace Engine
