/*
 * Turns a vehicle's local velocity and yaw rate into texture offsets for its left and right
 * tracks. `InitComponents` finds the unit, renderers and materials on the first frame, and
 * `TracksControl` then adds each frame's travel to two running offsets and writes them to the
 * materials.
 */
#include "game/vehicles/caterpillar_motion.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {

void CaterpillarMotion::Describe(Fields& fields) {
    fields.Optional("moveGain", m_moveGain);
    fields.Optional("rotationFactor", m_rotationFactor);
    fields.Optional("caterpillarLeft", m_caterpillarLeft);
    fields.Optional("caterpillarRight", m_caterpillarRight);
    fields.Optional("perpendicular", m_perpendicular);
}

void CaterpillarMotion::InitComponents() {
    // Each lookup fills just what is still empty, so a repeated call keeps what was found.
    // Renderers come before `CacheMaterials`, which reads them.
    if (!m_unit) m_unit = GetComponent<VehicleController>();
    if (!m_caterpillarLeftRenderer && m_caterpillarLeft)
        m_caterpillarLeftRenderer = m_caterpillarLeft->GetComponent<MeshRenderer>();
    if (!m_caterpillarRightRenderer && m_caterpillarRight)
        m_caterpillarRightRenderer = m_caterpillarRight->GetComponent<MeshRenderer>();
    CacheMaterials();
}

void CaterpillarMotion::CacheMaterials() {
    if (!m_caterpillarLeftMaterial && m_caterpillarLeftRenderer)
        m_caterpillarLeftMaterial = &m_caterpillarLeftRenderer->OwnMaterial();
    if (!m_caterpillarRightMaterial && m_caterpillarRightRenderer)
        m_caterpillarRightMaterial = &m_caterpillarRightRenderer->OwnMaterial();
}

void CaterpillarMotion::TracksControl() {
    if (!m_unit) return;
    const float frame = Time::Delta();
    const float move = frame * m_moveGain * m_unit->LocalVelocity().z;
    const float turn = frame * m_rotationFactor * m_unit->LocalAngularVelocity().y;
    // The turn is added on one side and taken off the other. At 10 m/s and 1 rad/s over 0.02 s,
    // with the default gains, move is -0.003 and turn 0.0036: left gains 0.0006, right -0.0066.
    m_offsetLeft += move + turn;
    m_offsetRight += move - turn;
    m_leftTexOffset = m_perpendicular ? Vec2(m_offsetLeft, 0) : Vec2(0, m_offsetLeft);
    m_rightTexOffset = m_perpendicular ? Vec2(m_offsetRight, 0) : Vec2(0, m_offsetRight);
    if (m_caterpillarLeftMaterial) m_caterpillarLeftMaterial->SetVector(kOffsetProperty, Vec4(m_leftTexOffset, 0, 0));
    if (m_caterpillarRightMaterial) m_caterpillarRightMaterial->SetVector(kOffsetProperty, Vec4(m_rightTexOffset, 0, 0));
}

}  // namespace Orv
