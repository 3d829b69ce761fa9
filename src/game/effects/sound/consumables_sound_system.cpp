/*
 * Plays the sounds of a consumable by picking one sound set out of its asset and passing it to the
 * global sound system. The play methods name the set they want by member pointer, and Find answers
 * null when the asset is of another kind or no global system was injected, so a null set simply
 * means silence. Some sounds are handed the owner object, others just the place where it stands.
 */
#include "game/effects/sound/consumables_sound_system.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/effects/sound/surfaces/global_sound_system.h"

namespace Orv {

void ConsumablesSoundSystem::Describe(Fields& fields) {
    fields.Required("consumablesSounds", m_consumablesSounds);
}

void ConsumablesSoundSystem::Inject(Container& services) {
    // May stay null; Find tests it, so the play methods need no check of their own.
    m_globalSoundSystem = services.TryGet<GlobalSoundSystem>();
}

void ConsumablesSoundSystem::PlayShotSound(SceneObject& shotPoint) {
    if (const auto* set = Find(&DamagedConsumablesSounds::shotSounds))
        m_globalSoundSystem->PlayRandomClipAt(*set, shotPoint, set->DrawVoicing());
}

void ConsumablesSoundSystem::PlayShotSound(const Vec3& position) {
    if (const auto* set = Find(&DamagedConsumablesSounds::shotSounds))
        m_globalSoundSystem->PlayRandomClipAt(*set, position, set->DrawVoicing());
}

void ConsumablesSoundSystem::PlayHandleSound() {
    // Takes the first clip of the set, not a random one, with the set's own settings.
    if (const auto* set = Find(&ConsumablesSounds::stateSounds))
        m_globalSoundSystem->PlayClipAt(set->ClipAt(0), Owner(), set->settings.get());
}

void ConsumablesSoundSystem::PlayUseSound() {
    PlayAttached(Find(&ConsumablesSounds::actionSounds));
}

void ConsumablesSoundSystem::PlayRepeatedUseSound(SceneObject& parentTransform) {
    if (const auto* set = Find(&ConsumablesSounds::actionSounds)) m_globalSoundSystem->PlayRepeatedClipAt(*set, parentTransform);
}

void ConsumablesSoundSystem::PlayThrowSound() {
    PlayAttached(Find(&GrenadeSounds::throwSounds));
}

void ConsumablesSoundSystem::PlayBounceSound() {
    PlayHere(Find(&GrenadeSounds::bounceSounds));
}

void ConsumablesSoundSystem::PlayEffectSound() {
    PlayAttached(Find(&GrenadeSounds::effectsSounds));
}

void ConsumablesSoundSystem::PlayDeactivationSound() {
    PlayHere(Find(&TurretAndDroneSounds::deactivationSounds));
}

void ConsumablesSoundSystem::PlayDestroySound() {
    PlayHere(Find(&TurretAndDroneSounds::destroySounds));
}

void ConsumablesSoundSystem::PlayAttached(const SoundSet* set) {
    if (set) m_globalSoundSystem->PlayRandomClipAt(*set, Owner());
}

// Passes a position, not the owner, so the request itself does not name the object.
void ConsumablesSoundSystem::PlayHere(const SoundSet* set) {
    if (set) m_globalSoundSystem->PlayRandomClipAt(*set, Owner().Position());
}

}  // namespace Orv
