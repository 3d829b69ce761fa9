/*
 * Handles the calculated statistics of a finished battle. It asks for the hangar page, works out
 * both accounts on its own copy of the summary, requests the result window, and then starts the
 * profile's checks. The accounts rest on the server's award if one has arrived and on the local
 * tables otherwise. What the server paid is read during that work and dropped afterwards, so the
 * order inside Reaction matters.
 */
#include "game/battle/statistics/awards.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/battle/statistics/statistics_calculated_message.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/request_scores_type.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/i_development_data.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

// True only for the local player, and only if at least one of his common items is not zero.
// Without such a player no accounts are worked out and no result window is requested.
bool TookPart(const SharedPlayer& player) {
    return player->IsMe() && std::ranges::any_of(player->CommonItems().Values(), [](int value) { return value != 0; });
}

}  // namespace

void Awards::Describe(Fields& fields) {
    fields.Optional("awardCurrencies", m_awardCurrencies);
}

void Awards::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    m_services = &services;
    services.Fill(m_profile, m_statistics, m_mainData);
}

void Awards::OnFirstFrame() {
    // The first subscription brings the statistics' messages here, and the second lets the UI
    // receive the layout requests sent from here.
    m_statistics->AddSubscriber(*this);
    AddSubscriber(m_services->Get<IUI>());
}

void Awards::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::StatisticsCalculated) return;
    Event(Message::LayoutRequest, {BKPage::Hangar});
    const StatisticsCalculatedMessage calculated = StatisticsCalculatedMessage::FromParameters(parameters);
    ShowResult(calculated);
    // Cleared only after ShowResult has used them. An award left behind would be taken for the
    // payment of the next battle, and its estimate would be skipped.
    LastServer().rating.reset();
    LastServer().ammo.reset();
    LastServer().award.reset();
    RunChecks(calculated.result);
}

void Awards::ShowResult(const StatisticsCalculatedMessage& calculated) {
    if (!calculated.summary) return;
    // The accounts are appended to this copy, so the message's own summary stays as it came. The
    // window's setup shares its ownership and can use it after this method returns.
    const auto summary = std::make_shared<StatisticsSummary>(*calculated.summary);
    if (summary->players.empty()) return;
    if (std::ranges::any_of(summary->players, TookPart)) {
        CalculateResultParams(calculated.deeds, *summary);
        Event(Message::LayoutRequest,
              LayoutOf(KelWindow::BattleResult, BattleResultSetup{.summary = summary, .battleId = LastServer().battleID}));
    }
    // Does not depend on the local player having taken part, but an absent summary or an empty
    // player list has already ended the method.
    if (IGameData::AdsIsEnabled())
        Event(Message::LayoutRequest, Pack(LayoutRequestEvent{.window = KelWindow::AdvertisingModule}));
}

void Awards::CalculateResultParams(const StatisticItems& deeds, StatisticsSummary& summary) {
    const AwardTables tables(m_serverOptions->awards);
    // Runs even if the server's award makes the points unnecessary, because the call also spends
    // each unit's double experience and resets its factor.
    const auto basePoints = CalculateBasePoints(deeds, tables);
    if (LastServer().award)
        tables.TakePaid(LastServer(), summary);
    else
        tables.Estimate(basePoints, deeds, summary);
    Settle(summary.normal, LastServer(), ClanFee());
    Settle(summary.premium, LastServer(), ClanFee());
    for (const CurrencyValue& cost : summary.normal.consumables) {
        // Costs are stored negative, so -30 is reported as 30. The normal account is enough, since
        // Settle gives both accounts the same costs.
        if (cost.Amount() != 0) Dispatcher::Send(EventId::UniversalAnalyticEvent, AutoBuyReport{.cost = cost * -1});
    }
}

BattleAccount::Values Awards::CalculateBasePoints(const StatisticItems& deeds, const AwardTables& tables) const {
    // Each entry is allocated separately because BasePoints keeps the returned pointers while this
    // vector grows. Storing the terms by value would leave those pointers dangling after a
    // reallocation.
    std::vector<std::unique_ptr<AwardTables::UnitTerms>> units;
    return tables.BasePoints(m_awardCurrencies, deeds, [&](int unitId) -> const AwardTables::UnitTerms* {
        IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
        if (!unit) return nullptr;
        m_profile->SpendDoubleExp(unitId);
        units.push_back(std::make_unique<AwardTables::UnitTerms>(unit->AwardsDictionary(), unit->ExpaFactor()));
        // Must follow the line above, which copies the factor into the terms. Resetting it first
        // would make the deeds pay at a factor of 1.
        unit->SetExpaFactor(1);
        return units.back().get();
    });
}

// An empty result means no clan, and Settle then adds no fee entry. A clan without an entry for
// this player gives 0, which still adds one.
std::optional<int> Awards::ClanFee() const {
    if (!m_profile->Clan()) return std::nullopt;
    const ClanMember* me = m_profile->Clan()->GetMember(m_profile->ID());
    return me ? me->fee : 0;
}

// Runs for each calculated battle, even if ShowResult had nothing to show.
void Awards::RunChecks(BattleResult result) const {
    m_profile->CheckRankUps();
    m_profile->CheckDaily();
    m_statistics->RequestScores(RequestScoresType::EndBattle);
    m_services->Get<IMailBox>().CheckNotifications();
    if (result == BattleResult::Victory && m_services->Get<IDevelopmentData>().Market() != "mailruGC") m_profile->CheckRate();
}

}  // namespace Orv
