/*
 * Reads the sound sets of soldiers, weapons and consumables from their asset fields. The
 * consumables build on one another: each derived Describe runs its base's first, so a grenade
 * reads state and action sounds, then shot sounds, then its own three. Weapon sets are all read as
 * optional, and IsComplete decides afterwards whether the weapon may sound.
 */
#include "game/effects/sound/sets/sound_assets.h"

#include "engine/assets/fields.h"

namespace Orv {

void SoldierSounds::Describe(Fields& fields) {
    fields.Required("deathSounds", deathSounds);
    fields.Optional("deathSoundChance", deathSoundChance);
    fields.Required("movementSounds", movementSounds);
}

void WeaponSounds::Describe(Fields& fields) {
    fields.Optional("shotSounds", shotSounds);
    fields.Optional("finalShotSounds", finalShotSounds);
    fields.Optional("reloadSounds", reloadSounds);
    fields.Optional("stateSounds", stateSounds);
    fields.Optional("sleeveSounds", sleeveSounds);
    fields.Optional("pan", pan);
}

// SoldierSoundSystem asks this when a weapon is drawn, and from then on relies on the tested sets
// having settings.
bool WeaponSounds::IsComplete(bool isMelee) const {
    return shotSounds.IsComplete() && stateSounds.IsComplete() &&
           (isMelee || (sleeveSounds.IsComplete() && finalShotSounds.IsComplete() && reloadSounds.IsComplete()));
}

void ConsumablesSounds::Describe(Fields& fields) {
    fields.Required("stateSounds", stateSounds);
    fields.Required("actionSounds", actionSounds);
}

void DamagedConsumablesSounds::Describe(Fields& fields) {
    ConsumablesSounds::Describe(fields);
    fields.Required("shotSounds", shotSounds);
}

void GrenadeSounds::Describe(Fields& fields) {
    DamagedConsumablesSounds::Describe(fields);
    fields.Required("throwSounds", throwSounds);
    fields.Required("bounceSounds", bounceSounds);
    fields.Required("effectsSounds", effectsSounds);
}

void TurretAndDroneSounds::Describe(Fields& fields) {
    DamagedConsumablesSounds::Describe(fields);
    fields.Required("deactivationSounds", deactivationSounds);
    fields.Required("destroySounds", destroySounds);
}

}  // namespace Orv
