#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/battle/settlement.h"
#include "engine/assets/checkout.h"
#include "engine/core/random.h"
#include "game/battle/statistics/award_tables.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/profile/i_profile.h"
#include "support/game_fixture.h"

// The client reckons a battle's award itself when the server's answer is lost, and the server pays it; the two share no
// code, so this feeds the same battles to both. The server also pays the battle's own award, which the estimate leaves out.
namespace Orv {
namespace {

using P = StatisticParameter;

constexpr int kUnit = 40;
constexpr int kFullSeconds = 600;  ///< That a whole battle lasts.

/// One battle as both sides see it.
struct Battle {
    BattleResult result = BattleResult::Defeat;
    int seconds = 0;
    std::vector<int> damages;  ///< Hit points, of each hit.
    int kills = 0;
    int captures = 0;
    int defences = 0;
    int detections = 0;
    bool isVip = false;
};

Json ServerAwardTables() {
    std::ifstream file(Engine::CheckoutFolder() / "data/server/options.json");
    std::stringstream text;
    text << file.rdbuf();
    return (*Json::Parse(text.str()))["Awards"];
}

/// Tables of the same form with other figures: what each deed pays, ratios of every deed that both sides count, and other
/// currency and VIP ratios. The figures are exact in single precision, which the client reads them in.
Json OtherAwardTables(Engine::Random& dice) {
    const auto pays = [&](P parameter) {
        return fmt::format(R"({{"parameter": {}, "awardForStats": [{{"currency": "Silver", "value": {}}},
                               {{"currency": "Exp", "value": {}}}]}})",
                           static_cast<int>(parameter), dice.Range(0, 40) * 0.25, dice.Range(0, 40) * 0.125);
    };
    const auto ratio = [&](P parameter, int steps, double step) {
        return fmt::format(R"({{"parameter": {}, "value": {}}})", static_cast<int>(parameter), dice.Range(0, steps) * step);
    };
    return *Json::Parse(fmt::format(
        R"({{"awardParameters": [{}, {}, {}, {}, {}, {}],
             "awardRatios": [{}, {}, {}, {}, {}],
             "currencyRatios": [{{"currency": "Silver", "value": {}}}, {{"currency": "Exp", "value": {}}}],
             "currencyVIPRatios": [{{"currency": "Silver", "value": {}}}, {{"currency": "Exp", "value": 1.5}}]}})",
        pays(P::Damage), pays(P::Kills), pays(P::Battles), pays(P::Capture), pays(P::Defense), pays(P::Detection),
        ratio(P::Victories, 8, 0.125), ratio(P::Kills, 8, 0.0625), ratio(P::Damage, 8, 1.0 / 1024), ratio(P::Capture, 4, 0.125),
        ratio(P::Battles, 4, 0.125), dice.Range(2, 9) * 0.25, dice.Range(2, 9) * 0.25, dice.Range(4, 9) * 0.25));
}

Battle RandomBattle(Engine::Random& dice) {
    const BattleResult results[] = {BattleResult::Victory, BattleResult::Draw, BattleResult::Defeat};
    Battle battle{.result = dice.Pick(results),
                  .seconds = kFullSeconds + dice.Range(0, 120),
                  .kills = dice.Range(0, 9),
                  .captures = dice.Range(0, 4),
                  .defences = dice.Range(0, 4),
                  .detections = dice.Range(0, 6),
                  .isVip = dice.Chance(0.5f)};
    for (int hit = dice.Range(0, 40); hit > 0; --hit) battle.damages.push_back(dice.Range(1, 151));
    return battle;
}

/// The same tables without the rules for the battle's own deeds, its end and its outcome: the server pays them, and the
/// client's estimate, which counts the deeds of units alone, leaves them out.
Json WithoutTheBattlesOwnRules(Json tables) {
    std::erase_if(tables["awardParameters"].Items(), [](const Json& rule) {
        const auto parameter = static_cast<P>(rule["parameter"].AsInt());
        return parameter == P::Battles || parameter == P::Victories || parameter == P::Defeats;
    });
    return tables;
}

std::int64_t PaidByTheServer(const Json& tables, const Battle& battle) {
    using Backend::DeedKind;
    Backend::BattleDeeds deeds{.outcome = battle.result == BattleResult::Victory ? Backend::BattleOutcome::Victory
                                          : battle.result == BattleResult::Draw  ? Backend::BattleOutcome::Draw
                                                                                 : Backend::BattleOutcome::Defeat,
                               .seconds = battle.seconds};
    const auto add = [&](DeedKind kind, int count, double damage = 0) {
        for (int each = 0; each < count; ++each) deeds.events.push_back({.kind = kind, .unitId = kUnit, .damage = damage});
    };
    for (const int damage : battle.damages) add(DeedKind::Hit, 1, damage);
    add(DeedKind::Kill, battle.kills);
    add(DeedKind::Capture, battle.captures);
    add(DeedKind::Defence, battle.defences);
    add(DeedKind::Detection, battle.detections);
    deeds.Bound({.seconds = battle.seconds, .fullSeconds = kFullSeconds, .hasEnded = true});
    return Backend::AwardFor(tables, deeds, battle.isVip, false).ValueOr("Silver", 0);
}

struct AwardAgreement : Testing::GameTest {
    AwardAgreement() { Game(); }

    /// The deeds as the statistics service keeps them, and the estimate of the result window.
    std::int64_t EstimatedByTheClient(const Json& section, const Battle& battle) {
        StatisticItems deeds{{P::Spawns, 1, StatisticItemType::Self, kUnit}};
        const auto add = [&](P parameter, int count, float value = 1) {
            for (int each = 0; each < count; ++each) deeds.emplace_back(parameter, value, StatisticItemType::Self, kUnit);
        };
        for (const int damage : battle.damages) add(P::Damage, 1, static_cast<float>(damage));
        add(P::Kills, battle.kills);
        add(P::Capture, battle.captures);
        add(P::Defense, battle.defences);
        add(P::Detection, battle.detections);
        deeds.emplace_back(battle.result == BattleResult::Victory ? P::Victories : P::Defeats, 1, StatisticItemType::Empty);
        deeds.emplace_back(P::Battles, 1, StatisticItemType::Empty);

        const AwardTables tables(section);
        const AwardTables::UnitTerms unit;
        const auto points = tables.BasePoints({CurrencyType::Silver, CurrencyType::Exp}, deeds, [&](int) { return &unit; });
        StatisticsSummary summary(battle.result, Get<IProfile>(), Get<IPlayerListInfo>());
        tables.Estimate(points, deeds, summary);
        return (battle.isVip ? summary.premium : summary.normal).earned.at(0).Amount().ToInt64();
    }
};

TEST_F(AwardAgreement, TheEstimateOfABattleIsWhatTheServerPaysForItsUnitsDeeds) {
    Engine::Random dice(options.seed.value_or(1));
    const Json today = ServerAwardTables();
    for (int round = 0; round < 240; ++round) {
        const Json tables = round % 2 == 0 ? today : OtherAwardTables(dice);
        const Battle battle = RandomBattle(dice);
        ASSERT_EQ(EstimatedByTheClient(tables, battle), PaidByTheServer(WithoutTheBattlesOwnRules(tables), battle))
            << "round " << round << ", " << EnumName(battle.result) << (battle.isVip ? ", VIP" : "") << ", "
            << battle.damages.size() << " hits, " << battle.kills << " kills, tables " << tables.Dump();
    }
}

}  // namespace
}  // namespace Orv
