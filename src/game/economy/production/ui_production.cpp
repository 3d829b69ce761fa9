/*
 * Makes the card for each kind of production and runs its timer. The constructor works out the
 * texts and the state, for sale, waiting or ready to take, from the purchase and the current time.
 * Tick rewrites the button's countdown and returns how full the progress is. When the time is up,
 * a card does not change its own state but sends out a successor through Replace, whose
 * constructor works the state out afresh.
 */
#include "game/economy/production/ui_production.h"

#include <algorithm>

#include "engine/canvas/sprite.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/economy/production/production_details_setup.h"
#include "game/economy/production/production_renewal.h"
#include "game/economy/production/production_texts.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

using namespace ProductionTexts;
using KelGUI::Localize;

// Zero or negative once the moment has come, counted by the corrected clock of IGameData.
std::int64_t SecondsTo(std::int64_t time) {
    return time - static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp());
}

/// Ammunition or a consumable: ordered, waited for, taken.
class UiProductionRefill final : public UiProduction {
public:
    UiProductionRefill(const Services& services, const std::shared_ptr<AmmunitionProduction>& ammunition, Purchase purchase)
        : UiProduction(services, ammunition, std::move(purchase)) {
        const std::string goods = Localize("UI_ItemProduction_Ammun_" + EnumName(ammunition->typeAmmunition));
        m_icon = kAmmunitionIcon;
        Present(goods, goods, ammunition->currency);
    }

    // Throws when the UI's catalogue lacks the consumable, through ProducedConsumable, so creating
    // this card can fail.
    UiProductionRefill(const Services& services, const std::shared_ptr<ConsumableProduction>& production, Purchase purchase)
        : UiProduction(services, production, std::move(purchase)) {
        const IUIEntity& consumable = ProducedConsumable(*production, *services.ui);
        const std::string goods = Localize(consumable.Name());
        m_icon = consumable.Sprite();
        Present(Capitalized(goods), ToLower(goods), production->currency);
    }

private:
    void Present(const std::string& title, const std::string& goods, const Currency& price) {
        m_name = title + " " + Localize("UI_ItemProduction_Consumable_" + Capitalized(m_production->clientName));
        m_description = Localize("UI_ItemProduction_ExchangeConsumable", PriceWords(price)) + White(goods);
        // With less than one second left the goods are ready. Tick uses the same limit, so the
        // card it sends out opens as Take; a stricter limit here would make that card wait and be
        // replaced again.
        if (m_purchase) SetState(SecondsTo(m_purchase->TimestampToTake()) < 1 ? CardState::Take : CardState::Waiting);
    }

    // Reads the purchase without a test, so it must not run on a card that has none.
    float Tick() override {
        const std::int64_t left = SecondsTo(m_purchase->TimestampToTake());
        const float fill = CountDown("UI_ItemProduction_Expect", left, m_production->duration);
        if (left < 1)
            Replace(
                Type() == GlobalMapTypeProduct::buyingAmmunition ? KelEvent::ExchangeAmmunition : KelEvent::ExchangeConsumable,
                m_purchase);
        return fill;
    }
};

/// A bonus: it acts for a while, and then cannot be bought for another while.
class UiProductionBuff final : public UiProduction {
public:
    UiProductionBuff(const Services& services, const std::shared_ptr<BuffProduction>& bonus, Purchase purchase)
        : UiProduction(services, bonus, std::move(purchase)) {
        m_icon = bonus->insideBuffData->iconHangar;
        m_name = "UI_ItemProduction_ActivateBonus_" + Capitalized(bonus->clientName);
        m_description = Localize("UI_ItemProduction_ExchangeBonus", PriceWords(bonus->currency)) + "\n" + Composition(*bonus);
        // Both values are compared as moments in time: up to the first the bonus acts, and up to
        // the second it cannot be bought again. The card waits through both periods.
        if (m_purchase && (SecondsTo(m_purchase->CooldownSeconds()) >= 0 || SecondsTo(m_purchase->DeathTimestamp()) > 0))
            SetState(CardState::Waiting);
    }

    // Opens the purchase details in any state, where the base class ignores a press on a waiting
    // card.
    void BuyItem() override { Open(GlobalMapViewDetailsProductionState::Buy); }

private:
    float Tick() override {
        // At time 1000, with CooldownSeconds at 1300 and DeathTimestamp at 1600, the card shows
        // 300 seconds of action. At 1400 the first difference is -100, so it shows 200 seconds of
        // rollback.
        const std::int64_t active = SecondsTo(m_purchase->CooldownSeconds());
        if (active >= 0) return CountDown("UI_ItemProduction_Active", active, m_production->duration);
        const std::int64_t rollback = SecondsTo(m_purchase->DeathTimestamp());
        if (rollback >= 0) return CountDown("UI_ItemProduction_Rollback", rollback, m_production->duration);
        // Passing no purchase puts the bonus back on sale.
        Replace(KelEvent::BuyingBuffs, nullptr);
        return 0;
    }
};

/// A mine: bought in the bank, and collected once a day until it expires.
class UiProductionCurrencyMine final : public UiProduction {
public:
    UiProductionCurrencyMine(const Services& services, const std::shared_ptr<CurrencyMineProduction>& mine, Purchase purchase)
        : UiProduction(services, mine, std::move(purchase)), m_mine(*mine) {
        m_icon = MineIcon(*mine);
        m_name = MineNameKey(*mine);
        m_description = Income();
        // The price stays on the button while the mine is for sale; SetState or the countdown
        // overwrites it once the mine is owned.
        m_buttonText = PriceText();
        // A mine past its expiry is left as if it had no purchase, so it is offered for sale
        // again.
        if (m_purchase && SecondsTo(m_purchase->DeathTimestamp()) >= 0)
            SetState(m_purchase->GetTimeToAction(NextDay()) < 0 ? CardState::Take : CardState::Waiting);
    }

    // An unowned mine is bought through the bank by its product id, without the details box; an
    // owned one follows the base class.
    void BuyItem() override {
        if (m_state != CardState::Buy) return UiProduction::BuyItem();
        KelGUI::Event(KelEvent::BankBuyProductId, {m_mine.innap});
    }

private:
    std::int64_t NextDay() const { return m_services.profile->NextDayTimestamp(); }

    std::string Income() const {
        return Format(Localize("UI_ItemProduction_Income"), m_mine.currency.Amount().ToString(),
                      ToLower(Localize("UI_" + EnumName(m_mine.currency.Type()))), Duration(m_mine.duration, 5));
    }

    std::string PriceText() const {
        const PurchasableItems& items = m_services.bank->Items();
        const auto item = std::ranges::find(items, m_mine.innap, &PurchasableItem::stringID);
        // The bank may not list the product, and the button then has no text. Otherwise a positive
        // amount is shown with its currency, and the item's ready-made price text stands in for a
        // zero amount.
        if (item == items.end()) return {};
        const CurrencyValue& price = (*item)->price;
        return price.Amount() > 0 ? fmt::format("{} {}", price.Amount(), price.StringCurrency()) : (*item)->priceString;
    }

    float Tick() override {
        const std::int64_t left = m_purchase->GetTimeToAction(NextDay());
        // The same test as in the constructor, so the successor opens as Take.
        if (left < 0) {
            Replace(KelEvent::GoldMine, m_purchase);
            return 0;
        }
        const std::int64_t end = m_purchase->DeathTimestamp();
        // Built from Income again on each tick, because adding to the old description would make
        // it grow line by line.
        m_description = Income() + "\n" + Localize("UI_ItemProduction_CurrencyMineTime", White(Duration(SecondsTo(end), 5)));
        // The full span runs from the last collection to the next day or the expiry, whichever is
        // sooner. Collected at 1000, with the next day at 5000 and the expiry at 4000, it is 3000
        // seconds; with 1500 left the progress is 0.5.
        return CountDown(m_purchase->IsTimeout() ? "UI_ItemProduction_Rollback" : "UI_ItemProduction_Cooldown", left,
                         std::min(NextDay(), end) - m_purchase->LastGetTimestamp());
    }

    // A reference into the production that the base class holds through m_production, which keeps
    // it alive as long as the card.
    const CurrencyMineProduction& m_mine;
};

}  // namespace

// The class is chosen by the production's actual type. A null production or a kind without a card
// gives null, which callers have to expect.
std::shared_ptr<UiProduction> UiProduction::Create(const Services& services, const std::shared_ptr<Production>& production,
                                                   Purchase purchase) {
    using std::dynamic_pointer_cast, std::make_shared;
    if (auto mine = dynamic_pointer_cast<CurrencyMineProduction>(production))
        return make_shared<UiProductionCurrencyMine>(services, mine, purchase);
    if (auto rounds = dynamic_pointer_cast<AmmunitionProduction>(production))
        return make_shared<UiProductionRefill>(services, rounds, purchase);
    if (auto item = dynamic_pointer_cast<ConsumableProduction>(production))
        return make_shared<UiProductionRefill>(services, item, purchase);
    if (auto bonus = dynamic_pointer_cast<BuffProduction>(production))
        return make_shared<UiProductionBuff>(services, bonus, purchase);
    return nullptr;
}

UiProduction::UiProduction(const Services& services, std::shared_ptr<Production> production, Purchase purchase)
    : m_services(services), m_production(std::move(production)), m_purchase(std::move(purchase)) {}

std::string UiProduction::IconButton() const {
    // Waiting is tested first, so an owned mine that waits is striped too, though mines are
    // otherwise green even when for sale.
    if (m_state == CardState::Waiting) return "Button_Zebra";
    return m_state == CardState::Take || Type() == GlobalMapTypeProduct::currencyMine ? "Button_Green" : "Button_Basic";
}

// A waiting card does nothing when pressed.
void UiProduction::BuyItem() {
    if (m_state == CardState::Buy) Open(GlobalMapViewDetailsProductionState::Buy);
    if (m_state == CardState::Take) Open(GlobalMapViewDetailsProductionState::Take);
}

void UiProduction::SetState(CardState state) {
    m_state = state;
    // The other states keep their text: the subclass sets the one for sale, and CountDown the one
    // for waiting.
    if (state == CardState::Take) m_buttonText = "UI_ItemProduction_Take";
}

float UiProduction::CountDown(const char* key, std::int64_t secondsLeft, std::int64_t total) {
    m_buttonText = Localize(key) + " " + Duration(secondsLeft, 3);
    // The progress grows as time runs out, in steps of a hundredth: 250 seconds left of 1000 gives
    // 0.75. A total of zero counts as finished, which also avoids the division.
    return total > 0 ? 1 - (Decimal(secondsLeft) / total).Round(2).ToFloat() : 1;
}

// The new card shares this card's production, and the id tells the receiver which card it takes
// the place of.
void UiProduction::Replace(KelEvent e, Purchase purchase) const {
    KelGUI::Event(e, PackEvent(ProductionRenewal{.production = Create(m_services, m_production, std::move(purchase)),
                                                 .id = m_production->id}));
}

void UiProduction::Open(GlobalMapViewDetailsProductionState state) const {
    KelGUI::Event(
        KelEvent::GlobalMessageBox,
        PackEvent(ProductionDetailsSetup{.details = UiViewDetailsProduction::Create(m_production, state, *m_services.ui)}));
}

}  // namespace Orv
