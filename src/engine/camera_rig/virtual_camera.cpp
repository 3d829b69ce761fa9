#include "engine/camera_rig/virtual_camera.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kClearance = 0.25f;
constexpr float kRetreatSpeed = 4;  ///< Metres a second, once the way is free again.

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", m_follow);
    fields.Optional("offset", m_offset);
    fields.Optional("fieldOfView", m_fieldOfView);
    fields.Optional("blendTime", m_blendTime);
    fields.Optional("shakeChannels", m_shakeChannels);
}

VirtualCamera::View VirtualCamera::Look(const SceneObject& followed) {
    return {followed.Position() + followed.TransformDirection(m_offset), followed.Rotation(), m_fieldOfView};
}

void OrbitCamera::Describe(Fields& fields) {
    VirtualCamera::Describe(fields);
    fields.Optional("radius", m_radius);
    fields.Optional("pitchRange", m_pitchRange);
    fields.Optional("startAngles", m_startAngles);
    fields.Optional("obstacles", m_obstacles);
}

void OrbitCamera::OnSwitchedOn() {
    m_angles.reset();
    m_axisInput = Vec2(0);
    m_distance = m_radius;
}

VirtualCamera::View OrbitCamera::Look(const SceneObject& followed) {
    Vec2 angles = m_angles.value_or(m_startAngles + Vec2(followed.EulerAngles().y, 0)) + m_axisInput;
    angles.y = Clamp(angles.y, m_pitchRange.x, m_pitchRange.y);
    m_angles = angles;

    View view = VirtualCamera::Look(followed);
    view.rotation = Euler(angles.y, angles.x, 0);
    const Ray outwards{view.position, view.rotation * -kForward};
    const auto obstacle = System<Physics>().SphereCast(outwards, kClearance, m_radius, m_obstacles, Triggers::Ignore);
    m_distance = std::min(m_distance + kRetreatSpeed * Time::Delta(), obstacle ? obstacle->distance : m_radius);
    view.position = outwards.GetPoint(m_distance);
    return view;
}

}  // namespace Engine
