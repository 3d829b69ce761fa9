/*
 * Shows the entity that the UI has selected, with its parameters, its price and the buttons that
 * fit its state. Events and the slider lead into UpdateUI, which works out the status with
 * StatusOf, shows the parameters and then has UpdateButtons set the buttons. Soldier modules leave
 * that path early and are kept up by UpdateModuleInfo, on a timer and on purchase. The selection
 * itself lives in the shared ui object and is read anew on each refresh; only small state such as
 * the last countable item is kept here. ScrollPage moves between the parameters and the
 * description.
 */
#include "game/menus/entity_info/wnd_entity_info.h"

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
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/messages/unit_bought_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/events/upgrades_mode_event.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/button_price.h"
#include "game/ui_layer/widgets/show_if.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

constexpr float kPageSeconds = 0.3f;

}  // namespace

// Both statuses lead to the buy button, and UpdateModuleInfo uses the same test to tell whether
// the player has the unit yet.
bool WndEntityInfo::IsPurchasable(Status status) {
    return status == Status::Unlocked || status == Status::Examined;
}

bool WndEntityInfo::WeaponModulesOpen() const {
    return m_pages->WindowExists(KelWindow::WeaponModules);
}

void WndEntityInfo::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panel", m_panel);
    fields.Required("parametersRect", m_parametersRect);
    fields.Required("contentRect", m_contentRect);
    fields.Required("contentVLG", m_contentVLG);
    fields.Required("btnView", m_btnView);
    fields.Required("scrollRect", m_scrollRect);
    fields.Optional("numbersColor", m_numbersColor);
    fields.Required("btnBuy", m_btnBuy);
    fields.Required("btnSell", m_btnSell);
    fields.Required("btnUpgrade", m_btnUpgrade);
    fields.Required("btnInstall", m_btnInstall);
    fields.Required("panelParameterInfo", m_panelParameterInfo);
    fields.Required("parametersWeapon", m_parametersWeapon);
    fields.Optional("parametersWeaponHidden", m_parametersWeaponHidden);
    fields.Required("parametersUnit", m_parametersUnit);
    fields.Optional("param_moreIsNegative", m_paramMoreIsNegative);
    fields.Required("itemsParent", m_itemsParent);
    fields.Required("itemsSharedParent", m_itemsSharedParent);
    fields.Required("ammoParent", m_ammoParent);
    fields.Required("sliderCont", m_sliderCont);
    fields.Required("slider", m_slider);
    fields.Required("sliderText", m_sliderText);
    fields.Optional("maxHeight", m_maxHeight);
}

void WndEntityInfo::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_bank, m_dataContainer, m_statics);
}

void WndEntityInfo::Init() {
    m_coeffs = m_mainData->SettingCoeffs();
    m_slider->valueChanged.Subscribe(*this, [this](float) { SliderChange(true); });
    UpdateUI();
    EnableUpdate();
}

void WndEntityInfo::UpdateEventHandler(KelUpdateType type) {
    // Only a module has figures here that run with the clock, its delivery time and progress;
    // other entities are refreshed by events.
    if (type == KelUpdateType::Sec1 && ui->CurrentEntityType() == EntityType::UnitModule) UpdateModuleInfo();
}

void WndEntityInfo::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::WindowOpened:
        if (UnpackEvent<WindowOpenedEvent>(param).window == KelWindow::WeaponModules) OnWeaponModulesOpened();
        return;
    case KelEvent::DataResponse:
        return KelDebug::Log(Source::Temp, "Datakey {0}", DataAddress::FromParameters(Parameters(param.GetParam())).key);
    // The index is stored before the refresh, so that the refresh already sees the new pick.
    case KelEvent::BottomItemClickedPost: m_currentIndex = param.Int(); return UpdateUI();
    case KelEvent::EntityBought:
    case KelEvent::ConsumableDeath: return UpdateUI();
    case KelEvent::UnitBought: return OnUnitBought(param);
    case KelEvent::ModuleUpgraded:
        if (sound != kNone) m_pages->Event(KelEvent::SoundRequestUI, {sound});
        return UpdateUI();
    case KelEvent::UpgradesMode:
        // Only leaving the upgrades mode hides the note; entering it changes nothing here.
        if (!UnpackEvent<UpgradesModeEvent>(param).isOn) ShowIf(*m_panelParameterInfo, false);
        return;
    case KelEvent::UnitEquipped:
        // Another unit being equipped does not touch what is shown, so only the current unit
        // causes a refresh.
        if (const IUIUnit* unit = ui->CurrentUnit(); unit && UnpackEvent<UnitEquippedMessage>(param).unitId == unit->ID())
            UpdateUI();
        return;
    case KelEvent::ModuleBought: return UpdateModuleInfo();
    default: return;
    }
}

void WndEntityInfo::OnWeaponModulesOpened() {
    // UpdateUI stops short of UpdateButtons while that window is open, so a refresh from there
    // does not set these three buttons again.
    for (const auto* button : {&m_btnBuy, &m_btnSell, &m_btnInstall}) ShowIf(**button, false);
    ShowIf(*m_sliderCont, false);
    ShowIf(*m_itemsSharedParent, false);
    SetParametersCoUnit(m_parametersWeapon, ui->CurrentWeapon(), nullptr);
}

void WndEntityInfo::OnUnitBought(const KelParams& param) {
    std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    const IUIUnit* current = ui->CurrentUnit();
    KelDebug::Log(Source::Temp, "BOUGHT {0} {1}", KelTools::ToStringF(order), current ? current->ID() : kNone);
    // A research answers with no flag at all; only an explicit false is a sale.
    const std::optional<bool> isPurchase = UnpackEvent<UnitBoughtMessage>(param).isOwned;
    int selected = kNone;
    if (isPurchase.value_or(false)) {
        // After a purchase the hangar selects the entity on show. With none on show the event
        // still goes out, carrying kNone.
        if (const IUIEntity* shown = ui->CurrentEntity()) selected = shown->ID();
    } else if (isPurchase.has_value()) {
        // After a sale the set loses its place as the favourite, and the hangar selects the unit
        // listed for the current set: with the order 11, 14, 17 and set 2, unit 17 is selected. A
        // set past the end of the order has no unit, so only the window is refreshed.
        if (ui->CurrentSet() == ui->FavoriteSet()) ui->SetFavoriteSet(kNone);
        if (ui->CurrentSet() >= std::ssize(order)) return UpdateUI();
        selected = order[ui->CurrentSet()];
    } else {
        return UpdateUI();
    }
    m_pages->Event(KelEvent::UnitHangarSelected, {selected});
    UpdateUI();
}

Status WndEntityInfo::StatusOf(const IUIEntity& entity, EntityType type) {
    IUIUnit* unit = ui->CurrentUnit();
    // A weapon module has no single status of its own, as it depends on the unit and the weapon it
    // is for. It is installed when their preset with it is the current one, bought when the
    // weapon's consumables hold it, and otherwise unlocked.
    if (type == EntityType::WeaponModule) {
        const IUIEntity* weapon = ui->CurrentWeapon();
        if (unit && weapon) {
            const Preset* preset = m_profile->Presets().GetCurrentPreset(unit->ID(), weapon->ID(), entity.ID());
            if (preset && preset->IsCurrent()) return Status::Installed;
        }
        auto* coUnit = dynamic_cast<ICoUnit*>(const_cast<IUIEntity*>(weapon));
        // The cast gives null both for no weapon and for a weapon of another class, and the module
        // then counts as unlocked.
        return coUnit && coUnit->InstalledConsumables().GetByID(entity.ID()) ? Status::Bought : Status::Unlocked;
    }
    const bool isCarried = type == EntityType::Consumable || IsSlotted(type) || IsCountable(type);
    // Carried things are judged by the current unit's own stock. Without a unit they count as
    // unlocked, which IsPurchasable takes as open to purchase.
    if (isCarried) return unit ? unit->GetConsumableStatus(entity.ID()) : Status::Unlocked;
    return entity.Status();
}

void WndEntityInfo::UpdateUI() {
    IUIEntity* entity = ui->CurrentEntity();
    // Having no provision selected is a state with a display of its own; for other types a missing
    // entity only leaves a log line and the window as it was.
    if (!entity && ui->CurrentEntityType() == EntityType::Provision) return ShowNoSupplies();
    if (!entity) return KelDebug::Log(Source::Temp, "ui.CurrentEntity == null");
    const EntityType type = ui->CurrentEntityType();
    const Status status = StatusOf(*entity, type);
    const int level = m_profile->LevelCalculator().Level();
    // Reaching the required level is enough: level 7 allows an item that requires 7.
    const bool levelAllows = level >= entity->LevelRequirement();

    // Cleared before anything else is shown, so that a value left by the last item does not reach
    // UpdateButtons.
    m_sellPlain = false;
    ShowParameters(*entity, type, status);
    // A soldier's module has a page of its own, with neither prices nor buttons.
    if (type == EntityType::UnitModule) return;
    const IUIBankItem* offer = OfferFor(*entity, type);
    KelDebug::Log(Source::Temp, "UpdateUI {0} {1}", type, status);

    if (!levelAllows) {
        m_panelParameterInfo->SetWidget("Text", Format(m_localization->Localize("UI_LevelLocked"), entity->LevelRequirement()));
        ShowIf(*m_panelParameterInfo, true);
    } else {
        ShowIf(*m_panelParameterInfo, false);
    }

    // This must be set before UpdateButtons runs, which goes by it to choose the buttons for
    // countable items.
    m_countable = IsCountable(type);
    ShowIf(*m_sliderCont, m_countable);
    if (m_countable) {
        // The comparison comes before m_lastID is overwritten, and both slider calls are told
        // whether the item has changed. Other types do not touch m_lastID, so going from item 5 to
        // a weapon and back to item 5 counts as the same item.
        const bool isOther = m_lastID != entity->ID();
        AdjustSlider(isOther);
        SliderChange(isOther);
        m_lastID = entity->ID();
    }
    m_panel->SetWidget("Title", entity->Name());
    if (WeaponModulesOpen()) return;
    UpdateButtons(*entity, type, status, levelAllows, offer);
}

// Finds the first active bank offer for a unit or a weapon; all weapon types share one kind. The
// result is null for other types or when nothing matches. The pointer does not own the item, and
// UpdateUI uses it only for the refresh at hand.
const IUIBankItem* WndEntityInfo::OfferFor(const IUIEntity& entity, EntityType type) const {
    if (type != EntityType::Unit && !IsWeapon(type)) return nullptr;
    const DonationType kind = type == EntityType::Unit ? DonationType::Units : DonationType::Weapon;
    for (const auto& item : m_bank->Items()) {
        if (item->type == kind && item->isActive && item->unitID == entity.ID()) return item.get();
    }
    return nullptr;
}

bool WndEntityInfo::IsEquipped(const IUIEntity& entity, EntityType type, Status status) {
    if (type == EntityType::WeaponModule) return status == Status::Installed;
    if (type == EntityType::Unit) return ui->CurrentUnit() && ui->CurrentUnit()->ID() == entity.ID();
    // A weapon counts as equipped when the unit carries one with the same ID, in whichever place.
    if (IsWeapon(type)) return std::ranges::count(ui->UnitCoUnits(), entity.ID(), &IUIEntity::ID) > 0;
    // Types without an equipped state answer true, which keeps the install button away from them
    // in UpdateButtons.
    return true;
}

// Sets each button from the type, the status and whether the item is equipped; too low a level
// hides them all. The buttons are shared between items, so the parts that only some items use are
// switched off first and on again where needed.
void WndEntityInfo::UpdateButtons(IUIEntity& entity, EntityType type, Status status, bool levelAllows, const IUIBankItem* offer) {
    const bool equipped = IsEquipped(entity, type, status);
    const bool upgradable = type == EntityType::WeaponMain || type == EntityType::Unit;
    ShowIf(*m_btnUpgrade, levelAllows && equipped && upgradable);
    bool installs = false;
    if (type == EntityType::Unit) {
        // A bought unit can be installed only when it is not the current one and the selected set
        // is not empty.
        installs = status == Status::Bought && !equipped && !ui->EmptySetSelected();
    } else if (type == EntityType::WeaponModule) {
        // A weapon module keeps this button in both states, since the same button installs and
        // uninstalls it; the text below follows from equipped.
        installs = status == Status::Bought || status == Status::Installed;
    } else {
        installs = status == Status::Bought && !equipped;
    }
    ShowIf(*m_btnInstall, levelAllows && installs);
    m_btnInstall->SetValue(equipped ? "UI_Uninstall" : "UI_Install");
    m_btnBuy->EnableWidget("Cross", false);
    m_btnBuy->EnableWidget("HGroupDiscount", false);
    m_btnSell->EnableWidget("Text", !m_sellPlain);
    // Countable items have buttons of their own, and nothing below applies to them. The argument
    // is the reverse of levelAllows: true means locked.
    if (m_countable) return UpdateCountableButtons(!levelAllows);

    bool sells = false;
    if (type == EntityType::WeaponModule) {
        sells = status == Status::Bought;
    } else if (IsWeapon(type)) {
        // A weapon in use must be taken off before it can be sold, while a bought unit falls to
        // the last branch and can be sold even when it is the current one.
        sells = status == Status::Bought && !equipped;
    } else {
        sells = !IsPurchasable(status);
    }
    ShowIf(*m_btnSell, levelAllows && sells);
    const bool buys =
        type == EntityType::WeaponModule ? status != Status::Bought && status != Status::Installed : IsPurchasable(status);
    ShowIf(*m_btnBuy, levelAllows && buys);

    if (IsPurchasable(status)) {
        // A premium item shows a mark in place of its price to a player without premium, and a
        // bank offer is then not shown either.
        const bool premiumOnly = entity.IsVip() && !m_profile->IsVip();
        m_tools->ShowPriceInfo(*m_btnBuy->GetWidget("Icon"), *m_btnBuy->GetWidget("Value"), entity.CurrentPrice());
        m_btnBuy->EnableWidget("Premium", premiumOnly);
        m_btnBuy->EnableWidget("Value", !premiumOnly);
        // A free item shows its value without a currency icon.
        m_btnBuy->EnableWidget("Icon", !premiumOnly && entity.CurrentPrice().Amount() != 0);
        // The cast gives null when there is no offer or it is of another class, and the plain
        // price then stands alone.
        const auto* item = dynamic_cast<const PurchasableItem*>(offer);
        if (!premiumOnly && item) {
            m_btnBuy->EnableWidget("Cross", true);
            m_btnBuy->EnableWidget("HGroupDiscount", true);
            m_tools->ShowPriceInfo(*m_btnBuy->GetWidget("IconDiscount"), *m_btnBuy->GetWidget("ValueDiscount"), item->price);
        }
    } else if (status == Status::Bought) {
        const CurrencyValue price = entity.SellPrice();
        // In the plain form the word for selling takes the place of the sum, so the separate text
        // above it and the currency icon are both off.
        m_btnSell->SetValue(m_sellPlain ? Value("UI_Sell") : Value(m_tools->CurrencyFormat(price.Amount())));
        m_btnSell->SetIcon(price.Type());
        m_btnSell->EnableWidget("Premium", false);
        m_btnSell->EnableWidget("Value", true);
        m_btnSell->EnableWidget("Icon", !m_sellPlain);
    }
}

// Refreshes the buy button and the note for a soldier's module. It returns at once when the
// current entity is something else, so ModuleBought can call it without a check of its own.
void WndEntityInfo::UpdateModuleInfo() {
    auto* module = dynamic_cast<VehicleModule*>(ui->CurrentEntity());
    if (!module) return;
    const IUIUnit* unit = ui->CurrentUnit();
    // The button is offered only for a unit that the player no longer has to buy.
    ShowIf(*m_btnBuy, unit && !IsPurchasable(unit->Status()));
    KelDebug::Log(Source::Temp, "------------------------------------------ UPDATE MODULE INFO {0}", module->Status());
    ButtonPrice& buy = *m_btnBuy;
    switch (module->Status()) {
    case Status::Unlocked:
        buy.View().Enable();
        buy.SetWidget("Time", "");
        buy.SetText("UI_Buy");
        buy.EnableWidget("Icon", true);
        m_tools->ShowPriceInfo(*buy.GetWidget("Icon"), *buy.GetWidget("Value"), module->CurrentPrice());
        break;
    case Status::Installed:
        buy.SetText("");
        buy.SetWidget("Time", "");
        buy.EnableWidget("Icon", false);
        m_tools->ShowPriceInfo(*buy.GetWidget("Icon"), *buy.GetWidget("Value"), m_tools->EmptySprite(), "UI_UpgradedMax");
        buy.View().Disable();
        break;
    case Status::InProgress:
        buy.View().Enable();
        buy.SetText("UI_Delivery");
        // While the module is on its way the button offers to speed it up, and the price is read
        // again on each tick.
        buy.SetValue(m_localization->Localize("UI_Quicken") + "\n" + m_tools->CurrencyFormat(module->CurrentPrice().Amount()));
        buy.SetIcon(module->CurrentPrice().Type());
        buy.EnableWidget("Icon", true);
        break;
    default: break;
    }
    const bool inProgress = module->Status() == Status::InProgress;
    const std::string text =
        inProgress ? Format(m_localization->Localize("UI_UnitModule_Progress"),
                            KelTools::GetTimeString(module->ProgressTime().Whole(), 2, true, true, false, true, false))
                   : Format(m_localization->Localize("UI_UnitModule_{0}_Description"), EnumName(module->Type()));
    m_panelParameterInfo->SetWidget("Text", text);
    // The background shows what is left of the delivery: with a quarter done it is at 0.75, and it
    // is full when nothing is under way.
    buy.SetWidget("Background", inProgress ? 1 - module->ProgressTime().Percent() : 1.0f);
}

void WndEntityInfo::ScrollPage(bool toParam) {
    // The player's own scrolling is held off until the tween ends, so that the two do not pull
    // against each other.
    m_scrollRect->SetScrolls(1, false);
    // The description page starts below the parameter page, which grows past its least height with its rows, and the
    // scroller brings it to the top of its view.
    const float parameters =
        m_parametersRect->Owner().IsActive() ? std::max(m_parametersRect->Size().y, static_cast<float>(m_maxHeight)) : 0;
    // The gap between the pages counts only when the parameter page is there; without it the
    // description already begins at the top.
    const float offset = parameters > 0 ? parameters + m_contentVLG->Spacing() : 0;
    SceneObject* viewport = m_contentRect->Owner().Parent();
    const float overflow = m_contentRect->Size().y - (viewport ? RectTransform::Of(*viewport).Size().y : 0);
    // The scroll position runs from 1 at the top to 0 at the bottom, over the part of the content
    // that does not fit. With 400 of parameters, a gap of 20, content of 1400 and a view of 600,
    // the offset is 420 of 800 and the target 0.475. An offset beyond the overflow stops at the
    // bottom, and content that fits stays at 1.
    const float target = toParam || overflow <= 0 ? 1 : 1 - std::min(offset / overflow, 1.0f);
    const int move = TweenService().DOVerticalNormalizedPos(*m_scrollRect, target, kPageSeconds);
    TweenService().SetEase(move, Ease::OutCubic);
    TweenService().OnComplete(AddTween(move), [this, toParam] {
        // Left-over speed is cleared before scrolling is given back, and m_paramShown changes only
        // now, once the page has arrived.
        m_scrollRect->StopMovement();
        m_scrollRect->SetScrolls(1, true);
        m_paramShown = toParam;
    });
    m_btnView->PlayAnimation(toParam ? KelAnimationEvent::Custom2 : KelAnimationEvent::Custom1);
}

}  // namespace Orv
