#pragma once

#include "engine/scene/layers.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/battle/unit_data.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/vehicles/i_indicator.h"

namespace Engine {
class Collider;
class NetworkView;
class SceneObject;
}  // namespace Engine

namespace Orv {

class Consumables;
class IAimingBehaviour;
class IBuffController;
class IDamageZoneController;
class IHPSystem;
class IObstacle;
class ISight;
class ISoldierMoveController;
class ITurretController;
class IUnitOptions;
class IUnitPreloader;
class IUnitWeapon;
class IUseConsumable;
class SoldierModelController;
class UnitContext;
struct AimPointInfo;

/// A unit in battle, as everything else sees it. Keep it by `Handle`. Its parts are null where its kind has none.
class IUnitBehaviour : public virtual ISender, public virtual ISubscriber {
public:
    /// Of its scene object, for logs.
    virtual std::string Name() const = 0;
    /// The loadout that it was spawned with.
    virtual const UnitData& Data() const = 0;
    /// Not the unit's identity: a respawn reuses it.
    virtual int PlayerID() const { return Data().playerId; }
    /// Its player's record; null while that is unknown.
    virtual const SharedPlayer& PlayerData() const = 0;
    /// -1 while its player is unknown.
    virtual int Team() const;
    virtual std::string ClanName() const;
    virtual UnitClass Class() const = 0;
    /// The catalogue's unit.
    virtual IUnitBattle* UnitBattle() const { return Data().unitBattle; }

    virtual NetworkView* PhotonView() const = 0;
    /// It has no view, or one that belongs to the room.
    virtual bool IsBot() const;
    /// The local player's own unit.
    virtual bool IsMine() const;
    /// This client answers for its events: it is the own unit, or a bot while this client is master.
    virtual bool IsMineForEvents() const;
    /// The own unit, or a friend of the local player's current unit.
    virtual bool IsMainsFriend() const = 0;

    virtual bool IsDead() const = 0;
    virtual void SetIsDead(bool isDead) = 0;
    /// Spotted by the enemy.
    virtual bool IsDetected() const = 0;
    virtual void SetIsDetected(bool isDetected) = 0;
    virtual void SetMarkedStatus(bool marked, bool byMe) {}
    /// The live attributes.
    virtual Orv::Settings& Settings() = 0;

    /// Its root object.
    virtual SceneObject& Transform() const = 0;
    SceneObject& GameObject() const { return Transform(); }
    /// The part that the minimap turns.
    virtual SceneObject& Body() const = 0;
    /// In the body's own space.
    virtual Bounds BodyMeshBounds() const = 0;
    virtual int OwnLayer() const = 0;
    /// The layers that block its line of sight.
    virtual LayerMask CheckObstacleMask() const = 0;
    virtual Vec3 Velocity() const = 0;
    /// Metres travelled.
    virtual float Odometer() const { return 0; }
    virtual bool IsGrounded() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsSprinting() const = 0;

    virtual IUnitWeapon* CurrentWeapon() const = 0;
    virtual int CurrentWeaponSlot() const = 0;
    /// Reloading or being switched.
    virtual bool WeaponIsBusy() const = 0;
    virtual bool IsFiring() const = 0;
    /// Through the sight.
    virtual bool Aiming() const = 0;
    virtual void SetAiming(bool isAiming) = 0;
    virtual const AimPointInfo& AimPoint() const = 0;
    virtual void SwitchWeaponTo(int slot) = 0;
    virtual void Fire(ButtonMode mode) = 0;

    virtual Consumables& InstalledBattleConsumables() = 0;
    virtual IConsumableBattle* GetWorkConsumable(int id) = 0;
    virtual void UseConsumable(IConsumableBattle& consumable) = 0;
    virtual IUseConsumable* UsePlaceableConsumable() const = 0;

    /// The damage after the coefficient of the zone that the collider belongs to.
    virtual int CalcDamage(int damage, const Collider* collider, int performer) = 0;
    /// Damage from a buff, through the hit stream. `hitPoint` is in the world.
    virtual void ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType shellType, bool crit) = 0;
    /// Lets its effects and sounds react.
    virtual void SendMessageToFX(Message message, const Parameters& parameters) {}

    virtual Orv::UnitContext* UnitContext() const = 0;
    virtual IUnitOptions* UnitOptions() const = 0;
    virtual IUnitPreloader* Preloader() const = 0;
    virtual IUnitIndicator* Indicator() const = 0;
    virtual IHPSystem* HPSystem() const = 0;
    virtual IBuffController* BuffController() const = 0;
    virtual IDamageZoneController* DamageZoneController() const = 0;
    virtual IAimingBehaviour* AimingBehaviour() const = 0;
    virtual ISight* Aimer() = 0;
    virtual ITurretController* TurretController() const = 0;
    virtual IObstacle* Obstacle() const = 0;
    virtual ISoldierMoveController* MoveController() const = 0;
    virtual SoldierModelController* ModelController() const = 0;
};

}  // namespace Orv
