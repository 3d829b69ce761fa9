/*
 * Turns the deeds of a battle into sums of currency. BasePoints adds up what the deeds pay; then
 * either Estimate scales those sums by the local ratios or TakePaid uses the server's entries
 * instead, and both append to the earnings of the normal and the premium account. Settle reads
 * these earnings to append the costs, the fee and the result, so it has to run after one of the
 * two. They append without clearing, so each summary may pass through only once.
 */
#include "game/battle/statistics/award_tables.h"

namespace Orv {
namespace {

using Values = BattleAccount::Values;

constexpr CurrencyType kShownCurrencies[] = {CurrencyType::Silver, CurrencyType::Gold};
constexpr int kNoUnit = -1;

// A currency listed twice keeps its last ratio. One that is not listed stays out of the map, so
// each reader chooses its own default.
OrderedMap<CurrencyType, float> ReadCurrencyRatios(const Json& rows) {
    OrderedMap<CurrencyType, float> ratios;
    for (const CurrencyValue& row : GetCurrencyValues(rows)) ratios[row.Type()] = row.Amount().ToFloat();
    return ratios;
}

/// Of several entries of the currency the last counts.
Decimal AmountIn(const Values& values, CurrencyType type) {
    // Searches from the back, so silver entries of 5 and then 8 give 8. A currency without an
    // entry gives zero.
    const auto found = std::ranges::find(values.rbegin(), values.rend(), type, &CurrencyValue::Type);
    return found == values.rend() ? Decimal() : found->Amount();
}

Decimal Widened(float factor) {
    return Decimal(static_cast<double>(factor));
}

}  // namespace

AwardTables::AwardTables(const Json& section)
    : m_currencyRatios(ReadCurrencyRatios(section["currencyRatios"])),
      m_vipRatios(ReadCurrencyRatios(section["currencyVIPRatios"])) {
    for (const AwardParameter& rule : GetAwardParameters(section["awardParameters"])) {
        // Rules without a parameter are dropped, and a later rule for the same parameter replaces
        // the earlier one.
        if (rule.parameterType != StatisticParameter::None) m_awards[rule.parameterType] = rule;
    }
    for (const Json& row : section["awardRatios"].Items())
        m_ratios[static_cast<StatisticParameter>(row["parameter"].AsInt())] = row["value"].AsFloat();
}

BattleAccount::Values AwardTables::BasePoints(const std::vector<CurrencyType>& currencies, const StatisticItems& deeds,
                                              const FindUnit& findUnit) const {
    Values points;
    // Each requested currency starts with an entry of zero, so it appears in the result even if no
    // deed pays it.
    for (const CurrencyType type : currencies) points.emplace_back(type, 0);
    OrderedMap<int, const UnitTerms*> units;
    for (const StatisticItem& deed : deeds) {
        if (deed.UnitID() == kNoUnit) continue;
        // A null answer is remembered too, so the finder runs once for each unit. This matters
        // because a finder may have side effects: the one in Awards resets the unit's factor, and
        // a second call would get 1.
        if (!units.Contains(deed.UnitID())) units[deed.UnitID()] = findUnit(deed.UnitID());
        const UnitTerms* unit = units[deed.UnitID()];
        if (!unit) continue;
        // A unit with rules of its own is judged by those alone; a parameter missing there pays
        // nothing and does not fall back to the common rules. Both branches are const lvalues of
        // one type, so no temporary map is made and the pointer from Find stays valid.
        const AwardParameter* rule = (unit->rules.empty() ? m_awards : unit->rules).Find(deed.Parameter());
        if (!rule) continue;
        for (CurrencyValue& sum : points)
            sum.ChangeAmount((*rule)[sum.Type()] * Decimal(deed.Value()) * Decimal(static_cast<double>(unit->factor)));
    }
    return points;
}

// Starts from 1 and adds ratio times value for each summed parameter: a ratio of 0.02 and a value
// of 5 give 1.1. Victories are left out because Estimate applies them as a factor of their own.
double AwardTables::CalculateRatio(const StatisticItems& deeds) const {
    double ratio = 1;
    for (const StatisticItem& sum : SummStatByParameter(deeds)) {
        if (sum.Parameter() == StatisticParameter::Victories || sum.Parameter() == StatisticParameter::Defeats) continue;
        ratio += static_cast<double>(m_ratios.ValueOr(sum.Parameter(), 0)) * sum.Value();
    }
    return ratio;
}

void AwardTables::Estimate(const Values& basePoints, const StatisticItems& deeds, StatisticsSummary& summary) const {
    const Decimal ratio(CalculateRatio(deeds));
    const float victory = summary.battleResult == BattleResult::Victory ? m_ratios.ValueOr(StatisticParameter::Victories, 0) : 0;
    for (const CurrencyValue& base : basePoints) {
        // With a base of 100, a currency ratio of 1, a deeds ratio of 1.1 and a victory ratio of
        // 0.5 this is 100 * 1 * 1.1 * 1.5 = 165. Without a victory the last factor is 1.
        const Decimal amount = base.Amount() * Widened(m_currencyRatios.ValueOr(base.Type(), 1)) * ratio * Widened(victory + 1);
        const CurrencyValue& earned = summary.normal.earned.emplace_back(base.Type(), amount.Round());
        // The premium amount starts from the rounded normal one, not from the exact product.
        summary.premium.earned.push_back(earned * Widened(m_vipRatios.ValueOr(base.Type(), 1)));
    }
}

void AwardTables::TakePaid(const ServerAwards& server, StatisticsSummary& summary) const {
    OrderedMap<CurrencyType, Decimal> totals;
    // The award must be present, which the caller checks. Entries of one currency are merged
    // first, since AmountIn would otherwise count just the last of them.
    for (const CurrencyValue& entry : *server.award) totals[entry.Type()] += entry.Amount();
    for (const auto& [type, total] : totals) {
        const float ratio = m_vipRatios.ValueOr(type, 0);
        // A missing or zero ratio becomes 1, which also keeps the division below from dividing by
        // zero. With 150 paid and a ratio of 1.5, a VIP gets 100 normal and 150 premium, and
        // another player 150 and 225.
        const Decimal factor(ratio == 0 ? 1 : ratio);
        summary.normal.earned.emplace_back(type, (summary.isVip ? total / factor : total).Truncate());
        summary.premium.earned.emplace_back(type, (summary.isVip ? total : total * factor).Truncate());
    }
    if (!server.rating) return;
    // The rating goes into both accounts unscaled.
    summary.normal.earned.push_back(*server.rating);
    summary.premium.earned.push_back(*server.rating);
}

void Settle(BattleAccount& account, const ServerAwards& server, std::optional<int> clanFee) {
    for (const CurrencyType type : kShownCurrencies) {
        const Decimal earned = AmountIn(account.earned, type);
        // The sign is turned, so that a cost of 30 from the server becomes -30 and the total is a
        // plain sum.
        const Decimal ammo = -AmountIn(server.ammo.value_or(Values()), type);
        const Decimal consumables = -AmountIn(server.consumed.value_or(Values()), type);
        const Decimal total = earned + ammo + consumables;
        // The fee is taken from a positive total only and loses its fraction before the sign is
        // turned: 10 percent of 1055 is 105.5, which gives -105. Without a clan it is 0, and no
        // fee entry is added below.
        const Decimal fee = total > 0 ? -(total / 100 * clanFee.value_or(0)).Truncate() : 0;
        account.award.emplace_back(type, type == CurrencyType::Silver ? earned : 0);
        account.ammo.emplace_back(type, ammo);
        account.consumables.emplace_back(type, consumables);
        if (clanFee) account.fee.emplace_back(type, fee);
        account.result.emplace_back(type, total + fee);
    }
}

}  // namespace Orv
