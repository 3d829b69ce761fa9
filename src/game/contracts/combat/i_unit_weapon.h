#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class AudioSource;
class SceneObject;
}  // namespace Engine

namespace Orv {

class Consumables;
class IConsumableBattle;
class WeaponParameters;
class UnitContext;

/// What a soldier holds in a weapon slot: a firearm, a knife, or a consumable that is carried like one.
class IUnitWeapon : public virtual Object {
public:
    virtual bool CanAiming() const = 0;
    virtual bool CanFire() const = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsMelee() const = 0;
    /// The magazine is.
    virtual bool IsEmpty() const = 0;
    /// Rounds in the magazine.
    virtual int AmountLeft() const = 0;
    /// Both from 0 to 1.
    virtual float ReloadingProgress() const = 0;
    virtual float AimingProgress() const = 0;

    virtual int MuzzleEffectId() const = 0;
    virtual int SleeveEffectId() const = 0;
    /// Each of these four is null for a weapon that has none.
    virtual SceneObject* ShotPoint() const = 0;
    /// Where spent cases leave.
    virtual SceneObject* Sleeve() const = 0;
    virtual SceneObject* Magazine() const = 0;
    /// Its output carries the weapon's low-pass.
    virtual Engine::AudioSource* AudioSource() const = 0;
    virtual SceneObject& GameObject() const = 0;

    /// Throws until its catalogue entry has been applied.
    virtual WeaponParameters& Parameters() const = 0;
    /// The ammunition in use, whose amount counts the magazine too; null while there is none.
    virtual const std::shared_ptr<IConsumableBattle>& CurrentConsumable() const = 0;
    virtual Consumables& InstalledConsumables() const = 0;

    /// Once, when the owner sets up. It leaves the weapon put away.
    virtual void Initialize(UnitContext& context) = 0;
    virtual void EnableWeapon() = 0;
    virtual void DisableWeapon() = 0;
    /// Every frame, for the weapon in hand.
    virtual void UpdateTick(float deltaTime) = 0;
    virtual void Fire() = 0;
    virtual void Reload(bool instant) = 0;
    /// Another kind of ammunition reloads the magazine.
    virtual void SetCurrentConsumable(std::shared_ptr<IConsumableBattle> consumable, bool instant) = 0;
};

}  // namespace Orv
