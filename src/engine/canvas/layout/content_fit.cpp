/*
 * Sets a rectangle's size along one axis to what its layout or graphic prefers, within the limits.
 * A layout must have gathered its members before Apply, since its preferred size is worked out
 * from them.
 */
#include "engine/canvas/layout/content_fit.h"

#include "engine/assets/fields.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_inputs.h"

namespace Engine {

void ContentFit::Describe(Fields& fields) {
    LayoutInputs::Touch();
    fields.Optional("width", m_fits[kHorizontal]);
    fields.Optional("height", m_fits[kVertical]);
    fields.Optional("minWidth", m_min.x);
    fields.Optional("minHeight", m_min.y);
    fields.Optional("maxWidth", m_max.x);
    fields.Optional("maxHeight", m_max.y);
}

void ContentFit::Apply(int axis) {
    if (!m_fits[axis]) return;
    RectTransform& rect = RectTransform::Of(Owner());
    const RectTransform::Parts& parts = rect.GetParts();
    if (!parts.layout && !parts.graphic) return;
    const float content = parts.layout ? parts.layout->PreferredSize(axis) : parts.graphic->PreferredSize(axis);
    rect.Pin(axis);
    // With a maximum of 200, content of 300 gives 200; by default only negative sizes are held
    // back.
    rect.SetSize(axis, Clamp(content, m_min[axis], m_max[axis]));
}

}  // namespace Engine
