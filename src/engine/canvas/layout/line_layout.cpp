/*
 * Places members in a line, adding up the fixed lengths and gaps and then sharing out what is
 * left. Arrange handles the line's own axis and the one across it separately, and FixedLength
 * serves both the preferred size and the arranging, so the two agree.
 */
#include "engine/canvas/layout/line_layout.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/layout_inputs.h"

namespace Engine {

void LineLayout::Describe(Fields& fields) {
    LayoutInputs::Touch();
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", m_spacing);
    fields.Optional("reverse", m_isReversed);
}

float LineLayout::PreferredSize(int axis) const {
    const std::vector<RectTransform*>& members = Members();
    if (axis == m_axis) return FixedLength(members) + Padding().Total()[axis];
    float widest = 0;
    for (const RectTransform* member : members) {
        // A stretched member takes its size from this rectangle, so it has no say in how wide that
        // should be.
        if (!member->IsStretched(axis)) widest = std::max(widest, member->SizeDelta()[axis]);
    }
    return widest + Padding().Total()[axis];
}

float LineLayout::FixedLength(const std::vector<RectTransform*>& members) const {
    if (members.empty()) return 0;
    float length = m_spacing * static_cast<float>(members.size() - 1);
    for (const RectTransform* member : members) {
        if (member->Grow(m_axis) == 0) length += member->SizeDelta()[m_axis];
    }
    return length;
}

void LineLayout::Arrange(int axis) {
    if (axis == m_axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    if (m_isReversed) m_reversed.assign(Members().rbegin(), Members().rend());
    const std::vector<RectTransform*>& members = m_isReversed ? m_reversed : Members();
    float shares = 0;
    for (RectTransform* member : members) {
        // Taking a slot pins the anchors, after which only this remembers that the child had no size of its own.
        member->SetGrow(member->Grow(m_axis));
        shares += member->Grow(m_axis);
    }

    const float fixed = FixedLength(members);
    // With a room of 300, gaps of 10, one child of 80 and two that grow by 1 and 3, the fixed part
    // is 100 and the spare 200, shared as 50 and 150. If the fixed part is already too long,
    // growing children get 0. If none grows, the spare stays 0 and the alignment places the line.
    const float spare = shares > 0 ? std::max(Room(m_axis) - fixed, 0.0f) : 0;
    float start = AlignedStart(m_axis, fixed + spare);
    for (RectTransform* member : members) {
        const float share = member->Grow(m_axis);
        const float size = share > 0 ? spare * share / shares : member->SizeDelta()[m_axis];
        member->TakeSlot(m_axis, start, size);
        start += size + m_spacing;
    }
}

void LineLayout::ArrangeAcross(int axis) {
    for (RectTransform* member : Members()) {
        if (member->IsStretched(axis)) {
            member->TakeSpan(axis, Padding());
        } else {
            member->TakeSlot(axis, AlignedStart(axis, member->SizeDelta()[axis]), member->SizeDelta()[axis]);
        }
    }
}

}  // namespace Engine
