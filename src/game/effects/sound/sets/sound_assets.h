#pragma once

#include "game/effects/sound/sets/sound_set.h"

namespace Orv {

/// A soldier's voice, and the rustle of its gear.
struct SoldierSounds final : Asset {
    void Describe(Fields& fields) override;

    SoundSet deathSounds;
    float deathSoundChance = 0.5f;  ///< 0 to 1.
    SoundSet movementSounds;
};

/// The sounds of a soldier's weapon.
struct WeaponSounds final : Asset {
    void Describe(Fields& fields) override;

    /// A knife needs only its shot and its state sounds. A weapon that lacks any is silent.
    bool IsComplete(bool isMelee) const;

    SoundSet shotSounds;
    SoundSet finalShotSounds;     ///< The echo after a burst.
    SoundSet reloadSounds;        ///< Magazine out, the new one in hand, magazine in.
    SoundSet stateSounds;         ///< Draw, holster.
    SoundSet sleeveSounds;        ///< Spent cases on the ground.
    SoundRange pan{-0.3f, 0.3f};  ///< Of those.
};

/// The sounds that every consumable has.
struct ConsumablesSounds : Asset {
    void Describe(Fields& fields) override;

    SoundSet stateSounds;   ///< Taking it out, putting it away.
    SoundSet actionSounds;  ///< Placing it, pulling its pin, moving.
};

/// Those of a consumable that shoots or explodes.
struct DamagedConsumablesSounds : ConsumablesSounds {
    void Describe(Fields& fields) override;

    SoundSet shotSounds;
};

/// Those of a grenade.
struct GrenadeSounds final : DamagedConsumablesSounds {
    void Describe(Fields& fields) override;

    SoundSet throwSounds;
    SoundSet bounceSounds;
    SoundSet effectsSounds;
};

/// Those of a turret or a drone.
struct TurretAndDroneSounds final : DamagedConsumablesSounds {
    void Describe(Fields& fields) override;

    SoundSet deactivationSounds;
    SoundSet destroySounds;
};

}  // namespace Orv
