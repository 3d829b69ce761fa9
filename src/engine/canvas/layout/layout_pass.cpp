#include "engine/canvas/layout/layout_pass.h"

#include "engine/canvas/layout/content_fit.h"
#include "engine/canvas/layout/layout_group.h"

namespace Engine {

void LayoutPass::Collect(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    const RectTransform::Parts& parts = rect.GetParts();
    if (parts.layout || parts.fit) rect.MarkFeedsLayout();
    if (parts.layout) m_layouts.push_back(parts.layout);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        if (parts.layout) RectTransform::Of(child).MarkFeedsLayout();
        Collect(child);
    }
    if (parts.fit) m_fits.push_back(parts.fit);
}

void LayoutPass::Run() const {
    // A fit asks its layout for its size even while the layout is switched off.
    for (const auto& layout : m_layouts) {
        if (layout) layout->Gather();
    }
    // Widths are settled first, because the height of a wrapped text depends on them.
    for (int axis : {kHorizontal, kVertical}) {
        for (const auto& fit : m_fits) {
            if (fit && fit->IsEnabled()) fit->Apply(axis);
        }
        for (const auto& layout : m_layouts) {
            if (layout && layout->IsEnabled()) layout->Arrange(axis);
        }
    }
}

}  // namespace Engine
