/*
 * Reports a battle's start and end to the server and keeps the state that ties the two together.
 * `StartBattle` resets that state and takes the battle id from the answer; the
 * `PrepareToEndBattle` message stores the outcome, and `EndBattle` sends it with the remaining
 * events. Both reports leave through `DoRequest`, which adds the room, the times and the id. While
 * the end report is out, a flag in the awards service makes `Scenes` hold back the next map.
 */
#include "game/server_link/http/battle_server.h"

#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_event_queue.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/contracts/realtime/master_switched_message.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/manager.h"

namespace Http {

using namespace Orv;

namespace {

constexpr int kTries = 3;

}  // namespace

void BattleServer::Inject(Container& services) {
    services.Fill(m_profile, m_eventQueue, m_mainData, m_awards, m_advertising, m_developmentData, m_battleController,
                  m_battleStatistics, m_masterChooser);
    m_logger = &services.Get<ILogger>("http");
}

void BattleServer::OnFirstFrame() {
    // A flag left raised by an earlier battle would keep `Scenes` from loading another map.
    m_awards->SetIsWaitingForBattleEnd(false);
}

void BattleServer::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::PrepareToEndBattle) return;
    const auto ending = Unpack<PrepareToEndBattleMessage>(parameters);
    // Only stored here and sent by `EndReport`, so the message has to come before `EndBattle`;
    // otherwise the report says `None` and not captured.
    m_outcome = ending.result;
    m_isCaptured = ending.isCaptured;
    Log::Info("[BattleServer] Message.PrepareToEndBattle, battleResult:{}, isCaptured:{}", m_outcome, Value(m_isCaptured));
}

void BattleServer::SetBattleID(int id) {
    m_logger->Verbose("Set new BattleId");
    m_battleId = id;
}

void BattleServer::StartBattle(const RoomInfo& room, bool isCreateRoom, bool roomWasFulled, Outcome result) {
    // Marks the id as unknown. Until an answer brings one, `EndBattle` sends nothing and
    // `DoRequest` leaves the field out.
    m_battleId = -1;
    // Made anew for each battle, because its constructor is what clears the last result and offer.
    m_result.emplace(*m_awards, *m_advertising);
    m_outcome = Orv::BattleResult::None;
    m_isCaptured = false;
    // Must be set before the request below, which sends it.
    m_roomName = room.name;

    DoRequest("/battle/start", StartReport(room, isCreateRoom, roomWasFulled),
              WhileAlive(*this, [this, result](const Response& response) {
                  if (!response.HaveErrors()) {
                      // An answer without errors but without an id leaves -1: the caller hears of
                      // success, yet `EndBattle` will send no report.
                      SetBattleID(response.Prefs().ValueInt("battleId", -1));
                      m_botNames = std::make_unique<Orv::BotNames>(response.Prefs(), *m_mainData);
                  }
                  if (result) result(!response.HaveErrors());
              }));
    // Does not wait for the answer. A player who is master from the start is queued as a master
    // switch, so the events name a master from the beginning.
    if (Rooms().IsMaster()) ReportMastership();
}

Json BattleServer::StartReport(const RoomInfo& room, bool isCreateRoom, bool roomWasFulled) const {
    const auto property = [&](const char* key) { return room.Property(key).Get<int>(); };
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    // The map's id goes out twice, as text and as a number. The start time is 0 for a room that
    // was full and -1 otherwise, and the team is -1 while there is no player list.
    return Json::Object({
        {"room", Json::Object({{"name", room.name},
                               {"maxPlayers", room.maxPlayers},
                               {"isOpen", room.isOpen},
                               {"isVisible", room.isVisible},
                               {"summary", room.ToString()}})},
        {"map", std::to_string(property(RoomKey::kMap))},
        {"mapId", property(RoomKey::kMap)},
        {"player", Json::Object({{"teamId", players ? players->MyTeam() : -1},
                                 {"isVip", m_profile->IsVip()},
                                 {"isNewbie", m_profile->IsNewbie()},
                                 {"level", m_profile->LevelCalculator().Level()}})},
        {"level", property(RoomKey::kLevel)},
        {"mode", property(RoomKey::kGameMode)},
        {"punVersion", "2.41"},
        {"protocolVersion", m_developmentData->PhotonVersion()},
        {"isCreateRoom", isCreateRoom},
        {"timeStarted", roomWasFulled ? 0 : -1},
    });
}

void BattleServer::ReportMastership() const {
    const RoomPlayer& me = Rooms().LocalPlayer();
    m_eventQueue->Reaction(Message::MasterSwitched, Pack(MasterSwitchedMessage{.factors = m_masterChooser->GetFactorsValue(me),
                                                                               .scores = m_masterChooser->GetScores(me),
                                                                               .label = "taked master"}));
}

void BattleServer::EndBattle(const std::string& disconnectCause, Outcome finished) {
    m_logger->Log("EndBattle, disconnectCause:{}, battleResult:{}", disconnectCause, static_cast<int>(m_outcome));
    if (m_eventQueue->IsWaitForAnswer()) m_logger->Log("Wait for answer in BattleEventQueue");
    // Wraps the optional callback, so the paths below can call it without checking that it is set.
    const Outcome tell = WhileAlive(*this, [finished](bool accepted) {
        if (finished) finished(accepted);
    });
    // No report goes out and the waiting flag stays down, so the next scene is not held up.
    if (m_battleId < 0 || !m_result) return tell(false);

    // The answer may come after the scene has gone, so it touches only services of the project.
    const auto onAnswer = [tell, result = *m_result, id = m_battleId, awards = m_awards,
                           logger = m_logger](const Response& response) {
        // Lowered first and on errors too, because `Scenes` loads nothing while it is up.
        awards->SetIsWaitingForBattleEnd(false);
        if (response.HaveErrors()) {
            logger->Error("Battle result load failed!");
        } else {
            Guarded([&] { result.Load(response.Data(), id); });
            logger->Log("Send battle end success");
        }
        tell(!response.HaveErrors());
    };
    DoRequest("/battle/end", EndReport(disconnectCause), onAnswer);
    // `onAnswer` lowers this again, so the answer must not be handled before this line has run.
    m_awards->SetIsWaitingForBattleEnd(true);
}

Json BattleServer::EndReport(const std::string& disconnectCause) const {
    // Events still in the queue travel inside this report.
    const Json events = m_eventQueue->GetDataEvents(true);
    if (events.Size() > 0) m_logger->Verbose("EndBattle: send rest of battle events, count: {}", events.Size());
    // A counter that was never recorded in this battle is sent as 0.
    const auto& counters = m_battleStatistics->BattleStats();
    return Json::Object({
        {"battleResult", static_cast<int>(m_outcome)},
        {"isCaptured", m_isCaptured},
        {"isProperBattleEnd", counters.ValueOr("ProperEndBattle", 0)},
        {"isPhotonDisconnect", counters.ValueOr("PhotonDisconnect", 0)},
        {"isEnoughPlayers", m_battleController->IsEnoughPlayers()},
        {"disconnectCause", disconnectCause},
        {"events", events},
    });
}

void BattleServer::DoRequest(std::string_view path, const Json& report, const Request::WWWResultCallback& onAnswer) const {
    const auto request = Manager::CreateRequest(path);
    request->AddField("roomName", m_roomName);
    request->AddField("timestamp", std::to_string(static_cast<std::int64_t>(IGameData::CurrentTimeStamp())));
    request->AddField("timeInBattle", std::to_string(ToInt(m_battleController->TimeInBattleLocal())));
    request->AddField("timeInBattlePhoton", std::to_string(ToInt(m_battleController->TimeInBattlePhoton())));
    // The start report goes out with -1 and so has no such field; if its answer brings 57, the end
    // report carries "57".
    if (m_battleId > 0) request->AddField("battleId", std::to_string(m_battleId));
    request->AddField("json", report.Dump());
    // One callback serves success and failure alike, so each handler has to ask the response for
    // errors itself.
    Manager::StartAsyncRequest(request, onAnswer, onAnswer, kTries);
}

}  // namespace Http
