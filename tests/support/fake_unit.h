/*
 * Gives code under test a unit whose data, consumables and options the test fills in directly
 * through public fields. The overrides that hand those out read the fields on each call, so a test
 * can change them midway. The remaining overrides keep no state: setters are ignored, and queries
 * return null, false, zero or an empty value. Those that return a reference to something that the
 * fake does not have throw `std::logic_error` instead.
 */
#pragma once

#include "game/contracts/profile/consumables.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

/// A bot in battle that has its data and its consumables, and nothing else.
class FakeUnit final : public SenderBase, public SubscriberBase, public IUnitBehaviour {
public:
    const UnitData& Data() const override { return data; }
    Consumables& InstalledBattleConsumables() override { return consumables; }

    // `Data` returns a reference to this, so a change made here is seen at once by code that kept
    // that reference.
    UnitData data;
    Consumables consumables;
    // Not owned: the test keeps the object alive for as long as the unit may be asked for it.
    // Until it is set, `UnitOptions` returns null.
    IUnitOptions* options = nullptr;

private:
    std::string Name() const override { return {}; }
    const SharedPlayer& PlayerData() const override { throw std::logic_error("Not faked"); }
    UnitClass Class() const override { return {}; }
    NetworkView* PhotonView() const override { return {}; }
    bool IsMainsFriend() const override { return {}; }
    bool IsDead() const override { return {}; }
    // Ignored, so `IsDead` stays false even after `SetIsDead(true)`; detection and aiming behave
    // the same way.
    void SetIsDead(bool isDead) override {}
    bool IsDetected() const override { return {}; }
    void SetIsDetected(bool isDetected) override {}
    // Inside the class the method's name hides the type's, hence the `Orv::` on the return type;
    // `UnitContext` needs it for the same reason.
    Orv::Settings& Settings() override { throw std::logic_error("Not faked"); }
    SceneObject& Transform() const override { throw std::logic_error("Not faked"); }
    SceneObject& Body() const override { throw std::logic_error("Not faked"); }
    Bounds BodyMeshBounds() const override { return {}; }
    int OwnLayer() const override { return {}; }
    LayerMask CheckObstacleMask() const override { return {}; }
    Vec3 Velocity() const override { return {}; }
    bool IsGrounded() const override { return {}; }
    bool IsRunning() const override { return {}; }
    bool IsSprinting() const override { return {}; }
    IUnitWeapon* CurrentWeapon() const override { return {}; }
    int CurrentWeaponSlot() const override { return {}; }
    bool WeaponIsBusy() const override { return {}; }
    bool IsFiring() const override { return {}; }
    bool Aiming() const override { return {}; }
    void SetAiming(bool isAiming) override {}
    const AimPointInfo& AimPoint() const override { throw std::logic_error("Not faked"); }
    void SwitchWeaponTo(int slot) override {}
    void Fire(ButtonMode mode) override {}
    IConsumableBattle* GetWorkConsumable(int id) override { return {}; }
    void UseConsumable(IConsumableBattle& consumable) override {}
    IUseConsumable* UsePlaceableConsumable() const override { return {}; }
    // Zero whatever comes in, so a hit of 50 is worked out as 0, and `ChangeHitPoints` below drops
    // any delta.
    int CalcDamage(int damage, const Collider* collider, int performer) override { return {}; }
    void ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType shellType, bool crit) override {}
    Orv::UnitContext* UnitContext() const override { return {}; }
    IUnitOptions* UnitOptions() const override { return options; }
    IUnitPreloader* Preloader() const override { return {}; }
    IUnitIndicator* Indicator() const override { return {}; }
    IHPSystem* HPSystem() const override { return {}; }
    IBuffController* BuffController() const override { return {}; }
    IDamageZoneController* DamageZoneController() const override { return {}; }
    IAimingBehaviour* AimingBehaviour() const override { return {}; }
    ISight* Aimer() override { return {}; }
    ITurretController* TurretController() const override { return {}; }
    IObstacle* Obstacle() const override { return {}; }
    ISoldierMoveController* MoveController() const override { return {}; }
    SoldierModelController* ModelController() const override { return {}; }
};

}  // namespace Orv
