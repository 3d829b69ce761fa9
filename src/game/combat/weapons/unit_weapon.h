#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/contracts/combat/i_unit_weapon.h"

namespace Engine {
class Broker;
}  // namespace Engine

namespace Orv {

class WeaponAssembler;

/// What all weapons share: their numbers and ammunition, and being drawn and put away. They talk to the rest of their soldier
/// through its broker alone.
class UnitWeapon : public Component, public virtual IUnitWeapon {
public:
    void Describe(Fields& fields) override;

    bool CanAiming() const override { return false; }
    bool CanFire() const override { return true; }
    bool IsReloading() const override { return false; }
    bool IsMelee() const override { return false; }
    bool IsEmpty() const override { return false; }
    int AmountLeft() const override { return m_amountLeft; }
    void SetAmountLeft(int rounds) { m_amountLeft = rounds; }
    float ReloadingProgress() const override { return m_reloadingProgress; }
    float AimingProgress() const override { return 0; }
    /// Seconds.
    float ReloadTime() const;

    int MuzzleEffectId() const override { return m_muzzleEffectId; }
    int SleeveEffectId() const override { return m_sleeveEffectId; }
    SceneObject* ShotPoint() const override { return m_shotPoint.Get(); }
    SceneObject* Sleeve() const override { return m_sleeve.Get(); }
    SceneObject* Magazine() const override { return m_magazine.Get(); }
    Engine::AudioSource* AudioSource() const override;
    SceneObject& GameObject() const override { return Owner(); }
    Orv::WeaponAssembler* WeaponAssembler() const { return m_weaponAssembler.Get(); }

    WeaponParameters& Parameters() const override;
    const std::shared_ptr<IConsumableBattle>& CurrentConsumable() const override { return m_currentConsumable; }
    Consumables& InstalledConsumables() const override;
    /// They must outlive the weapon.
    void SetInstalledConsumables(Consumables& consumables) { m_installedConsumables = &consumables; }

    void Initialize(UnitContext& context) override;
    void EnableWeapon() override;
    void DisableWeapon() override;
    void UpdateTick(float) override {}
    void Fire() override {}
    void Reload(bool) override {}
    void SetCurrentConsumable(std::shared_ptr<IConsumableBattle> consumable, bool instant) override;
    /// Abandons a running reload: the magazine stays as it is, and nobody is told.
    void ResetReload();

protected:
    /// Shows the weapon in the hands of the model that is drawn.
    virtual void Mount();
    /// Hides it.
    virtual void Assemble();
    /// Has its own `MountItem` put it on the model.
    void MountWhole();
    Broker& MessageBroker() const;

    std::shared_ptr<WeaponParameters> m_parameters;
    Handle<UnitContext> m_unitContext;
    Subscriptions m_subscribes;     ///< Only while it is in hand.
    float m_reloadingProgress = 0;  ///< 0 to 1.
    int m_amountLeft = 0;

private:
    Handle<SceneObject> m_shotPoint;
    Handle<SceneObject> m_sleeve;
    Handle<SceneObject> m_magazine;
    int m_muzzleEffectId = 0;
    int m_sleeveEffectId = 0;

    Handle<Orv::WeaponAssembler> m_weaponAssembler;
    std::shared_ptr<IConsumableBattle> m_currentConsumable;
    Consumables* m_installedConsumables = nullptr;
};

}  // namespace Orv
