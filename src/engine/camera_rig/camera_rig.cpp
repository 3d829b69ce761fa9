#include "engine/camera_rig/camera_rig.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace Engine {

void CameraRig::ShakeShape::Describe(Fields& fields) {
    fields.Required("channel", channel);
    fields.Optional("duration", duration);
    fields.Optional("swings", swings);
    fields.Optional("shift", shift);
    fields.Optional("turn", turn);
}

void CameraRig::Describe(Fields& fields) {
    fields.Required("camera", m_camera);
    fields.Required("cameras", m_cameras);
    fields.Optional("shakes", m_shakeShapes);
    m_weights.resize(m_cameras.size());
}

void CameraRig::Shake(int channels, float strength) {
    for (size_t shape = 0; shape < m_shakeShapes.size(); ++shape) {
        if ((m_shakeShapes[shape].channel & channels) != 0) m_shakes.push_back({shape, strength});
    }
}

void CameraRig::OnLateFrame() {
    for (RunningShake& shake : m_shakes) shake.age += Time::Delta();
    std::erase_if(m_shakes, [this](const RunningShake& shake) { return shake.age >= m_shakeShapes[shake.shape].duration; });

    const auto live = LiveCamera();
    if (!live) {
        std::ranges::fill(m_weights, 0);
        return;
    }
    ShiftWeights(*live);
    VirtualCamera::View view = BlendViews();
    AddShakes(view, m_cameras[*live]->ShakeChannels());
    m_camera->Owner().SetPose(view.position, view.rotation);
    m_camera->SetFieldOfView(view.fieldOfView);
}

std::optional<size_t> CameraRig::LiveCamera() const {
    for (size_t index = m_cameras.size(); index-- > 0;) {
        if (m_cameras[index]->IsSwitchedOn() && m_cameras[index]->Follow()) return index;
    }
    return std::nullopt;
}

void CameraRig::ShiftWeights(size_t live) {
    const float blendTime = m_cameras[live]->BlendTime();
    const float step = blendTime > 0 ? Time::Delta() / blendTime : 1;
    float others = 0;
    for (size_t index = 0; index < m_weights.size(); ++index) {
        if (index == live) continue;
        m_weights[index] = m_cameras[index]->Follow() ? std::max(0.0f, m_weights[index] - step) : 0;
        others += m_weights[index];
    }
    m_weights[live] = 1 - others;
}

VirtualCamera::View CameraRig::BlendViews() const {
    VirtualCamera::View blend;
    float total = 0;
    for (size_t index = 0; index < m_weights.size(); ++index) {
        const float weight = SmoothStep(0, 1, m_weights[index]);
        if (weight <= 0) continue;
        total += weight;
        const float share = weight / total;
        const VirtualCamera::View view = m_cameras[index]->Look(*m_cameras[index]->Follow());
        blend = {Lerp(blend.position, view.position, share), Slerp(blend.rotation, view.rotation, share),
                 Lerp(blend.fieldOfView, view.fieldOfView, share)};
    }
    return blend;
}

void CameraRig::AddShakes(VirtualCamera::View& view, int channels) const {
    for (const RunningShake& shake : m_shakes) {
        const ShakeShape& shape = m_shakeShapes[shake.shape];
        if ((shape.channel & channels) == 0) continue;
        const float progress = shake.age / shape.duration;
        const float amount = shake.strength * (1 - progress) * std::sin(progress * shape.swings * kPi);
        view.position += view.rotation * shape.shift * amount;
        view.rotation = view.rotation * Euler(shape.turn * amount);
    }
}

}  // namespace Engine
