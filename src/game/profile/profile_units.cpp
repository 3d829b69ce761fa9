/*
 * Brings the player's units in line with the profile data from the server. OnProfileData passes
 * the message on, lets InitProfile rebuild the units, and reports a balance change if there is
 * one. InitProfile works in a fixed order: co-units, then presets, which install those co-units on
 * the owned units, then each unit's own status, refills and consumables. The objects belong to
 * m_mainData and are looked up by id, and a record whose unit or co-unit is not found is logged
 * and skipped. ParseUnitsOrder separately restores the order in which units are shown.
 */
#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/profile.h"
#include "game/profile/profile_data_message.h"

namespace Orv {
namespace {

constexpr int kFirstAmmunitionSlot = 8;
constexpr int kSecondAmmunitionSlot = 9;
constexpr int kSpareAmmunitionSlot = 2;

int IntOf(const Json& record, std::string_view key) {
    return ExtractOrDefault(record, key, 0);
}

}  // namespace

void Profile::OnProfileData(const ProfileDataMessage& message) {
    Event(Message::ServerDataReceived, message.ToParameters());
    InitProfile(message);
    // ChangeBalance is called only when gold or silver differs from the last values seen, so
    // repeated profile data with the same balance causes no further notice.
    if (Balance().Gold() == m_balanceGoldPrev && Balance().Silver() == m_balanceSilverPrev) return;
    m_balanceGoldPrev = Balance().Gold();
    m_balanceSilverPrev = Balance().Silver();
    ChangeBalance();
}

void Profile::InitProfile(const ProfileDataMessage& message) {
    // A side already known is kept, including one just chosen that the server has not confirmed
    // yet.
    if (m_state.blocId == ProfileState::kNoBloc) m_state.blocId = message.blocId;
    // Without units the message changes nothing further: its co-units and presets are not applied
    // either.
    if (!message.units) return;
    if (m_debug) {
        m_logger->Error(message.coUnits ? fmt::format("Received coUnits: {}", message.coUnits->Size())
                                        : "Didn't receive coUnits");
        m_logger->Error("Received units: {}", message.units->Size());
    }
    if (message.coUnits) {
        for (const auto& [key, record] : message.coUnits->Members()) SetUpCoUnit(record);
    }
    SetUpPresets(message.presets ? &*message.presets : nullptr);
    for (const auto& [key, record] : message.units->Members()) SetUpUnit(record);
}

void Profile::SetUpCoUnit(const Json& record) {
    ICoUnit* coUnit = m_mainData->GetCoUnitByID(IntOf(record, "coUnitId"));
    if (!coUnit) return m_logger->Warning("Trying to init NULL coUnit: {}", IntOf(record, "coUnitId"));
    // The record lists the whole load, so what was installed before is dropped first. Otherwise a
    // consumable that has been used up would remain.
    coUnit->InstalledConsumables().Clear();
    for (const Json& item : record["consumables"].Items()) {
        coUnit->SetAutoBuy(IntOf(item, "slotId"), ExtractOrDefault(item, "autoRefill", false));
        coUnit->OnConsumableInstall(IntOf(item, "slotId"), IntOf(item, "id"), IntOf(item, "count"));
    }
    coUnit->SetStatus(static_cast<Status>(IntOf(record, "status")));
    coUnit->SetSlotID(m_mainData->GetCoUnitSlotByClassID(IntOf(record, "class")));
}

// Null means that no presets came, which differs from an empty list. Either one leaves presets
// already held untouched. If none are held, the owned units are still equipped, and EquipUnit then
// asks for the presets they lack.
void Profile::SetUpPresets(const Json* records) {
    if (m_debug) m_logger->Error(records ? fmt::format("Received presets: {}", records->Size()) : "Didn't receive presets");
    const bool hasNewPresets = records && records->Size() > 0;
    if (!hasNewPresets && !m_state.presets.PresetsList().empty()) return;
    m_state.inited = m_state.inited || hasNewPresets;
    if (records) {
        m_state.presets = Presets::FromJson(*records);
        m_hasPresets = true;
    }
    for (IUnitHangar* unit : m_mainData->OwnedUnits()) EquipUnit(*unit);
}

void Profile::EquipUnit(IUnitHangar& unit) {
    if (!m_hasPresets) m_logger->Error("Presets is NULL");
    // The current preset is preferred, then any that belongs to the unit. A unit with neither gets
    // a request to create one and keeps its installed co-units until it is equipped again.
    Preset* preset = m_state.presets.GetCurrentPreset(unit.ID());
    if (!preset) preset = m_state.presets.GetPresetByOwner(unit.ID());
    if (!preset)
        return Event(Message::StoreAction,
                     Pack(StoreActionMessage{
                         .action = StoreActionType::PresetCreate, .itemType = StoreItemType::Preset, .id = unit.ID()}));

    // Taken before the event below, so that the installing loop does not read through the preset
    // pointer after other code has had a chance to change the list.
    const Orv::Presets weapons = preset->coUnitPresets;
    if (!preset->IsCurrent()) {
        m_logger->Log("Marking first found preset with id={} as current for unit {}", preset->id, unit.ID());
        preset->status = PresetStatus::Current;
        Event(Message::StoreAction,
              Pack(StoreActionMessage{
                  .action = StoreActionType::PresetUpdate, .itemType = StoreItemType::Preset, .preset = *preset}));
    }
    unit.InstalledCoUnits().Clear();
    for (const Preset& weapon : weapons.PresetsList()) {
        if (weapon.IsCurrent()) unit.OnInstallCoUnit(m_mainData->GetCoUnitByID(weapon.ownerID), true);
    }
    // Only the selected unit is announced, or every unit equipped while none is selected.
    const IUnitHangar* selected = m_mainData->SelectedHangarUnit();
    if (!selected || selected == &unit) Event(Message::UnitEquipped, {unit.ID()});
}

void Profile::SetUpUnit(const Json& record) {
    IUnitHangar* unit = m_mainData->GetUnitHangar(IntOf(record, "tankId"));
    if (!unit) return m_logger->Error("Unit '{}' is null", IntOf(record, "tankId"));
    unit->Init();

    const Json& autoRefill = record["autoRefill"];
    if (m_debug && autoRefill.IsObject())
        m_logger->Error("Unit [{}] {} autoRefill: {}", unit->ID(), unit->Name(), autoRefill.Size());
    for (const auto& [key, isOn] : autoRefill.Members()) {
        const std::optional<int> slotType = ParseInt(key);
        if (!slotType) m_logger->Error("Unit [{}] {} can't parce autoRefill", unit->ID(), unit->Name());
        // These settings are kept by slot type alone, so -1 stands where SetUpConsumables passes a
        // real slot.
        unit->SetAutoBuyResponse(static_cast<EntityType>(slotType.value_or(0)), Convert<bool>(isOn).value_or(false), -1);
    }
    unit->SetStatus(static_cast<Status>(IntOf(record, "status")));
    // Comes after the settings by type, so that those of single slots are applied last.
    SetUpConsumables(*unit, record["consumables"]);
}

void Profile::SetUpConsumables(IUnitHangar& unit, const Json& records) {
    unit.InstalledConsumables().RemoveAll(false);
    std::vector<int> ammunitionSlots;
    for (const Json& item : records.Items()) {
        const int slot = IntOf(item, "slotId");
        const int id = IntOf(item, "id");
        const int count = IntOf(item, "count");
        unit.SetAutoBuyResponse(static_cast<EntityType>(IntOf(item, "slotType")), ExtractOrDefault(item, "autoRefill", false),
                                slot);
        if (slot == kFirstAmmunitionSlot || slot == kSecondAmmunitionSlot) ammunitionSlots.push_back(slot);
        if (m_debug) m_logger->Warning("Installing consumables to unit '{}' => [{}][{}][{}]", unit.Name(), slot, id, count);
        unit.OnInstallConsumable(slot, id, count, IntOf(item, "deathTime"), true);
    }

    // Turns automatic refill on for ammunition slots the server did not list. With neither 8 nor 9
    // listed, slots 8, 9 and 2 are switched on. With 8 alone, only slot 2 is. Once 9 is listed,
    // the values received stand.
    if (ammunitionSlots.empty()) {
        for (const int slot : {kFirstAmmunitionSlot, kSecondAmmunitionSlot, kSpareAmmunitionSlot})
            unit.SetAutoBuyResponse(EntityType::Ammunition, true, slot);
    } else if (ammunitionSlots == std::vector{kFirstAmmunitionSlot}) {
        unit.SetAutoBuyResponse(EntityType::Ammunition, true, kSpareAmmunitionSlot);
    }
}

// An empty list keeps the order held now. Otherwise units no longer owned are removed, and the
// corrected order is sent out only if something was removed: 5, 7, 9 without unit 7 becomes 5, 9
// and is announced. A list that cannot be converted counts as empty and gets the default order.
void Profile::ParseUnitsOrder(const Json& list) {
    std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    if (!list.Items().empty()) {
        order = Convert<std::vector<int>>(list).value_or(std::vector<int>());
        const std::vector<IUnitHangar*> owned = m_mainData->OwnedUnits();
        const std::size_t removed = std::erase_if(order, [&](int id) {
            if (std::ranges::count(owned, id, &IUIItem::ID) > 0) return false;
            m_logger->Log("UnitsOrder force remove unit {}", id);
            return true;
        });
        removed > 0 ? Event(Message::UnitsOrderUpdate, {order}) : m_logger->Log("UnitsOrder {}", Join(order, " "));
    }
    if (order.empty()) CreateDefaultUnitsOrder();
}

// Appends the bought units in the order of Units, so the list must be empty beforehand, or ids
// would appear twice.
void Profile::CreateDefaultUnitsOrder() {
    std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    for (const IUnitHangar* unit : m_mainData->Units()) {
        if (unit->Status() != Status::Bought) continue;
        order.push_back(unit->ID());
        m_logger->Log("Units order update request: {}", Join(order, " "));
    }
}

}  // namespace Orv
