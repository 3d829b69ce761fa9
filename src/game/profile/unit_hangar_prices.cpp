/*
 * Works out what a unit costs to research or buy and what it brings when sold. CurrentPrice and
 * SalePrice choose their base by the unit's status. On the selling side, SellPrice and
 * FullSellPrice both build on ConsumeblesCost.
 */
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/unit_hangar.h"

namespace Orv {
namespace {

constexpr int kNotForSale = 666;

bool AwaitsResearch(Status status) {
    return status == Status::Locked || status == Status::Unlocked;
}

}  // namespace

// A status that matches neither case keeps kNotForSale in gold, reduced by the discount like the
// other prices.
CurrencyValue UnitHangar::CurrentPrice() const {
    CurrencyValue price(CurrencyType::Gold, kNotForSale);
    if (AwaitsResearch(Status())) price = ResearchPrice();
    if (Status() == Status::Examined || Status() == Status::Bought) price = BuyPrice();
    price.Multiply(1 - Decimal(m_discount));
    return price;
}

std::optional<CurrencyValue> UnitHangar::SalePrice() const {
    const double now = IGameData::CorrectedCurrentTimeStamp();
    if (now >= double(m_saleEndTime)) return std::nullopt;
    m_logger->Log("Sale of unit {}: now {}, ends {}", m_id, now, m_saleEndTime);

    if (Status() == Status::Examined && m_salePercent > 0) {
        const std::int64_t full = SilverPrice() + GoldPrice();
        if (full < 1) return std::nullopt;
        // A full price of 1000 with m_salePercent at 0.25 gives 750.
        return CurrencyValue(BuyPrice().Type(), full - ToInt(m_salePercent * float(full)));
    }
    if (AwaitsResearch(Status()) && m_salePercentDiscountExp > 0) {
        // CurrentPrice already contains m_discount, so both reductions apply: 1000 with a discount
        // of 0.5 is 500, and a sale of 0.25 makes that 375.
        const CurrencyValue full = CurrentPrice();
        return CurrencyValue(CurrencyType::Exp, full.Amount() - ToInt(full.AmountDouble() * m_salePercentDiscountExp));
    }
    return std::nullopt;
}

Currency UnitHangar::ConsumeblesCost() const {
    Currency cost;
    for (const auto& item : m_installedConsumables.GetList()) {
        if (IsBodyKit(*item)) continue;
        CurrencyValue price = item->GetPrice(m_id, true, false);
        price.Multiply(item->Amount().Whole());
        // Amounts in other currencies are left out of the sum.
        if (price.IsGold() || price.IsSilver()) cost.Sum(price);
    }
    return cost;
}

CurrencyValue UnitHangar::SellPrice() const {
    CurrencyValue price = Unit().sellPrice;
    // Takes just the part of the consumables' cost that is in the price's own currency;
    // FullSellPrice covers the rest.
    price.ChangeAmount(ConsumeblesCost()[price.Type()].Amount());
    return price;
}

Currency UnitHangar::CoUnitsSellPrice() const {
    Currency sum;
    const Preset* preset = m_profile->Presets().GetPresetByOwner(m_id);
    // A unit without a preset gives an empty list, and ids without a co-unit are skipped.
    for (const int id : preset ? preset->CoUnitsList() : std::vector<int>()) {
        if (const ICoUnit* coUnit = m_mainData->GetCoUnitByID(id)) sum.Sum(coUnit->FullSellPrice());
    }
    return sum;
}

Currency UnitHangar::FullSellPrice() const {
    Currency sum;
    sum.Sum(Unit().sellPrice);
    return sum.Sum(CoUnitsSellPrice()).Sum(ConsumeblesCost());
}

}  // namespace Orv
