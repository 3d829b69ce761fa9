/*
 * Builds a soldier from a preloader and unit data, joins him to the battle and takes him out
 * again. Inject must run first, because Initialize makes its parts from the services stored there.
 * Initialize then finds the components, settles who the soldier is, fills his settings, wires the
 * parts to one message broker and registers him with the battle systems. From then on, input and
 * weapon signals arrive through that broker, while hits and damage arrive through the global
 * Dispatcher. OnDestroyed undoes the registrations and disposes of the shared broker after the
 * parts that use it.
 */
#include "engine/physics/character_controller.h"
#include "engine/rooms/network_view.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/buffs/soldier_buff_controller.h"
#include "game/combat/hits/hit_points_system.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/i_damage_processor.h"
#include "game/combat/throwables/throwable_hit.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/i_global_sound_system.h"
#include "game/contracts/effects/i_shoot_trail_system.h"
#include "game/contracts/effects/i_soldier_sound_system.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/soldiers/player_died.h"
#include "game/contracts/soldiers/unit_joined_battle.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/soldiers/animation/base_soldier_animator_controller.h"
#include "game/soldiers/assets/fake_turret_controller.h"
#include "game/soldiers/assets/soldier_preloader.h"
#include "game/soldiers/assets/soldier_sound_listener.h"
#include "game/soldiers/assets/soldier_unit_indicator.h"
#include "game/soldiers/assets/soldier_visual_effects_system.h"
#include "game/soldiers/input/soldier_aiming_behaviour.h"
#include "game/soldiers/movement/soldier_move_controller.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "game/soldiers/unit/soldier_options.h"
#include "game/vehicles/navigation/obstacle_polygon.h"

namespace Orv {

void SoldierController::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_battleController, m_playerListController, m_mainData, m_statistics, m_collidersContainer, m_ui, m_teamManager,
                  m_profile, m_effects, m_globalSoundSystem, m_shootTrailSystem, m_buffFactory, m_physics);
    // The services fetched with TryGet below may be absent, which leaves a null pointer; code that
    // uses them has to test for it, as EnterBattle does with m_baseDispatcher.
    m_logger = &services.Get<ILogger>("vehicles");
    m_buffDispatcher = services.TryGet<IBuffDispatcher>();
    m_usePlaceableConsumable = services.TryGet<IUseConsumable>();
    m_baseDispatcher = services.TryGet<IBaseDispatcher>();
}

// The steps depend on each other: Identify reads the view found by CreateParts, InitComponents
// hands out the settings filled by InitSettings, and EnterBattle sets hit points on a system that
// InitComponents has initialised. The first weapon is drawn only once the weapons are loaded and
// the signals are subscribed.
void SoldierController::Initialize(std::shared_ptr<SoldierPreloader> preloader, const UnitData& data) {
    // The stored preloader doubles as the mark of a soldier already set up, so a second call
    // changes nothing.
    if (m_preloader) return;
    m_preloader = std::move(preloader);
    m_unitData = data;
    CreateParts();
    Identify();
    InitSettings();
    const auto buffs = m_services->Make<SoldierBuffController>(Settings(), m_messageBroker);
    buffs->AnnounceOn(*this);
    m_buffController = buffs;
    InitComponents();
    SetLayersAndTag();
    EnterBattle();
    InitBoundsAndColliders();
    Subscribes();
    OnInstantiateEnded();
    SwitchWeaponTo(0);
    AddRestrictions();
    m_isInitialized = true;
}

void SoldierController::CreateParts() {
    m_view = Owner().GetComponentInParent<NetworkView>();
    m_options = GetComponent<SoldierOptions>();
    m_options->Initialize();
    m_options->ModelController().ApplySkin(m_options->FirstLookMesh(), m_options->ThirdLookMesh());
    m_moveController = GetComponent<SoldierMoveController>();
    m_turretController = &Owner().AddComponent<FakeTurretController>();
    m_hpSystem = GetComponent<IHPSystem>();
    // The prefab may bring its own hit point system; the standard one is added only where none is
    // found.
    if (!m_hpSystem) m_hpSystem = &Owner().AddComponent<HitPointsSystem>();
    m_visualEffectsSystem = m_services->Make<SoldierVisualEffectsSystem>();
    m_indicator = m_services->Make<SoldierUnitIndicator>(*this);
    m_aimingBehaviour = m_services->Make<SoldierAimingBehaviour>();
    m_obstacle = std::make_shared<ObstaclePolygon>(std::vector{Vec3(1), Vec3(1), Vec3(0)}, kForward);
}

void SoldierController::Identify() {
    m_unitData.unitBattle = m_mainData->GetUnitBattle(m_unitData.unitId);
    // A bot keeps the player id it was given, as the network owner of its view is not its
    // identity. This has to precede the lookup of the player data, which goes by that id.
    if (!IsBot()) m_unitData.playerId = m_view->OwnerActor();
    m_playerData = m_playerListController->GetPlayer(PlayerID());
}

void SoldierController::InitSettings() {
    // Without a catalogue unit the settings stay as they were and the setup carries on after the
    // logged error.
    if (!UnitBattle()) return Log::Error("UnitBattle == null, {}", Name());
    Orv::Settings& settings = Settings();
    settings = UnitBattle()->Settings();
    // The speeds of this particular soldier replace the catalogue's, so they must be set after the
    // assignment above, which would overwrite them.
    settings[Setting::TurretSpeed].Set(m_unitData.turretSpeed, true);
    settings[Setting::MovingSpeed].Set(m_unitData.movingSpeed, true);
    settings.Init(true);
}

void SoldierController::InitComponents() {
    SoldierModelController& model = m_options->ModelController();
    m_options->DamageZoneController().Init();
    m_hpSystem->Initialize(m_messageBroker, *m_options, Settings());
    model.Initialize(m_unitContext, ModelLookModeType::ThirdLook);
    if (auto* sounds = m_options->SoldierSoundSystem()) sounds->Initialize(m_messageBroker, m_options->SoldierSounds(), *this);
    m_visualEffectsSystem->Initialize(m_messageBroker, Owner(), model);
    m_moveController->Init(m_options->CharacterController(), model, Settings(), m_messageBroker);

    // The position in this list is the weapon slot used everywhere else. Consumables follow the
    // weapons: with three weapons and two consumables, slots 0 to 2 are weapons and 3 to 4 are
    // consumables.
    m_unitWeapons.assign(m_preloader->LoadedWeapons().begin(), m_preloader->LoadedWeapons().end());
    std::ranges::copy(m_preloader->LoadedConsumables(), std::back_inserter(m_unitWeapons));
    for (const auto& weapon : m_unitWeapons) {
        weapon->GameObject().SetParent(&Owner());
        weapon->Initialize(m_unitContext);
    }

    // Runs after the weapons became children of the soldier, so animators on them are found as
    // well and hear the same broker.
    for (const auto& animator : Owner().GetComponentsInChildren<BaseSoldierAnimatorController>())
        animator->Initialize(m_messageBroker);
    m_aimingBehaviour->Init(*this);
    Owner().GetOrAddComponent<SoldierSoundListener>().Initialize(*m_battleController, *this);
}

// Chooses the layer that ShootRaycast leaves out of the soldier's own shots. The local player gets
// a layer of his own, bots one of two by team, and other players the layer of their side. Since
// bots of one team share a layer, their shots pass through each other's hit boxes.
void SoldierController::SetLayersAndTag() {
    const char* side = IsMainsFriend() ? "Friend" : "Enemy";
    m_checkObstacleMask = LayerMask::Of({"Terrain", "Default"});
    if (IsMine()) {
        m_ownLayer = LayerIndex("MainCollider");
        Owner().SetLayer(m_ownLayer);
        Body().SetLayer(m_ownLayer);
    } else if (IsBot()) {
        m_ownLayer = LayerIndex(Team() == m_mainData->PlayerListInfo()->MyTeam() ? "Bot1" : "Bot2");
    } else {
        m_ownLayer = LayerIndex(side);
    }
    // The tag tells the side for everybody, including the local player and bots, whose layers do
    // not carry its name.
    Owner().SetTag(side);
    for (const auto& hitBox : DamageZoneController()->GetColliders()) hitBox->Owner().SetLayer(m_ownLayer);
}

void SoldierController::EnterBattle() {
    m_battleController->AddUnit(PlayerID(), *this);
    // The player list may have no entry for this id, in which case only the battle systems learn
    // of the soldier.
    if (m_playerData) m_playerData->SetUnitBehavior(this);
    if (m_baseDispatcher) m_baseDispatcher->AddCapturer(*this);
    m_teamManager->UnitCreated(*this);
    if (IsMine()) {
        // Only the local player's soldier is filled to the maximum here.
        m_hpSystem->SetHitPoints(m_hpSystem->MaxHitPoints(), -1, 0, false);
        m_hpSystem->SetArmor(m_hpSystem->MaxArmor(), -1, 0, false);
        m_battleController->SetMainVehicle(*this);
        m_mainData->ResetConsumables();
    }
    // What is installed on the catalogue's unit is the local player's, so no other soldier may take it.
    if (IsMine() && UnitBattle()) {
        for (const auto& consumable : UnitBattle()->InstalledConsumables().GetBattleList()) consumable->Reset();
        InitConsumables(UnitBattle()->InstalledConsumables());
    }
    // Sent after the registrations above, so that a listener can already find the soldier in the
    // battle.
    Dispatcher::Send(EventId::UnitJoinedBattle, UnitJoinedBattle{.playerId = PlayerID()});
    if (IsMine()) Dispatcher::Send(EventId::MainTankAppeared);
}

void SoldierController::InitBoundsAndColliders() {
    const auto* character = Owner().GetComponentInParent<CharacterController>();
    // Leaves m_colliders empty after the error, so no hit could be traced back to this soldier.
    if (!character) return Log::Error("CharacterController not found! {0}", Name());
    m_colliders = character->Owner().GetComponentsInChildren<Collider>();
    // Starts as a box of no size at the soldier's position and grows to take in each collider, so
    // the position itself is always inside.
    m_bodyMeshBounds = {Owner().Position(), Vec3(0)};
    for (const auto& collider : m_colliders) m_bodyMeshBounds.Encapsulate(collider->WorldBounds());
    // ResolveHit finds the unit behind a collider through this container; a collider not entered
    // here is treated as scenery.
    m_collidersContainer->AddCollidable(m_colliders, *this);
}

// AddSubscriber called on this soldier lets the others hear his events, while the calls on
// m_hpSystem and m_playerListController make him the listener.
void SoldierController::Subscribes() {
    if (IsMine() || IsBot()) AddSubscriber(*m_aimingBehaviour);
    AddSubscriber(*m_battleController);
    AddSubscriber(*m_statistics);
    AddSubscriber(*m_effects);
    if (auto* battleData = m_services->TryGet<BattleDataContainer>()) AddSubscriber(*battleData);
    AddSubscriber(*m_teamManager);
    m_hpSystem->AddSubscriber(*this);
    m_playerListController->AddSubscriber(*this);
    SubscribeToSignals();
    // A subscription added to this group also needs its id in the list in Unsubscribes, or the
    // Dispatcher would keep calling a destroyed soldier.
    Dispatcher::Subscribe(EventId::ShellHit, *this, &SoldierController::OnUnitGotHit);
    Dispatcher::Subscribe(EventId::ThrowableHit, *this, &SoldierController::OnThrowableHit);
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &SoldierController::OnDamageEvent);
}

// The handlers capture this, so their subscriptions are kept in m_subscriptions and must be
// cleared before the soldier goes away.
void SoldierController::SubscribeToSignals() {
    Broker& broker = m_messageBroker;
    Subscriptions& all = m_subscriptions;
    all += broker.Subscribe<WeaponAmmoEnded>([this](auto& signal) { OnAmmoEnded(*signal.Weapon); });
    all += broker.Subscribe<WeaponFiredSignal>([this](auto& signal) { OnWeaponFired(signal); });
    all += broker.Subscribe<ConsumableButton>([this](auto& button) { UseConsumable(button.Slot, button.Mode); });
    all += broker.Subscribe<SwitchAmmoButton>([this](auto& button) {
        if (button.Mode == ButtonMode::Down && !WeaponIsBusy()) TrySwitchWeaponConsumable(1);
    });
    all += broker.Subscribe<UseConsumableSignal>(
        [this](auto& use) { ChooseConsumableAndUse(use.ConsumableId, use.Slot, use.ViewId); });
    // Both press and release are passed on, unlike the buttons that act on Down alone, because the
    // release ends the burst and resets the spread.
    all += broker.Subscribe<FireButton>([this](auto& button) { Fire(button.Mode); });
    all += broker.Subscribe<ReloadButton>([this](auto& button) {
        if (button.Mode == ButtonMode::Down) OnReloadButton();
    });
    all += broker.Subscribe<ZoomButton>([this](auto& button) { OnZoomButton(button.Mode); });
    all += broker.Subscribe<WeaponIdleButton>([this](auto& button) {
        if (button.Mode == ButtonMode::Down) TryIdleAction();
    });
    all += broker.Subscribe<SwitchWeapon>([this](auto& request) { OnSwitchWeapon(request); });
    all += broker.Subscribe<BuffDamageSignal>([this](auto& tick) { OnBuffDamage(tick); });
    all += broker.Subscribe<HealSignal>([this](auto& tick) { OnHeal(tick); });
    // Effects that alter damage enter and leave through this pair of signals. A processor has to
    // be unregistered before it dies, since the list is used for later shots.
    all += broker.Subscribe<RegisterProcessorSignal<IDamageProcessor>>(
        [this](auto& signal) { AddDamageProcessor(signal.Processor); });
    all += broker.Subscribe<UnregisterProcessorSignal<IDamageProcessor>>(
        [this](auto& signal) { std::erase(m_damageProcessors, signal.Processor); });
}

// The conditions are stored as functions and read the soldier's state at the moment of each check.
// Running gains one condition beside those it already has, whereas the sprint, aiming and idle
// lists are replaced as a whole.
void SoldierController::AddRestrictions() {
    const auto aiming = [this] { return m_isAiming; };
    const auto sliding = [this] { return m_moveController->Slipping(); };
    m_moveController->RunRestriction().emplace_back(aiming);
    // The weapon is tested first because there is none until the first switch has got past its
    // start.
    m_moveController->SprintRestriction() = {[this] { return m_currentWeapon && m_currentWeapon->IsReloading(); },
                                             [this] { return IsFiring(); }, aiming, [this] { return m_runCooldownTime > 0; }};
    m_aimingRestriction = {sliding};
    m_idleActionRestriction = {sliding, aiming, [this] { return IsRunning(); }, [this] { return IsSprinting(); }};
}

void SoldierController::Unsubscribes() {
    m_subscriptions.Clear();
    for (const EventId id : {EventId::ShellHit, EventId::ThrowableHit, EventId::UnitTakesDamage})
        Dispatcher::Unsubscribe(id, *this);
}

// The farewell events go out while the subscriptions still stand. The parts are tested for null,
// as a soldier may be destroyed before Initialize has made them.
void SoldierController::OnDestroyed() {
    Event(Message::UnitBattleDestroyed, {*this});
    Dispatcher::Send(EventId::PlayerDied, PlayerDied{.playerId = PlayerID()});
    Unsubscribes();
    if (m_visualEffectsSystem) m_visualEffectsSystem->Dispose();
    if (m_buffController) m_buffController->Dispose();
    if (m_preloader) m_preloader->Dispose();
    // Comes after the effects and buffs are disposed of, since both were built on this broker.
    m_messageBroker.Dispose();
    if (m_baseDispatcher && !m_mainData->State().battleEnded) m_baseDispatcher->RemoveCapturer(*this);
    m_collidersContainer->RemoveCollidable(m_colliders);
}

}  // namespace Orv
