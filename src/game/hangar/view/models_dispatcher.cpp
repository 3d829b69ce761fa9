/*
 * Turns hangar messages into changes of the model on show. Reaction sends a message one of two
 * ways: some choose the unit, weapon or item to display, and the others go to Dress, which changes
 * the look of the unit already shown. Two ids carry over between messages: the selected unit,
 * which later messages without a unit fall back on, and the selected camouflage, which a later
 * change of variant needs.
 */
#include "game/hangar/view/models_dispatcher.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/camouflage_selected_message.h"
#include "game/contracts/messages/camouflage_type_message.h"
#include "game/contracts/messages/consumable_death_message.h"
#include "game/contracts/messages/decal_selected_message.h"
#include "game/contracts/messages/entity_selected_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/view/model.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

Handle<SceneObject> FirstWithTag(World& world, std::string_view tag) {
    // The empty check comes first because front() on an empty vector is undefined.
    const auto tagged = world.FindWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

FXLocation CamouflageVariant(int index) {
    // The order is the meaning of the message's index: 2 gives Winter, while -1 or 4 falls outside
    // and gives Common.
    constexpr FXLocation kVariants[] = {FXLocation::Grass, FXLocation::Desert, FXLocation::Winter, FXLocation::City};
    return index >= 0 && index < std::ssize(kVariants) ? kVariants[index] : FXLocation::Common;
}

bool IsSaleOfConsumables(const StoreCallBackMessage& callBack) {
    return callBack.itemType == StoreItemType::Consumable && callBack.action == StoreActionType::SuccessSell;
}

}  // namespace

void ModelsDispatcher::Describe(Fields& fields) {
    fields.Required("unitsParent", m_unitsParent);
    fields.Required("equipmentParent", m_equipmentParent);
    fields.Optional("blur", m_blur);
    fields.Optional("distanceFromCamera", m_distanceFromCamera);
    fields.Optional("horizontalSizePercent", m_sizePercent.x);
    fields.Optional("verticalSizePercent", m_sizePercent.y);
    fields.Optional("horizontalIndent", m_indent.x);
    fields.Optional("verticalIndent", m_indent.y);
    fields.Optional("startUnitAngle", m_startUnitAngle);
    fields.Optional("startEquipmentAngle", m_startEquipmentAngle);
}

void ModelsDispatcher::Inject(Container& services) {
    services.Fill(m_ui, m_store, m_profile, m_mainData, m_world);
}

void ModelsDispatcher::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_store->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
    m_unitLight = FirstWithTag(*m_world, "UnitLight");
    m_weaponLight = FirstWithTag(*m_world, "WeaponLight");
}

void ModelsDispatcher::OnDestroyed() {
    UnloadAll(true);
    m_loader.ClearCache();
}

void ModelsDispatcher::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    // The id is stored before falling through, so SelectedUnitID sees it. An empty set still wins
    // there and shows the hologram instead.
    case Message::UnitHangarSelected: m_selectedUnitID = Unpack<UnitHangarSelectedMessage>(parameters).unitId; [[fallthrough]];
    case Message::DataInited: return DisplayModelUnit(SelectedUnitID());
    case Message::TankTreePreview:
        // A previewed unit is not stored as the selection, so the next message without a unit
        // returns to the selected one. SelectedUnitID runs even when the message has an id,
        // because value_or evaluates its argument first.
        return DisplayModelUnit(Unpack<TankTreePreviewMessage>(parameters).unitId.value_or(SelectedUnitID()));
    case Message::EmptyHangarSlotSelected: return DisplayModelUnit(HOLOGRAM_UNIT_MODEL_ID);
    case Message::Page: return OnPage(Unpack<PageMessage>(parameters).page);
    case Message::EntitySelected: return OnEntitySelected(Unpack<EntitySelectedMessage>(parameters).entityId);
    case Message::UnitEquipped: return OnUnitEquipped();
    // Breaks instead of returning: the id is kept even with no unit on show, and otherwise goes
    // straight on to Dress.
    case Message::CamouflageSelected: m_camouflageID = Unpack<CamouflageSelectedMessage>(parameters).camouflageId; break;
    default: break;
    }
    if (Model* unit = CurrentUnitModel()) Dress(*unit, message, parameters);
}

void ModelsDispatcher::Dress(Model& unit, Message message, const Parameters& parameters) {
    switch (message) {
    case Message::CamouflageSelected: return unit.TryOnCamouflage(m_camouflageID, FXLocation::Grass);
    case Message::CamouflageType:
        // The message brings only a variant, so the camouflage is the one remembered from the last
        // CamouflageSelected.
        return unit.TryOnCamouflage(m_camouflageID, CamouflageVariant(Unpack<CamouflageTypeMessage>(parameters).variant));
    case Message::DecalSelected: return unit.TryOnDecal(Unpack<DecalSelectedMessage>(parameters).decalId);
    case Message::ConsumableDeath: return unit.TakeOff(Unpack<ConsumableDeathMessage>(parameters).consumableId);
    case Message::StoreCallBack: {
        const auto callBack = Unpack<StoreCallBackMessage>(parameters);
        if (!IsSaleOfConsumables(callBack) || !callBack.lines) return;
        // Every sold line is offered to the unit; TakeOff ignores an id that the unit does not
        // wear.
        for (const UniversalParams& line : *callBack.lines) unit.TakeOff(ConsumableLine::FromParameters(line).consumableId);
        return;
    }
    default: return;
    }
}

void ModelsDispatcher::OnPage(BKPage page) {
    if (page == BKPage::Loadout) {
        UnloadAll(false);
        DisplayModelUnit(CurrentUnitID());
        // Drops any earlier selection in favour of the unit installed in the current set. If the
        // set has none, this stores kNone, which lets SelectedUnitID fall back on the hangar's
        // unit.
        m_selectedUnitID = CurrentUnitID();
    } else if (page == BKPage::WeaponModules) {
        if (const IUIEntity* weapon = m_ui->CurrentWeapon()) DisplayModelEquipment(weapon->ID(), ModelType::Weapon);
    }
}

void ModelsDispatcher::OnEntitySelected(int id) {
    // The kind comes from the UI and not from the message, so the UI's current entity type must
    // already fit this id when the message arrives.
    switch (m_ui->CurrentEntityType()) {
        using enum EntityType;
    case Perk:
    case Support:
    case Tactics:
    case Offense: return DisplayModelEquipment(id, ModelType::Equipment);
    case WeaponMain:
    case WeaponAdditional:
    case WeaponMelee: return DisplayModelEquipment(id, ModelType::Weapon);
    case Unit: return DisplayModelUnit(id);
    case WeaponModule:
        // Here the id is a module's, so the weapon has to come from the UI. Only the selected
        // module is passed along, not the ones the weapon's preset holds.
        if (const IUIEntity* weapon = m_ui->CurrentWeapon()) LoadWeapon(weapon->ID(), {id});
        // The mode changes even when there is no current weapon to load.
        return SetMode(ModelType::Weapon);
    default: return;
    }
}

void ModelsDispatcher::OnUnitEquipped() {
    // Equipping leaves the display alone while the set is empty or either of these windows is
    // open.
    if (m_ui->EmptySetSelected() || KelGUI::WindowExists(KelWindow::PanelBot) || KelGUI::WindowExists(KelWindow::WeaponModules)) {
        return;
    }
    // Nothing is displayed anew when the set's installed unit is already the selected one.
    if (CurrentUnitID() != SelectedUnitID()) DisplayModelUnit(SelectedUnitID());
}

int ModelsDispatcher::SelectedUnitID() {
    if (m_ui->EmptySetSelected()) {
        m_selectedUnitID = HOLOGRAM_UNIT_MODEL_ID;
    } else if (const IUnitHangar* unit = m_mainData->SelectedHangarUnit(); unit && m_selectedUnitID == kNone) {
        m_selectedUnitID = unit->ID();
    }
    return m_selectedUnitID;
}

int ModelsDispatcher::CurrentUnitID() const {
    const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    const int set = m_ui->CurrentSet();
    // With units {7, 3} installed, set 1 gives 3, while set 2 or -1 gives kNone.
    return set >= 0 && set < std::ssize(order) ? order[set] : kNone;
}

int ModelsDispatcher::DisplayWeaponOf(int unitId) const {
    // A unit that is not in the hangar, such as a previewed one, gets no owned weapon and so ends
    // up with the default.
    const IUIEntity* weapon = m_mainData->GetUnitHangar(unitId) ? m_ui->LastSelectedOwnedWeapon() : nullptr;
    if (!weapon || weapon->ID() < 0) return DEFAULT_WEAPON_ID;
    // Zero and negative ids differ: -5 has already given the default weapon, 0 means no weapon at
    // all, and 12 gives 12.
    return weapon->ID() == 0 ? kNone : weapon->ID();
}

std::vector<int> ModelsDispatcher::GetModulesForWeapon(int weaponId, int unitId) const {
    // Presets are looked up by unit and weapon together, so the same weapon can carry different
    // modules on two units.
    const Preset* weapon = m_profile->Presets().GetPreset(unitId, weaponId);
    if (!weapon) return {};
    std::vector<int> ids;
    for (const Preset& item : weapon->consumablePresets.PresetsList()) {
        // Ammunition has presets here too, but no model.
        if (item.IsCurrent() && m_mainData->WeaponModules().Contains(item.ownerID)) ids.push_back(item.ownerID);
    }
    return ids;
}

int ModelsDispatcher::GetSelectedUnitID(ModelType type) const {
    // A type without an entry and an entry without a model both come out as null, so one check
    // serves for both.
    const SharedModel model = m_currentModels.ValueOr(type, nullptr);
    return model ? model->ID() : kNone;
}

Model* ModelsDispatcher::CurrentUnitModel() const {
    // Null is an ordinary answer here, for no unit on show or one without a Model among its
    // children; Reaction tests for it before dressing.
    const SceneObject* unit = Shown(ModelType::Unit);
    return unit ? unit->GetComponentInChildren<Model>() : nullptr;
}

}  // namespace Orv
