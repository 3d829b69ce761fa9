#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace Engine {

/// Places its object's active children, except those whose rectangle is free.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    const Insets& Padding() const { return m_padding; }
    void SetPadding(const Insets& padding) {
        m_padding = padding;
        LayoutInputs::Touch();
    }
    /// Where the children gather when there is room left: fractions of the rectangle, y up.
    void SetAlignment(Vec2 alignment) { LayoutInputs::Change(m_alignment, alignment); }

    /// Finds the children that it places, which stay its members until the next call. A layout pass calls it once before it
    /// asks any layout for its size or arranges one, since neither changes which children are active or free.
    void Gather();
    /// The size that just holds the members and the padding.
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    const std::vector<RectTransform*>& Members() const { return m_members; }
    /// The size inside the padding.
    float Room(int axis) const;
    /// Where something of this size starts, from the left or top edge.
    float AlignedStart(int axis, float size) const;

private:
    Insets m_padding;
    Vec2 m_alignment{0, 1};
    std::vector<RectTransform*> m_members;
};

}  // namespace Engine
