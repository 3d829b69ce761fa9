/*
 * Builds the list of things that the bottom bar offers for the entity type at hand, and finds
 * where in it the bar starts. ThingsOfKind is the way in: it clears both results and hands over to
 * one builder per type. A builder filters what ui holds, then reports the id of the thing in use
 * through current and the starting index through m_defaultItemIndex. Indices count places in the
 * finished list, so they are looked up after filtering, sorting and moving. For things that a unit
 * carries, the list also goes into m_content, which the slot lookups at the end search.
 */
#include <functional>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/consumable_order.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/hangar/page/wnd_panel_bot.h"
#include "game/menus/entity_info/panel_parameters.h"
#include "game/menus/items/item_bottom.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/tools/entity_kinds.h"

// What the bottom bar lists for each kind of thing, and where it starts.

namespace Orv {
namespace {

// Two looks that belong side by side in the list.
constexpr int kPairedLook = 216;
constexpr int kPairedLookPartner = 206;

// Gives the place of the first item with this id, or kNone when the list has none, so callers can
// store the result as it is.
int IndexOfID(const std::vector<IUIItem*>& items, int id) {
    const auto match = std::ranges::find(items, id, &IUIItem::ID);
    return match != items.end() ? static_cast<int>(match - items.begin()) : BKController::kNone;
}

}  // namespace

std::vector<IUIItem*> WndPanelBot::ThingsOfKind(int& current) {
    // Both results are cleared first because the builders set them on some paths only: UnitModules
    // and Carried leave current alone, and WeaponModules leaves both alone when no preset is
    // current.
    current = kNone;
    m_defaultItemIndex = kNone;
    const EntityType kind = Kind();
    switch (kind) {
    case EntityType::WeaponModule: return WeaponModules(current);
    case EntityType::UnitModule: return UnitModules();
    case EntityType::Unit: return Units(current);
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
    case EntityType::WeaponMelee: return Weapons(kind, current);
    default: return Carried(kind);
    }
}

std::vector<IUIItem*> WndPanelBot::WeaponModules(int& current) {
    std::vector<IUIItem*> things;
    const IUIUnit* unit = ui->CurrentUnit();
    const IUIEntity* weapon = ui->CurrentWeapon();
    for (IUIEntity* entity : ui->Consumables()) {
        if (entity->IsHidden() || entity->IsComingSoon() || entity->EntityType() != EntityType::WeaponModule) continue;
        if (ConvertIDToWeaponModuleType(entity->ID()) != ui->Filters().weaponModule) continue;
        const IConsumableEntity* record = m_mainData->GetConsumableByID(entity->ID());
        // A module is listed only for a weapon it fits. Without a current weapon, or without a
        // record in the main data, it is left out.
        if (!record || !weapon || std::ranges::count(record->CoUnits(), weapon->ID(), &ICoUnit::ID) == 0) continue;
        if (AssetManager::FindLocationByIdInGroup<WeaponModulesConfig>(AddressableLabel::WeaponModulesConfig, entity->ID()))
            things.push_back(entity);
    }
    // Runs over the filtered list, since i becomes the starting index. There is no early exit, so
    // if several presets were current the last one would win.
    for (int i = 0; i < std::ssize(things) && unit && weapon; ++i) {
        const Preset* preset = m_profile->Presets().GetCurrentPreset(unit->ID(), weapon->ID(), things[i]->ID());
        if (!preset || !preset->IsCurrent()) continue;
        m_defaultItemIndex = i;
        current = things[i]->ID();
        Log::Info("Current {} {}", i, current);
    }
    return things;
}

std::vector<IUIItem*> WndPanelBot::UnitModules() {
    std::vector<IUIItem*> things;
    for (const auto& module : ui->UnitModules()) things.push_back(module.get());
    m_defaultItemIndex = 0;
    return things;
}

std::vector<IUIItem*> WndPanelBot::Units(int& current) {
    const IUIUnit* unit = ui->CurrentUnit();
    std::vector<IUIUnit*> units;
    for (IUIUnit* candidate : ui->AllUnits()) {
        if (!candidate->IsHidden() && candidate->Bloc() == ui->Filters().faction) units.push_back(candidate);
    }
    // Sorted before the indices are taken below; units with equal ids keep the order in which ui
    // gave them.
    std::ranges::stable_sort(units, {}, &IUIUnit::ID);
    std::vector<IUIItem*> things(units.begin(), units.end());
    // Asks whether the current set has a unit installed. With three installed units, sets 0 to 2
    // come here and set 3 goes to the other branch, which leaves current at kNone.
    if (ui->CurrentSet() < std::ssize(m_mainData->State().installedUnitsOrder) && unit) {
        current = unit->ID();
        // An id waiting in m_autoClickId goes before the current unit. The result is kNone when
        // that unit belongs to another faction, as the list holds one faction only.
        m_defaultItemIndex = IndexOfID(things, m_autoClickId != kNone ? m_autoClickId : unit->ID());
    } else {
        // Searched in units, because things no longer has the unit's status; both vectors have the
        // same order, so the index holds for either.
        const auto examined = std::ranges::find(units, Status::Examined, &IUIUnit::Status);
        m_defaultItemIndex = examined != units.end() ? static_cast<int>(examined - units.begin()) : kNone;
    }
    return things;
}

std::vector<IUIItem*> WndPanelBot::Weapons(EntityType kind, int& current) {
    std::vector<IUIItem*> things;
    const IUIUnit* unit = ui->CurrentUnit();
    // Melee and additional weapons have one type each; the main weapon's type depends on the tab
    // chosen in the top panel.
    const CoUnitType wanted = kind == EntityType::WeaponMelee        ? CoUnitType::Knife
                              : kind == EntityType::WeaponAdditional ? CoUnitType::Pistol
                                                                     : WeaponTypeOfTab(ui->Filters().mainWeapon);
    for (IUIEntity* entity : ui->Weapons()) {
        const auto* weapon = dynamic_cast<const ICoUnit*>(entity);
        if (!weapon || !unit || weapon->Type() != wanted) continue;
        // With the owned filter on, weapons that are merely unlocked or examined are dropped.
        if (m_weaponOwnedFilter && (weapon->Status() == Status::Unlocked || weapon->Status() == Status::Examined)) continue;
        if (weapon->IsHidden() || std::ranges::count(weapon->AvailableUnits(), unit->ID()) == 0) continue;
        things.push_back(entity);
    }
    if (const IUIEntity* weapon = ui->CurrentWeapon()) {
        // The start follows the weapon being looked at, while current names the one installed for
        // this kind. The two can differ, and the index is kNone when the weapon looked at is not
        // in this list.
        m_defaultItemIndex = IndexOfID(things, weapon->ID());
        const IUIEntity* installed = ui->GetCurrentCoUnit(kind);
        current = installed ? installed->ID() : kNone;
    } else {
        Log::Info("No installed coUnit on unit {}, picking first item", unit ? unit->ID() : kNone);
    }
    return things;
}

std::vector<IUIItem*> WndPanelBot::Carried(EntityType kind) {
    IUIUnit* unit = ui->CurrentUnit();
    std::vector<IUIEntity*> carried;
    for (IUIEntity* entity : ui->Consumables()) {
        const auto* item = dynamic_cast<const IConsumable*>(entity);
        if (entity->EntityType() != kind || !item) continue;
        // An empty list of units means that the thing suits everyone, even when no unit is
        // selected.
        if (item->Units().empty() || (unit && std::ranges::count(item->Units(), unit->ID(), &Unit::id) > 0))
            carried.push_back(entity);
    }
    auto* hangarUnit = dynamic_cast<IUnitHangar*>(unit);
    // Only decals and camouflages are sorted for the unit; other kinds keep the order of ui. A
    // null unit makes the cast null and skips the sort as well.
    if ((kind == EntityType::Decal || kind == EntityType::Camouflage) && hangarUnit) ExtensionMethods::Sort(carried, *hangarUnit);
    std::vector<IUIItem*> things(carried.begin(), carried.end());
    const int paired = IndexOfID(things, kPairedLook);
    const int partner = IndexOfID(things, kPairedLookPartner);
    // Both places are taken before the erase, and the pair ends up adjacent either way. From 5
    // with the partner at 2, the look lands at 2 and pushes the partner to 3. From 1 with the
    // partner at 4, the erase moves the partner to 3 and the look lands at 4, right behind it.
    if (paired != kNone && partner != kNone) {
        IUIItem* moved = things[paired];
        things.erase(things.begin() + paired);
        things.insert(things.begin() + partner, moved);
    }
    // Has to hold the final order before the next line, as SlotConsumableIndex searches m_content
    // and not things.
    m_content = things;
    m_defaultItemIndex = SlotConsumableIndex();
    return things;
}

int WndPanelBot::GetFirstUnlockedConsumable() const {
    // What the soldier carries already is bought for him, whatever its entry in the catalogue says; an empty slot starts at
    // something that he could put in it.
    const IUIUnit* unit = ui->CurrentUnit();
    const auto first = std::ranges::find_if(m_content, [unit](const IUIItem* thing) {
        return (unit ? unit->GetConsumableStatus(thing->ID()) : thing->Status()) != Status::Bought;
    });
    // Gives 0 when the list is empty or everything in it is bought; SlotConsumableIndex then finds
    // kNone unless some item has the id 0.
    return first != m_content.end() ? (*first)->ID() : 0;
}

int WndPanelBot::SlotConsumableIndex() const {
    // A filled slot starts on its own content, an empty one on the first thing not yet bought.
    const int id = ui->CurrentSlotConsumableID() == kNone ? GetFirstUnlockedConsumable() : ui->CurrentSlotConsumableID();
    return IndexOfID(m_content, id);
}

}  // namespace Orv
