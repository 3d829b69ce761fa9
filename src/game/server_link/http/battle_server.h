/*
 * Holds one battle's reporting state from its start to its end: the id and room that mark the
 * requests, the outcome to send and the reader for the final answer. `StartBattle` must come
 * before `EndBattle`, with the outcome message between them.
 */
#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/bots/bot_names.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/battle_result_reader.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/server_link/http/request.h"

namespace Orv {
class IBattleController;
class IBattleEventQueue;
class IBattleStatistics;
class MasterChooserByScore;
}  // namespace Orv

namespace Http {

/// Posts the two reports of the battle whose scene it belongs to.
class BattleServer final : public Orv::MonoSenderBase, public Orv::IBattleServer {
public:
    void Inject(Engine::Container& services) override;
    void Reaction(Orv::Message message, const Orv::Parameters& parameters) override;

    int BattleID() const override { return m_battleId; }
    void SetBattleID(int id) override;
    const std::string& RoomName() const override { return m_roomName; }
    // Still owned here: the pointer is good only until the next start answer without errors
    // replaces the names. Null before the first.
    Orv::BotNames* BotNames() const override { return m_botNames.get(); }

    void StartBattle(const Engine::RoomInfo& room, bool isCreateRoom, bool roomWasFulled, Outcome result) override;
    // `finished` hears false without a request if there is no battle id; otherwise it hears of the
    // outcome after the answer.
    void EndBattle(const std::string& disconnectCause, Outcome finished) override;

private:
    void OnFirstFrame() override;

    Engine::Json StartReport(const Engine::RoomInfo& room, bool isCreateRoom, bool roomWasFulled) const;
    Engine::Json EndReport(const std::string& disconnectCause) const;
    void ReportMastership() const;
    void DoRequest(std::string_view path, const Engine::Json& report, const Request::WWWResultCallback& onAnswer) const;

    int m_battleId = -1;
    std::string m_roomName;
    std::unique_ptr<Orv::BotNames> m_botNames;
    // Empty until the first `StartBattle`; `EndBattle` copies it into its answer handler.
    std::optional<BattleResult> m_result;
    // Set by the message that announces the end, and reset by the next start.
    Orv::BattleResult m_outcome = Orv::BattleResult::None;
    bool m_isCaptured = false;

    // The services are not owned; `Inject` has to fill them before anything is reported.
    Orv::IProfile* m_profile = nullptr;
    Orv::IBattleEventQueue* m_eventQueue = nullptr;
    Orv::IMainData* m_mainData = nullptr;
    Orv::IAwards* m_awards = nullptr;
    Orv::IAdvertisingController* m_advertising = nullptr;
    Orv::IDevelopmentData* m_developmentData = nullptr;
    Orv::IBattleController* m_battleController = nullptr;
    Orv::IBattleStatistics* m_battleStatistics = nullptr;
    Orv::MasterChooserByScore* m_masterChooser = nullptr;
    Orv::ILogger* m_logger = nullptr;
};

}  // namespace Http
