/*
 * Builds a vehicle from its network creation data and takes it down again. Inject supplies the
 * services, then OnNetworkCreated runs SetUp, which identifies the unit, gathers components,
 * subscribes, fills the settings, dresses and arms the vehicle, and finally enters it into the
 * battle. Much of this branches on whether the vehicle is the player's own, a bot or another
 * player's, which is known only after Identify. OnDestroyed undoes the registrations of a
 * completed set-up.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/combat/aiming/aiming_behaviour.h"
#include "game/combat/aiming/vehicle_marker.h"
#include "game/combat/buffs/buff_block.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/buffs/clan_buff.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/buffs/soldier_buff_controller.h"
#include "game/combat/hits/hit_points_system.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/shells/shell_pool.h"
#include "game/combat/zones/crit_zone_controller.h"
#include "game/contracts/battle/destroyed_vehicles_info.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/game_data/i_body_kit.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/hangar/i_materials_container_factory.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/player_disconnected.h"
#include "game/contracts/soldiers/unit_joined_battle.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/bodykit_controller.h"
#include "game/game_data/entities/settings_container.h"
#include "game/server_link/http/manager.h"
#include "game/vehicles/navigation/gabarit_points.h"
#include "game/vehicles/navigation/obstacle_polygon.h"
#include "game/vehicles/turret_controller.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

/// The outer outline lies this many times as far from the vehicle as its own.
constexpr float kOuterOutlineScale = 2.5f;
constexpr float kOwnAimingInterval = 0.25f;  ///< Seconds.
// Bounds in seconds, from which SetUp draws one value for each vehicle that is not the player's
// own.
constexpr float kOtherAimingIntervals[] = {0.75f, 2.5f};
constexpr float kZeroTolerance = 1e-6f;  ///< In the attribute's own unit.

// Returns the first path that exists, so the order of the list is the order of preference; null if
// none matches.
SceneObject* FindChild(SceneObject& root, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (SceneObject* found = root.Find(path)) return found;
    }
    return nullptr;
}

// All three values must be near zero: a clamper at 0 with a maximum of 0.5 is merely empty, not
// zero.
bool IsZero(const Clamper& value) {
    return std::abs(value.Min()) < kZeroTolerance && std::abs(value.Current()) < kZeroTolerance &&
           std::abs(value.Max()) < kZeroTolerance;
}

// Fills gaps only: a setting already present keeps its value, so whatever must win has to be in
// place before this call.
void AddMissing(Orv::Settings& settings, const Orv::Settings& from) {
    for (const auto& [name, value] : from) {
        if (!settings.Contains(name)) settings.Add(name, *value);
    }
}

}  // namespace

// Services fetched with TryGet may be absent, which is why the code tests pointers such as the
// buff dispatcher, base dispatcher, tutorial and effects before use. The container itself is kept
// because InitComponents looks up the materials factory later.
void VehicleController::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_battleController, m_mainData, m_input, m_profile, m_statistics, m_teamManager, m_ui, m_playerListController,
                  m_collidersContainer, m_options, m_dataContainer);
    m_logger = &services.Get<ILogger>("vehicles");
    m_buffDispatcher = services.TryGet<IBuffDispatcher>();
    m_usePlaceableConsumable = services.TryGet<IUseConsumable>();
    m_baseDispatcher = services.TryGet<IBaseDispatcher>();
    m_shellPools = services.TryGet<ShellPoolManager>();
    m_gabaritPointsCalculator = services.TryGet<IGabaritPointsCalculator>("GabaritPointsCalculatorFour");
    m_gabaritPointsCalculatorByMove = services.TryGet<IGabaritPointsCalculator>("GabaritPointsCalculatorByMove");
    m_battleTutorial = services.TryGet<IBattleTutorial>();
    m_effects = services.TryGet<IEffects>();
    m_destroyedVehiclesInfo = services.TryGet<DestroyedVehiclesInfo>();
}

void VehicleController::OnCreated() {
    m_critZoneController = GetComponent<ICritZoneController>();
}

// An exception during set-up stops here: it is logged and reported, and does not travel on into
// the network code that created the object.
void VehicleController::OnNetworkCreated(NetworkView& view, int sender) {
    try {
        SetUp(&view, sender);
    } catch (const std::exception& failure) {
        m_logger->Error(*this, "{0} set-up failed: {1}", Name(), failure.what());
        Http::Manager::ReportException("VehicleController.OnNetworkCreated", failure);
    }
}

// The order matters. Identify comes first because IsMine, IsBot and PlayerID depend on its
// results, and InitComponents must create the settings container before InitSettings fills it.
void VehicleController::SetUp(NetworkView* view, int sender) {
    m_view = view;
    Identify(sender);
    InitComponents(false);
    m_battleController->AddUnit(PlayerID(), *this);
    m_checkObstacleMask = LayerMask::Of({"Terrain", "Default"});
    m_primaryShellInfo = GunShellInfo::UsualShell();
    if (m_bumper) {
        m_bumper->SetActive(true);
        m_bumper->SetLayer(LayerIndex("Bumper"));
    }
    Subscribes();
    m_aimingTimer =
        Clamper(IsMine() ? kOwnAimingInterval : Random::Logic().Range(kOtherAimingIntervals[0], kOtherAimingIntervals[1]));
    // A hit point system already on the object is reused, and otherwise one is added. The local
    // pointer stays null in that second case and is looked up again below, before Initialize needs
    // it.
    auto* hitPoints = GetComponent<HitPointsSystem>();
    m_hpSystem = hitPoints ? hitPoints : &Owner().AddComponent<HitPointsSystem>();
    // Has to run before Initialize, which is given the finished settings.
    InitSettings();
    if (!hitPoints) hitPoints = GetComponent<HitPointsSystem>();
    hitPoints->Initialize(Settings());
    if (IsMine()) {
        Owner().SetTag("Player");
        m_mainData->ResetConsumables();
        // The player's own vehicle starts with hit points and armor added together, the same sum
        // that Respawn restores.
        m_hpSystem->SetHealth(m_hpSystem->MaxHitPoints() + m_hpSystem->MaxArmor(), -1, 0, false);
    }
    SetBodyArt(GetCamouflage(), GetDecal());
    if (OwnsView() && IsBot()) ReanimateBot();
    SetLayers();
    // The speeds from the creation data go in after InitSettings, which would otherwise overwrite
    // them when it rebuilds the settings.
    Settings()[Setting::TurretSpeed].Set(m_data.turretSpeed, true);
    Settings()[Setting::MovingSpeed].Set(m_data.movingSpeed, true);
    GiveConsumables();
    EnterBattle();
    if (IsMine()) GreetOwnVehicle();
    if (m_destroyedVehiclesInfo)
        m_destroyedVehiclesInfo->UnitInstantiated(PlayerID(), m_data.unitId, Settings(), m_hpSystem->Settings());
    // Set last, so OnDestroyed can tell a completed set-up from one that threw on the way.
    m_isSetUp = true;
}

// Reads who and what the vehicle is. Creation data that does not begin with a UnitData throws,
// which ends the set-up in OnNetworkCreated.
void VehicleController::Identify(int sender) {
    const Parameters creation(m_view->CreationData());
    const UnitData* data = creation.Find<UnitData>();
    // Finding a UnitData proves that the values are not empty, so front may be called after the
    // null test.
    if (!data || !creation.Values().front().Is<UnitData>())
        throw std::invalid_argument("the creation data does not start with a UnitData");
    m_logger->Log(*this, "created by actor {0}, view is mine: {1}", sender, m_view->IsMine());
    m_data = *data;
    m_data.unitBattle = m_mainData->GetUnitBattle(m_data.unitId);
    // A player's vehicle takes the actor number of the view's owner, while a bot keeps the player
    // ID from its creation data.
    if (!IsBot()) m_data.playerId = m_view->OwnerActor();
    m_playerData = m_playerListController->GetPlayer(PlayerID());
}

// Finds the parts of the vehicle and adds those it cannot do without. The force flag affects only
// the settings container; the other components are looked up on each call.
void VehicleController::InitComponents(bool force) {
    if (!m_settingsContainer || force) m_settingsContainer = Owner().GetOrAddComponent<SettingsContainer>();
    m_turretController = GetComponent<Orv::TurretController>();
    if (!m_turretController) m_turretController = &Owner().AddComponent<Orv::TurretController>();
    m_turretController->Init();
    m_body = FindChild(Owner(), {"Body/Mesh_Body", "Mesh_Body", "Body"});
    m_bumper = Owner().Find("Body/Bumper");
    m_indicatorPoint = Owner().Find("IndicatorPoint");
    m_aimingBehaviour = GetComponent<IAimingBehaviour>();
    if (!m_aimingBehaviour) m_aimingBehaviour = &Owner().AddComponent<DummyAimingBehaviour>();
    m_vehicleMarker = Owner().GetComponentInChildren<VehicleMarker>();
    m_bodykitController = GetComponent<BodykitController>();
    m_materialsContainer = GetComponent<IMaterialsContainer>();
    if (!m_materialsContainer) {
        if (auto* factory = m_services->TryGet<IMaterialsContainerFactory>()) m_materialsContainer = &factory->AddTo(Owner());
    }
    // Needs the settings container from the top of this method. An existing controller is kept, so
    // a second call does not lose its buffs.
    if (!m_buffController) m_buffController = std::make_shared<SoldierBuffController>(Settings(), m_messageBroker);
    const auto* bodyMesh = m_body ? m_body->GetComponent<MeshRenderer>() : nullptr;
    // The bounds are taken once, from the first body mesh found, and later calls keep them.
    if (!m_boundsInited && bodyMesh && bodyMesh->mesh) {
        m_bodyMeshBounds = bodyMesh->mesh->LocalBounds();
        m_boundsInited = true;
    }
    InitObstacle();
}

// Rebuilds the settings from scratch. The player's own vehicle copies its unit's full settings,
// and others start from the creation data. Without a unit the old settings stay and an error is
// logged. Also runs when the battle is about to end.
void VehicleController::InitSettings() {
    if (!UnitBattle()) return m_logger->Error(*this, "UnitBattle == null, {0}", Name());
    Orv::Settings& settings = Settings();
    if (IsMine()) {
        settings = UnitBattle()->Settings();
    } else {
        settings = SettingsFromData();
        // The base settings come second so that the hit points from the creation data are not
        // replaced.
        AddMissing(settings, UnitBattle()->BaseSettings());
    }
    settings.Init(true);
    // A unit whose turn speed is zero turns with its moving speed instead.
    if (IsZero(settings[Setting::TurnSpeed])) settings.Add(Setting::TurnSpeed, settings[Setting::MovingSpeed]);
}

// The creation data carries the hit points in maxArmor: a value of 1200 gives a range from 0 to
// 1200 that starts full.
Orv::Settings VehicleController::SettingsFromData() const {
    const auto hitPoints = static_cast<float>(m_data.maxArmor);
    return Orv::Settings{{Setting::HP, Clamper(0, hitPoints, hitPoints)}};
}

// Chooses the unit's layer from its side: the player's own, one of two bot layers by team, or
// friend and enemy for other players. Triggers keep their layers.
void VehicleController::SetLayers() {
    if (IsMine()) {
        m_ownLayer = LayerIndex("Player");
    } else if (IsBot()) {
        m_ownLayer = LayerIndex(Team() == m_mainData->PlayerListInfo()->MyTeam() ? "Bot1" : "Bot2");
    } else {
        m_ownLayer = LayerIndex(IsMainsFriend() ? "Friend" : "Enemy");
    }
    // The player's own vehicle already got its tag in SetUp.
    if (!IsMine()) Owner().SetTag(IsMainsFriend() ? "Friend" : "Enemy");
    // The layers of other units touch only the default one, so another vehicle's body stays on its own layer to stand on the
    // terrain; only its other colliders take the unit's layer.
    for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) {
        const bool carriesBody = collider->AttachedBody() != nullptr;
        if (!collider->IsTrigger() && (IsMine() || !carriesBody)) collider->Owner().SetLayer(m_ownLayer);
    }
    m_logger->Log(*this, "'{0}' starts the reset of its masks", Name());
    // The masks are reset in a deferred call with no delay, after m_ownLayer has been set above.
    After(*this, 0, [this] { ResetMasks(); });
    // The loop above may have moved the bumper and the body to the unit's layer, so their special
    // layers are set after it.
    if (m_bumper) m_bumper->SetLayer(LayerIndex("Bumper"));
    if (IsMine() && m_body) m_body->SetLayer(LayerIndex("MainCollider"));
}

// The player's own shots leave out its own layers, and a bot's leave out the layer its team
// shares. For other players' vehicles the hit mask is not touched.
void VehicleController::ResetMasks() {
    m_logger->Log(*this, "'{0}' reset masks!", Name());
    const LayerMask own = LayerMask::OfLayer(m_ownLayer);
    if (IsMine())
        m_hitMask = m_battleController->HitMask() & ~LayerMask::Of({"Player", "MainCollider"});
    else if (IsBot())
        m_hitMask = m_battleController->HitMask() & ~own;
    // For a bot on Bot1 this leaves Enemy, Friend, Player and Bot2.
    m_othersLayerMask = LayerMask::Of({"Enemy", "Friend", "Player", "Bot1", "Bot2"}) & ~own;
}

// Builds two outlines from the same points. The outer one moves each point away from the centre by
// the scale: with the centre at x = 10, a point at 12 goes to 10 + 2 * 2.5 = 15.
void VehicleController::InitObstacle() {
    const std::vector<Vec3> points = GabaritPoints();
    const Vec3 center = Owner().Position();
    std::vector<Vec3> outer;
    outer.reserve(points.size());
    for (const Vec3& point : points) outer.push_back(center + (point - center) * kOuterOutlineScale);
    m_obstacle = std::make_shared<ObstaclePolygon>(points, Owner().Forward());
    m_obstacleOuter = std::make_shared<ObstaclePolygon>(outer, Owner().Forward());
}

void VehicleController::CollectBoundColliders() {
    m_boundColliders.clear();
    for (SceneObject* part : {m_body.Get(), m_turretController ? m_turretController->Turret() : nullptr}) {
        if (!part) continue;
        for (const auto& collider : part->GetComponentsInChildren<Collider>()) {
            // The turret may lie beneath the body and be searched twice, so a collider already in
            // the list is skipped, as is one that is switched off.
            if (collider->IsSwitchedOn() &&
                !(std::ranges::find(m_boundColliders, collider) != std::ranges::end(m_boundColliders)))
                m_boundColliders.push_back(collider);
        }
    }
}

// Each listed zone takes the full damage; it is not divided among them. Vehicles without a zone
// controller ignore the call.
void VehicleController::DamageCritZones(int damage, std::span<const CritZoneType> zones) {
    if (!m_critZoneController) return;
    for (const CritZoneType zone : zones) m_critZoneController->ChangeHealth(damage, zone);
}

// Despite its name it replaces the earlier list, and repeated zones are stored once: A, A, B
// becomes A, B.
void VehicleController::AddDamagedCritZones(std::span<const CritZoneType> zones) {
    m_damagedCritZones.clear();
    for (const CritZoneType zone : zones) {
        if (std::ranges::find(m_damagedCritZones, zone) == m_damagedCritZones.end()) m_damagedCritZones.push_back(zone);
    }
}

// Announces the vehicle and registers it with the battle services. It runs after the settings are
// filled, because the turret is now initialised with them.
void VehicleController::EnterBattle() {
    Dispatcher::Send(EventId::UnitJoinedBattle, UnitJoinedBattle{.playerId = PlayerID()});
    m_teamManager->UnitCreated(*this);
    if (m_baseDispatcher) m_baseDispatcher->AddCapturer(*this);
    // The list is kept in a member because OnDestroyed hands it back to remove the same colliders.
    m_colliders = Owner().GetComponentsInChildren<Collider>();
    m_collidersContainer->AddCollidable(m_colliders, *this);
    m_hpSystem->AddSubscriber(*this);
    // Aiming listens only where this client owns the vehicle, or where the vehicle is a bot.
    if (OwnsView() || IsBot()) AddSubscriber(*m_aimingBehaviour);
    m_turretController->Init(Settings());
    CollectBoundColliders();
    if (m_playerData) m_playerData->SetUnitBehavior(this);
}

// Finishes the set-up of the player's own vehicle: it becomes the main one and receives its
// starting buffs. Newcomer buffs require a completed battle tutorial.
void VehicleController::GreetOwnVehicle() {
    m_battleController->SetMainVehicle(*this);
    SendMessageToFX(Message::EffectRequest, EffectRequest{.target = EffectTarget::Permanent}.ToParameters());
    Dispatcher::Send(EventId::MainTankAppeared);
    if (m_profile->IsNewbie() && m_profile->BattleTutorialCompleted() && m_buffDispatcher) {
        for (const int buff : kNewbieBuffs) m_buffDispatcher->AddBuff(m_buffController.get(), -1, buff, 0, false, false);
    }
    // In a battle already under way the BattleStart event has passed, so the bought buffs are
    // added here; otherwise the subscription adds them when the battle starts.
    if (m_playerListController->BattleStarted()) ActivateBuffFromIndividualProduction();
    if (m_buffDispatcher) AddClanBuff(*m_buffDispatcher, *this, *m_logger);
}

// Each vehicle subscribes this to BattleStart, so the ownership check keeps the local player's
// bought buffs off the others.
void VehicleController::ActivateBuffFromIndividualProduction() {
    if (!IsMine() || !m_buffDispatcher) return;
    for (const int buff : m_profile->BuyingBuffs()) m_buffDispatcher->AddBuff(m_buffController.get(), -1, buff, 0, false, false);
}

// Events and buff signals are subscribed for all vehicles, while input, options and battle
// messages are wired only for the player's own.
void VehicleController::Subscribes() {
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &VehicleController::OnUnitTakesDamage);
    Dispatcher::Subscribe(EventId::NowImMaster, *this, [this] { OnIamMaster(); });
    Dispatcher::Subscribe(EventId::StartBuff, *this, &VehicleController::OnBuffStart);
    Dispatcher::Subscribe(EventId::StopBuff, *this, &VehicleController::OnBuffStop);
    Dispatcher::Subscribe(EventId::UseBuffBlocker, *this, &VehicleController::OnBlockBuffs);
    Dispatcher::Subscribe(EventId::TargetAimed, *this, &VehicleController::OnTargetAimed);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] { ActivateBuffFromIndividualProduction(); });
    Dispatcher::Subscribe(EventId::PlayerDisconnected, *this, &VehicleController::OnPlayerDisconnected);
    m_subscriptions += m_messageBroker.Subscribe<BuffDamageSignal>([this](const BuffDamageSignal& tick) {
        // Only the owning client counts the damage, so one tick is not applied again by each copy
        // of the vehicle. A buff without a source unit reports -1 as its attacker.
        if (OwnsView())
            ShellHitDispatcher::AccumulateDamage(*this, tick.FromUnit ? tick.FromUnit->PlayerID() : -1, tick.Damage, Vec3(0),
                                                 ShellType::Buff, Vec3(0), nullptr, tick.BuffId, -1);
    });
    m_subscriptions += m_messageBroker.Subscribe<HealSignal>([this](const HealSignal& tick) {
        // ChangeHealth takes damage as a positive number, so healing is negated: a heal of 20 is
        // passed as -20.
        if (OwnsView()) m_hpSystem->ChangeHealth(-tick.Heal, tick.FromUnit ? tick.FromUnit->PlayerID() : -1, false);
    });
    if (!IsMine()) return;
    AddSubscriber(*m_ui);
    AddSubscriber(*m_statistics);
    AddSubscriber(*m_battleController);
    AddSubscriber(*m_teamManager);
    m_input->AddSubscriber(*this);
    m_battleController->AddSubscriber(*this);
    m_teamManager->AddSubscriber(*this);
    m_options->AddSubscriber(*this);
}

// The event list has to match Subscribes: an event added there must be added here too, or the
// dispatcher would keep a handler for a destroyed vehicle.
void VehicleController::Unsubscribes() {
    m_subscriptions.Clear();
    for (const EventId id : {EventId::UnitTakesDamage, EventId::NowImMaster, EventId::StartBuff, EventId::StopBuff,
                             EventId::UseBuffBlocker, EventId::TargetAimed, EventId::BattleStart, EventId::PlayerDisconnected})
        Dispatcher::Unsubscribe(id, *this);
    if (!IsMine()) return;
    m_ui->RemoveSubscriber(*this);
    m_input->RemoveSubscriber(*this);
    m_battleController->RemoveSubscriber(*this);
    m_teamManager->RemoveSubscriber(*this);
    m_options->RemoveSubscriber(*this);
}

// Runs when this client becomes the master. Bots are revived and given their consumables here,
// while players' vehicles are left alone.
void VehicleController::OnIamMaster() {
    if (!IsBot()) return;
    ReanimateBot();
    GiveConsumables();
}

// Handlers are detached first, so no event reaches a vehicle that is half taken down. The broker
// goes last, because the buff controller was built on it.
void VehicleController::OnDestroyed() {
    if (!m_isSetUp) return;
    Unsubscribes();
    m_collidersContainer->RemoveCollidable(m_colliders);
    if (m_buffController) m_buffController->Dispose();
    m_messageBroker.Dispose();
}

}  // namespace Orv
