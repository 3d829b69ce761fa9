/*
 * Refreshes two render values every frame: the brightness of a lens flare, and the screen position
 * that a zoom material works with.
 */
#include "game/effects/camera/lens_effects.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace Orv {

void LensScale::Describe(Fields& fields) {
    fields.Optional("nearSize", m_nearSize);
}

void LensScale::OnCreated() {
    m_lens = GetComponent<LensFlare>();
}

void LensScale::OnFrame() {
    // Written each frame, so a brightness set elsewhere does not last. An object without a flare
    // is left alone.
    if (m_lens) m_lens->brightness = m_nearSize;
}

void ForZoom::Describe(Fields& fields) {
    fields.Required("material", m_material);
}

void ForZoom::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void ForZoom::OnFrame() {
    const Camera* camera = m_world->Get<RenderSystem>().Contents().MainCamera();
    // Only the two screen coordinates are passed on; depth is dropped. Without a main camera the
    // material keeps its last position.
    if (camera)
        m_material->SetVector("_CorrectObjectPosition", Vec4(Vec2(camera->WorldToViewportPoint(Owner().Position())), 0, 0));
}

}  // namespace Orv
