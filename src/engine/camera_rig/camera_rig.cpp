/*
 * Each late frame the view of the virtual camera switched on last is blended with the view it
 * replaced, shaken, and written to the real camera. Blending comes before shaking, and m_view
 * keeps the result without shakes, so a shake does not leak into a later blend. Impulses merely
 * queue shakes here; the late frame ages them and drops those that have run out.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace Engine {

void CameraRig::Describe(Fields& fields) {
    fields.Required("camera", m_camera);
}

// Queues one shake for each listener whose mask shares a bit with channelMask: 6 and 2 match, 4
// and 2 do not. The listener is copied, so the shake runs on unchanged when another camera takes
// over.
void CameraRig::GenerateImpulse(int channelMask, float strength) {
    if (!m_shown) return;
    for (const ImpulseListener& listener : m_shown->listeners) {
        if (listener.channelMask & channelMask) m_shakes.push_back({listener, strength});
    }
}

void CameraRig::OnLateFrame() {
    const Handle<VirtualCamera> live = m_candidates.empty() ? nullptr : m_candidates.back();
    const auto view = live ? live->View() : std::nullopt;
    // An earlier candidate is not tried when the last one has no view. Forgetting the shown camera
    // makes the next view appear at once, without a blend.
    if (!view) {
        m_shown = nullptr;
        m_blendLeft = 0;
        m_shakes.clear();
        return;
    }
    if (m_shown && m_shown != live) {
        // Has to run before m_blendLeft and m_shown change, since it still evaluates the old
        // camera and whatever blend was running towards it.
        StartBlend(*view);
        m_blendLeft = live->blendTime;
    }
    m_shown = live;
    m_view = Blended(*view);
    const CameraView shaken = Shaken(m_view);
    m_camera->Owner().SetPose(shaken.position, shaken.rotation);
    m_camera->fieldOfView = shaken.fieldOfView;
}

void CameraRig::StartBlend(const CameraView& to) {
    // Both views are taken in this frame, so that a turn in progress does not count as a difference between them.
    const CameraView from = Blended(m_shown->View().value_or(m_view));
    // At a share of 1, Blended turns this offset back into exactly the old view, so the change
    // starts without a jump.
    const Quat intoView = Inverse(to.rotation);
    m_offset = {intoView * (from.position - to.position), intoView * from.rotation, from.fieldOfView - to.fieldOfView};
}

CameraView CameraRig::Blended(CameraView view) {
    m_blendLeft -= Time::Delta();
    // A blend time of 0 leaves here, before the division. With 0.5 of 2 seconds left, the ratio
    // 0.25 is smoothed to a share of about 0.16.
    if (m_blendLeft <= 0) return view;
    const float share = SmoothStep(0, 1, m_blendLeft / m_shown->blendTime);
    return {view.position + view.rotation * (m_offset.position * share),
            Slerp(view.rotation, view.rotation * m_offset.rotation, share), view.fieldOfView + m_offset.fieldOfView * share};
}

CameraView CameraRig::Shaken(CameraView view) {
    for (Shake& shake : m_shakes) {
        shake.age += Time::Delta();
        const float phase = Clamp01(shake.age / shake.shape.duration);
        // The wave fades linearly and is 0 at the end, so dropping the shake causes no jump. With
        // strength 1 and one swing, half the duration gives 1 * 0.5 = 0.5.
        const float amount = shake.strength * std::sin(phase * shake.shape.swings * kPi) * (1 - phase);
        view.position += view.rotation * (shake.shape.shift * amount);
        view.rotation *= Euler(shake.shape.turn * amount);
    }
    std::erase_if(m_shakes, [](const Shake& shake) { return shake.age >= shake.shape.duration; });
    return view;
}

}  // namespace Engine
