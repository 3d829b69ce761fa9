/*
 * Holds what the layouts share: the list of members, the padding and the alignment. Gather fills
 * the list with pointers to the children's rectangles, and Room and AlignedStart measure against
 * the owner's current size.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/canvas/alignment.h"
#include "engine/canvas/layout/layout_inputs.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    LayoutInputs::Touch();
    fields.Optional("padding", m_padding);
    m_alignment = ReadAlignment(fields, "align", m_alignment);
}

void LayoutGroup::Gather() {
    m_members.clear();
    const SceneObject& owner = Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (RectTransform& rect = RectTransform::Of(child); !rect.IsFree()) m_members.push_back(&rect);
    }
}

float LayoutGroup::Room(int axis) const {
    return RectTransform::Of(Owner()).Size()[axis] - m_padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const float spare = Room(axis) - size;
    // Alignment counts y upwards but the start is measured from the top, so 1 leaves no spare room
    // above.
    return axis == kHorizontal ? m_padding.left + spare * m_alignment.x : m_padding.top + spare * (1 - m_alignment.y);
}

}  // namespace Engine
