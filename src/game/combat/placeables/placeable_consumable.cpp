/*
 * Runs the life of a laid device: laying, waiting for a trigger, acting and removal. ToEmplace
 * copies the consumable's settings, rents a model, announces the device on the network, places its
 * areas and registers it with the checker. The checker asks NeedActivate and calls ToActivate;
 * after any delay Activate sets a flag, and from then on OnFrame applies the impact each frame.
 * Network notices, the end of the impact, the loss of the source player or the end of the battle
 * lead to ToRemove, which resets the state so that the object can be laid again. The flag
 * m_emplaced guards most of these paths.
 */
#include "game/combat/placeables/placeable_consumable.h"

#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/mechs/base_mech.h"
#include "game/combat/mechs/turret_tower.h"
#include "game/combat/placeables/checker_areas_of_consumables.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/placeables/placeable_consumable_network.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/player_disconnected.h"
#include "game/contracts/soldiers/player_died.h"
#include "game/contracts/soldiers/throwable_events.h"
#include "game/contracts/vehicles/i_turret_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr float kSightRise = 0.3f;        ///< Metres along the model's up.
constexpr float kImmediateDelay = 0.01f;  ///< Seconds.

// Cuts off fractions of a millisecond: 1.2345 s gives 1234. Callers divide by 1000 again, so their
// timers run on whole milliseconds.
int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

}  // namespace

// The source is tested apart from its team: for a unit that is both self and ally, AlliesOnly
// gives false and AlliesAndMe gives true. EnemyOnly needs both flags to be false. The final return
// covers values outside the enumeration.
bool IsTargetOf(ImpactTargets rule, bool isSelf, bool isAlly) {
    switch (rule) {
    case ImpactTargets::All: return true;
    case ImpactTargets::MeOnly: return isSelf;
    case ImpactTargets::AlliesOnly: return !isSelf && isAlly;
    case ImpactTargets::AlliesAndMe: return isSelf || isAlly;
    case ImpactTargets::EnemyOnly: return !isSelf && !isAlly;
    }
    return false;
}

// Physics is required; the other services may be null and are tested where they are used.
void PlaceableConsumable::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    m_battleController = services.TryGet<IBattleController>();
    m_buffDispatcher = services.TryGet<IBuffDispatcher>();
    m_players = services.TryGet<IPlayerListController>();
    m_network = services.TryGet<PlaceableConsumableNetwork>();
    m_logger = services.TryGet<ILogger>("battle");
    m_pool = services.TryGet<PlaceableConsumablePool>();
    m_modelPools = services.TryGet<PlaceableModelPools>();
    m_mainData = services.TryGet<IMainData>();
    m_clockEmplace = services.TryGet<IClockEmplace>("ClockEmplace");
    // The network stands in as the clock when no separate one is registered. If both are missing,
    // ToEmplace uses time 0.
    if (!m_clockEmplace) m_clockEmplace = m_network;
    // Must follow the lookups above, as the impacts are built from the dispatcher and player list
    // found there.
    m_impacts = RegisteredImpacts({m_buffDispatcher, m_players});
}

void PlaceableConsumable::OnCreated() {
    // Gives m_impact a value from the start, so Apply can call it without a null test even when no
    // impact type matches.
    m_impactDefault = std::make_shared<NoImpact>();
    m_impact = m_impactDefault;
    Dispatcher::Subscribe(EventId::PlayerDisconnected, *this,
                          [this](const PlayerDisconnected& gone) { OnPlayerGone(gone.actor); });
    Dispatcher::Subscribe(EventId::PlayerDied, *this, [this](const PlayerDied& died) { OnPlayerGone(died.playerId); });
    Dispatcher::Subscribe(EventId::BattleEnd, *this, [this] {
        if (m_emplaced) ToRemove();
    });
    Dispatcher::Subscribe(EventId::ThrowableMode, *this, &PlaceableConsumable::OnThrowableMode);
}

void PlaceableConsumable::OnDestroyed() {
    for (const EventId id : {EventId::PlayerDisconnected, EventId::PlayerDied, EventId::BattleEnd, EventId::ThrowableMode})
        Dispatcher::Unsubscribe(id, *this);
    // The reset signals removal through StatusEmplace, which lets the checker drop the device
    // before it is gone.
    if (m_emplaced) ResetConsumable();
}

void PlaceableConsumable::OnPlayerGone(int playerId) {
    if (m_emplaced && playerId == m_sourcePlayerId) ToRemove();
}

void PlaceableConsumable::OnThrowableMode(const ThrowableMode& mode) {
    // Leaving the mode takes away the source player's device; entering it changes nothing.
    if (m_emplaced && mode.playerId == m_sourcePlayerId && !mode.isOn) ToRemove();
}

IUnitBehaviour* PlaceableConsumable::SourceUnit() const {
    if (!m_battleController) return nullptr;
    IUnitBehaviour* unit = m_battleController->GetUnitByPlayerID(m_sourcePlayerId);
    // The player may have changed units since the laying, so the unit counts as the source only
    // while its id is still the recorded one.
    return unit && unit->Data().unitId == m_sourceUnitId ? unit : nullptr;
}

void PlaceableConsumable::ToEmplace(int battleId, IConsumableBattle& consumable, CheckerAreasOfConsumables& checker,
                                    std::optional<Vec3> position) {
    m_paramsPlacement = consumable.Consumable().paramsPlacement;
    // Must come before m_battleId changes, because it signals removal under the old id and the
    // checker looks the device up by that id. It also empties m_buffs, to which TakeOn appends.
    ResetConsumable();
    if (!m_paramsPlacement.impactArea) {
        Log::Error("Consumable {} has no impact area and cannot be laid", consumable.ID());
        return DespawnThis();
    }
    m_checker = &checker;
    m_battleId = battleId;
    m_emplaceTime = m_clockEmplace ? m_clockEmplace->GetTimeEmplace(*this) : 0;
    TakeOn(consumable);
    RentModel(position);
    ListenToNetwork();
    PlaceAreas();
    // Set before the signal and the checker's pass, since handlers and ToRemove callers test this
    // flag. The areas are in place by now, so Check can use them at once.
    m_emplaced = true;
    StatusEmplace.Emit(m_battleId, true);
    checker.ToObserve(*this);
    // Runs a pass right away, so units already inside need not wait for the checker's next timer
    // tick.
    checker.Check();
    StartDuration();
    // Applies an activation that is already in force without waiting for the next OnFrame.
    if (m_activated) Apply();
}

void PlaceableConsumable::TakeOn(IConsumableBattle& consumable) {
    m_id = consumable.ID();
    m_level = consumable.Level();
    m_isPremium = consumable.IsPremium();
    // Appends to the list, so it relies on ResetConsumable having cleared the buffs of an earlier
    // laying.
    std::ranges::copy(consumable.Buffs(), std::back_inserter(m_buffs));
    m_settings = consumable.Parameters();
    m_impactTargets = m_paramsPlacement.impactTargets;
    m_triggerTargets = m_paramsPlacement.triggerTargets;
    m_intersectionPrinciple = m_paramsPlacement.intersectionPrinciple;
    if (const Handle<IUnitBehaviour> owner = consumable.Owner()) {
        m_sourceUnitId = owner->Data().unitId;
        m_sourcePlayerId = owner->PlayerID();
        m_sourcePlayerTeam = owner->Team();
        // Starts at the owner's position; RentModel and an announced network position may move the
        // device afterwards.
        Owner().SetPosition(owner->Transform().Position());
    }
    m_delayActivation = m_paramsPlacement.delayActivation;
    m_activateOnlyInDirectLineOfSight = m_paramsPlacement.activateOnlyInDirectLineOfSight;
    m_impactArea = m_paramsPlacement.impactArea;
}

void PlaceableConsumable::ListenToNetwork() {
    if (m_network) {
        m_removed = m_network->Removed.Subscribe([this](int id) { MainConsumableRemoved(id); });
        m_activatedNotice = m_network->Activated.Subscribe([this](int id) { MainConsumableActivated(id); });
        m_emplacedNotice = m_network->Emplaced.Subscribe(
            [this](const PlaceableEmplaced& notice) { MainConsumableEmplaced(notice.battleId, notice.position); });
        m_network->ToEmplace(*this);
        // MainConsumableEmplaced ignores notices until m_emplaced is set, which happens later in
        // ToEmplace. A position that is already known is therefore fetched here, before PlaceAreas
        // takes it as the start position.
        if (const auto announced = m_network->AnnouncedPosition(m_battleId)) Owner().SetPosition(*announced);
    }
}

void PlaceableConsumable::PlaceAreas() {
    m_startPosition = Owner().Position();
    m_impactArea->Change(m_startPosition);
    // Falls back to the default impact when no type matches; if several match, the last one in
    // m_impacts is used.
    m_impact = m_impactDefault;
    for (const SharedImpact& impact : m_impacts) {
        if (impact->Type() == m_paramsPlacement.impactType) m_impact = impact;
    }
    m_activationArea = m_paramsPlacement.activationArea;
    if (m_activationArea) m_activationArea->Change(m_startPosition);
}

// Limits the wait for a trigger, not the length of the effect: when the time runs out the device
// is activated by force, and Apply stops the timer if activation came sooner. A missing or
// non-positive maximum starts no timer.
void PlaceableConsumable::StartDuration() {
    if (const Clamper* duration = m_settings.Find(Setting::Duration); duration && duration->Max() > 0) {
        m_duration = After(*this, static_cast<float>(Milliseconds(duration->Max())) / 1000, [this] {
            m_duration = {};
            ToActivate(true);
        });
    }
}

// A device without a catalogue entry, model or pool goes on without a visible model, so later code
// tests m_model.
void PlaceableConsumable::RentModel(std::optional<Vec3> position) {
    IConsumableEntity* entity = m_mainData ? m_mainData->GetConsumableByID(m_id) : nullptr;
    if (!entity || !entity->Model() || !m_modelPools) return;
    // Without a player list the model is treated as friendly.
    const bool isForEnemy = m_players && !m_players->AreFriendToMe(m_sourcePlayerId);
    PlaceableConsumableModel* model = m_modelPools->Rent(m_id, entity->Model(), *this, isForEnemy, position);
    if (!model) return;
    m_model = *model;
    if (auto* view = model->Owner().GetComponent<NetworkView>()) view->SetViewId(m_battleId);
    if (position) model->Owner().SetPosition(*position);
    // Moves the device onto the model before parenting it. The model's local position then starts
    // at zero, and RecentreAreas measures later movement from there.
    Owner().SetPosition(model->Owner().Position());
    model->Owner().SetParent(&Owner(), Keep::WorldPose);
    // Towers first: a mech reads its attributes into its tower.
    for (const auto& tower : model->Owner().GetComponentsInChildren<TurretTower>()) tower->OnRented();
    for (const auto& mech : model->Owner().GetComponentsInChildren<BaseMech>()) mech->OnRented();
    const Vec3 up = model->Up();
    // A vector of almost no length cannot be normalised, so zero is stored and the sight ray then
    // starts without a rise.
    m_modelUp = Length(up) > 1e-5f ? Normalized(up) : Vec3(0);
}

// Already active devices answer false, and those without an activation area are ready at once.
// Otherwise one living unit that passes the area, trigger and sight tests is enough; with no
// battle controller there are no units to test.
bool PlaceableConsumable::NeedActivate() const {
    if (m_activated) return false;
    if (!m_activationArea) return true;
    if (!m_battleController) return false;
    for (const auto& [id, unit] : m_battleController->Units()) {
        if (unit && !unit->IsDead() && IsInImpactArea(*unit) && IsTarget(*unit, true) && IsInDirectLineOfSight(*unit))
            return true;
    }
    return false;
}

void PlaceableConsumable::ToActivate(bool forceImmediately) {
    // A running delay is left alone, even by a forced call, so repeated passes of the checker do
    // not restart it.
    if (m_activated || m_waitDelay) return;
    if (forceImmediately) {
        Log::Info("Activated; forced: {0}", forceImmediately);
        return Activate();
    }
    float wait = m_delayActivation;
    // A delay close to zero means that none was set, and the catalogue's cast time is used: 0.005
    // takes the cast time, 0.5 waits half a second. With no catalogue entry the wait is 0, but it
    // still goes through the timer.
    if (std::abs(m_delayActivation) < kImmediateDelay) {
        const IConsumableEntity* entity = m_mainData ? m_mainData->GetConsumableByID(m_id) : nullptr;
        wait = entity ? entity->ConsumableCastTime() : 0;
    } else {
        Log::Info("Activation timer: {0}", m_delayActivation);
    }
    m_waitDelay = true;
    m_delayActivate = After(*this, static_cast<float>(Milliseconds(wait)) / 1000, [this] { Activate(); });
}

// Just sets the state; the effect starts when OnFrame or ToEmplace next calls Apply.
void PlaceableConsumable::Activate() {
    m_delayActivate.Stop();
    m_waitDelay = false;
    m_activated = true;
}

bool PlaceableConsumable::IsTarget(const IUnitBehaviour& unit, bool isTriggerTarget) const {
    const bool isSelf = unit.PlayerID() == m_sourcePlayerId;
    const bool isAlly = unit.Team() == m_sourcePlayerTeam;
    // The same relation is judged by two rules: one for who sets the device off, one for who feels
    // it.
    return IsTargetOf(isTriggerTarget ? m_triggerTargets : m_impactTargets, isSelf, isAlly);
}

// Tests the unit's position as a single point, so its size does not count. A device without an
// area holds nobody.
bool PlaceableConsumable::IsInImpactArea(const IUnitBehaviour& unit) const {
    return m_impactArea && m_impactArea->GetRelativePos(unit.Transform().Position()) == RelativeAreaPos::Inside;
}

bool PlaceableConsumable::IsInActivationArea(const IUnitBehaviour& unit) const {
    return m_activationArea && m_activationArea->GetRelativePos(unit.Transform().Position()) == RelativeAreaPos::Inside;
}

bool PlaceableConsumable::IsInDirectLineOfSight(const IUnitBehaviour& unit) const {
    if (!m_activateOnlyInDirectLineOfSight) return true;
    // Lifts the start of the ray along the model's up, so that the surface under the device is
    // less likely to block it.
    const Vec3 from = Position() + m_modelUp * kSightRise;
    const Vec3 to = unit.Transform().Position();
    return !m_physics->IsRayBlocked({from, Normalized(to - from)}, Distance(Position(), to),
                                    LayerMask::Of({"Terrain", "Default"}));
}

// Returns this device on equal times. With 5 here and 8 in the other, last gives the other and
// first gives this one.
PlaceableConsumable& PlaceableConsumable::CompareByEmplaceTime(PlaceableConsumable& other, bool last) {
    if (last) return m_emplaceTime >= other.m_emplaceTime ? *this : other;
    return m_emplaceTime <= other.m_emplaceTime ? *this : other;
}

void PlaceableConsumable::AddUnderInfluence(IUnitBehaviour& unit) {
    // The checker calls this on each pass, so a unit already held is not added again.
    if (std::ranges::find(m_unitsUnderInfluence, Handle(unit)) == m_unitsUnderInfluence.end())
        m_unitsUnderInfluence.emplace_back(unit);
}

void PlaceableConsumable::RemoveFromInfluence(const IUnitBehaviour* unit) {
    std::erase_if(m_unitsUnderInfluence, [&](const auto& held) { return held.Get() == unit; });
}

void PlaceableConsumable::DropLost() {
    std::erase_if(m_unitsUnderInfluence, [this](const auto& held) {
        // A living handle is not enough: if the player now has a different unit in the battle, the
        // old one is dropped. Without a battle controller the whole list is emptied.
        return !held || !m_battleController || m_battleController->Units().ValueOr(held->PlayerID(), nullptr) != held;
    });
}

void PlaceableConsumable::RecentreAreas() {
    // The areas follow the model as it moves relative to the device. A start of (10, 0, 5) and a
    // local offset of (0, 2, 0) centre them on (10, 2, 5).
    const Vec3 offset = m_model ? m_model->Owner().LocalPosition() : Vec3(0);
    if (m_impactArea) m_impactArea->Change(m_startPosition + offset);
    if (m_activationArea) m_activationArea->Change(m_startPosition + offset);
}

void PlaceableConsumable::OnFrame() {
    RecentreAreas();
    // The impact is applied again each frame while the device stays active, so impacts must cope
    // with repeated calls.
    if (m_emplaced && m_activated) Apply();
}

void PlaceableConsumable::Apply() {
    // The model and the network are told once per laying; ResetConsumable sets the flag again.
    if (std::exchange(m_isFirstApply, false)) {
        if (m_model) m_model->ToActivate();
        if (m_network) m_network->ToActivate(*this);
    }
    m_duration.Stop();
    m_impact->ToImpact(*this);
    // The impact may have led to the removal of this device, in which case watching it again would
    // attach to a device that has been reset.
    if (!m_emplaced) return;
    if (!std::exchange(m_isWatchingImpact, true)) {
        m_impactEnd = m_impact->IsImpactChanged().Subscribe([this](bool isImpact) {
            if (!isImpact && m_emplaced) ToRemove();
        });
        // An impact that is already over would send no further change, so its state is checked
        // once right after subscribing. Otherwise the device could stay laid for good.
        if (!m_impact->IsImpact()) ToRemove();
    }
}

void PlaceableConsumable::MainConsumableRemoved(int battleId) {
    if (battleId == m_battleId && m_emplaced) ToRemove();
}

void PlaceableConsumable::MainConsumableEmplaced(int battleId, Vec3 position) {
    if (battleId != m_battleId || !m_emplaced) return;
    Owner().SetPosition(position);
    // The start position must move too, as RecentreAreas works from it and would otherwise put the
    // areas back at the old place.
    m_startPosition = position;
    RecentreAreas();
}

void PlaceableConsumable::MainConsumableActivated(int battleId) {
    if (battleId == m_battleId && m_emplaced) ToActivate(true);
}

void PlaceableConsumable::ToRemove() {
    if (m_logger) m_logger->Verbose("ToRemove");
    // Clears m_emplaced first, so notices that arrive while the model is still finishing do not
    // start a second removal.
    ResetConsumable();
    m_removed.End();
    m_activatedNotice.End();
    m_emplacedNotice.End();
    if (!m_model) return DespawnThis();
    PlaceableConsumableModel& model = *m_model;
    // Lets go of the model before its removal begins, so RecentreAreas no longer follows it.
    // Detaching with the world pose kept leaves it where it stands.
    m_model = nullptr;
    model.Owner().SetParent(nullptr, Keep::WorldPose);
    // The device returns to its pool after the model has finished and gone back to its own. The
    // callback may outlive either object, hence the life flag for the device and a handle for the
    // model.
    model.ToRemove([this, life = Life(), model = Handle(model)] {
        if (!*life) return;
        if (model && m_modelPools) m_modelPools->Return(*model);
        DespawnThis();
    });
}

void PlaceableConsumable::ResetConsumable() {
    // Cleared before anything is signalled or stopped below, because the handlers that call
    // ToRemove test it.
    m_emplaced = false;
    m_waitDelay = false;
    m_activated = false;
    m_isFirstApply = true;
    m_isWatchingImpact = false;
    // Sent while m_battleId still holds the id of this laying, which is the key the checker
    // erases.
    StatusEmplace.Emit(m_battleId, false);
    m_delayActivate.Stop();
    m_duration.Stop();
    // The subscription ends before the impact is reset, so a change reported by the reset cannot
    // call back into ToRemove.
    m_impactEnd.End();
    if (m_impact) m_impact->Reset();
    m_settings = {};
    m_buffs.clear();
    m_unitsUnderInfluence.clear();
}

void PlaceableConsumable::DespawnThis() {
    // Without a pool the object is switched off instead of being handed back.
    if (m_pool) return m_pool->Despawn(*this);
    Owner().SetActive(false);
}

// Lays a device from plain values, with no consumable, model, network announcement or timers. It
// registers with the checker but does not run a pass, so units come under its influence at the
// next Check.
void PlaceableConsumable::EmplaceFake(int battleId, int consumableId, int sourcePlayerId, int team,
                                      const Orv::ParamsPlacement& placement, Vec3 position, double emplaceTime,
                                      CheckerAreasOfConsumables& checker) {
    m_battleId = battleId;
    m_id = consumableId;
    m_sourcePlayerId = sourcePlayerId;
    // The player id serves as the unit id as well, so SourceUnit finds a unit just when the two
    // are equal.
    m_sourceUnitId = sourcePlayerId;
    m_sourcePlayerTeam = team;
    m_paramsPlacement = placement;
    m_impactTargets = placement.triggerTargets;
    m_triggerTargets = placement.triggerTargets;
    m_intersectionPrinciple = placement.intersectionPrinciple;
    m_impactArea = placement.impactArea;
    m_activationArea = placement.activationArea;
    // Without an activation area there is nothing to wait for, so the device counts as activated
    // from the start.
    m_activated = !m_activationArea;
    m_emplaceTime = emplaceTime;
    m_startPosition = position;
    Owner().SetPosition(position);
    // Needs m_startPosition and both areas to be set already, and skips an area that is absent.
    RecentreAreas();
    m_unitsUnderInfluence.clear();
    m_emplaced = true;
    checker.ToObserve(*this);
}

}  // namespace Orv
