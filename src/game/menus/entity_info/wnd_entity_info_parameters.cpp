/*
 * Chooses which rows, comparison and description suit the kind of entity shown. ShowParameters is
 * the entry: it switches the parameter area, hides the ammunition where it does not belong and
 * hands over to one method for each kind. Those methods pick the settings and the thing to compare
 * with, then leave the bars to the SetParameters methods. Each path must refill or clear m_items
 * and m_itemsShared, because the rows outlive the entity they were made for.
 */
#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/tools/entity_kinds.h"
#include "game/ui_layer/widgets/button_price.h"
#include "game/ui_layer/widgets/show_if.h"

// What the item window lists of a thing's parameters, for each kind of thing.

namespace Orv {
namespace {

// ShowWeaponParameters drops these from the weapon settings when the weapon is a melee one.
const Setting kMeleeHidden[] = {Setting::Cage, Setting::VerticalRecoilForce, Setting::AttackLength, Setting::Spread};

// Such entities get a text with live numbers in place of bars.
bool IsDescribed(EntityType type) {
    return IsSlotted(type) || IsCountable(type);
}

}  // namespace

// Fills the window for one entity. Described kinds stop early with ParseDescription; the rest get
// a fixed text first and then their rows. A type without a case ends up with no rows.
void WndEntityInfo::ShowParameters(IUIEntity& entity, EntityType type, Status status) {
    m_parametersRect->Owner().SetActive(!IsDescribed(type));
    // A main weapon is left out because ShowWeaponParameters decides about its ammunition from the
    // status.
    if (type != EntityType::WeaponMain) SetAmmo(false);
    if (IsDescribed(type)) {
        ClearParameters();
        m_panel->SetWidget("Description", ParseDescription());
        return;
    }
    m_panel->SetWidget("Description", DescriptionOf(entity, type));
    switch (type) {
    case EntityType::WeaponModule: return ShowWeaponModuleParameters(entity);
    case EntityType::UnitModule: return ShowUnitModule();
    case EntityType::Unit: return ShowUnitParameters(entity);
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
    case EntityType::WeaponMelee: return ShowWeaponParameters(entity, type, status);
    default: return ClearParameters();
    }
}

// Unit 12 gives the key UI_Soldier_12_Description; other kinds keep the key they carry. A key
// without a translation yields an empty text, so the raw key does not reach the player.
std::string WndEntityInfo::DescriptionOf(const IUIEntity& entity, EntityType type) {
    // Soldiers and weapons are described by their texts, which the catalogue does not name.
    std::string key = entity.Description();
    if (type == EntityType::Unit) key = fmt::format("UI_Soldier_{}_Description", entity.ID());
    if (IsWeapon(type)) key = fmt::format("UI_Weapon_{}_Description", entity.ID());
    return KelGUI::TryLocalize(key).value_or("");
}

// Trims both lists to nothing and hides the shared block as well, so its frame does not stay
// behind empty.
void WndEntityInfo::ClearParameters() {
    TrimRows(m_items, 0);
    TrimRows(m_itemsShared, 0);
    ShowIf(*m_itemsSharedParent, false);
}

// Has three cases: with the modules page open, the whole weapon without a comparison; with a
// module picked, that module's effect; otherwise no rows.
void WndEntityInfo::ShowWeaponModuleParameters(const IUIEntity& entity) {
    if (WeaponModulesOpen()) {
        SetParametersCoUnit(m_parametersWeapon, ui->CurrentWeapon(), nullptr);
    } else if (entity.EntityType() != EntityType::WeaponModule) {
        // A soldier's module can still be the current entity when an attachment's page opens, until one is picked.
        TrimRows(m_items, 0);
        TrimRows(m_itemsShared, 0);
    } else {
        // The shared rows draw on weapon, hidden weapon and unit settings together, since a module
        // may affect any of them. The bars below keep to the weapon settings.
        std::vector<Setting> shared = m_parametersWeapon;
        shared.insert(shared.end(), m_parametersWeaponHidden.begin(), m_parametersWeaponHidden.end());
        shared.insert(shared.end(), m_parametersUnit.begin(), m_parametersUnit.end());
        SetParametersSharedModule(shared);
        SetWeaponModuleParameters(m_parametersWeapon);
    }
}

// Describes the module picked in the bottom row and shows its effect on the whole unit. It needs a
// current unit, whose name opens the title; a missing weapon just leaves the second half blank.
void WndEntityInfo::ShowUnitModule() {
    // The row counts from 0 and ModuleType from 1, so index 0 stands for the type with value 1.
    const auto module = static_cast<ModuleType>(m_currentIndex + 1);
    m_panelParameterInfo->SetWidget("Text", Format(m_localization->Localize("UI_UnitModule_{0}_Description"), EnumName(module)));
    const IUIEntity* weapon = ui->CurrentWeapon();
    m_panel->SetWidget("Title", ui->CurrentUnit()->Name() + " / " + (weapon ? weapon->Name() : std::string()));
    SetFullUnitParameters(m_currentIndex);
    UpdateModuleInfo();
}

void WndEntityInfo::ShowUnitParameters(IUIEntity& entity) {
    const IUIUnit* current = ui->CurrentUnit();
    // Compares only with a current unit that is no longer for sale and is not the one shown. With
    // unit 3 owned and current, viewing 8 compares the two, while viewing 3 shows plain bars.
    const bool compares = current && !IsPurchasable(current->Status()) && current->ID() != entity.ID();
    SetParametersUnit(m_parametersUnit, &entity, compares ? current : nullptr);
    SetParametersShared(m_parametersWeapon);
    m_sellPlain = true;
}

void WndEntityInfo::ShowWeaponParameters(IUIEntity& entity, EntityType type, Status status) {
    // Works on a copy, because the melee filter erases entries and m_parametersWeapon serves the
    // other kinds too.
    std::vector<Setting> parameters = m_parametersWeapon;
    if (type == EntityType::WeaponMelee)
        std::erase_if(parameters, [](Setting s) { return std::ranges::count(kMeleeHidden, s) > 0; });
    // Ammunition is listed only once the main weapon is no longer for sale; before that the call
    // hides the list left by another weapon.
    if (type == EntityType::WeaponMain) SetAmmo(!IsPurchasable(status));
    ShowCoUnitMode(entity, type, parameters);
    // The mirror of ShowUnitParameters: there the unit has the bars and the weapon settings are
    // shared, here it is the other way round.
    if (type == EntityType::WeaponMain) SetParametersShared(m_parametersUnit);
    m_sellPlain = true;
}

// Compares the weapon with the one of the same type that the unit carries. If weapon 21 is
// carried, viewing 34 of that type compares with 21; viewing 21 itself, or a type the unit lacks,
// compares with nothing.
void WndEntityInfo::ShowCoUnitMode(IUIEntity& entity, EntityType type, const std::vector<Setting>& parameters) {
    const std::vector<IUIEntity*> carried = ui->UnitCoUnits();
    const auto own = std::ranges::find(carried, type, &IUIEntity::EntityType);
    const IUIEntity* compared = own != carried.end() && (*own)->ID() != entity.ID() ? *own : nullptr;
    SetParametersCoUnit(parameters, &entity, compared);
}

}  // namespace Orv
