/*
 * Keeps the loadouts in the profile in step with what the player owns and installs, and sends the
 * changes to the server. Edits are made in the profile at once, before the server agrees: Editable
 * first saves a copy in m_confirmed, Send counts the request, and OnPresetAnswer keeps the edit or
 * puts the copy back. Besides its own requests it follows the answers to weapon and consumable
 * trades, so that bought weapons join the current loadout and sold things leave the loadouts. A
 * loadout holds presets of weapons, which in turn hold presets of their modules.
 */
#include "game/economy/stores/store_presets.h"

#include <algorithm>

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/install_co_unit_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

// The weapon is the owner of its preset, and the unit that carries it is the parent.
Preset CoUnitPreset(int coUnitId, int unitId, PresetStatus status) {
    return {.type = PresetType::CoUnit, .ownerID = coUnitId, .status = status, .parentId = unitId};
}

}  // namespace

void StorePresets::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::StoreAction: {
        const auto request = Unpack<StoreActionMessage>(parameters);
        if (request.itemType == m_itemType) OnStoreAction(request);
        return;
    }
    case Message::DataResponse: return OnAnswer(DataResponse::FromParameters(parameters));
    case Message::InstallCoUnit: return InstallCoUnit(Unpack<InstallCoUnitMessage>(parameters).coUnitId);
    case Message::InstallWeaponModule: return ToggleWeaponModule(Unpack<InstallWeaponModuleMessage>(parameters));
    default: return;
    }
}

void StorePresets::OnStoreAction(const StoreActionMessage& request) {
    // Called for the copy it saves; the result is not needed. Without it, a refusal of the request
    // sent below would bring back an older state of the presets.
    Editable();
    const int id = request.id.value_or(0);
    switch (request.action) {
    case StoreActionType::PresetAdd: return SendAdd(request.preset.value_or(Preset{}), true);
    // The preset is updated without being applied, while PresetAdd above applies it and names the
    // current one for reset.
    case StoreActionType::PresetUpdate: return SendUpdate(request.preset.value_or(Preset{}), false);
    case StoreActionType::PresetRemove: return Send(DataKey::PresetRemove, {{"presetId", id}});
    case StoreActionType::PresetSetStatus:
        return Send(DataKey::PresetSetStatus, {{"presetId", id}, {"status", request.status.value_or(PresetStatus::Disabled)}});
    case StoreActionType::PresetApply: return Send(DataKey::PresetApply, {{"presetId", id}});
    case StoreActionType::PresetList: return Send(DataKey::PresetsGet, {});
    case StoreActionType::PresetCreate: return CreateDefault(id);
    default: return;
    }
}

void StorePresets::OnAnswer(const DataResponse& response) {
    const DataKey key = response.key;
    const bool isDone = response.success;
    // Relies on the order of DataKey: the keys passed to Send have to lie between these two, or
    // their answers are not counted and m_requestsUnderWay does not return to zero.
    if (key >= DataKey::PresetsGet && key <= DataKey::PresetsUpdateMultiple) return OnPresetAnswer(isDone);
    if (key == DataKey::BuyConsumable) {
        if (isDone) OnConsumableTraded(m_store->CurrentConsumableID());
        // Cleared after a refusal too, so that the id is not taken for part of a later trade.
        m_store->SetCurrentConsumableID(IStore::kNone);
    } else if (key == DataKey::BuyCoUnit && isDone) {
        OnCoUnitBought(Echoed(response, "coUnitId"));
    } else if (key == DataKey::SellCoUnit && isDone) {
        m_profile->ChangeBalance();
        RemoveCoUnit(Echoed(response, "coUnitId"));
    }
}

void StorePresets::OnPresetAnswer(bool isAccepted) {
    // With nothing under way there is no edit to settle, and the counter must not fall below zero.
    if (m_requestsUnderWay == 0) return;
    --m_requestsUnderWay;
    if (isAccepted) {
        // The edit is already in the profile, so accepting it means moving the saved copy forward.
        // With one request under way the counter goes from 1 to 0, and the next Editable saves a
        // fresh copy.
        m_confirmed = m_profile->Presets();
    } else {
        m_profile->Presets() = m_confirmed;
    }
}

void StorePresets::OnConsumableTraded(int id) {
    const IConsumableEntity* item = id == IStore::kNone ? nullptr : m_mainData->GetConsumableByID(id);
    if (!item) return;
    m_logger->Log("StorePresets catch BUY {} {} {}", id, item->EntityType(), item->Status());
    // StoreConsumables::MarkWeaponModules has to have run for this response already. A module that
    // is not Bought by now was sold and must leave the loadouts; a bought one needs no change
    // here.
    if (item->EntityType() == EntityType::WeaponModule && item->Status() != Status::Bought) RemoveConsumable(id);
}

void StorePresets::OnCoUnitBought(int id) {
    m_profile->ChangeBalance();
    m_store->Event(Message::StoreCallBack, Pack(StoreCallBackMessage{.action = StoreActionType::SuccessBuy,
                                                                     .itemType = StoreItemType::Preset,
                                                                     .unitId = id,
                                                                     .lines = std::vector{UniversalParams{id, 0, 1}}}));
    // Active puts the new weapon into the loadout without installing it, so the weapon now Current
    // in that slot type stays so.
    if (const IUnitHangar* unit = m_mainData->SelectedHangarUnit()) AddCoUnit(unit->ID(), id, PresetStatus::Active);
}

void StorePresets::CreateDefault(int unitId) {
    Preset loadout{.type = PresetType::Unit, .ownerID = unitId, .status = PresetStatus::Current};
    // A slot type without an owned weapon is logged and left out, and the others are still filled.
    for (const auto slotType : {CoUnitSlotType::Main, CoUnitSlotType::Secondary, CoUnitSlotType::Melee})
        AddOwnedCoUnit(loadout, slotType);
    m_logger->Log("PRESET ADD DEFAULT for {}", unitId);
    // The loadout is sent without being put into the profile here, and without a reset of a
    // current one.
    SendAdd(loadout, false);
}

void StorePresets::InstallCoUnit(int coUnitId) {
    IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    const ICoUnit* coUnit = m_mainData->GetCoUnitByID(coUnitId);
    if (!unit || !coUnit) return;
    // Pressing an installed weapon again would send an update that changes nothing.
    if (unit->InstalledCoUnits().GetBySlotID(coUnit->SlotID()) == coUnit)
        return m_logger->Error("CoUnit {} already installed", coUnitId);
    AddCoUnit(unit->ID(), coUnitId, PresetStatus::Current);
}

// Gives the weapon this status in the unit's current loadout and adds it if it is not there.
// Current is meant for one weapon per slot type, so others of that type step back to Active. With
// Main 1 and Melee 5 both Current, installing Main 2 leaves 1 Active, 5 Current and 2 Current.
void StorePresets::AddCoUnit(int unitId, int coUnitId, PresetStatus status) {
    Preset* loadout = Editable().GetCurrentPreset(unitId);
    if (!loadout) return m_logger->Error("No current preset for unit {}. Can't install coUnit {}!", unitId, coUnitId);
    std::vector<Preset>& weapons = loadout->coUnitPresets.PresetsList();
    // Comes before the loop, since adding to the vector can move its elements and would break a
    // running iteration.
    if (!loadout->coUnitPresets.GetPresetByOwner(coUnitId)) weapons.push_back(CoUnitPreset(coUnitId, unitId, status));
    for (Preset& weapon : weapons) {
        if (weapon.ownerID == coUnitId) {
            weapon.status = status;
        } else if (status == PresetStatus::Current && SlotTypeOf(weapon.ownerID) == SlotTypeOf(coUnitId)) {
            weapon.status = PresetStatus::Active;
        }
    }
    SendUpdate(*loadout, true);
}

void StorePresets::ToggleWeaponModule(const InstallWeaponModuleMessage& press) {
    const int moduleId = press.moduleId;
    const int coUnitId = press.coUnitId;
    m_logger->Log("InstallWeaponModule {} {}", moduleId, coUnitId);
    const IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    const IConsumableEntity* module = m_mainData->GetConsumableByID(moduleId);
    if (!unit || !module) return;
    Preset* loadout = Editable().GetCurrentPreset(unit->ID());
    Preset* weapon = loadout ? loadout->coUnitPresets.GetPresetByOwner(coUnitId) : nullptr;
    // A module can be put only on a weapon that is in the current loadout.
    if (!weapon) return m_logger->Error("Can't find preset for unit/coUnit {}/{}", unit->ID(), coUnitId);

    Presets& modules = weapon->consumablePresets;
    // The same press installs and removes: a module already on the weapon is taken off, and that
    // update is applied at once.
    if (modules.GetPresetByOwner(moduleId)) {
        m_logger->Warning("WeaponModule {} is being uninstalled, removing from preset", moduleId);
        modules.RemovePresetByOwner(moduleId);
        return SendUpdate(*loadout, true);
    }
    m_logger->Warning("There isn't any preset for module {}, creating one", moduleId);
    // A slot holds one module, so the one there makes room: if module 7 sits in slot 3 and module
    // 8 for slot 3 is pressed, 7 goes. This has to come before the push, or the new preset would
    // be erased with it.
    std::erase_if(modules.PresetsList(), [&](const Preset& other) { return other.slotId == module->SlotID(); });
    modules.PresetsList().push_back({.type = PresetType::Consumable,
                                     .ownerID = moduleId,
                                     .status = PresetStatus::Current,
                                     .parentId = coUnitId,
                                     .slotId = module->SlotID()});
    m_logger->Log("PRESET of item {} added to coUnit {}", moduleId, coUnitId);
    // The whole loadout is sent, since the module's preset lies inside the weapon's, and that
    // inside the loadout.
    SendUpdate(*loadout, false);
}

// Takes a sold weapon out of all loadouts of the profile and fills the gap it leaves. The changed
// loadouts go out in one request, so one answer confirms or undoes them together.
void StorePresets::RemoveCoUnit(int coUnitId) {
    m_logger->Log("Removing coUnit {} from all presets", coUnitId);
    const CoUnitSlotType slotType = SlotTypeOf(coUnitId);
    Json changed = Json::Array();
    for (Preset& loadout : Editable().PresetsList()) {
        if (!loadout.coUnitPresets.GetPresetByOwner(coUnitId)) continue;
        loadout.coUnitPresets.RemovePresetByOwner(coUnitId);
        std::vector<Preset>& weapons = loadout.coUnitPresets.PresetsList();
        // The first weapon left with the same slot type takes over: if Main 1 is sold and Main 2
        // is still listed as Active, 2 becomes Current. If none is left, an owned one is added
        // instead.
        const auto heir =
            std::ranges::find(weapons, slotType, [this](const Preset& weapon) { return SlotTypeOf(weapon.ownerID); });
        if (heir != weapons.end()) {
            heir->status = PresetStatus::Current;
        } else if (const ICoUnit* owned = AddOwnedCoUnit(loadout, slotType)) {
            m_logger->Log("Replaced coUnit {} with {} for unit {}", coUnitId, owned->ID(), loadout.ownerID);
        }
        changed.Push(loadout.ToJSON());
    }
    SendUpdates(changed);
}

void StorePresets::RemoveConsumable(int id) {
    m_logger->Log("Removing consumable {} from all presets", id);
    Json changed = Json::Array();
    for (Preset& loadout : Editable().PresetsList()) {
        // Collected over all weapons, so that a loadout in which two weapons hold the module is
        // still sent once.
        bool isChanged = false;
        for (Preset& weapon : loadout.coUnitPresets.PresetsList()) {
            if (!weapon.consumablePresets.GetPresetByOwner(id)) continue;
            weapon.consumablePresets.RemovePresetByOwner(id);
            m_logger->Log("Consumable removed from unit {} coUnit {}", loadout.ownerID, weapon.ownerID);
            isChanged = true;
        }
        if (isChanged) changed.Push(loadout.ToJSON());
    }
    SendUpdates(changed);
}

// Adds the weapon as Current without looking for others of its slot type, so the caller must know
// there are none. CreateDefault starts from an empty loadout, and RemoveCoUnit calls this after
// its search found no heir. The result is null when the player owns nothing of that type.
const ICoUnit* StorePresets::AddOwnedCoUnit(Preset& loadout, CoUnitSlotType slotType) const {
    const ICoUnit* owned = m_mainData->GetOwnedCoUnit(slotType);
    if (owned) {
        loadout.coUnitPresets.PresetsList().push_back(CoUnitPreset(owned->ID(), loadout.ownerID, PresetStatus::Current));
    } else {
        m_logger->Error("No owned coUnit with slotType {}. There should be at least one.", slotType);
    }
    return owned;
}

CoUnitSlotType StorePresets::SlotTypeOf(int coUnitId) const {
    const ICoUnit* coUnit = m_mainData->GetCoUnitByID(coUnitId);
    return coUnit ? coUnit->CoUnitSlotType() : CoUnitSlotType::None;
}

// Has to be called before an edit, not after it. While a request is under way the profile already
// holds an unconfirmed edit, so no new copy is taken then; it would replace the state to go back
// to.
Presets& StorePresets::Editable() {
    if (m_requestsUnderWay == 0) m_confirmed = m_profile->Presets();
    return m_profile->Presets();
}

void StorePresets::SendAdd(const Preset& preset, bool takesOver) {
    m_logger->Log("PresetAddRequest");
    ValueMap fields{{"data", preset.ToJSON()}, {"apply", "true"}};
    const Preset* current = m_profile->Presets().GetCurrentPreset(preset.ownerID);
    // Names the preset that the new one replaces as current for the same owner. If there is none,
    // the field is left out.
    if (takesOver && current) fields.Set("reset", Json::Array({current->id}));
    Send(DataKey::PresetAdd, std::move(fields));
}

void StorePresets::SendUpdate(const Preset& preset, bool apply) {
    m_logger->Log("PresetUpdateRequest {}; apply: {}", preset.id, Value(apply));
    ValueMap fields{{"data", preset.ToJSON()}, {"presetId", preset.id}};
    // The field is present or absent; it is not sent as false.
    if (apply) fields.Set("apply", "true");
    Send(DataKey::PresetUpdate, std::move(fields));
}

void StorePresets::SendUpdates(const Json& presets) {
    m_logger->Log("PresetsUpdateRequest {}", presets.Size());
    Send(DataKey::PresetsUpdateMultiple, {{"data", presets}});
}

void StorePresets::Send(DataKey key, ValueMap fields) {
    // Counted before the request, so that an answer arriving during the call is not ignored by
    // OnPresetAnswer. A preset request made past this method would upset the count.
    ++m_requestsUnderWay;
    Request(key, {.objects = std::move(fields)});
}

}  // namespace Orv
