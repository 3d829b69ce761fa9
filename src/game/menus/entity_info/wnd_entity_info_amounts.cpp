/*
 * Works out the amount slider of countable items, the price of moving it, the live description and
 * a weapon's ammunition list. AdjustSlider builds m_range from what the unit carries and can hold;
 * SliderChange then reads the position into m_sliderCurPos, sets the text and price, and lets
 * UpdateCountableButtons choose between Buy and Sell. Positions above m_range.start mean buying
 * and those below mean selling, a rule that the trade request shares. AdjustSlider therefore has
 * to run before SliderChange whenever the item or the unit changes.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/entity_info/description_text.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/button_price.h"
#include "game/ui_layer/widgets/show_if.h"

namespace Orv {

namespace {

/// The ammunition that never shows in a weapon's list.
constexpr int kHiddenAmmunition = 7;

}  // namespace

// Lays the positions out around the carried amount, which need not be a multiple of the step; the
// step must be above zero. Carrying 5 of 10 with step 4 is partial, so maximum is 3 + 1 = 4 and
// start is 2, and the positions stand for 0, 1, 5, 9 and 10. Without the extra position there
// would be no room for the remainder below the start.
SliderRange SliderRange::Of(const Clamper& loadout, float step) {
    SliderRange range{.loadout = loadout, .step = step};
    const bool isPartial = std::fmod(loadout.Current(), step) != 0;
    range.maximum = CeilToInt(loadout.Max() / step) + (isPartial ? 1 : 0);
    range.start = ToInt(loadout.Current() / step + (isPartial ? 1 : 0));
    return range;
}

// Counts from the carried amount rather than from zero, so start gives back exactly what is
// carried. The clamp shortens the outer steps: in the range 0, 1, 5, 9, 10, the last position
// would otherwise be 13.
float SliderRange::AmountAt(int position) const {
    return Clamp(loadout.Current() + step * static_cast<float>(position - start), 0.0f, loadout.Max());
}

// Uses the clamped amount, so a shortened outer step counts for what it really moves: carrying 5
// of 10 with step 4, position 4 gives 5 and position 1 gives -4.
int SliderRange::Change(int position) const {
    return ToInt(AmountAt(position) - loadout.Current());
}

std::string WndEntityInfo::ParseDescription() {
    const IUIEntity* entity = ui->CurrentEntity();
    if (!entity) return {};
    DescriptionSources sources{
        .parameter =
            [entity](Setting s) {
                // A parameter that the entity lacks reads as 0 in the text.
                const auto p = entity->GetParameter(s, false, false);
                return p ? p->value.Current() : 0.0f;
            },
        .buffParameter = [this](int id, Setting s) -> std::optional<float> {
            // An unknown buff yields no value at all, while a known buff without the setting
            // yields 0, so the parser can tell the two apart.
            const BuffData* buff = m_dataContainer->FindBuff(id);
            if (!buff) return std::nullopt;
            return buff->Settings().Contains(s) ? buff->Settings()[s].Current() : 0.0f;
        },
        .numbersColor = m_numbersColor,
    };
    return ParseDescriptionText(m_localization->Localize(entity->Description()), sources);
}

// Rebuilds m_range for the current item and unit, and leaves the old range in place if either is
// missing or the item is not a consumable. It does not touch m_sliderCurPos, which
// SliderChange(true) must read afterwards.
void WndEntityInfo::AdjustSlider(bool reset) {
    const auto* item = dynamic_cast<const IConsumable*>(ui->CurrentEntity());
    const IUIUnit* unit = ui->CurrentUnit();
    if (!item || !unit) return;
    const auto installed = unit->GetInstalledConsumable(item->ID());
    const float carried = installed ? installed->Amount().Current() : 0;
    // An item without an entry among the unit's capacities can be carried once.
    const float capacity = static_cast<float>(unit->MaxConsumablesCapacities().ValueOr(item->ID(), 1));
    const Clamper loadout{0, carried, capacity};
    Log::Info("Loadout {}", loadout.ToString());
    // For a Dynamic set the set amount is a fraction of the capacity: 0.25 of 200 makes a step of
    // 50. For others it is the step itself.
    const float step = item->SetType() == SetType::Dynamic ? capacity * item->SetAmount() : item->SetAmount();
    m_range = SliderRange::Of(loadout, step);
    m_slider->SetRange(0, static_cast<float>(m_range.maximum));
    // Without reset the handle is not sent back to the carried amount, so a redraw does not undo
    // the player's choice.
    if (reset) m_slider->SetValue(static_cast<float>(m_range.start), false);
}

// Refreshes text, buttons and price for a position. With read false it keeps the stored
// m_sliderCurPos and ignores the control.
void WndEntityInfo::SliderChange(bool read) {
    const IUIEntity* entity = ui->CurrentEntity();
    if (!entity || !m_countable) return;
    if (read) m_sliderCurPos = RoundToInt(m_slider->Value());
    m_sliderText->SetContent(std::to_string(static_cast<int>(std::floor(m_range.AmountAt(m_sliderCurPos)))));
    const bool isSale = m_sliderCurPos < m_range.start;
    const CurrencyValue unitPrice = isSale ? entity->SellPrice() : entity->CurrentPrice();
    // Must come before the price is written, because it sets whether Sell is enabled and the
    // choice of text below depends on that.
    UpdateCountableButtons(false);

    ButtonPrice& active = m_sliderCurPos > m_range.start ? *m_btnBuy : *m_btnSell;
    // The store charges one price for each step of the slider, whatever amount a step moves.
    const int steps = m_sliderCurPos - m_range.start;
    // Negative for a sale: two steps down at a price of 30 give -60, shown as "+60", and three
    // steps up at 40 give 120.
    const auto cost = static_cast<std::int64_t>(static_cast<double>(steps) * unitPrice.Amount().ToDouble());
    // Buy shows its premium mark here instead of a price; going on would switch the currency icon
    // back on.
    if (entity->IsVip() && !m_profile->IsVip() && m_sliderCurPos > m_range.start) return;
    const bool isDisabled = !active.View().IsEnabled();
    // At the start position Sell is disabled and shows a plain 0. A zero cost on an enabled button
    // is a real offer, so it gets words instead, and the icon is hidden.
    if (cost != 0 || isDisabled) {
        // Money that a sale brings shows as a gain.
        const std::string amount = m_tools->CurrencyFormat(Decimal(cost < 0 ? -cost : cost));
        active.SetValue(cost < 0 ? "+" + amount : amount);
    } else {
        active.SetValue(&active == &*m_btnSell ? "UI_NoProfit" : "UI_Free");
    }
    active.SetWidget("Icon", m_tools->LoadSprite("Icon_" + EnumName(entity->CurrentPrice().Type())));
    active.EnableWidget("Icon", !(cost == 0 && !isDisabled));
}

// Shows one of the two buttons, or neither when the level is locked. At the start position that is
// Sell, disabled, since there is nothing to trade yet.
void WndEntityInfo::UpdateCountableButtons(bool levelLocked) {
    const IUIEntity* entity = ui->CurrentEntity();
    const bool sells = !levelLocked && m_range.start >= m_sliderCurPos;
    ShowIf(*m_btnSell, sells);
    if (sells) m_btnSell->View().EnableIf(m_sliderCurPos != m_range.start);
    const bool premiumOnly = entity && entity->IsVip() && !m_profile->IsVip();
    m_btnBuy->EnableWidget("Premium", premiumOnly);
    m_btnBuy->EnableWidget("Value", !premiumOnly);
    m_btnBuy->EnableWidget("Icon", !premiumOnly);
    ShowIf(*m_btnBuy, !levelLocked && m_range.start < m_sliderCurPos);
}

// Lists the ammunition that fits the current weapon, with the counts from the player's own record
// of it. Showing without a current entity changes nothing, not even visibility.
void WndEntityInfo::SetAmmo(bool show) {
    if (!show) return ShowIf(*m_ammoParent, false);
    const IUIEntity* shown = ui->CurrentEntity();
    if (!shown) return;
    std::vector<const IConsumable*> ammunition;
    for (const IUIEntity* entity : ui->Consumables()) {
        const auto* item = dynamic_cast<const IConsumable*>(entity);
        if (!item || item->EntityType() != EntityType::Ammunition || item->ID() == kHiddenAmmunition) continue;
        // Ammunition that names no weapons fits all of them; otherwise the shown weapon's ID must
        // be among those named.
        if (item->CoUnits().empty() || std::ranges::count(item->CoUnits(), shown->ID(), &ICoUnit::ID) > 0)
            ammunition.push_back(item);
    }
    std::ranges::stable_sort(ammunition, {}, &IConsumable::ID);
    const ICoUnit* record = m_mainData->GetCoUnitByID(shown->ID());
    for (int i = 0; i < std::ssize(ammunition); ++i) {
        // Rows are reused between weapons and added only when the list outgrows them. A row keeps
        // its place, so its index is set once.
        if (i == std::ssize(m_itemsAmmo)) {
            KelController& slot = m_ammoParent->AddChild(KelItem::AmmoSlot, m_ammoParent->Owner());
            slot.View().index = i;
            m_itemsAmmo.emplace_back(slot);
        }
        KelView& slot = m_itemsAmmo[i]->View();
        LoadEntitySpriteAsync(slot, "Image", EntityType::Equipment, ammunition[i]->ID());
        // A weapon the player has no record of shows 0 for each kind.
        slot.SetWidget("Value", record ? record->GetConsumableCount(ammunition[i]->ID()).Current() : 0.0f);
    }
    // Removes the rows left over from a weapon with more kinds of ammunition.
    TrimRows(m_itemsAmmo, ammunition.size());
    ShowIf(*m_ammoParent, true);
}

}  // namespace Orv
