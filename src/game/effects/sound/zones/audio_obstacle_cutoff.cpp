/*
 * Casts a ray each frame from a playing source to the listener, and moves the cut-off of a
 * low-pass filter down while something blocks it and back up when the way is clear. OnCreated adds
 * the filter if the object has none, and needs the services from Inject.
 */
#include "game/effects/sound/zones/audio_obstacle_cutoff.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "game/foundation/helpers/layer_helpers.h"

namespace Orv {

void AudioObstacleCutoff::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("minFrequency", minFrequency);
}

void AudioObstacleCutoff::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    m_audio = &services.Get<Audio>();
}

void AudioObstacleCutoff::OnCreated() {
    FindListener();
    m_source = GetComponent<AudioSource>();
    m_filter = GetComponent<AudioLowPassFilter>();
    if (!m_filter) m_filter = &Owner().AddComponent<AudioLowPassFilter>();
    m_filter->cutoffFrequency = kInitialFrequency;
    m_layerMask = MiscTools::GetLayerMask({"Default", "Terrain"});
}

void AudioObstacleCutoff::OnFrame() {
    SetCutoff();
}

void AudioObstacleCutoff::FindListener() {
    const auto& find = m_audio->findListener;
    m_listener = find ? find() : nullptr;
}

void AudioObstacleCutoff::SetCutoff() {
    // An engine makes its sources when it starts, after this.
    if (!m_source) m_source = GetComponent<AudioSource>();
    if (!m_source || !m_filter || !m_source->IsPlaying()) return;
    if (!m_listener || m_listener->IsDoomed()) {
        // Looks for the listener again, as it may not have existed before or may have been
        // replaced. The cut-off rests for this frame.
        FindListener();
        return;
    }
    const Vec3 from = Owner().Position();
    const Vec3 offset = m_listener->Position() - from;
    const float distance = Length(offset);
    // Source and listener in the same spot would otherwise divide by zero.
    const Vec3 direction = distance > 0.00001f ? offset / distance : Vec3(0);
    const bool isOccluded = m_physics->IsRayBlocked({from, direction}, distance, m_layerMask, Triggers::Ignore);
    const float target = isOccluded ? minFrequency : kInitialFrequency;

    float& cutoff = m_filter->cutoffFrequency;
    if (m_source->clip && m_source->clip->Length() < kInstantCutoffClipLength) {
        cutoff = target;
        return;
    }
    const float step = speed * kInitialFrequency * Time::Delta();
    // At the default speed a frame of 0.02 s moves it by 1.5 * 21990 * 0.02, about 660 Hz, so
    // going from 21990 to 4186 takes about 0.54 s. The last step lands on the target, or the value
    // would swing around it.
    cutoff = std::abs(target - cutoff) <= step ? target : cutoff + (target > cutoff ? step : -step);
}

}  // namespace Orv
