/*
 * Reacts to the WinnersPedestal message by concluding the battle after a pause and then placing
 * the winning team's unit models on the steps. The players are ranked first, and each step then
 * loads its own model in a separate routine.
 */
#include "game/battle/flow/winner_pedestal.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

using AssetManagment::AssetManager;

const Vec3 kModelPosition{0, -1.04f, 0};  ///< Metres.
const Vec3 kModelAngles{180, 0, 0};       ///< Degrees.

}  // namespace

void WinnerPedestal::Describe(Fields& fields) {
    fields.Required("winnersPedestal", m_places);
}

void WinnerPedestal::OnFirstFrame() {
    m_services->Get<IGameController>().AddSubscriber(*this);
}

void WinnerPedestal::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::WinnersPedestal) return;
    // The flag is tested and set in one go, so a repeated message gets a warning and cannot start
    // a second ending.
    if (std::exchange(m_hasEnded, true)) return Log::Warning("EndBattleRoutine already exists");
    Start(EndTeamBattle(Unpack<BattleOutcome>(parameters)));
}

Routine WinnerPedestal::EndTeamBattle(BattleOutcome outcome) {
    co_await Seconds(BattleOutcome::kAftermathSeconds);
    ConcludeBattle(outcome, *m_services);
    const auto& players = m_services->Get<IPlayerListInfo>();
    // Players level on points share a place in the table, but each stands on a step of its own, in the table's order.
    std::vector<std::pair<int, int>> ranked;  // Place, then unit.
    for (const auto& winner : players.GetPlayersByTeam(outcome.winningTeam)) {
        const int place = players.GetPlayerPlace(winner->ID());
        // Places below 1 get no step.
        if (place >= 1) ranked.emplace_back(place, winner->CurrentUnitID());
    }
    // The stable sort keeps equal places in the order they were added: places 1, 1 and 3 stand on
    // steps 1, 2 and 3.
    std::ranges::stable_sort(ranked, {}, &std::pair<int, int>::first);
    // Stops at the shorter of the two lists, so spare winners are not shown and spare steps stay
    // empty.
    for (int step = 1; step <= std::min(std::ssize(ranked), std::ssize(m_places)); ++step)
        Start(ShowWinner(ranked[step - 1].second, step));
}

Routine WinnerPedestal::ShowWinner(int unitId, int place) {
    const auto config = AssetManager::LoadAsync<UnitConfig>(unitId);
    co_await config;
    const auto loaded = config.Result();
    // Released before the check, so that a failed load is released too.
    config.Release();
    if (!loaded) co_return;

    // Steps count from 1, the list from 0.
    const auto model = AssetManager::InstantiateAsync(loaded->HangarPrefabReference(), m_places[place - 1]);
    co_await model;
    if (const auto object = model.Result()) {
        object->SetName(fmt::format("Winner_place_{}", place));
        object->SetLocalPosition(kModelPosition);
        object->SetLocalEulerAngles(kModelAngles);
    }
}

}  // namespace Orv
