#include "engine/canvas/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/canvas/alignment.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", m_padding);
    m_alignment = ReadAlignment(fields, "align", m_alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Owner().Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        if (RectTransform& rect = RectTransform::Of(*child); !rect.IsFree()) members.push_back(&rect);
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return RectTransform::Of(Owner()).Size()[axis] - m_padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const float spare = Room(axis) - size;
    return axis == kHorizontal ? m_padding.left + spare * m_alignment.x : m_padding.top + spare * (1 - m_alignment.y);
}

}  // namespace Engine
