/*
 * Measures, frame by frame, the signed angle about the up axis from the main camera's view to the
 * target and turns the element by its opposite; without a target or a camera the element keeps its
 * last rotation.
 */
#include "game/combat/triggers/ui_angler.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/foundation/helpers/math_helpers.h"

namespace Orv {

void UIAngler::Describe(Fields& fields) {
    fields.Optional("rect", m_rect);
    fields.Optional("target3D", m_target3D);
    fields.Optional("euler", m_euler);
}

void UIAngler::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void UIAngler::OnFrame() {
    const Camera* camera = m_target3D ? m_world->Get<RenderSystem>().Contents().MainCamera() : nullptr;
    if (!camera) return;
    const SceneObject& eye = camera->Owner();
    const float toTarget = ExtensionMethods::AngleSigned(eye.Forward(), m_target3D->Position() - eye.Position(), kUp);
    // Both ends of the range give -180: 180 is negated, and -180 becomes -360 + 180. A target at
    // 90 gives -90.
    m_angle = toTarget <= -180 ? -360 - toTarget : -toTarget;
    (m_rect ? *m_rect : Owner()).SetLocalEulerAngles({m_euler.x, m_euler.y, m_angle});
}

}  // namespace Orv
