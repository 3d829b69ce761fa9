/*
 * Dulls sounds by switching low-pass filters as the camera enters and leaves trigger zones, and
 * plays a surface sound when a ragdoll part collides. The camera checker remembers the zone it
 * entered, so that leaving can switch the same filters off.
 */
#include "game/effects/sound/zones/low_pass_zones.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/contracts/effects/i_global_sound_system.h"

namespace Orv {

void LowPassFiltersActivator::Describe(Fields& fields) {
    fields.Optional("lowPassFilters", m_lowPassFilters);
}

void LowPassFiltersActivator::ToggleFilters(bool isActive) {
    for (const auto& filter : m_lowPassFilters) {
        if (filter) filter->SetEnabled(isActive);
    }
}

void TriggerZoneCameraChecker::OnTriggerEntered(Collider& other) {
    if (LayerName(other.Owner().Layer()) != kSoundTriggerLayer) return;
    m_currentActivator = other.GetComponent<LowPassFiltersActivator>();
    // A collider on the sound layer may carry no activator; the handle is then empty and the exit
    // does nothing.
    if (m_currentActivator) m_currentActivator->ToggleFilters(true);
}

void TriggerZoneCameraChecker::OnTriggerExited(Collider& /*other*/) {
    if (!m_currentActivator) return;
    m_currentActivator->ToggleFilters(false);
    m_currentActivator = nullptr;
}

void RagdollDropSoundActivator::OnCollisionEntered(const Collision& collision) {
    // Silent until Initialize has given it the sound system.
    if (!m_globalSoundSystem || !collision.collider) return;
    m_globalSoundSystem->PlayMaterialSoundAt(Owner().Position(), collision.collider->Material(),
                                             SoundEvents::SoldierKilledDropped);
}

}  // namespace Orv
