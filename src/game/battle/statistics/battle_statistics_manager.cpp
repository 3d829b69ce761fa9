/*
 * Keeps two tables of named counters, one for the current battle and one for all battles.
 * Dispatcher events raise the battle's counters while it runs; the first end message after a map
 * has loaded then takes the main values from the players' records and adds the battle to the
 * totals. Mileage comes only from SetOtherBattleStats, so that call has to precede the end message
 * for the distance to reach its total. ResetBattleStats clears the battle's table and leaves the
 * totals alone.
 */
#include "game/battle/statistics/battle_statistics_manager.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/battle/flow/tank_out_of_time.h"
#include "game/battle/statistics/battle_records.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/soldiers/my_tank_shots.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {
namespace {

// The constructor sets each of these to 0, so a counter is present even if no event ever touches
// it.
constexpr const char* kBattleCounters[] = {"EarnedReloadSpeedBoosters",
                                           "EarnedMoveSpeedBoosters",
                                           "EarnedAttackBoosters",
                                           "EarnedHeals",
                                           "EarnedMines",
                                           "EarnedGold",
                                           "EarnedSilver",
                                           "EarnedExperience",
                                           "EarnedMissiles",
                                           "Shoots",
                                           "Shoots_IRCM",
                                           "Hits",
                                           "GivenDamage",
                                           "TakenHits",
                                           "TakenDamage",
                                           "Deaths",
                                           "Frags",
                                           "Accuracy",
                                           "Mileage",
                                           "MyPlayerId",
                                           "RoomLevel",
                                           "ProperEndBattle",
                                           "PhotonDisconnect",
                                           "TanksInRoomQuantity",
                                           "MaxKillsInARowPerBattle",
                                           "ConnectionFailed"};

/// Each has a total, named "Total" and its name.
constexpr const char* kTotalledCounters[] = {"EarnedExperience", "Shoots", "Hits", "GivenDamage", "Deaths", "Frags", "Mileage"};

// Pairs a counter with the parameter that supplies it at the end of the battle. "Damage" is not
// among the starting counters and appears with the first write; it is separate from "GivenDamage",
// which the hits add up.
constexpr std::pair<const char*, StatisticParameter> kMainValues[] = {{"EarnedExperience", StatisticParameter::Experience},
                                                                      {"Frags", StatisticParameter::Kills},
                                                                      {"Deaths", StatisticParameter::Deaths},
                                                                      {"Damage", StatisticParameter::Damage}};

// A negative count becomes 0. Cast directly, -1 would wrap round to 18446744073709551615 and ruin
// a total.
std::uint64_t Unsigned(std::int64_t count) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
}

}  // namespace

BattleStatisticsManager::BattleStatisticsManager() {
    for (const char* name : kBattleCounters) m_battle[name] = 0;
    // The loop variable is a std::string so that the prefix can be joined to it; two plain
    // character pointers cannot be added.
    for (const std::string name : kTotalledCounters) m_overall["Total" + name] = 0;
    for (const char* name : {"BattlesCount", "OverralAccuracy", "MaxKillsInARow"}) m_overall[name] = 0;
}

void BattleStatisticsManager::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_sceneManager, m_playerList);
}

void BattleStatisticsManager::OnCreated() {
    Dispatcher::Subscribe(EventId::MyTankShots, *this, [this](const MyTankShots& shot) {
        // Only usual shells count, as in OnDamage, so that the accuracy compares hits and shots of
        // the same kind.
        if (shot.shellType == ShellType::Usual) ++m_battle["Shoots"];
    });
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, [this](const EventInfo_U& info) {
        // Damage that carries no shell hit is ignored.
        if (const auto hit = ShellHitOf(info)) OnDamage(*hit);
    });
    Dispatcher::Subscribe(EventId::UnitKilled, *this, [this](const EventInfo_U& info) {
        if (const auto hit = ShellHitOf(info)) OnKill(*hit);
    });
    Dispatcher::Subscribe(EventId::TankOutOfTime, *this, [this](const TankOutOfTime& ended) {
        // The event can concern another player, whose end says nothing about this one's battle.
        if (ended.playerId == MyId()) MarkProperEnd();
    });
    Dispatcher::Subscribe(EventId::TroubleDisconnect, *this, &BattleStatisticsManager::MarkProperEnd);
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this,
                          [this] { m_battle["RoomLevel"] = Rooms().RoomProperty(RoomKey::kLevel).Get<int>(); });
}

void BattleStatisticsManager::OnFirstFrame() {
    m_services->Get<IUI>().AddSubscriber(*this);
    m_sceneManager->AddSubscriber(*this);
}

void BattleStatisticsManager::Reaction(Message message, const Parameters& parameters) {
    // A newly loaded map allows the next battle to be counted.
    if (message == Message::LoadMapComplete) m_calculated = false;
    if (message != Message::PrepareToEndBattle && message != Message::QuitToHangar) return;
    // Either message can end a battle. The first one counts it and the second is ignored, which
    // keeps the totals from growing twice.
    if (std::exchange(m_calculated, true)) return;
    // Has to come first, because the totals of experience, frags and deaths are taken from the
    // values it writes.
    TakeMainValues(parameters);
    CalcOverallBattleStatistics(Unpack<PrepareToEndBattleMessage>(parameters).result == BattleResult::Victory);
}

void BattleStatisticsManager::OnDamage(const ShellHitInfo& hit) {
    if (hit.shellType != ShellType::Usual) return;
    // The amount is another client's word, so the sum must not overflow.
    const auto addTo = [&](int& sum) { sum = ToInt(static_cast<double>(sum) + hit.damage); };
    // The victim is tested first, so a hit on oneself counts as taken and not as given.
    if (hit.victimId == MyId()) {
        addTo(m_battle["TakenDamage"]);
        ++m_battle["TakenHits"];
    } else if (hit.attackerId == MyId()) {
        addTo(m_battle["GivenDamage"]);
        ++m_battle["Hits"];
    }
}

void BattleStatisticsManager::OnKill(const ShellHitInfo& hit) {
    // The player's death ends the streak, even by his own hand. Three kills, a death and two more
    // kills leave the battle's maximum at 3.
    if (hit.victimId == MyId()) {
        m_killsInARow = 0;
    } else if (hit.attackerId == MyId()) {
        int& most = m_battle["MaxKillsInARowPerBattle"];
        most = std::max(most, ++m_killsInARow);
    }
}

// Reached when the player's own tank runs out of time and on a trouble disconnect; both count as a
// proper end, so the disconnect mark is cleared with it.
void BattleStatisticsManager::MarkProperEnd() {
    m_battle["ProperEndBattle"] = 1;
    m_battle["PhotonDisconnect"] = 0;
}

void BattleStatisticsManager::TakeMainValues(const Parameters& parameters) {
    const auto records = Unpack<BattleRecords>(parameters).records;
    // Without records, or without an entry for this player, the counters keep their values. The
    // same holds for the tutorial map.
    const PlayerStat* mine = records ? records->Find(MyId()) : nullptr;
    if (!mine || m_sceneManager->CurrentMap()->MapType() == MapType::Tutorial) return;
    // The kills and deaths are counted on the player's own entry, which the scoreboard shows; the battle's record of him
    // only starts them at zero, so it serves for a figure that the entry does not keep.
    const SharedPlayer me = m_playerList->MyPlayer();
    for (const auto& [name, parameter] : kMainValues) {
        const int recorded = mine->stats.ValueOr(parameter, 0);
        // The recorded figure is the fallback for the player's own entry, and the only source if
        // the list has no such player.
        m_battle[name] = me ? me->GetStatisticItem(parameter, recorded) : recorded;
    }
}

// Looked up anew each time, and 0 while the list has no local player.
int BattleStatisticsManager::MyId() const {
    const SharedPlayer me = m_playerList->MyPlayer();
    return me ? me->ID() : 0;
}

void BattleStatisticsManager::SetOverallStats(const Json& counters) {
    // A malformed answer leaves the totals as they were.
    if (!counters.IsObject()) return Log::Error("OverallBattleStatisticsObjDict is NULL!");
    // The received table replaces the old one completely. A counter it lacks is created from 0
    // when a battle is next added.
    m_overall.clear();
    for (const auto& [name, count] : counters.Members()) m_overall[name] = Unsigned(count.AsInt64());
}

void BattleStatisticsManager::SetOtherBattleStats(IBattleController& battle) {
    m_battle["Mileage"] = battle.CurrentUnit() ? ToInt(battle.CurrentUnit()->Odometer()) : 0;
    // A percentage: 3 hits from 4 shots give 75. Without shots the line is skipped, which avoids a
    // division by zero and leaves the earlier value.
    if (const int shots = m_battle["Shoots"]; shots > 0) m_battle["Accuracy"] = ToInt(m_battle["Hits"] * 100.0 / shots);
    m_battle["MyPlayerId"] = MyId();
}

// Adds to the totals with each call, so it must run once for a battle; Reaction's flag sees to
// that.
void BattleStatisticsManager::CalcOverallBattleStatistics(bool victory) {
    for (const std::string name : kTotalledCounters) m_overall["Total" + name] += Unsigned(m_battle[name]);
    const auto shots = static_cast<double>(m_overall["TotalShoots"]);
    const auto hits = static_cast<double>(m_overall["TotalHits"]);
    // Worked out from the totals and not averaged over battles: 1 hit of 2 and then 1 of 8 make 2
    // of 10, so 20, where the mean of both battles would be about 31.
    m_overall["OverralAccuracy"] = shots == 0 ? 0 : Unsigned(RoundToInt(hits * 100 / shots));
    std::uint64_t& most = m_overall["MaxKillsInARow"];
    // A record and not a sum: the longest streak of any counted battle stays.
    most = std::max(most, Unsigned(m_battle["MaxKillsInARowPerBattle"]));
    ++m_overall["BattlesCount"];
    // This counter has no starting value of 0, so it can be absent until the first victory.
    if (victory) ++m_overall["Victories"];
}

void BattleStatisticsManager::ResetBattleStats() {
    // Sets the values to 0 but keeps the names, so the table still holds all its counters for the
    // next battle.
    for (auto& [name, count] : m_battle) count = 0;
}

}  // namespace Orv
