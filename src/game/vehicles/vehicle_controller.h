#pragma once

#include "engine/core/broker.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/routine.h"
#include "game/combat/shells/gun_shell_info.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/vehicles/i_vehicle_logic.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Orv {

class EventInfo;
struct PlayerDisconnected;
struct BuffData;
struct BuffBlock;
struct BuffStart;
struct BuffStop;
class IBaseDispatcher;
class IBattleController;
class IBuffDispatcher;
class IBattleTutorial;
class ICamouflage;
class ICollidersContainer;
class ICritZoneController;
class IDecal;
class IEffects;
class IMaterialsContainer;
class IDataContainer;
class IGabaritPointsCalculator;
class IInput;
class ILogger;
class IMainData;
class IOptions;
class IPlayerListController;
class IProfile;
class IStatistics;
class ITeamManager;
class IUI;
class BodykitController;
class DestroyedVehiclesInfo;
class ObstaclePolygon;
class SettingsContainer;
class ShellPoolManager;
class TurretController;
class VehicleMarker;

/// A vehicle unit in battle. The own vehicle is driven by the player's input, a bot's by the master client, and every other one
/// is a clone whose pose comes from outside and which only measures its motion. It is set up when its network object is made,
/// with its `UnitData` first in the creation data.
class VehicleController : public MonoSenderBase,
                          public virtual IVehicleLogic,
                          public virtual IUnitBehaviour,
                          public virtual ICollider,
                          public virtual IMovable,
                          public virtual IUnitIndicator,
                          public NetworkCreationListener {
public:
    /// Seconds a vehicle may stay in water before the drowning buff stays on it.
    static constexpr float kWaterSeconds = 10;
    static constexpr int kDrowningBuff = 200;
    static constexpr int kNewbieBuffs[] = {300, 301};
    static constexpr int kCruiseControlBreakerBuff = 100;

    VehicleController();
    ~VehicleController() override;
    void Inject(Container& services) override;
    void OnNetworkCreated(NetworkView& view, int sender) override;
    void Reaction(Message message, const Parameters& parameters) override;

    // IUnitBehaviour
    std::string Name() const override { return Owner().Name(); }
    const UnitData& Data() const override { return m_data; }
    int PlayerID() const override { return m_data.playerId; }
    const SharedPlayer& PlayerData() const override { return m_playerData; }
    int Team() const override { return IUnitBehaviour::Team(); }
    UnitClass Class() const override;
    NetworkView* PhotonView() const override { return m_view.Get(); }
    bool IsMine() const override { return IUnitBehaviour::IsMine(); }
    bool IsMainsFriend() const override;
    bool IsDead() const override { return m_isDead; }
    void SetIsDead(bool isDead) override;
    /// Its `Detectability` setting: above 0 is seen by the enemy, and above 1 stays so whatever the flag says.
    bool IsDetected() const override;
    void SetIsDetected(bool isDetected) override;
    void SetMarkedStatus(bool marked, bool byMe) override;
    Orv::Settings& Settings() override;
    SceneObject& Transform() const override { return Owner(); }
    SceneObject& Body() const override;
    Bounds BodyMeshBounds() const override { return m_bodyMeshBounds; }
    int OwnLayer() const override { return m_ownLayer; }
    LayerMask CheckObstacleMask() const override { return m_checkObstacleMask; }
    Vec3 Velocity() const override { return Vec3(0); }
    float Odometer() const override { return m_odometer; }
    bool IsGrounded() const override { return false; }
    bool IsRunning() const override { return false; }
    bool IsSprinting() const override { return false; }
    IUnitWeapon* CurrentWeapon() const override { return nullptr; }
    int CurrentWeaponSlot() const override { return 0; }
    bool WeaponIsBusy() const override { return false; }
    bool IsFiring() const override { return m_burst; }
    bool Aiming() const override { return m_isAiming; }
    void SetAiming(bool isAiming) override { m_isAiming = isAiming; }
    const AimPointInfo& AimPoint() const override;
    void SwitchWeaponTo(int) override {}
    void Fire(ButtonMode mode) override { m_fireButtonPressed = mode != ButtonMode::Up; }
    Consumables& InstalledBattleConsumables() override { return m_installedBattleConsumables; }
    IConsumableBattle* GetWorkConsumable(int id) override;
    void UseConsumable(IConsumableBattle& consumable) override;
    IUseConsumable* UsePlaceableConsumable() const override { return m_usePlaceableConsumable; }
    int CalcDamage(int damage, const Collider* collider, int performer) override;
    void ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType shellType, bool crit) override;
    void SendMessageToFX(Message message, const Parameters& parameters) override;
    virtual void SendMessageToOnlyFX(Message message, const Parameters& parameters);
    virtual void SendMessageToOnlySound(Message message, const Parameters& parameters);
    Orv::UnitContext* UnitContext() const override { return &m_unitContext; }
    IUnitOptions* UnitOptions() const override { return nullptr; }
    IUnitPreloader* Preloader() const override { return nullptr; }
    IUnitIndicator* Indicator() const override { return const_cast<VehicleController*>(this); }
    IHPSystem* HPSystem() const override { return m_hpSystem.Get(); }
    IBuffController* BuffController() const override { return m_buffController.get(); }
    IDamageZoneController* DamageZoneController() const override { return nullptr; }
    IAimingBehaviour* AimingBehaviour() const override { return m_aimingBehaviour.Get(); }
    ISight* Aimer() override { return nullptr; }
    ITurretController* TurretController() const override;
    IObstacle* Obstacle() const override;
    ISoldierMoveController* MoveController() const override { return nullptr; }
    SoldierModelController* ModelController() const override { return nullptr; }
    IUnitBehaviour& Unit() override { return *this; }

    // IMovable
    float MaxVelocity() const override;
    float MaxVelocityRotate() const override;
    Vec3 CurrentVelocity() const override { return Velocity(); }
    Vec3 CurrentAngularVelocity() const override { return AngularVelocity(); }
    std::vector<Vec3> GabaritPoints() const override;
    std::vector<Vec3> GabaritPointsMove() const override;
    IObstacle* ObstacleOuter() const override;
    /// Along an axis with a positive x or else z, from its outline; any other axis is an error and 0.
    float Size(const Vec3& axis) const override;

    // IUnitIndicator
    std::string Nick() const override;
    float Percent() const override;
    bool IsMarked() const override { return m_isMarked; }
    bool IsAlly() const override;
    bool IsBot() const override { return IUnitBehaviour::IsBot(); }
    bool IsMyClanMember() const override { return false; }
    std::string ClanName() const override { return IUnitBehaviour::ClanName(); }
    Vec3 IndicatorPointPosition() const override;
    std::string ModelTank() const override;
    int Level() const override;
    TypeMapIndicator CurrentTypeMapIndicator() const override;
    bool IsHidden() const override { return m_isDead; }
    Vec3 Position() const override { return Owner().Position(); }

    // IVehicleLogic
    bool BackInverse() const override { return m_backInverse; }
    float YAxisAcceleration() const override { return 0; }
    float XAxisAcceleration() const override { return 0; }

    /// Radians a second, in the world.
    virtual Vec3 AngularVelocity() const { return Vec3(0); }
    Vec3 LocalVelocity() const { return Owner().InverseTransformDirection(Velocity()); }
    Vec3 LocalAngularVelocity() const { return Owner().InverseTransformDirection(AngularVelocity()); }
    /// The steering and the throttle, each from -1 to 1; the throttle is full under cruise control.
    virtual float XAxisControl() const { return m_xAxis; }
    virtual float YAxisControl() const { return m_cruiseControl ? 1.0f : m_yAxis; }
    virtual bool IsRequirePrimaryFire() const { return FireButtonPressed(); }
    virtual bool FireButtonPressed() const { return m_fireButtonPressed; }
    /// In the units of the physics' gravity; a plain vehicle has none and ignores a new value.
    virtual float Gravity() const { return 0; }
    virtual void SetGravity(float) {}
    bool CruiseControl() const { return m_cruiseControl; }
    void SetCruiseControl(bool isOn);
    bool InWater() const { return m_inWater; }
    LayerMask HitMask() const { return m_hitMask; }
    LayerMask OthersLayerMask() const { return m_othersLayerMask; }
    const std::vector<const BuffData*>& BlockedBuffs() const { return m_blockedBuffs; }

    /// Shots a minute at most.
    float ROF() const;
    float GetROF(ShellType shellType) const;
    /// A vehicle's gun never heats up.
    float GetHeating(ShellType) const { return 0; }
    int GetDamage() const;
    ShellType DefaultShellType() const { return ShellType::Usual; }
    const GunShellInfo& PrimaryShellInfo() const { return m_primaryShellInfo; }
    float OdometerRatio() const { return 1; }

    void ConsumableUse(int slotID);
    void InitConsumables(const Consumables& hangarConsumables);
    void UseConsumablesByType(EntityType slotType);
    void AutoConsumablesApply() { UseConsumablesByType(EntityType::Equipment); }
    void ResetConsumables();

    virtual void Death(int attackerId);
    virtual void Explode();
    virtual void Respawn(const Vec3& position, const Quat& rotation, bool restoreLife, bool firstTime);
    /// The union of the world bounds of the body's and the turret's colliders.
    Bounds GetEntireAimBounds() const;

    /// Its paint and its sticker: the own vehicle's are installed on its catalogue unit, every other's are named by its loadout.
    ICamouflage* GetCamouflage() const;
    IDecal* GetDecal() const;
    /// Shows a camouflage and a decal on the model, for the current map's terrain; null takes either off.
    void SetBodyArt(ICamouflage* camouflage, IDecal* decal);
    ICamouflage* Camouflage() const { return m_camouflage; }
    IDecal* Decal() const { return m_decal; }

    /// Changes the health of each zone of the listed types by `damage`.
    void DamageCritZones(int damage, std::span<const CritZoneType> zones);
    /// The zones recorded as damaged become the distinct ones given.
    void AddDamagedCritZones(std::span<const CritZoneType> zones);
    const std::vector<CritZoneType>& DamagedCritZones() const { return m_damagedCritZones; }

protected:
    /// The steps of the set-up that kinds of vehicle add to.
    virtual void InitComponents(bool force);
    virtual void Subscribes();
    virtual void Unsubscribes();
    virtual void OnIamMaster();
    virtual void ReanimateBot() {}
    /// Master-side bot consumables, by id.
    virtual std::vector<int> BotConsumableIds() const { return {}; }
    IBuffDispatcher* BuffDispatcher() const { return m_buffDispatcher; }

    /// Every frame while alive.
    virtual void NormalUpdate();
    virtual void BurstControl() {}
    /// Every physics step of a vehicle that this client runs, and of every other.
    virtual void MinePhysicsUpdate() {}
    virtual void NotMinePhysicsUpdate() {}
    virtual void CollisionEnter(const Collision& collision) {}
    virtual void OnTargetAimed(const EventInfo&) {}
    virtual void OnUnitTakesDamage(const EventInfo&) {}
    void OnDestroyed() override;

    /// This client runs it: the own vehicle, or a bot on the master.
    bool OwnsView() const { return m_view && m_view->IsMine(); }
    /// Frame seconds, unscaled.
    float DeltaTime() const { return m_deltaTime; }
    void StoreVehiclePosition() { m_storedVehiclePosition = Owner().Position(); }
    Broker& MessageBroker() { return m_messageBroker; }

    Container* m_services = nullptr;
    IBattleController* m_battleController = nullptr;
    IMainData* m_mainData = nullptr;
    IInput* m_input = nullptr;
    ILogger* m_logger = nullptr;
    ShellPoolManager* m_shellPools = nullptr;
    Handle<IHPSystem> m_hpSystem;
    Handle<Orv::TurretController> m_turretController;
    Handle<SceneObject> m_body;
    Handle<SceneObject> m_bumper;
    Handle<SceneObject> m_indicatorPoint;  ///< Where its name plate hangs.
    bool m_isDead = false;
    bool m_isAiming = false;
    bool m_burst = false;
    bool m_fireButtonPressed = false;
    bool m_backInverse = false;
    bool m_cruiseControl = false;
    float m_xAxis = 0;     ///< -1 to 1: the steering stick.
    float m_yAxis = 0;     ///< -1 to 1: the throttle stick.
    float m_odometer = 0;  ///< Metres.
    int m_ownLayer = 0;
    LayerMask m_othersLayerMask;
    LayerMask m_hitMask;
    Vec3 m_storedVehiclePosition{0};  ///< Metres.
    Vec3 m_lastHitPoint{0};           ///< In the world, of the last shell that struck it.
    GunShellInfo m_primaryShellInfo;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void OnCollisionEntered(const Collision& collision) override { CollisionEnter(collision); }

    // vehicle_controller_setup.cpp
    void SetUp(NetworkView* view, int sender);
    void Identify(int sender);
    void InitSettings();
    /// The own vehicle takes the buffs whose production the player has bought and that still run.
    void ActivateBuffFromIndividualProduction();
    /// Its hit points from its loadout, before the catalogue's attributes join them.
    Orv::Settings SettingsFromData() const;
    void SetLayers();
    void ResetMasks();
    void InitObstacle();
    void CollectBoundColliders();
    void GiveConsumables();
    /// In the offline first battle the own vehicle also carries what the tutorial hands out.
    void InstallTutorialConsumables();
    void EnterBattle();
    void GreetOwnVehicle();

    // vehicle_controller_control.cpp
    void OnButton(ButtonKey key, ButtonMode mode);
    void OnAxis(Axis axis, float value, const Parameters& parameters);
    void OnHitPointsChanged(const Parameters& change);
    void OnBuffStart(const BuffStart& start);
    void OnBuffStop(const BuffStop& stop);
    void OnBlockBuffs(const BuffBlock& blocker);
    void OnPlayerDisconnected(const PlayerDisconnected& gone);
    std::optional<std::string_view> ClanObjection(const IConsumableBattle& consumable) const;

    // vehicle_controller_life.cpp
    Routine WaterRoutine();

    IProfile* m_profile = nullptr;
    IStatistics* m_statistics = nullptr;
    ITeamManager* m_teamManager = nullptr;
    IUI* m_ui = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    ICollidersContainer* m_collidersContainer = nullptr;
    IOptions* m_options = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    IBuffDispatcher* m_buffDispatcher = nullptr;
    IUseConsumable* m_usePlaceableConsumable = nullptr;
    IGabaritPointsCalculator* m_gabaritPointsCalculator = nullptr;
    IGabaritPointsCalculator* m_gabaritPointsCalculatorByMove = nullptr;
    IBattleTutorial* m_battleTutorial = nullptr;
    IEffects* m_effects = nullptr;
    DestroyedVehiclesInfo* m_destroyedVehiclesInfo = nullptr;
    Handle<IBaseDispatcher> m_baseDispatcher;
    Handle<ICritZoneController> m_critZoneController;
    Handle<BodykitController> m_bodykitController;
    Handle<IMaterialsContainer> m_materialsContainer;
    ICamouflage* m_camouflage = nullptr;
    IDecal* m_decal = nullptr;
    std::vector<CritZoneType> m_damagedCritZones;

    Broker m_messageBroker;
    Subscriptions m_subscriptions;
    mutable Orv::UnitContext m_unitContext{*this, m_messageBroker};
    UnitData m_data;
    SharedPlayer m_playerData;
    Handle<NetworkView> m_view;
    Handle<SettingsContainer> m_settingsContainer;
    Handle<IAimingBehaviour> m_aimingBehaviour;
    Handle<VehicleMarker> m_vehicleMarker;
    std::shared_ptr<IBuffController> m_buffController;
    std::shared_ptr<ObstaclePolygon> m_obstacle;
    std::shared_ptr<ObstaclePolygon> m_obstacleOuter;
    std::vector<Handle<Collider>> m_colliders;
    std::vector<Handle<Collider>> m_boundColliders;
    Bounds m_bodyMeshBounds;
    bool m_boundsInited = false;
    LayerMask m_checkObstacleMask;

    Consumables m_installedBattleConsumables;
    std::vector<const BuffData*> m_blockedBuffs;
    bool m_isSetUp = false;
    bool m_isMarked = false;
    bool m_inWater = false;
    bool m_debuffWater = false;
    float m_deltaTime = 0;                ///< Seconds.
    Clamper m_waterTimer{kWaterSeconds};  ///< Seconds left in water.
    Clamper m_aimingTimer;                ///< Seconds between aiming updates.
    RoutineHandle m_waterRoutine;
};

}  // namespace Orv
