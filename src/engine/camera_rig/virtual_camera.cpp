/*
 * While switched on, a virtual camera stands in the candidate list of the rig above it, and it
 * works out a view when the rig asks. One kind copies the followed pose; the other adds its input
 * to two angles each frame and sweeps a sphere outwards from the target to find how far away it
 * can stand.
 */
#include "engine/camera_rig/virtual_camera.h"

#include "engine/assets/fields.h"
#include "engine/camera_rig/camera_rig.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Metres; the radius of the sphere that is swept from the target to the camera's place.
constexpr float kWallClearance = 0.2f;

}  // namespace

void ImpulseListener::Describe(Fields& fields) {
    fields.Required("channelMask", channelMask);
    fields.Optional("shift", shift);
    fields.Optional("turn", turn);
    fields.Optional("duration", duration);
    fields.Optional("swings", swings);
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", follow);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("blendTime", blendTime);
    fields.Optional("listeners", listeners);
}

// Needs a rig above it. Going to the end of the list makes this the camera that is shown.
void VirtualCamera::OnSwitchedOn() {
    m_rig = Owner().GetComponentInParent<CameraRig>();
    m_rig->m_candidates.emplace_back(this);
}

void VirtualCamera::OnSwitchedOff() {
    // The rig may have gone first. If this camera was last in the list, the one before it is shown
    // again.
    if (m_rig) std::erase(m_rig->m_candidates, Handle<VirtualCamera>(this));
}

std::optional<CameraView> FollowCamera::View() {
    if (!follow) return std::nullopt;
    return CameraView{follow->Position(), follow->Rotation(), fieldOfView};
}

void OrbitCamera::Describe(Fields& fields) {
    VirtualCamera::Describe(fields);
    fields.Optional("distance", m_distance);
    fields.Optional("height", m_height);
    fields.Optional("startYaw", m_startYaw);
    fields.Optional("startPitch", m_startPitch);
    fields.Optional("pitchRange", m_pitchRange);
    fields.Optional("obstacles", m_obstacles);
}

void OrbitCamera::OnSwitchedOn() {
    VirtualCamera::OnSwitchedOn();
    // The heading is read once, so the orbit does not turn along with the target later. A heading
    // of 90 and a start of 150 give 240.
    m_yaw = m_startYaw + (follow ? follow->EulerAngles().y : 0);
    m_pitch = m_startPitch;
    input = Vec2(0);
}

// The input is not cleared here, so whoever sets it must write it anew each frame. With a range of
// -10 to 60, a pitch of 55 and an input of 10 stop at 60.
void OrbitCamera::OnFrame() {
    m_yaw += input.x;
    m_pitch = Clamp(m_pitch + input.y, m_pitchRange.x, m_pitchRange.y);
}

std::optional<CameraView> OrbitCamera::View() {
    if (!follow) return std::nullopt;
    const Ray outwards{follow->Position() + kUp * m_height, Euler(m_pitch, m_yaw, 0) * -kForward};
    const auto wall = GetWorld().Get<Physics>().SphereCast(outwards, kWallClearance, m_distance, m_obstacles, Triggers::Ignore);
    // A hit after 2 metres puts the camera there instead of at the full 3.5. Without lookAt it
    // then faces back along the ray to the centre.
    const Vec3 position = outwards.GetPoint(wall ? wall->distance : m_distance);
    const Vec3 sight = lookAt ? lookAt->Position() + kUp * m_height - position : -outwards.direction;
    return CameraView{position, LookRotation(sight), fieldOfView};
}

}  // namespace Engine
