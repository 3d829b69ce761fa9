/*
 * Keeps track of what the player has selected in the hangar (unit, entity, weapon, slot and set)
 * and answers the screens' questions about it. UI events enter through `FollowSelection`, which
 * updates the shared `BKGUEHangarData` and the slot, type and set held here, and some steps raise
 * further events for the screens. The hangar data comes and goes through `SetData`, so the queries
 * have an answer for its absence: null, an empty list or the first owned unit. At most one unit is
 * watched at a time, and `SubscribeToCurrentUnit` drops the old one before it takes the next. What
 * the player owns and what exists in the game is read from `m_mainData` at each call and not
 * cached.
 */
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/data_inited_message.h"
#include "game/contracts/messages/entity_selected_message.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/i_unit.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/events/bottom_item_clicked_event.h"
#include "game/ui_layer/service/bkgue_hangar_data.h"
#include "game/ui_layer/service/bkgue_static.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;
using Entities = std::vector<IUIEntity*>;

// Read by both `CurrentSet` and `FavoriteSet`, each with its own default, and written by
// `SetFavoriteSet` alone.
constexpr auto kFavoriteSetKey = "FavoriteSet";
constexpr float kFirstInitDelay = 1;  ///< Seconds.

// The place of the first match, or -1. In {7, 4, 9} the value 9 gives 2 and the value 5 gives -1,
// so callers must test the result before they index with it.
template <class Range, class T>
int PositionOf(const Range& range, const T& value) {
    const auto place = std::ranges::find(range, value);
    return place != range.end() ? static_cast<int>(place - range.begin()) : -1;
}

/// Null when no item gives that value.
template <class Item, class T, class Property>
Item* FirstWith(const std::vector<Item*>& items, const T& value, Property property) {
    // The property may be a pointer to a member function, such as `&IUIEntity::ID`, since the
    // range algorithms call projections through `std::invoke`. With duplicates the first in the
    // list wins.
    const auto match = std::ranges::find(items, value, property);
    // The pointer itself is copied out, so the result outlives a temporary vector passed in by the
    // caller.
    return match != items.end() ? *match : nullptr;
}

// Copies the pointers into a vector of their base type, as a vector of derived pointers does not
// convert to one of base pointers. The objects are shared with the source list, not copied.
template <class Base, class Item>
std::vector<Base*> SeenAs(const std::vector<Item*>& items) {
    return {items.begin(), items.end()};
}

// Null without a unit, so callers can pass on the result of `CurrentUnit` unchecked.
IUIEntity* MainWeaponOf(IUIUnit* unit) {
    return unit ? unit->InstalledCoUnits().GetBySlotType(CoUnitSlotType::Main) : nullptr;
}

}  // namespace

// Takes the hangar data when it appears, and null when it goes. The watched unit is released
// before the data is dropped, so that no subscription outlasts the selection it belongs to.
void BKGUEStatic::SetData(BKGUEHangarData* data, bool isHangar) {
    if (!data) LetGoOfCurrentUnit();
    m_data = data;
    // The flag is spent by the first call of any kind, even one with null or outside the hangar.
    // If that call announces nothing, the next hangar call reports `isFirst` as false and is sent
    // without the delay.
    const bool isFirst = std::exchange(m_isFirstInit, false);
    if (isHangar && data)
        KelGUI::Event(KelEvent::DataInited, PackEvent(DataInitedMessage{.isFirst = isFirst}), isFirst ? kFirstInitDelay : 0);
}

// Logs a warning when there is no data, unlike a bare test of `m_data`. Methods for which a
// missing instance is ordinary, such as `CurrentUnit` and `CurrentEntity`, test the field and stay
// silent.
BKGUEHangarData* BKGUEStatic::Data() const {
    if (!m_data) KelDebug::Warning(Source::Temp, "UI data instance doesn't exist!");
    return m_data.Get();
}

// Restores the unit chosen in the main data, then announces it. The unit is set before the event
// is raised, so a screen that asks for `CurrentUnit` in reply gets the right one; the subscription
// itself is made when `FollowSelection` receives that event.
void BKGUEStatic::OnDataInited() {
    m_modelInteraction = true;
    if (m_data) m_data->SetCurrentUnit(m_mainData->SelectedHangarUnit());
    if (const IUIUnit* unit = CurrentUnit()) KelGUI::Event(KelEvent::UnitHangarSelected, {unit->ID()});
}

// Turns the UI events that concern the selection into changes of state; other events pass without
// effect.
void BKGUEStatic::FollowSelection(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::BottomItemClicked: return PickEntity(param);
    case KelEvent::EquipmentSlotSelected: return PickSlot(param.Int());
    case KelEvent::UnitHangarSelected:
        // `SubscribeToCurrentUnit` uses the data without a test of its own, so this check is its
        // precondition.
        if (m_data) SubscribeToCurrentUnit(UnpackEvent<UnitHangarSelectedMessage>(param).unitId);
        return;
    case KelEvent::EntitySelected:
        // The cast gives null for entities that are not units, and the order of the test keeps
        // `Data` from warning about those.
        if (auto* unit = dynamic_cast<IUIUnit*>(UnpackEvent<EntitySelectedMessage>(param).entity); unit && Data()) {
            // Any status but these two counts as owned. A unit that is merely looked at therefore
            // leaves the last owned weapon as it was.
            const bool isOwned = unit->Status() != Status::Unlocked && unit->Status() != Status::Examined;
            if (isOwned) m_data->SetLastSelectedOwnedWeapon(MainWeaponOf(unit));
        }
        return;
    case KelEvent::EntityBought:
        // A purchase can change the figures shown, so they are taken again from the entity.
        // `CurrentEntity` is null without hangar data, which makes the test cover `m_data` too.
        if (const IUIEntity* entity = CurrentEntity()) m_data->SetCTCParameters(entity->GetUIParameters(false, false));
        return;
    default: return;
    }
}

// Makes the clicked item the current entity and tells the screens in two steps: `EntitySelected`
// once it is stored, then `BottomItemClickedPost` when the parameters and the weapon are up to
// date as well. An item that is not an `IUIEntity` clears the current entity and skips the first
// event, but the second is still sent. Without hangar data neither is.
void BKGUEStatic::PickEntity(const KelParams& param) {
    auto* entity = dynamic_cast<IUIEntity*>(UnpackEvent<BottomItemClickedEvent>(param).item);
    if (!Data()) return;
    m_data->SetCurrentEntity(entity);
    if (entity) {
        KelGUI::Event(KelEvent::EntitySelected, PackEvent(EntitySelectedMessage{.entity = entity, .entityId = entity->ID()}));
        m_data->SetCTCParameters(entity->GetUIParameters(false, false));
    }
    // Depends on the type of the slot picked earlier through `PickSlot`, not on the entity itself.
    if (IsWeapon(m_entityType)) m_data->SetCurrentWeapon(entity);
    KelGUI::Event(KelEvent::BottomItemClickedPost, param);
}

void BKGUEStatic::PickSlot(int slotID) {
    // The new slot is stored before its content is looked up. Picking the same slot again skips
    // the lookup and keeps the consumable's id.
    if (std::exchange(m_slotID, slotID) != slotID) {
        KelDebug::Log(Source::Model, "CurrentSlotID set to {0}", slotID);
        const IUIEntity* content = GetCurrentSlotConsumable();
        // An empty slot is recorded as -1.
        SetCurrentSlotConsumableID(content ? content->ID() : -1);
    }
    const EntityType type = m_mainData->GetSlotTypeBySlotId(slotID);
    // The comparison must come before `SetCurrentEntityType`, after which the two would be equal
    // and an entity of the former type would stay selected.
    if (type != m_entityType && Data()) m_data->SetCurrentEntity(nullptr);
    SetCurrentEntityType(type);
}

// Moves the watch to another unit; a negative id stands for the first owned one. When no unit is
// found, the old one is already released and the set and weapon keep their values.
void BKGUEStatic::SubscribeToCurrentUnit(int unitID) {
    LetGoOfCurrentUnit();
    m_data->SetCurrentUnit(unitID < 0 ? FirstOwnedUnit() : GetUnit(unitID));
    IUIUnit* unit = CurrentUnit();
    if (!unit) return;
    // The set follows the unit's place in the installed order. A unit that is not in it gives -1,
    // which makes the next `CurrentSet` read the stored favourite again.
    SetCurrentSet(PositionOf(m_mainData->State().installedUnitsOrder, unit->ID()));
    m_data->SetLastSelectedOwnedWeapon(CurrentWeapon());
    // The link runs both ways, and `LetGoOfCurrentUnit` has to undo both halves.
    unit->AddSubscriber(*this);
    AddSubscriber(*unit);
    // Remembered apart from the data's current unit, which may already be a different one when the
    // time comes to unsubscribe.
    m_watchedUnit = unit;
}

void BKGUEStatic::LetGoOfCurrentUnit() {
    // Emptied first, so a repeated call finds nothing to release and does no harm.
    const Handle<IUIUnit> unit = std::exchange(m_watchedUnit, nullptr);
    if (!unit) return;
    unit->RemoveSubscriber(*this);
    RemoveSubscriber(*unit);
}

IUIUnit* BKGUEStatic::FirstOwnedUnit() const {
    const auto owned = m_mainData->OwnedUnits();
    return owned.empty() ? nullptr : owned.front();
}

// Falls back on the first owned unit when there is no hangar data; it is null if that list is
// empty too. With data present its answer is final, even when null.
IUIUnit* BKGUEStatic::CurrentUnit() {
    return m_data ? m_data->CurrentUnit() : FirstOwnedUnit();
}

IUIEntity* BKGUEStatic::CurrentEntity() const {
    return m_data ? m_data->CurrentEntity() : nullptr;
}

std::vector<UIParameter> BKGUEStatic::EntityParameters() const {
    return Data() ? m_data->CTCParameters() : std::vector<UIParameter>();
}

std::vector<UIParameter> BKGUEStatic::EntityParametersShared() const {
    return Data() ? m_data->CTCParametersShared() : std::vector<UIParameter>();
}

// Not a plain getter: it stores the current unit's main weapon as the current weapon on each call,
// and so replaces one that `PickEntity` put there. It gives null when the unit has no main weapon.
IUIEntity* BKGUEStatic::CurrentWeapon() {
    if (!Data()) return nullptr;
    m_data->SetCurrentWeapon(MainWeaponOf(CurrentUnit()));
    return m_data->CurrentWeapon();
}

IUIEntity* BKGUEStatic::LastSelectedOwnedWeapon() const {
    return Data() ? m_data->LastSelectedOwnedWeapon() : nullptr;
}

// Here -1 means not yet known: the first call takes the stored favourite, or 0 when none is
// stored, and keeps it.
int BKGUEStatic::CurrentSet() {
    if (m_currentSet == -1) m_currentSet = m_prefs->GetInt(kFavoriteSetKey, 0);
    return m_currentSet;
}

void BKGUEStatic::SetCurrentSet(int set) {
    if (std::exchange(m_currentSet, set) == set) return;
    Log::Info("CurrentSet set to {}", set);
    // Sets are counted from 0, so with three installed units the sets 0 to 2 hold a unit and set 3
    // is the first empty one. `std::ssize` is signed, which keeps a set of -1 from comparing as a
    // huge number and raising the event.
    if (set >= std::ssize(m_mainData->State().installedUnitsOrder)) KelGUI::Event(KelEvent::EmptyHangarSlotSelected);
}

// Stays -1 while no favourite is stored, so the preferences are asked again at each call until
// there is one.
int BKGUEStatic::FavoriteSet() {
    if (m_favoriteSet == -1) m_favoriteSet = m_prefs->GetInt(kFavoriteSetKey, -1);
    return m_favoriteSet;
}

void BKGUEStatic::SetFavoriteSet(int set) {
    // Compares through the getter, so the stored value is loaded first and an unchanged favourite
    // is not written again.
    if (FavoriteSet() == set) return;
    Log::Info("FavoriteSet set to {}", set);
    m_prefs->SetInt(kFavoriteSetKey, set);
    m_favoriteSet = set;
}

// Goes through `CurrentSet`, so a set that is still -1 is resolved before it is compared.
bool BKGUEStatic::EmptySetSelected() {
    return CurrentSet() >= std::ssize(m_mainData->State().installedUnitsOrder);
}

void BKGUEStatic::SetCurrentEntityType(EntityType type) {
    if (std::exchange(m_entityType, type) != type) KelDebug::Log(Source::Model, "CurrentEntityType set to {0}", type);
}

void BKGUEStatic::SetCurrentSlotConsumableID(int id) {
    m_slotConsumableID = id;
    KelDebug::Log(Source::Model, "SlotConsumableID set to {0}", id);
}

// The place of the current type among the consumable types, or -1 for a type that is not a
// consumable, such as a weapon. The slot counts run parallel to that list, so the index serves for
// both.
int BKGUEStatic::CurrentSlotTypeGroupIndex() const {
    return PositionOf(IMainData::ConsumableTypes(), m_entityType);
}

int BKGUEStatic::CurrentSlotGroupSlotsCount() const {
    const int group = CurrentSlotTypeGroupIndex();
    return group < 0 ? 0 : m_mainData->ConsumableSlotsCount().at(group);
}

int BKGUEStatic::CurrentSlotGroupStartIndex() const {
    const int group = CurrentSlotTypeGroupIndex();
    return group < 0 ? 0 : ConsumablesSlotGroupStartIndex().at(group);
}

// Turns the number of slots in each group into the index of each group's first slot. Counts of {3,
// 2, 4} become {0, 3, 5}.
std::vector<int> BKGUEStatic::ConsumablesSlotGroupStartIndex() const {
    std::vector<int> starts = m_mainData->ConsumableSlotsCount();
    int sum = 0;
    // `std::exchange` writes the sum so far into the entry and returns the old count, which is
    // then added: for the count 2 above, the entry becomes 3 and the sum goes from 3 to 5. The
    // final sum, 9, is the total and is not stored.
    for (int& entry : starts) sum += std::exchange(entry, sum);
    return starts;
}

std::vector<std::shared_ptr<VehicleModule>> BKGUEStatic::UnitModules() {
    IUIUnit* unit = CurrentUnit();
    return unit ? unit->UIModules() : std::vector<std::shared_ptr<VehicleModule>>();
}

Entities BKGUEStatic::UnitCoUnits() {
    const IUIUnit* unit = CurrentUnit();
    return unit ? unit->CoUnits() : Entities();
}

Entities BKGUEStatic::UnitConsumables() {
    const IUIUnit* unit = CurrentUnit();
    return unit ? unit->Consumables() : Entities();
}

// Filters a list of its own, so the unit's consumables are untouched.
Entities BKGUEStatic::GetUnitConsumablesOfType(EntityType type) {
    Entities consumables = UnitConsumables();
    std::erase_if(consumables, [type](const IUIEntity* consumable) { return consumable->EntityType() != type; });
    return consumables;
}

// Null when the slot is empty, and likewise when there is no current unit, as the list is then
// empty.
IUIEntity* BKGUEStatic::GetSlotConsumable(int slotID) {
    return FirstWith(UnitConsumables(), slotID, &IUIEntity::SlotID);
}

IUIEntity* BKGUEStatic::GetUnitConsumable(int id) {
    return FirstWith(UnitConsumables(), id, &IUIEntity::ID);
}

// Finds the first installed co-unit of that type on the current unit, or null.
ICoUnit* BKGUEStatic::GetCurrentCoUnit(EntityType type) {
    IUIUnit* unit = CurrentUnit();
    return unit ? FirstWith(unit->InstalledCoUnits().GetList(), type, &ICoUnit::EntityType) : nullptr;
}

IUIUnit* BKGUEStatic::GetUnit(int id) {
    return m_mainData->GetUnitHangar(id);
}

// For the unit with that id, whether or not it is the current one; an unknown unit gives an empty
// list.
Entities BKGUEStatic::GetUnitConsumables(int unitID) {
    const IUIUnit* unit = GetUnit(unitID);
    return unit ? unit->Consumables() : Entities();
}

Entities BKGUEStatic::GetUnitCoUnits(int unitID) {
    const IUIUnit* unit = GetUnit(unitID);
    return unit ? unit->CoUnits() : Entities();
}

std::vector<IUIUnit*> BKGUEStatic::OwnedUnits() {
    return SeenAs<IUIUnit>(m_mainData->OwnedUnits());
}

std::vector<IUIUnit*> BKGUEStatic::AllUnits() {
    return SeenAs<IUIUnit>(m_mainData->Units());
}

Entities BKGUEStatic::Weapons() {
    return SeenAs<IUIEntity>(m_mainData->CoUnits());
}

Entities BKGUEStatic::Consumables() {
    return m_mainData->UIConsumables();
}

Entities BKGUEStatic::ClanConsumables() {
    return m_mainData->UIClanConsumables();
}

}  // namespace Orv
