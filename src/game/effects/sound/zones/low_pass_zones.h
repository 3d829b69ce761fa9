#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class AudioLowPassFilter;
}  // namespace Engine

namespace Orv {

class IGlobalSoundSystem;

/// A room or a corner of the map whose filters dull chosen sounds while the camera is inside it.
class LowPassFiltersActivator final : public Component {
public:
    void Describe(Fields& fields) override;
    void ToggleFilters(bool isActive);

private:
    std::vector<Handle<AudioLowPassFilter>> m_lowPassFilters;
};

/// Rides with the camera's trigger, and switches on the filters of the sound zone that it is in.
class TriggerZoneCameraChecker final : public Component {
public:
    static constexpr std::string_view kSoundTriggerLayer = "SoundsTrigger";

    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;

    LowPassFiltersActivator* CurrentActivator() const { return m_currentActivator.Get(); }

private:
    Handle<LowPassFiltersActivator> m_currentActivator;
};

/// Thuds when a fallen soldier's body part hits the ground, with the sound of what it hit.
class RagdollDropSoundActivator final : public Component {
public:
    void Initialize(IGlobalSoundSystem& globalSoundSystem) { m_globalSoundSystem = &globalSoundSystem; }
    void OnCollisionEntered(const Collision& collision) override;

private:
    IGlobalSoundSystem* m_globalSoundSystem = nullptr;
};

}  // namespace Orv
