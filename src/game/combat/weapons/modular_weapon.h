#pragma once

#include "game/combat/weapons/unit_weapon.h"
#include "game/contracts/game_data/kinds.h"

namespace Orv {

class EntityConfigBase;
class ICoUnit;
class IWeaponModule;

/// A firearm or knife with attachments. It times its shots, its reloads and its rise to the eye.
class ModularWeapon : public UnitWeapon {
public:
    void Describe(Fields& fields) override;
    /// Before `Initialize`.
    void ApplyParameters(ICoUnit& coUnit, std::shared_ptr<EntityConfigBase> weaponConfig);

    bool CanAiming() const override { return !m_isMelee; }
    bool CanFire() const override;
    bool IsReloading() const override { return m_reloadingProgress < 1; }
    bool IsMelee() const override { return m_isMelee; }
    bool IsEmpty() const override { return !m_isMelee && m_amountLeft == 0; }
    float AimingProgress() const override { return m_aimingProgress; }
    /// The magazine has room, and there are rounds outside it.
    bool CanReload() const;
    bool IsAutomatic() const { return m_isAutomatic; }
    /// Seconds of game time.
    float NextShootAvailableTime() const { return m_nextShootAvailableTime; }
    void SetNextShootAvailableTime(float time) { m_nextShootAvailableTime = time; }

    /// Where the left hand goes. Each of these five is null for a weapon that has none.
    SceneObject* IK_LeftHand() const { return m_ikLeft.Get(); }
    SceneObject* IK_LeftHandHint() const { return m_ikLeftHint.Get(); }
    SceneObject* IK_Magazine() const { return m_ikMagazine.Get(); }
    SceneObject* IK_Shutter() const { return m_ikShutter.Get(); }
    /// Where the eye is while aiming: an installed sight names it.
    SceneObject* ModuleAimCameraPoint() const { return m_aimCameraPoint.Get(); }

    void Initialize(UnitContext& context) override;
    void EnableWeapon() override;
    void UpdateTick(float deltaTime) override;
    void Fire() override;
    void Reload(bool instant) override;

    /// One of each type. Before `Initialize` the install waits until the weapon is first drawn.
    void InstallModule(IWeaponModule* module);
    void RemoveModule(IWeaponModule* module);
    std::vector<Handle<IWeaponModule>> WeaponModules() const { return m_weaponModules.Values(); }

protected:
    void Mount() override;
    void Assemble() override;

private:
    void Reloading(float deltaTime);
    void StepAiming(float deltaTime);
    void RefreshParameters();
    /// Rounds of the current ammunition, the magazine's included.
    int Stock() const;
    int MagazineSize() const;

    Handle<SceneObject> m_ikLeft;
    Handle<SceneObject> m_ikLeftHint;
    Handle<SceneObject> m_ikMagazine;
    Handle<SceneObject> m_ikShutter;
    Handle<SceneObject> m_aimCameraPoint;
    bool m_isAutomatic = false;
    int m_ammoCountPerShot = 1;

    OrderedMap<WeaponModuleType, Handle<IWeaponModule>> m_weaponModules;
    std::vector<Handle<IWeaponModule>> m_deferredModules;
    bool m_isMelee = false;
    bool m_isAiming = false;
    float m_aimingProgress = 0;          ///< 0 to 1.
    float m_nextShootAvailableTime = 0;  ///< Seconds of game time.
};

/// A gun.
class FirearmsWeapon final : public ModularWeapon {};

/// A knife. It is its catalogue entry that makes it strike without ammunition.
class MeleeWeapon final : public ModularWeapon {};

}  // namespace Orv
