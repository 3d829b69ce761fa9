/*
 * Runs one ammunition line of the equipment menu, where a slider picks how many packs to buy or
 * sell. OnSetup stores the ammunition and the weapon's id, and UpdateUI reads the loadout and
 * places the slider at its start. From then on SliderChange turns the position into a signed
 * number of packs, m_curPos less m_startPos, which drives the text, the button and the price. The
 * trade button sends that same number as an event, and the auto-buy toggle writes its setting to
 * the current unit.
 */
#include "game/menus/equipment/item_ammo_line.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/ammo_packs.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

// OnChildMouseDown tells the buttons apart by these view indices, so they have to match those set
// on the views.
constexpr int kTradeButton = 99;
constexpr int kMinusButton = 97;
constexpr int kPlusButton = 98;
constexpr int kSoundSell = 20;
constexpr int kSoundBuy = 12;

}  // namespace

void ItemAmmoLine::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_button);
    fields.Required("slider", m_slider);
    fields.Required("col2", m_col2);
    fields.Required("autoBuy", m_autoBuy);
    fields.Required("btnPlus", m_btnPlus);
    fields.Optional("btnMinus", m_btnMinus);
    fields.Optional("soundBuy", m_soundBuy);
    fields.Optional("soundSell", m_soundSell);
}

void ItemAmmoLine::Inject(Container& services) {
    BKController::Inject(services);
    m_ui = &services.Get<IUI>();
}

void ItemAmmoLine::OnAwake() {
    BKController::OnAwake();
    m_slider->valueChanged.Subscribe(*this, [this](float position) { SliderChange(position); });
}

void ItemAmmoLine::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<ItemAmmoLineSetup>(param);
    m_ammo = std::move(setup.ammo);
    m_coUnitID = setup.coUnitId;
    m_isGold = setup.isGold;
    // Stops before anything is drawn; the mouse and toggle handlers also ignore input while m_ammo
    // is null.
    if (!m_ammo) return Log::Error("Ammo is NULL ({})", ToString());

    m_col2->View().index = m_ammo->ID();
    const ICoUnit* weapon = Weapon();
    // The toggle shows this line's weapon, whichever weapon the soldier holds.
    const bool isRefilled = !weapon || weapon->GetAutoBuy(SlotID());
    m_autoBuy->View().Perform(isRefilled ? KelViewEvent::Select : KelViewEvent::Deselect, KelParams{true}, false, true);
    UpdateUI();
    // Has to follow UpdateUI, which fills m_loadout.
    if (m_isGold && m_loadout.Current() < m_loadout.Max()) m_btnPlus->View().PlayAnimation(KelAnimationEvent::Custom1);
}

// The slot follows from the line's own view index, not from the ammunition's id, so that index
// must be right before the toggle is read or a trade is sent.
int ItemAmmoLine::SlotID() const {
    return m_mainData->GetSlotIDByIndexInGroup(EntityType::Ammunition, View().index);
}

ICoUnit* ItemAmmoLine::Weapon() const {
    return m_mainData->GetCoUnitByID(m_coUnitID);
}

// Starts the line over from the weapon's present loadout, which also drops any choice the player
// had made on the slider.
void ItemAmmoLine::UpdateUI() {
    if (!m_ammo) return;
    const ICoUnit* weapon = Weapon();
    m_loadout = weapon ? weapon->GetConsumableCount(m_ammo->ID()) : Clamper();
    const PackSlider packs = PackSlider::For(m_loadout, m_ammo->SetType(), m_ammo->SetAmount());
    // The step and start are stored before the slider is touched, because SliderChange computes
    // from both.
    m_step = packs.step;
    m_startPos = packs.startPos;
    m_slider->SetRange(0, static_cast<float>(packs.positions - 1));
    m_slider->SetValue(static_cast<float>(m_startPos), false);
    // Called directly so that the text, button and price follow the new loadout even when the
    // slider's value is the same as before.
    SliderChange(m_slider->Value());

    const auto damage = m_ammo->GetParameter(Setting::Damage, false, false);
    if (weapon && damage) {
        const IUIUnit* unit = m_ui->CurrentUnit();
        const Clamper full = weapon->GetFullBulletDamage(damage->value, unit ? unit->ID() : kNone);
        const std::string pattern = m_localization->TryLocalize(Format("UI_Ammo_Damage_{0}", m_ammo->ID())).value_or("");
        // The damage is cut, not rounded: 41.9 reads 41. Without a localized pattern the text
        // comes out empty.
        m_col2->GetWidget("Value")->SetTextFinal(Format(pattern, Format("{0:0.#}", std::trunc(full.Current()))));
    }
    LoadEntitySpriteAsync(View(), "Image", EntityType::Equipment, m_ammo->ID());
    m_col2->SetWidget("Text", "UI_Ammo_" + std::to_string(m_ammo->ID()));
}

// From start 2 with 50 of 90 rounds and a step of 30, position 4 means 2 packs and shows 90
// rounds, while position 1 means -1 and shows 20.
void ItemAmmoLine::SliderChange(float position) {
    m_curPos = RoundToInt(position);
    const int packs = m_curPos - m_startPos;
    SetWidget("SliderText", std::to_string(PackSlider::RoundsAfter(m_loadout, m_step, packs)));
    ShowButton(packs);
    ShowPrice(packs);
    if (m_isGold) BeckonToFill(m_curPos >= RoundToInt(m_slider->MaxValue()));
}

void ItemAmmoLine::ShowButton(int packs) {
    KelView& button = m_button->View();
    const bool isBuying = packs > 0;
    // Ink that reads on the amber of a purchase.
    const Color ink = isBuying ? m_ui->Colors().dark : m_ui->Colors().white;
    for (const char* widget : {"Value", "Text", "Icon"}) button.SetWidget(widget, ink);
    // At the start position there is nothing to trade, so the button is disabled with a blank
    // label and the common background.
    if (packs == 0) {
        button.Disable();
        button.SetWidget("Text", std::string());
    } else {
        button.SetWidget("Text", isBuying ? "UI_Buy" : "UI_Sell");
        button.Enable();
    }
    button.EnableWidget("BtnOrange", packs != 0 && isBuying);
    button.EnableWidget("BtnCommon", packs == 0 || !isBuying);
    m_button->sound = packs < 0 ? kSoundSell : kSoundBuy;
}

void ItemAmmoLine::ShowPrice(int packs) {
    KelView& button = m_button->View();
    const bool isSelling = packs < 0;
    const CurrencyValue price = m_ammo->GetPrice(m_coUnitID, isSelling, false);
    const std::int64_t shown = PackSlider::ShownPrice(m_loadout, packs, price.Amount().ToDouble());
    // A trade that comes to 0 shows a word in place of the number and hides the currency icon.
    // With no packs chosen the plain amount stays.
    const bool isFree = shown == 0 && packs != 0;
    if (isFree) {
        button.SetWidget("Value", isSelling ? "UI_NoProfit" : "UI_Free");
    } else {
        std::string amount = KelTools::CurrencyFormat(shown);
        // A sale's amount is negative, and the player sees it as a gain: -30 becomes +30.
        std::ranges::replace(amount, '-', '+');
        button.GetWidget("Value")->SetTextFinal(amount);
    }
    button.SetWidget("Icon", m_tools->GetPriceIcon(price.Type()));
    button.EnableWidget("Value", true);
    button.EnableWidget("Icon", !isFree);
}

void ItemAmmoLine::BeckonToFill(bool isFull) {
    KelView& plus = m_btnPlus->View();
    if (isFull) {
        plus.StopCyclicAnimations();
        plus.KillAnimations();
        return plus.PlayAnimation(KelAnimationEvent::Custom2);
    }
    const KelAnimation* beckon = plus.GetSet(KelAnimationEvent::Custom1);
    // SliderChange calls this on each move, and the check keeps a running animation from starting
    // over.
    if (!beckon || !beckon->isPlaying) plus.PlayAnimation(KelAnimationEvent::Custom1);
}

// Moves the slider alone; m_curPos is left for SliderChange to update.
void ItemAmmoLine::MoveSlider(int positions) {
    m_slider->SetValue(m_slider->Value() + static_cast<float>(positions));
}

void ItemAmmoLine::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button || !m_ammo) return;
    if (e.Index() == kPlusButton) return MoveSlider(1);
    if (e.Index() == kMinusButton) return MoveSlider(-1);
    const int packs = m_curPos - m_startPos;
    // The store reads no packs as one to buy or sell.
    if (e.Index() != kTradeButton || packs == 0) return;
    // The count is in packs, not rounds, and its sign tells a purchase from a sale: 2 buys two
    // packs, -1 sells one.
    const BuyConsumableMessage press{
        .unitId = m_coUnitID, .consumableId = m_ammo->ID(), .slotId = SlotID(), .count = packs, .kind = EntityType::Ammunition};
    // Nothing here changes m_loadout or the slider; the line shows the new amount once UpdateUI
    // runs again.
    m_pages->Event(KelEvent::BuyConsumable, KelParams(press.ToParameters().Values()));
    m_tools->PlaySound(packs > 0 ? m_soundBuy : m_soundSell);
}

void ItemAmmoLine::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (!e.IsFrom(m_autoBuy) || !m_ammo) return;
    // Saved under the same slot and weapon that OnSetup reads the toggle from, so the two have to
    // stay in step. Without a current unit the choice is not stored.
    if (IUIUnit* unit = m_ui->CurrentUnit()) unit->SetAutoBuy(EntityType::Ammunition, selected, SlotID(), m_coUnitID);
}

}  // namespace Orv
