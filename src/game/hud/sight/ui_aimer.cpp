/*
 * Projects the target's world position to screen pixels each frame and rescales it to canvas units
 * for the element.
 */
#include "game/hud/sight/ui_aimer.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace Orv {

void UIAimer::Describe(Fields& fields) {
    fields.Required("rectTransform", m_rectTransform);
    fields.Required("target", m_target);
    fields.Required("camera", m_camera);
    fields.Required("canvas", m_canvas);
}

void UIAimer::OnFrame() {
    if (!m_target) return;
    // A reference width of 1920 over a camera 960 pixels wide gives 2 units per pixel, used for
    // both axes.
    const float unitsPerPixel = m_canvas->ReferenceResolution().x / m_camera->PixelSize().x;
    m_rectTransform->SetAnchoredPosition(Vec2(m_camera->WorldToScreenPoint(m_target->Position())) * unitsPerPixel);
}

}  // namespace Orv
