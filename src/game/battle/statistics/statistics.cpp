/*
 * Collects the deeds of a battle as a list of items and sums them on demand. Deeds arrive as bus
 * messages and go through AddItem, which sends each one on and keeps it. PrepareToEndBattle stores
 * the result and the players' records, and BattleResult then adds the closing deeds and sends the
 * summary, so it relies on the first having come before. Requests and responses for cards and
 * ratings go to the methods in statistics_standings.cpp.
 */
#include "game/battle/statistics/statistics.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/storage/key_value_store.h"
#include "game/battle/statistics/battle_records.h"
#include "game/battle/statistics/statistics_calculated_message.h"
#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/battle/unit_taken_message.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void Statistics::Describe(Fields& fields) {
    fields.Optional("parametersInBattleResult", m_parametersInBattleResult);
}

void Statistics::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_profile, m_playerList, m_ui, m_store);
    m_world = &services.Get<World>();
}

void Statistics::OnFirstFrame() {
    m_services->Get<ISceneManager>().AddSubscriber(*this);
    m_ui->AddSubscriber(*this);
    m_services->Get<IDataHandler>().AddSubscriber(*this);
    // The subscription runs both ways: the line above brings in the handler's responses, and this
    // one lets it hear the requests sent from here.
    AddSubscriber(m_services->Get<IDataHandler>());
}

void Statistics::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::LoadMapComplete:
        // Only a battle map clears the deeds; loading another map keeps them readable after the
        // battle.
        if (Unpack<LoadMapCompleteMessage>(parameters).map->MapType() == MapType::Battle) m_summaryStats.clear();
        break;
    // The actor number in the room is the key by which WritePlayerRecord looks for the player in
    // m_records.
    case Message::UnitBattleSelected: m_playerId = Rooms().LocalPlayer().actor; break;
    case Message::UnitBattleGot:
        AddItem(StatisticParameter::Spawns, Pack(StatisticDeed{.parameter = StatisticParameter::Spawns,
                                                               .unitId = Unpack<UnitTakenMessage>(parameters).unitId,
                                                               .figure = -1,
                                                               .value = 1}));
        break;
    case Message::StatisticUpdate: AddItem(Unpack<StatisticDeed>(parameters).parameter, parameters); break;
    case Message::ToHangar: TakeRecords(parameters); break;
    case Message::PrepareToEndBattle:
        m_lastBattleResult = Unpack<PrepareToEndBattleMessage>(parameters).result;
        TakeRecords(parameters);
        WritePlayerRecord();
        break;
    case Message::BattleResult: FinishBattle(); break;
    case Message::DataRequest:
        if (DataAddress::FromParameters(parameters).type == DataType::UI) OnStandingsRequest(parameters);
        break;
    case Message::DataResponse:
        if (IsServerData(parameters, DataKey::PlayerStat)) ShowCard(parameters);
        if (IsServerData(parameters, DataKey::GetScore)) ShowRatings(parameters);
        break;
    default: break;
    }
}

float Statistics::GetStatByParameter(StatisticParameter parameter) const {
    // Summed in double to lose less precision over many items; a parameter without deeds gives 0.
    double sum = 0;
    for (const StatisticItem& item : m_summaryStats) sum += item.Parameter() == parameter ? item.Value() : 0;
    return static_cast<float>(sum);
}

void Statistics::AddItem(StatisticParameter parameter, const Parameters& values) {
    const auto item = std::make_shared<StatisticItem>(parameter, values);
    Event(Message::StatisticsRedirect, {item});
    // The list keeps its own copy of the item, apart from the shared one sent out.
    m_summaryStats.push_back(*item);
}

void Statistics::TakeRecords(const Parameters& parameters) {
    // A message without records leaves the former ones in place.
    if (auto records = Unpack<BattleRecords>(parameters).records) m_records = std::move(*records);
}

void Statistics::WritePlayerRecord() const {
    const SharedPlayer me = m_records.Contains(m_playerId) ? m_playerList->MyPlayer() : nullptr;
    if (!me) return;
    auto parameters = m_parametersInBattleResult;
    // Parameters with deeds come first, and both groups keep their configured order: with Damage,
    // Kills, Deaths configured and only Kills done, the order is Kills, Damage, Deaths. The others
    // are still written, with 0.
    std::ranges::stable_partition(parameters, [this](StatisticParameter parameter) {
        return std::ranges::find(m_summaryStats, parameter, &StatisticItem::Parameter) != m_summaryStats.end();
    });
    // This method runs both before the end of the battle and in FinishBattle, so the earlier
    // figures are cleared before the totals are written.
    me->ClearStatistics();
    for (const auto parameter : parameters) me->ChangeStatisticItem(parameter, ToInt(GetStatByParameter(parameter)), true);
}

void Statistics::FinishBattle() {
    // Any result other than Victory counts as a defeat, None included.
    AddItem(m_lastBattleResult == BattleResult::Victory ? StatisticParameter::Victories : StatisticParameter::Defeats, {1.f});
    AddItem(StatisticParameter::Battles, {1.f});
    // Written again to take in the deeds just added, and before the summary reads the player list.
    WritePlayerRecord();
    const auto summary = std::make_shared<StatisticsSummary>(m_lastBattleResult, *m_profile, *m_playerList);
    Event(Message::StatisticsCalculated,
          StatisticsCalculatedMessage{.result = m_lastBattleResult, .deeds = m_summaryStats, .summary = summary}.ToParameters());
}

}  // namespace Orv
