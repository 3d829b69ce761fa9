/*
 * Runs the hangar's bottom bar. UpdateItems asks ThingsOfKind for what the current kind offers and
 * matches the row of cards to it, so that m_content[i] and m_items[i] stand for the same thing,
 * and UpdateSlots lays out the slots. Page events rebuild or redraw these rows. A click on a card
 * is passed on to the page as an event, after which the bar scrolls to the card and settles on a
 * slot, while a click on a slot leads to a card being picked. Automatic picks click cards too, and
 * so take the same path as the player's.
 */
#include "game/hangar/page/wnd_panel_bot.h"

#include <functional>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/messages/camouflage_selected_message.h"
#include "game/contracts/messages/decal_selected_message.h"
#include "game/contracts/messages/preview_message.h"
#include "game/contracts/profile/consumable_order.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/menus/entity_info/panel_parameters.h"
#include "game/menus/items/item_bottom.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/events/bottom_item_clicked_event.h"
#include "game/ui_layer/events/upgrades_mode_event.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kPreviewChild = 2;
constexpr int kFirstItemTutorial = 4;
constexpr Vec2 kPopupSize{450, 420};  ///< Canvas units.
constexpr int kModuleColumns = 5;

/// The bottom panel's buttons, by their index in its layout.
namespace BottomButton {
enum Index { kPrevious = 0, kNext = 1 };
}  // namespace BottomButton

// Whatever is neither a unit nor a weapon looks for its discounts among those for equipment.
DonationType DiscountTypeOf(EntityType kind) {
    if (kind == EntityType::Unit) return DonationType::Units;
    return IsWeapon(kind) ? DonationType::Weapon : DonationType::Equipment;
}

}  // namespace

void WndPanelBot::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("spacing", m_spacing);
    fields.Optional("itemSize", m_itemSize);
    fields.Required("scrollRectCont", m_scrollRectCont);
    fields.Required("scrollRect", m_scrollRect);
    fields.Required("itemsParent", m_itemsParent);
    fields.Optional("notificator", m_notificator);
    fields.Optional("popup", m_popup);
    fields.Optional("scrollBar", m_scrollBar);
    fields.Required("entitySlotparent", m_entitySlotparent);
    fields.Optional("btnToggle", m_btnToggle);
}

void WndPanelBot::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_bank);
}

void WndPanelBot::Setup(const KelParams& param) {
    BKController::Setup(param);
    // A setup without a unit puts back kNone, so that the id of an earlier setup does not linger.
    m_autoClickId = UnpackEvent<UnitPageSetup>(param).unitId.value_or(kNone);
}

void WndPanelBot::Init() {
    EnableUpdate();
    m_currentWidth = m_pages->ResolutionParameters().ActiveWidth();
    m_scrollRect->valueChanged.Subscribe(*this, [this](Vec2) { OnScroll(); });
    m_itemsParent->SetAnchoredPosition({0, 0});
    m_scrollRectCont->View().Open();
    if (m_scrollBar && !m_input->ForceGamepad()) m_scrollBar->GetWidget("JoyFrame")->SetScale({0, 0});
    if (m_popup) m_popup->GetWidget("Background")->SetSize(kPopupSize);
    // The order matters: slots have to exist before SelectCurrentSlot marks one, and cards before
    // AutopickItem scrolls to one and clicks it.
    UpdateItems();
    UpdateSlots();
    SelectCurrentSlot();
    AutopickItem();
}

void WndPanelBot::OnViewClose() {
    EnableEvents(false);
}

void WndPanelBot::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // Any event closes an open popup, even one that the switch below passes over.
    if (m_popup && m_popup->View().IsOpened()) m_popup->View().Close();
    switch (e) {
    case KelEvent::WindowClosed:
    case KelEvent::WindowOpened:
        // Both events carry the window alike.
        if (UnpackEvent<WindowOpenedEvent>(param).window != KelWindow::Ammunition) return;
        m_weaponOwnedFilter = e == KelEvent::WindowOpened;
        // The ammunition window is drawn beneath the other windows and fills the room between the bars, so this panel steps
        // aside while it is open rather than lie over it.
        SetAlpha(m_weaponOwnedFilter ? 0.0f : 1.0f);
        UpdateItems();
        if (m_btnToggle) m_weaponOwnedFilter ? m_btnToggle->View().Close() : m_btnToggle->View().Open();
        return;
    // The cards are redrawn in place here, without gathering the list again as a bought or
    // equipped unit does.
    case KelEvent::EntityBought:
    case KelEvent::ConsumableDeath: RefreshEntities(param); return UpdateSlots();
    case KelEvent::UnitBought:
    case KelEvent::UnitEquipped: return UpdateItems();
    case KelEvent::ModuleUpgraded:
        for (const auto& item : m_items) dynamic_cast<ItemBottom&>(*item).UpdateUI();
        return;
    case KelEvent::TabClicked: return OnTabClicked();
    case KelEvent::UpgradesMode:
        UpdateItems();
        // Entering the mode clicks the first card. Leaving it picks the usual default, and with no
        // cards AutopickItem returns without a click.
        if (UnpackEvent<UpgradesModeEvent>(param).isOn && !m_items.empty()) return m_items.front()->View().Click();
        return AutopickItem();
    default: return;
    }
}

void WndPanelBot::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    m_moduleUpgradeTime -= 1;
    if (m_notifInProgress) RefreshNotificator();
}

void WndPanelBot::RefreshNotificator() {
    if (!m_notificator) return;
    // The time left turned into progress: with a quarter left the widget gets 0.75 and the text
    // reads 75%.
    const float done = Clamp01(1 - m_moduleUpgradeTime.Percent());
    m_notificator->SetWidget("Image", done);
    m_notificator->SetWidget("Percent", std::to_string(RoundToInt(done * 100)) + "%");
    // Has to follow the lines above, because it replaces the percentage they have just written.
    if (m_moduleUpgradeTime.Minimum()) {
        m_notificator->SetWidget("Value", "!");
        m_notificator->SetWidget("Percent", "");
    }
}

void WndPanelBot::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (e.Index() == kPreviewChild) m_pages->Event(KelEvent::Preview, PackEvent(PreviewMessage{.isPreviewing = selected}));
}

void WndPanelBot::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Item()) {
    case KelItem::ItemEntitySlot:
        m_pages->Event(KelEvent::EquipmentSlotSelected, {e.Index()});
        // Read only after the page has heard of the slot. AutopickItem takes kNone as the first
        // card.
        m_defaultItemIndex = SlotConsumableIndex();
        return AutopickItem();
    case KelItem::Button: {
        if (!m_currentItem) return;
        // The arrows pick their neighbour as a click on it would: the item window, the model and the carousel follow.
        const int at = m_currentItem->View().index;
        // The arrows stop at the ends: with five cards, next does nothing at index 4 and previous
        // nothing at 0.
        if (e.Index() == BottomButton::kNext && at + 1 < std::ssize(m_items)) m_items[at + 1]->View().Click();
        if (e.Index() == BottomButton::kPrevious && at > 0) m_items[at - 1]->View().Click();
        return;
    }
    case KelItem::Bottom: {
        // The index is the card's place in the row, set when the card was made, and serves
        // m_content and m_items alike.
        const int i = e.Index();
        if (i < 0 || i >= std::ssize(m_content)) return;
        IUIItem* thing = m_content[i];
        if (Kind() == EntityType::Decal) m_pages->Event(KelEvent::DecalSelected, PackEvent(DecalSelectedMessage{thing->ID()}));
        if (Kind() == EntityType::Camouflage) {
            m_pages->Event(KelEvent::CamouflageSelected, PackEvent(CamouflageSelectedMessage{thing->ID()}));
        }
        // AutopickItem may have left a click pending for when this card opens. It is withdrawn, or
        // the unit could be clicked a second time.
        if (Kind() == EntityType::Unit) m_items[i]->View().clickAfterOpen = false;
        m_pages->Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.index = i, .item = thing}));
        m_currentItem = dynamic_cast<BKController*>(m_items[i].Get());
        ScrollTo(i, false);
        // Runs after BottomItemClicked, since it goes by the entity that the ui then holds as
        // current.
        return AutopickSlot(false);
    }
    default: return;
    }
}

// Rebuilds the row while keeping its cards: existing ones get new data, further ones are added at
// the end, and surplus ones are killed from the end. That keeps each card's index equal to its
// place.
void WndPanelBot::UpdateItems() {
    int current = kNone;
    m_content = ThingsOfKind(current);
    const EntityType kind = Kind();
    // Nothing to pick leaves no parameters to list, and the panel of them steps aside.
    if (m_content.empty()) {
        const std::vector<UIParameter> none;
        if (auto* parameters = Owner().GetComponentInChildren<PanelParameters>()) parameters->UpdateUI(&none);
    }
    std::vector<PurchasableItem*> discounts;
    for (const auto& item : m_bank->Items()) {
        if (item->type == DiscountTypeOf(kind) && item->isActive) discounts.push_back(item.get());
    }
    const float barWidth = Rect().Width();
    for (int i = 0; i < std::ssize(m_content); ++i) {
        IUIItem& thing = *m_content[i];
        const auto discount = std::ranges::find(discounts, thing.ID(), &PurchasableItem::unitID);
        const KelParams param = PackEvent(ItemBottomSetup{.item = &thing,
                                                          .type = kind,
                                                          .isCurrent = thing.ID() == current,
                                                          .product = discount != discounts.end() ? *discount : nullptr});
        if (i == std::ssize(m_items)) {
            auto& item = dynamic_cast<BKController&>(m_scrollRectCont->AddChild(KelItem::Bottom, m_itemsParent->Owner()));
            item.View().index = i;
            if (i == 0) item.tutorialID = kFirstItemTutorial;
            // Subscribed once, when the card is made. Cards are reused, so subscribing at every
            // update would make one focus run the handler several times.
            item.OnJoySelect.Subscribe(*this, [this](BKController& focused) { OnItemSelect(focused); });
            m_items.emplace_back(item);
        }
        m_items[i]->Set(param);
        // Modules share the bar's width: 1720 with a spacing of 20 has six gaps, 120 in all, which
        // leaves 320 for each of the five. Other kinds keep the fixed card size.
        const float width =
            kind == EntityType::UnitModule
                ? (barWidth - static_cast<float>(kModuleColumns + 1) * static_cast<float>(m_spacing)) / kModuleColumns
                : static_cast<float>(m_itemSize);
        RectTransform& rect = m_items[i]->Rect();
        rect.SetSizeDelta({width, rect.SizeDelta().y});
        // With a width of 320 and a spacing of 20 the cards lie at 20, 360, 700 and so on.
        rect.SetAnchoredPosition(
            {(width + static_cast<float>(m_spacing)) * static_cast<float>(i) + static_cast<float>(m_spacing), 0});
        if (kind == EntityType::UnitModule) m_items[i]->Owner().SetActive(true);
    }
    while (m_items.size() > m_content.size()) {
        if (m_items.back()) m_items.back()->View().Kill();
        m_items.pop_back();
    }
    // A new kind starts at the left end, while a refresh of the same kind keeps the player's
    // place. The test has to come before the kind is stored.
    if (kind != m_lastUpdatedType) m_scrollRect->SetHorizontalNormalizedPosition(0);
    m_lastUpdatedType = kind;
    // The row is as wide as its cards, whatever the template's anchors: a row stretched to the view grows by the view's width,
    // and the carousel then scrolls past its last card and puts the middle ones off centre.
    const auto n = static_cast<float>(m_items.size());
    // Three cards of 320 with a spacing of 20 make 4 * 20 + 3 * 320 = 1040.
    m_itemsParent->SetSize(Engine::kHorizontal, static_cast<float>(m_spacing) * (n + 1) + n * static_cast<float>(m_itemSize));
    m_itemsParent->SetSizeDelta({m_itemsParent->SizeDelta().x, 0});
    // New or moved cards need their active state worked out even if the scroll position did not
    // change.
    OnScroll();
}

void WndPanelBot::RefreshEntities(const KelParams& param) {
    std::vector<IUIEntity*> affected;
    for (IUIEntity* entity : param.GetList<IUIEntity>()) {
        if (entity) affected.push_back(entity);
    }
    if (affected.empty()) return;
    for (int i = 0; i < std::ssize(m_content) && i < std::ssize(m_items); ++i) {
        const auto match = std::ranges::find(affected, m_content[i]->ID(), &IUIEntity::ID);
        auto& card = dynamic_cast<ItemBottom&>(*m_items[i]);
        // A card whose thing is in the event takes over the entity sent with it, and the others
        // redraw what they have.
        match != affected.end() ? card.Set(PackEvent(ItemBottomSetup{.item = *match, .type = Kind()})) : card.UpdateUI();
    }
}

// A click on the tab already shown changes nothing. The kind alone cannot tell two factions or two
// weapon tabs apart, so the filter last shown is compared as well.
void WndPanelBot::OnTabClicked() {
    if (m_lastUpdatedType == EntityType::Unit) {
        if (ui->Filters().faction == m_lastUpdatedUnitType) return;
        m_lastUpdatedUnitType = ui->Filters().faction;
    } else if (m_lastUpdatedType == EntityType::WeaponMain && Kind() == EntityType::WeaponMain) {
        if (ui->Filters().mainWeapon == m_lastUpdatedMainWeaponType) return;
        m_lastUpdatedMainWeaponType = ui->Filters().mainWeapon;
    } else if (Kind() == m_lastUpdatedType) {
        return;
    }
    // AutopickSlot counts the active slots and AutopickItem needs the new cards, so both rows are
    // rebuilt first.
    UpdateItems();
    UpdateSlots();
    AutopickSlot(true);
    AutopickItem();
    // A page with nothing to pick, as the clan's supplies of a player without a clan, picks nothing, so that the thing of the
    // last page is not shown as this page's.
    if (m_items.empty()) m_pages->Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.index = kNone}));
}

void WndPanelBot::UpdateSlots() {
    const EntityType kind = Kind();
    const bool hasSlots = IsSlotted(kind) || IsCountable(kind);
    // Zero for kinds without slots, which makes the last loop hide every slot.
    const int count = hasSlots ? m_mainData->GetSlotsCount(kind) : 0;
    for (int j = 0; j < count; ++j) {
        if (j == std::ssize(m_itemsSlots)) {
            m_itemsSlots.emplace_back(m_entitySlotparent->AddChild(KelItem::ItemEntitySlot, m_entitySlotparent->Owner()));
        }
        auto& slot = dynamic_cast<BKController&>(*m_itemsSlots[j]);
        slot.Owner().SetActive(true);
        slot.View().Enable();
        // The view carries the slot's id, not its place in the row. OnChildClick and AutopickSlot
        // send this index in events, whereas m_itemsSlots is accessed by place.
        slot.View().index = m_mainData->GetSlotByType(kind, j);
        if (IUIEntity* installed = ui->GetSlotConsumable(slot.View().index)) {
            if (SharedSprite sprite = installed->Sprite()) {
                slot.SetWidget("Image", sprite);
            } else {
                slot.LoadEntitySpriteAsync(slot.View(), "Image", installed->EntityType(), installed->ID());
            }
        } else {
            // The slot is reused and would otherwise go on showing what it held before.
            slot.EntitySpriteReset();
            slot.SetWidget("Image", m_tools->EmptySprite());
        }
    }
    for (int j = count; j < std::ssize(m_itemsSlots); ++j) m_itemsSlots[j]->Owner().SetActive(false);
}

}  // namespace Orv
