/*
 * Turns the window's button presses into requests to the rest of the game. OnChildClick reads the
 * current entity and its type from ui and passes them to the trade, upgrade or install handler,
 * which mostly raises an event through m_pages with a packed message. The amount traded for a
 * countable item comes from m_sliderCurPos and m_range, so both must be up to date before a press
 * arrives. InstallUnit also writes the new lineup into the shared state. ShowNoSupplies stands
 * apart: it strips the window down to a title and a text.
 */
#include "engine/scene/world.h"
#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/economy/install_weapon_module_message.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/messages/buy_co_unit_message.h"
#include "game/contracts/messages/buy_module_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/button_price.h"
#include "game/ui_layer/widgets/show_if.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

// The values are compared with e.Index() of a clicked button, so each one must equal the index
// that the button's view carries.
enum Button {
    kBuy = 0,
    kSell = 1,
    kUpgrade = 2,
    kInstall = 3,
    kPageToggle = 7,
    // A button with this index swallows its click: OnChildClick returns before it looks at the
    // entity.
    kInert = 100,
};

}  // namespace

// Routes a click by the kind of item and then by index. Buy, sell and install need a current
// entity and do nothing without one, while upgrade and the page toggle work from the type or from
// m_paramShown alone.
void WndEntityInfo::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::AmmoSlot) {
        // The flag is cleared before the page is laid out, so the ammunition page already finds it
        // false when it opens.
        m_statics->isAmmunitionFromHangar = false;
        return m_pages->Layout(BKPage::Ammo, {true});
    }
    if (e.Item() != KelItem::Button || e.Index() == kInert) return;
    IUIEntity* entity = ui->CurrentEntity();
    const EntityType type = ui->CurrentEntityType();
    switch (e.Index()) {
    case kBuy:
    case kSell:
        if (entity) OnTrade(*entity, type, e.Index() == kBuy);
        return;
    case kUpgrade: return OnUpgrade(type);
    case kInstall:
        if (entity) OnInstall(*entity, type);
        return;
    case kPageToggle: return ScrollPage(!m_paramShown);
    default: return;
    }
}

// Sends one trade request whose message depends on the type. The isBuy flag matters for weapon
// modules and weapons; units and unit modules send the same event either way, and the default case
// takes the direction from the sign of the slider's change.
void WndEntityInfo::OnTrade(IUIEntity& entity, EntityType type, bool isBuy) {
    // A player without VIP is sent to the premium offer instead of trading a VIP entity. One with
    // the status Bought passes, so it can still be sold after VIP has ended.
    if (entity.IsVip() && !m_profile->IsVip() && entity.Status() != Status::Bought) return RequestPremium();
    IUIUnit* unit = ui->CurrentUnit();
    const IUIEntity* weapon = ui->CurrentWeapon();
    switch (type) {
    case EntityType::WeaponModule: {
        if (!weapon) return;
        int slot = entity.SlotID();
        // A sale must name the slot where the module sits now, so it is looked up among the main
        // weapon's installed consumables. The entity's own slot stands in when there is no main
        // weapon or the module is not installed on it.
        if (!isBuy) {
            ICoUnit* main = ui->GetCurrentMainCoUnit();
            const auto installed = main ? main->InstalledConsumables().GetByID(entity.ID()) : nullptr;
            slot = installed ? installed->SlotID() : slot;
        }
        const BuyConsumableMessage press{.unitId = weapon->ID(),
                                         .consumableId = entity.ID(),
                                         .slotId = slot,
                                         .count = isBuy ? 1 : -1,
                                         .kind = EntityType::WeaponModule};
        return m_pages->Event(KelEvent::BuyConsumable, KelParams(press.ToParameters().Values()));
    }
    // The message carries the module's type rather than its ID, hence the cast; an entity that is
    // not a VehicleModule sends nothing.
    case EntityType::UnitModule:
        if (const auto* module = dynamic_cast<const VehicleModule*>(&entity))
            m_pages->Event(KelEvent::BuyModule, PackEvent(BuyModuleMessage{.module = module->Type()}));
        return;
    case EntityType::Unit: return m_pages->Event(KelEvent::BuyUnit, {entity.ID()});
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
    case EntityType::WeaponMelee:
        return m_pages->Event(KelEvent::BuyCoUnit, PackEvent(BuyCoUnitMessage{.coUnitId = entity.ID(), .isBuy = isBuy}));
    default: {
        // The count is in slider positions and is signed: with start 3, position 5 sends 2 and
        // position 1 sends -2. An item that is not countable sends 0.
        if (!unit) return;
        // The slider's change counts only for countable items; the store buys or sells one of any other by its status.
        const int delta = m_countable ? m_sliderCurPos - m_range.start : 0;
        const BuyConsumableMessage press{.unitId = unit->ID(),
                                         .consumableId = entity.ID(),
                                         .slotId = ui->CurrentSlotID(),
                                         .count = delta,
                                         .kind = entity.EntityType()};
        return m_pages->Event(KelEvent::BuyConsumable, KelParams(press.ToParameters().Values()));
    }
    }
}

// Switches the window from an item to its upgrades. The current entity type is changed before the
// layout and the UpgradesMode event, so whatever answers them reads the module type, not the unit
// or weapon it belongs to.
void WndEntityInfo::OnUpgrade(EntityType type) {
    ShowIf(*m_ammoParent, false);
    switch (type) {
    case EntityType::Unit:
        ShowIf(*m_panelParameterInfo, true);
        ui->SetCurrentEntityType(EntityType::UnitModule);
        break;
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
        ui->SetCurrentEntityType(EntityType::WeaponModule);
        ShowIf(*m_panelParameterInfo, false);
        m_pages->Layout(BKPage::WeaponModules);
        break;
    case EntityType::WeaponMelee: ShowIf(*m_panelParameterInfo, true); break;
    default: break;
    }
    // These are hidden for every type, even one that the switch passes over. Buy is left as it
    // stands.
    for (const auto* button : {&m_btnSell, &m_btnUpgrade, &m_btnInstall}) ShowIf(**button, false);
    ShowIf(*m_itemsSharedParent, false);
    m_pages->Event(KelEvent::UpgradesMode, {true});
}

// Equipment is ignored here. Types without a case of their own, weapons among them, go out as
// InstallCoUnit with just the entity's ID.
void WndEntityInfo::OnInstall(IUIEntity& entity, EntityType type) {
    switch (type) {
    case EntityType::Equipment: return;
    case EntityType::WeaponModule:
        if (const IUIEntity* weapon = ui->CurrentWeapon())
            m_pages->Event(
                KelEvent::InstallWeaponModule,
                KelParams(InstallWeaponModuleMessage{.moduleId = entity.ID(), .coUnitId = weapon->ID()}.ToParameters().Values()));
        return;
    case EntityType::Unit: return InstallUnit(entity);
    default: return m_pages->Event(KelEvent::InstallCoUnit, {entity.ID()});
    }
}

// Puts a unit into the current slot by swapping, working on a copy of the order. With the order 4,
// 7, 9 and slot 0, installing 9 gives 9, 7, 4, and installing 5 from outside gives 5, 7, 9, 4. A
// slot outside the order appends the unit instead.
void WndEntityInfo::InstallUnit(const IUIEntity& unit) {
    std::vector<int> order = m_mainData->State().installedUnitsOrder;
    const int slot = ui->CurrentSet();
    if (slot >= 0 && slot < std::ssize(order)) {
        const int displaced = order[slot];
        // The unit's old place must be found before the slot is overwritten; afterwards the search
        // could stop at the new entry and the displaced unit would be lost. A unit already in this
        // slot is swapped with itself, which changes nothing.
        const auto place = std::ranges::find(order, unit.ID());
        const int from = static_cast<int>(place - order.begin());
        order[slot] = unit.ID();
        if (from < std::ssize(order)) {
            order[from] = displaced;
        } else {
            // A unit from outside the order has no slot to give back, so the displaced one goes to the end.
            order.push_back(displaced);
        }
        KelDebug::Log(Source::Temp, "Swap unit in slot {0}({1}) with unit in slot {2}({3})", slot, displaced, from, unit.ID());
    } else {
        order.push_back(unit.ID());
        KelDebug::Log(Source::Temp, "Installing unit {0} to first empty slot", unit.ID());
    }
    // The new order travels inside the first event, since the state still holds the old one at
    // that point. The selection event comes last, when State() already contains the unit it names.
    m_pages->Event(KelEvent::UnitsOrderUpdate, {order});
    m_mainData->State().installedUnitsOrder = order;
    m_pages->Event(KelEvent::UnitHangarSelected, {unit.ID()});
}

// Rows, slider and all four buttons may be left from the item shown before, so each is hidden
// here. ShowParameters turns the parameter area on again for the next entity that has rows.
void WndEntityInfo::ShowNoSupplies() {
    m_parametersRect->Owner().SetActive(false);
    ClearParameters();
    for (const auto* part : {&m_sliderCont, &m_panelParameterInfo}) ShowIf(**part, false);
    for (const auto* button : {&m_btnBuy, &m_btnSell, &m_btnUpgrade, &m_btnInstall}) ShowIf(**button, false);
    m_panel->SetWidget("Title", "UI_Loadout_Supplies");
    m_panel->SetWidget("Description", "UI_Supplies_None");
}

// Asks for the bank page on premium and buys nothing itself. OnTrade returns straight after this
// call, so the refused trade is not sent later.
void WndEntityInfo::RequestPremium() const {
    m_tools->DataRequest(Pack(BankPageRequest{.donation = DonationType::Premium, .isOnlyWhenSold = true}));
}

}  // namespace Orv
