#pragma once

#include "engine/core/broker.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Physics;
struct RaycastHit;
}  // namespace Engine

namespace Orv {

class EventInfo;
struct ThrowableHit;
class IBaseDispatcher;
class IBattleController;
class IBuffDispatcher;
class ICollidersContainer;
class IDamageProcessor;
class IEffects;
class IGlobalSoundSystem;
class ILogger;
class IMainData;
class IPlayerListController;
class IProfile;
class IShootTrailSystem;
class IStatistics;
class ITeamManager;
class IUI;
class BuffFactory;
class SettingsContainer;
class SoldierMoveController;
class SoldierOptions;
class SoldierPreloader;
class SoldierVisualEffectsSystem;
struct ShellHitInfo;

/// The kinds of ammunition that a weapon cycles through.
ENUM(AmmoType, Common, AP, Tracer);

/// An infantry unit in battle. As it is, it is another player's soldier, which follows the state stream; the local player's
/// soldier and the bots derive from it. Whoever owns its network view moves it, resolves its shots and takes its hits.
class SoldierController : public MonoSenderBase, public virtual IUnitBehaviour, public virtual ICollider {
public:
    SoldierController();
    ~SoldierController() override;
    void Inject(Container& services) override;

    /// Sets the soldier up and enters it into the battle. A second call does nothing.
    virtual void Initialize(std::shared_ptr<SoldierPreloader> preloader, const UnitData& data);
    /// What acts from the spawn on besides the equipment: the perks carried, and on the player's own soldier the clan's bonus.
    /// The spawner gives these once the soldier is set up and streams, so that the battle screens and the other clients see them.
    void ApplySpawnBuffs();
    void Reaction(Message message, const Parameters& parameters) override;
    /// Leaves a ragdoll behind and destroys the unit.
    virtual void Death(int attackerID);

    /// After the ragdoll has taken the pose, and before the unit is destroyed.
    Signal<SoldierController&> OnUnitDeath;

    std::string Name() const override { return Owner().Name(); }
    const UnitData& Data() const override { return m_unitData; }
    const SharedPlayer& PlayerData() const override { return m_playerData; }
    int Team() const override { return IUnitBehaviour::Team(); }
    UnitClass Class() const override;
    NetworkView* PhotonView() const override { return m_view.Get(); }
    IUnitBehaviour& Unit() override { return *this; }
    bool IsMine() const override { return IUnitBehaviour::IsMine(); }
    bool IsMainsFriend() const override;
    bool IsDead() const override { return m_isDead; }
    void SetIsDead(bool isDead) override;
    /// Initialised and alive.
    bool CheckStatus() const { return m_isInitialized && !m_isDead; }
    bool IsDetected() const override { return m_isDetected; }
    void SetIsDetected(bool isDetected) override { m_isDetected = isDetected; }
    Orv::Settings& Settings() override;

    SceneObject& Transform() const override { return Owner(); }
    SceneObject& Body() const override;
    /// In the world, as the soldier stood at its spawn.
    Bounds BodyMeshBounds() const override { return m_bodyMeshBounds; }
    int OwnLayer() const override { return m_ownLayer; }
    LayerMask CheckObstacleMask() const override { return m_checkObstacleMask; }
    Vec3 Velocity() const override;
    bool IsGrounded() const override;
    bool IsRunning() const override;
    bool IsSprinting() const override;
    float RunCooldownTime() const { return m_runCooldownTime; }

    IUnitWeapon* CurrentWeapon() const override { return m_currentWeapon.Get(); }
    int CurrentWeaponSlot() const override { return m_currentWeaponSlot; }
    bool WeaponIsBusy() const override;
    bool IsFiring() const override { return m_isFiring; }
    bool Aiming() const override { return m_isAiming; }
    void SetAiming(bool isAiming) override;
    const AimPointInfo& AimPoint() const override;
    /// Degrees, while aiming and from the hip.
    float CurrentWeaponMinSpread();
    float CurrentWeaponMaxSpread();
    void Fire(ButtonMode mode) override;
    void SwitchWeaponTo(int slot) override;
    void Reload();
    /// Loads the next kind of ammunition that has rounds left, if there is one.
    bool TrySwitchWeaponConsumable(int delta);

    Consumables& InstalledBattleConsumables() override { return m_installedBattleConsumables; }
    IConsumableBattle* GetWorkConsumable(int id) override { return m_workConsumables.ValueOr(id, nullptr).get(); }
    /// By slot: the firearms, then the throwables.
    const std::vector<Handle<IUnitWeapon>>& UnitWeapons() const { return m_unitWeapons; }
    IConsumableBattle* CurrentConsumable() const { return m_currentConsumable.get(); }
    int CurrentConsumableSlot() const { return m_currentConsumableSlot; }
    void UseConsumable(IConsumableBattle& consumable) override;
    void UseConsumable(int slot, ButtonMode mode);
    void ConsumableUse(int consumableId);
    IUseConsumable* UsePlaceableConsumable() const override { return m_usePlaceableConsumable; }

    int CalcDamage(int damage, const Collider* collider, int performer) override;
    void ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType shellType, bool crit) override;

    Orv::UnitContext* UnitContext() const override { return &m_unitContext; }
    IUnitOptions* UnitOptions() const override;
    IUnitPreloader* Preloader() const override;
    IUnitIndicator* Indicator() const override { return m_indicator.get(); }
    IHPSystem* HPSystem() const override { return m_hpSystem.Get(); }
    IBuffController* BuffController() const override { return m_buffController.get(); }
    IDamageZoneController* DamageZoneController() const override;
    IAimingBehaviour* AimingBehaviour() const override { return m_aimingBehaviour.get(); }
    ISight* Aimer() override;
    ITurretController* TurretController() const override { return m_turretController.Get(); }
    IObstacle* Obstacle() const override { return m_obstacle.get(); }
    ISoldierMoveController* MoveController() const override;
    SoldierModelController* ModelController() const override;

protected:
    Physics* m_physics = nullptr;

    /// The steps of `Initialize` that kinds of soldier add to, in their order.
    virtual void InitComponents();
    virtual void SetLayersAndTag();
    virtual void Subscribes();
    virtual void OnInstantiateEnded() { InitWeaponsConsumables(); }
    virtual void AddRestrictions();
    virtual void Unsubscribes();

    /// Every frame while the soldier lives, after its movement.
    virtual void NormalUpdate();
    virtual void OnZoomButton(ButtonMode mode);
    virtual void OnWeaponFired(const WeaponFiredSignal& signal);
    virtual void OnUnitTakesDamage(const ShellHitInfo& hit);
    void OnDestroyed() override;

    /// Gives every weapon its first ammunition.
    void InitWeaponsConsumables();
    /// Takes work copies of these into battle, and applies the equipment among them.
    void InitConsumables(const Consumables& hangarConsumables);
    /// The offline first battle's gifts to the player's own unit.
    void AddTutorialConsumables();
    /// Changes ammunition or weapon when the loaded kind has run out, and marks the soldier as firing when it may.
    bool CanFire();
    bool CanAim() const;
    /// Whether this client runs the soldier.
    bool OwnsView() const;
    bool IsManualZoom() const { return m_isManualZoom; }
    Broker& MessageBroker() { return m_messageBroker; }
    SoldierMoveController& Movement() const { return *m_moveController; }

    Container* m_services = nullptr;
    IBattleController* m_battleController = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    IMainData* m_mainData = nullptr;

private:
    using Ammunition = std::shared_ptr<IConsumableBattle>;
    using DamageHook = bool (IDamageProcessor::*)(IUnitBehaviour&, float&);

    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    // soldier_controller_setup.cpp
    void CreateParts();
    void Identify();
    void InitSettings();
    void EnterBattle();
    void InitBoundsAndColliders();
    void SubscribeToSignals();

    // soldier_controller_fire.cpp
    void ShootRaycast();
    Ray SpreadShot();
    int ResolveHit(const RaycastHit& hit, const Ray& shot);
    int HitEnemy(IUnitBehaviour& victim, const RaycastHit& hit, const Ray& shot);
    float DrawDamage(const IUnitBehaviour& victim, const Collider& collider);
    void ApplyAmmunitionBuffs(IUnitBehaviour& victim);
    void ReportShot(int damage);
    int AmmunitionId() const;

    // soldier_controller_weapons.cpp
    Routine SwitchRoutine(Handle<IUnitWeapon> weapon);
    void OnSwitchWeapon(const SwitchWeapon& request);
    void OnReloadButton();
    void OnAmmoEnded(IUnitWeapon& weapon);
    void TryIdleAction();
    void TrySwitchWeapon();
    void CeaseFire();
    void ChangeWeaponConsumable(int slot);
    /// The consumable slot that holds the ammunition of an `AmmoType`, given by its number.
    int AmmoSlot(int type) const;
    AmmoType AmmoTypeOfSlot(int slotId) const;
    Ammunition FirstAmmunition(IUnitWeapon& weapon);
    Ammunition EmptyAmmunition(int weaponId) const;
    void Load(IUnitWeapon& weapon, Ammunition ammunition, bool instant);

    // soldier_controller_consumables.cpp
    void UseConsumablesByType(EntityType slotType);
    void ChooseConsumableAndUse(int consumableId, int slot, int viewId);
    void OnThrowableSelected(int consumableId);
    /// Takes the throwable of that consumable in hand, throws it, and takes the weapon held before back.
    Routine ThrowRoutine(int consumableId);
    /// The weapon slot of the throwable of that consumable; -1 when the soldier holds none.
    int ThrowableSlot(int consumableId) const;
    /// The throwable of that slot was thrown in this life and is not ready again yet.
    bool IsThrowableCooling(int slot, int consumableId);
    void OnSlotButton(ButtonKey key, ButtonMode mode);
    std::optional<std::string_view> ClanObjection(const IConsumableBattle& consumable) const;

    // soldier_controller_damage.cpp
    void OnUnitGotHit(const EventInfo& info);
    /// A throwable's blast, which comes in a stream of its own.
    void OnThrowableHit(const ThrowableHit& blast);
    void OnDamageEvent(const EventInfo& info);
    void OnHitPointsChanged(const Parameters& change);
    void OnBuffDamage(const BuffDamageSignal& tick);
    void OnHeal(const HealSignal& tick);
    void AddDamageProcessor(Handle<IDamageProcessor> processor);
    float Processed(float damage, DamageHook hook);

    IStatistics* m_statistics = nullptr;
    ICollidersContainer* m_collidersContainer = nullptr;
    IUI* m_ui = nullptr;
    ITeamManager* m_teamManager = nullptr;
    IProfile* m_profile = nullptr;
    IEffects* m_effects = nullptr;
    IGlobalSoundSystem* m_globalSoundSystem = nullptr;
    IShootTrailSystem* m_shootTrailSystem = nullptr;
    BuffFactory* m_buffFactory = nullptr;
    ILogger* m_logger = nullptr;
    IBuffDispatcher* m_buffDispatcher = nullptr;
    IUseConsumable* m_usePlaceableConsumable = nullptr;
    Handle<IBaseDispatcher> m_baseDispatcher;  ///< Null on a map without bases.

    Broker m_messageBroker;
    mutable Orv::UnitContext m_unitContext{*this, m_messageBroker};
    Subscriptions m_subscriptions;
    UnitData m_unitData;
    SharedPlayer m_playerData;
    Handle<NetworkView> m_view;
    Handle<SoldierOptions> m_options;
    Handle<SettingsContainer> m_settingsContainer;
    Handle<SoldierMoveController> m_moveController;
    Handle<IHPSystem> m_hpSystem;
    Handle<ITurretController> m_turretController;
    Handle<ISight> m_aimer;
    std::shared_ptr<SoldierPreloader> m_preloader;
    std::shared_ptr<SoldierVisualEffectsSystem> m_visualEffectsSystem;
    std::shared_ptr<IUnitIndicator> m_indicator;
    std::shared_ptr<IBuffController> m_buffController;
    std::shared_ptr<IAimingBehaviour> m_aimingBehaviour;
    std::shared_ptr<IObstacle> m_obstacle;

    bool m_isInitialized = false;
    bool m_isDead = false;
    bool m_isDetected = false;
    int m_ownLayer = 0;
    LayerMask m_checkObstacleMask;
    Bounds m_bodyMeshBounds;
    std::vector<Handle<Collider>> m_colliders;
    std::vector<Handle<IDamageProcessor>> m_damageProcessors;  ///< By rising order.

    std::vector<Handle<IUnitWeapon>> m_unitWeapons;  ///< By slot.
    OrderedMap<Handle<IUnitWeapon>, AmmoType> m_ammoTypes;
    Handle<IUnitWeapon> m_currentWeapon;
    int m_currentWeaponSlot = -1;
    RoutineHandle m_switching;
    RoutineHandle m_throwing;
    bool m_isUpperAnimationRunning = false;
    bool m_isFiring = false;
    bool m_isAiming = false;
    bool m_isManualZoom = false;  ///< The zoom button started the aiming.
    float m_runCooldownTime = 0;  ///< Seconds until the soldier may sprint.
    float m_spread = 0;           ///< Degrees.
    std::vector<std::function<bool()>> m_aimingRestriction;
    std::vector<std::function<bool()>> m_idleActionRestriction;

    Consumables m_installedBattleConsumables;
    OrderedMap<int, std::shared_ptr<IConsumableBattle>> m_workConsumables;  ///< Those used in this life, by id.
    std::shared_ptr<IConsumableBattle> m_currentConsumable;
    int m_currentConsumableSlot = -1;
    int m_currentConsumableViewId = 0;
};

}  // namespace Orv
