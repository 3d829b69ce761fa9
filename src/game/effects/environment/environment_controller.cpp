/*
 * Rebuilds one blended profile each frame from the volumes gathered at switch-on, weighted by
 * where the eye stands, and lets its components update the renderer. Volumes added below the
 * object later are not seen until it is switched on again.
 */
#include "game/effects/environment/environment_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace Orv {

void EnvironmentVolume::Describe(Fields& fields) {
    fields.Optional("size", m_size);
    fields.Optional("blendDistance", m_blendDistance);
    fields.Optional("fog", profile.fog);
    fields.Optional("wind", profile.wind);
    fields.Optional("grassGust", profile.grassGust);
    fields.Optional("treeGust", profile.treeGust);
}

float EnvironmentVolume::WeightAt(Vec3 point) const {
    if (!m_size) return 1;
    // The point is taken into the owner's space and measured from the box's surface. With a size
    // of 10 and a blend distance of 4, a point 6 from the centre along one axis is 1 outside and
    // weighs 0.75.
    const float outside = Length(glm::max(glm::abs(Owner().InverseTransformPoint(point)) - *m_size / 2.f, Vec3(0)));
    return outside > 0 ? InverseLerp(m_blendDistance, 0, outside) : 1;
}

void EnvironmentController::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void EnvironmentController::OnSwitchedOn() {
    m_volumes = Owner().GetComponentsInChildren<EnvironmentVolume>(Search::IncludeInactive);
}

void EnvironmentController::OnFrame() {
    RenderSystem& render = m_world->Get<RenderSystem>();
    const Camera* camera = render.Contents().MainCamera();
    const Vec3 eye = (camera ? camera->Owner() : Owner()).Position();
    const auto blended = m_blended.All();
    // Blending starts from the defaults each frame; otherwise the last frame's result would pile
    // up.
    for (EnvironmentComponent* component : blended) component->Reset();
    for (const auto& volume : m_volumes) {
        if (!volume || !volume->IsSwitchedOn()) continue;
        const float weight = volume->WeightAt(eye);
        // All() lists both profiles in the same order, so index i pairs components of the same
        // class, as BlendTowards requires.
        for (size_t i = 0; i < blended.size(); ++i) blended[i]->BlendTowards(*volume->profile.All()[i], weight);
    }
    for (EnvironmentComponent* component : blended) component->Update(render);
}

}  // namespace Orv
