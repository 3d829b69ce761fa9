/*
 * Draws the subtree of a chosen root as green marks joined by lines, collected anew in each late
 * frame because Gizmos shapes last for one frame only.
 */
#include "game/debug/tools/bone_view.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "game/debug/tools/gizmos.h"

namespace Orv {

void BoneView::Inject(Container& services) {
    m_renderer = &services.Get<RenderSystem>();
}

void BoneView::Describe(Fields& fields) {
    fields.Optional("rootNode", m_rootNode);
    fields.Optional("showBone", m_showBone);
}

void BoneView::OnLateFrame() {
    if (!m_rootNode || !m_showBone) return;
    // The shapes reach the renderer when this object is destroyed at the end of the method.
    Gizmos gizmos(*m_renderer, Color::Green());
    for (const SceneObject* node : m_rootNode->Subtree()) {
        const bool isRoot = m_rootNode == node;
        gizmos.DrawMark(node->Position(), isRoot ? 0.1f : 0.03f);
        // The root gets a larger mark and no line, since its parent is not part of the skeleton.
        if (!isRoot) gizmos.DrawLine(node->Position(), node->Parent()->Position());
    }
}

}  // namespace Orv
