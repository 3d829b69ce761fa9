/*
 * Scrolls the bar's cards and makes the picks that the player has not made. ScrollTo turns a
 * card's place into a scroll position by CarouselPosition, and OnScroll keeps just the cards in
 * and near the view active. AutopickItem clicks a card, or leaves the click to be made when the
 * card opens. That click runs through OnChildClick, which comes back here for the smooth scroll
 * and for AutopickSlot.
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
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"

// How the bottom bar scrolls its cards, and picks a card and a slot for the player.

namespace Orv {
namespace {

constexpr float kScrollSeconds = 0.3f;
constexpr float kPopupLift = 300;  ///< Canvas units from a card's centre up to its popup's.
constexpr int kScrollLead = 500;   ///< Reference units left of the view in which cards stay active.
constexpr int kExtraVisible = 3;   ///< Cards right of the view that stay active.

}  // namespace

// With 20 cards of 320, a spacing of 20, a screen of 1920 and a pivot of 0.5, five cards fit and
// half is 2. Targets up to 2 give 0, those from 18 give 1, and target 10 gives (10 - 2.82) / (20 -
// 5.65), which is 0.5. A row of up to 4 cards gives 0 for any target.
float CarouselPosition(int target, int count, int spacing, int width, int screen, float pivot) {
    const int fit = screen / (spacing + width);
    const int wholeHalf = fit / 2;
    const auto half = static_cast<float>(wholeHalf);
    if (2 * half >= static_cast<float>(count)) return 0;
    if (static_cast<float>(count) - half <= static_cast<float>(target)) return 1;
    if (static_cast<float>(target) <= half) return 0;
    const float edge = static_cast<float>(screen) / static_cast<float>(spacing + width) * 0.5f;
    const float t = static_cast<float>(target);
    // The divisor is above zero: a target that gets here lies strictly between half and count -
    // half, so count is at least 2 * half + 2, and 2 * edge is less than that.
    const float position = ((t - static_cast<float>(count) * 0.5f) * static_cast<float>(spacing) / static_cast<float>(width) +
                            (0.5f - pivot) + t - edge) /
                           (static_cast<float>(count) - 2 * edge);
    return Clamp01(position);
}

void WndPanelBot::AutopickItem() {
    if (m_defaultItemIndex == kNone) m_defaultItemIndex = 0;
    if (m_defaultItemIndex >= std::ssize(m_items)) return;
    // Goes first because the instant scroll ends in OnScroll, which can activate the card, and an
    // inactive card is not clicked below.
    ScrollTo(m_defaultItemIndex, true);
    KelView& item = m_items[m_defaultItemIndex]->View();
    if (item.IsOpened() && item.Owner().IsActive()) {
        item.Click();
    } else {
        item.clickAfterOpen = true;
    }
}

void WndPanelBot::ScrollTo(int target, bool instant) {
    const float pivot = m_items.empty() ? 0.5f : m_items.front()->Rect().Pivot().x;
    const float position =
        CarouselPosition(target, static_cast<int>(m_items.size()), m_spacing, m_itemSize, m_currentWidth, pivot);
    if (instant) {
        m_scrollRect->SetHorizontalNormalizedPosition(position);
        return OnScroll();
    }
    const int tween = AddTween(TweenService().DOHorizontalNormalizedPos(*m_scrollRect, position, kScrollSeconds));
    // The popup is placed by the position of a card, which is final only when the scroll has
    // ended.
    TweenService().OnComplete(tween, [this] { CheckPopup(); });
}

void WndPanelBot::OnScroll() {
    const int step = m_itemSize + m_spacing;
    // The row's x falls below zero as it scrolls. At -2000 with a step of 340, 1500 / 340 makes
    // card 4 the first active one, and a width of 1920 makes card 4 + 5 + 3 = 12 the last.
    m_leftVisibleItem = std::max(0, ToInt(-(m_itemsParent->AnchoredPosition().x + kScrollLead) / static_cast<float>(step)));
    m_rightVisibleItem = m_leftVisibleItem + m_pages->ResolutionParameters().ActiveWidth() / step + kExtraVisible;
    for (int i = 0; i < std::ssize(m_items); ++i) EnableItem(i, m_leftVisibleItem <= i && i <= m_rightVisibleItem);
}

void WndPanelBot::EnableItem(int index, bool enable) {
    auto& item = dynamic_cast<BKController&>(*m_items[index]);
    item.Owner().SetActive(enable);
    if (Engine::Selectable* selectable = item.Selectable()) selectable->SetIsInteractable(enable);
}

void WndPanelBot::CheckPopup() {
    if (m_popup && m_showPopupAt >= 0 && m_showPopupAt < std::ssize(m_items)) {
        const Vec3 at = m_items[m_showPopupAt]->Owner().Position();
        m_popup->Owner().SetPosition({at.x, at.y + kPopupLift, at.z});
        m_popup->View().Open();
    }
    m_showPopupAt = kNone;
}

// Focus alone scrolls and moves the arrows' starting point, but sends no pick to the page.
void WndPanelBot::OnItemSelect(BKController& item) {
    m_currentItem = item;
    ScrollTo(item.View().index, false);
}

void WndPanelBot::SelectCurrentSlot() {
    if (m_itemsSlots.empty() || ui->CurrentSlotID() == kNone) return;
    const int index = m_mainData->GetSlotIndexInGroup(ui->CurrentSlotID());
    Log::Info("Selecting current slot {}", index);
    if (index >= 0 && index < std::ssize(m_itemsSlots) && m_itemsSlots[index]->Owner().IsActive())
        m_itemsSlots[index]->View().Select();
}

void WndPanelBot::AutopickSlot(bool tabChange) {
    // UpdateSlots shows slots from the front, so the count of active ones also bounds the valid
    // places.
    const auto active = std::ranges::count_if(m_itemsSlots, [](const auto& slot) { return slot->Owner().IsActive(); });
    if (active == 0) return;
    const EntityType kind = Kind();
    if (tabChange) {
        Log::Info("Slot #0 selection event on tab change");
        return m_pages->Event(KelEvent::EquipmentSlotSelected, {m_mainData->GetSlotIDByIndexInGroup(kind, 0)});
    }
    int index = 0;
    const IUIEntity* shown = ui->CurrentEntity();
    const IUIEntity* carried = shown ? ui->GetUnitConsumable(shown->ID()) : nullptr;
    // A thing already carried points to its own slot. Otherwise a filled current slot gives way to
    // the first free one, or to the first slot if all are full, and an empty current slot is kept.
    if (carried) {
        index = m_mainData->GetSlotIndexInGroup(carried->SlotID());
    } else if (ui->GetSlotConsumable(ui->CurrentSlotID())) {
        index = 0;
        for (int j = 0; j < active; ++j) {
            if (!ui->GetSlotConsumable(m_mainData->GetSlotByType(kind, j))) {
                index = j;
                break;
            }
        }
    } else {
        index = m_mainData->GetSlotIndexInGroup(ui->CurrentSlotID());
    }
    if (index < 0 || index >= active) return;
    KelView& slot = m_itemsSlots[index]->View();
    // Ends the round trip: a slot click picks a card, the card's click comes back here, and a
    // selected slot must not send its event again.
    if (slot.IsSelected()) return;
    slot.Select();
    m_pages->Event(KelEvent::EquipmentSlotSelected, {slot.index});
}

}  // namespace Orv
