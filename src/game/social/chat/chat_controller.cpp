/*
 * Carries battle chat between the local screens, the game server and the peers in the room. A
 * typed text goes to the server through AskServer, and its answer leads through OnServerAnswer and
 * SendText to a remote call; ready phrases and minimap marks skip the server. Notices of arrivals,
 * departures and kills are sent by the room's master. On the receiving side ChatMessageRPC and
 * MiniMapRPC filter by team and publish `Message::ChatMessage`. Texts and marks share one
 * cooldown, which notices do not touch. Inject has to run before OnFirstFrame, which takes further
 * services from the kept container.
 */
#include "game/social/chat/chat_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/unit_destroyed_message.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/player_joined_message.h"
#include "game/contracts/realtime/player_left_message.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/json/json_prefs.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/social/chat/battle_chat_request.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

// Goes first in each line call, and ChatMessageRPC drops a call whose number differs, so peers
// must agree on it.
constexpr int kChatMessage = static_cast<int>(Message::ChatMessage);

// Empty for a null unit or one without player data, so a fall without a killer still makes a
// notice, with an empty nick.
std::string PlayerNameOf(const IUnitBehaviour* unit) {
    return unit && unit->PlayerData() ? unit->PlayerData()->Name() : "";
}

}  // namespace

// The kind is required because GetIcon searches by it.
void ChatController::BattleChatIcon::Describe(Fields& fields) {
    fields.Required("messageType", messageType);
    fields.Optional("iconName", iconName);
}

void ChatController::Describe(Fields& fields) {
    fields.Optional("icons", m_icons);
    fields.Optional("cooldown", m_cooldown);
}

void ChatController::Inject(Container& services) {
    m_localization = &services.Get<ILocalization>();
    m_serverClock = &services.Get<ServerClock>();
    // Kept because OnFirstFrame looks up the screens and the other senders later.
    m_services = &services;
    services.Fill(m_players, m_battleServer, m_battleController);
    m_logger = &services.Get<ILogger>("chat");
}

// The remote side is found by name and gets its arguments by position, so a change to either
// handler's parameters needs the same change in the matching Call.
void ChatController::OnCreated() {
    PhotonView().AddRemoteCall(kLineCall, *this, &ChatController::ChatMessageRPC);
    PhotonView().AddRemoteCall(kPingCall, *this, &ChatController::MiniMapRPC);
}

void ChatController::OnFirstFrame() {
    auto& ui = m_services->Get<IUI>();
    auto& dataHandler = m_services->Get<IDataHandler>();
    // Links run both ways: the UI and the data handler hear this controller's events, and the
    // senders below feed Reaction.
    AddSubscriber(ui);
    AddSubscriber(dataHandler);
    for (ISender* sender :
         std::initializer_list<ISender*>{&ui, &dataHandler, m_battleController, &m_services->Get<IInput>(),
                                         &m_services->Get<IGameController>(), &m_services->Get<IPlayerListController>()}) {
        sender->AddSubscriber(*this);
    }
}

std::string ChatController::GetIcon(ChatMessage kind) const {
    // With two entries for one kind the first wins.
    const auto found = std::ranges::find(m_icons, kind, &BattleChatIcon::messageType);
    return found != m_icons.end() ? found->iconName : "";
}

void ChatController::Reaction(Message message, const Parameters& parameters) {
    // The handlers rely on the room's state. A server answer that arrives after the player has
    // left is dropped whole, ban notice included.
    if (!Rooms().InRoom()) return;
    switch (message) {
    case Message::Button: return OnButton(parameters);
    case Message::Connected:
    case Message::Disconnected:
    case Message::Destroy: return OnNotice(message, parameters);
    // AskServer raises this same message with the same key, so the key alone does not mark a
    // request from the chat's input; the type is tested too.
    case Message::DataRequest:
        if (const DataAddress address = DataAddress::FromParameters(parameters);
            address.type != DataType::UI || address.key != DataKey::SendBattleChatMessage)
            return;
        return AskServer(Unpack<BattleChatRequest>(parameters).text);
    case Message::DataResponse:
        if (IsServerData(parameters, DataKey::SendBattleChatMessage)) OnServerAnswer(AnswerOf(parameters));
        return;
    default: return;
    }
}

void ChatController::OnButton(const Parameters& parameters) {
    const ButtonKey key = ButtonMessage::FromParameters(parameters).key;
    if (key == ButtonKey::MiniMap) {
        const auto mark = Unpack<MiniMapMarkPress>(parameters);
        // A press without a position sends nothing.
        if (mark.position) SendMiniMapRPC(*mark.position, mark.text, mark.addition);
    }
    if (key != ButtonKey::Chat) return;
    // A ready phrase goes straight to the room, and an empty one is ignored.
    if (const auto phrase = Unpack<BattleChatPhrase>(parameters); !phrase.text.empty())
        SendText(phrase.text, m_players->MyTeam(), ChatMessage::TextMessage);
}

void ChatController::OnNotice(Message message, const Parameters& parameters) {
    // One sender per notice: if each of four clients that saw the event sent it to everybody, the
    // line would show four times.
    if (!Rooms().IsMaster()) return;
    Line line{};
    if (message == Message::Connected) {
        const auto joined = Unpack<PlayerJoinedMessage>(parameters);
        line = {.kind = ChatMessage::Connected, .nick = joined.nickname, .team = joined.team, .playerId = joined.playerId};
    } else if (message == Message::Disconnected) {
        const PlayerLeftMessage left = PlayerLeftMessage::FromParameters(parameters);
        // The master does not announce its own departure.
        if (left.playerId == Rooms().LocalActor()) return;
        line = {.kind = ChatMessage::Disconnected, .nick = left.nickname, .team = left.team};
    } else {
        const auto fall = Unpack<UnitDestroyedMessage>(parameters);
        // For a kill the nick is the killer and the text is the victim; the team is the killer's,
        // so receivers judge "own team" by who scored.
        line = {.kind = ChatMessage::Destroy,
                .nick = PlayerNameOf(fall.killer),
                .text = PlayerNameOf(fall.victim),
                .team = fall.killerTeam,
                .universalId = fall.shellType ? fall.universalId : 0};  // a fall without a weapon names none as 0
    }
    // Looked up by the sender and carried in the line, so receivers show the icon name from the
    // master's settings.
    line.icon = GetIcon(line.kind);
    if (line.kind == ChatMessage::Destroy) {
        m_logger->Log("Destroy: {} -> {}, icon: {}", line.nick, line.text, line.icon);
    } else {
        m_logger->Log("Connect: {} {}, icon: {}", line.nick, line.team, line.icon);
    }
    // Bypasses TakeTurn: a notice is neither held back by the cooldown nor delays the player's
    // next text.
    SendRPC(line);
}

void ChatController::AskServer(const std::string& text) {
    IntFields numbers{{"team", m_players->MyTeam()}, {"battleId", m_battleServer->BattleID()}};
    // Zero means that no stored line is known yet, and the field is then left out instead of being
    // sent as 0.
    if (m_lastTimeMess != 0) numbers.Set("createTime", m_lastTimeMess);
    Event(Message::DataRequest,
          Pack(DataRequestMessage{
              .key = DataKey::SendBattleChatMessage, .ints = std::move(numbers), .texts = TextFields{{"message", text}}}));
}

void ChatController::OnServerAnswer(const JsonPrefs& answer) {
    // `ban` is an end time on the server's clock: with 1000 against a current 940, 60 remain and
    // the box opens. A missing or past ban gives zero or less and shows nothing. The box does not
    // end the handling; messages in the same answer are still read.
    if (const int banned = ToInt(answer.ValueDouble("ban") - m_serverClock->CorrectedCurrentTimeStamp()); banned > 0) {
        const std::string text =
            m_localization->Localize("UI_MB_Ban_Text") + ' ' + KelTools::GetTimeString(banned, 4, false, false, true);
        Event(Message::LayoutRequest,
              LayoutOf(KelWindow::MessageBox, MessageBoxMessage{.title = "UI_MB_BannedMsg", .text = text, .accept = "UI_OK"}));
    }
    const auto& lines = answer.ValueObjectList("messages");
    // Without status 1 and at least one message nothing goes to the room, and the remembered time
    // stays.
    if (answer.ValueInt("status") != 1 || lines.empty()) return;
    // The last entry is treated as the player's own line: of three messages the third is sent on,
    // under the local nickname.
    const JsonPrefs last(lines.back());
    // Moves on even if the cooldown in SendText then drops the line.
    m_lastTimeMess = last.ValueInt("createTime");
    SendText(last.ValueString("message"), last.ValueInt("team"), ChatMessage::ChatMessage);
}

// Takes the turn as well as testing it, so call it just before sending. With a cooldown of 2 and a
// send at 10, a try at 11.9 is refused and one at 12 passes. A refusal does not extend the wait.
bool ChatController::TakeTurn() {
    if (Time::Now() - m_lastSended < m_cooldown) return false;
    m_lastSended = Time::Now();
    return true;
}

// `iconKind` picks the icon and nothing else: both typed texts and ready phrases travel as
// TextMessage. A refused text is logged and lost, not queued.
void ChatController::SendText(const std::string& text, int team, ChatMessage iconKind) {
    if (!TakeTurn()) return m_logger->Warning("Too more messages in {} seconds!", m_cooldown);
    // The values follow the order of the fields in Line, and `universalId` keeps its -1.
    SendRPC({ChatMessage::TextMessage, Rooms().LocalPlayer().nickname, GetIcon(iconKind), text, team, Rooms().LocalActor()});
}

void ChatController::SendRPC(const Line& line) {
    m_logger->Verbose("Send ChatMessage {}, player {}({}), action {}, victim {}, team {}, msg {}", kChatMessage, line.nick,
                      line.playerId, line.kind, line.universalId, line.team, line.text);
    // The order is that of ChatMessageRPC's parameters, not of Line, where the kind comes first.
    // Nothing here shows a line to its own writer directly, so the writer too sees it through this
    // call.
    PhotonView().Call(
        kLineCall, Receivers::All,
        {kChatMessage, line.nick, line.icon, line.text, line.team, line.playerId, static_cast<int>(line.kind), line.universalId});
}

void ChatController::SendMiniMapRPC(Vec2 position, const std::string& textKey, const std::string& addition) {
    m_logger->Log("Minimap Click: ({}, {})", position.x, position.y);
    if (!TakeTurn()) return;
    // The key of the text travels, not the text, so each receiver reads it in their own language.
    PhotonView().Call(kPingCall, Receivers::All,
                      {Rooms().LocalActor(), m_players->MyTeam(), Rooms().LocalPlayer().nickname, GetIcon(ChatMessage::MiniMap),
                       textKey, addition, position});
}

void ChatController::ChatMessageRPC(int message, const std::string& nick, const std::string& icon, const std::string& text,
                                    int team, int playerId, int kindNumber, int universalId) {
    const auto kind = static_cast<ChatMessage>(kindNumber);
    // The cast accepts any number, so a kind without an enumerator must be stopped here, before it
    // reaches the screens.
    if (message != kChatMessage || !IsDefined(kind) || kind == ChatMessage::None) {
        return m_logger->Warning("Dropped message {} of kind {} from a peer", message, kindNumber);
    }
    const bool isOwnTeam = team == m_players->MyTeam();
    const bool isText = kind == ChatMessage::TextMessage;
    // Texts are kept to the team by the receiver. If MyTeam is 1, a text of team 2 ends here,
    // while a kill by team 2 goes on with `isOwnTeam` false.
    if (isText && !isOwnTeam) return;
    m_logger->Verbose("Got ChatMessage {}, player {}({}), action {}, victim {}, team {}, msg {}", message, nick, playerId, kind,
                      universalId, team, text);
    // The unit is the writer's, so it is looked up for texts; notices ask for -1 and get an empty
    // handle without a warning.
    Event(Message::ChatMessage, BattleChatLine{.nick = nick,
                                               .icon = icon,
                                               .text = text,
                                               .team = team,
                                               .unit = UnitOf(isText ? playerId : -1),
                                               .kind = kind,
                                               .isOwnTeam = isOwnTeam,
                                               .universalId = universalId}
                                    .ToParameters());
}

void ChatController::MiniMapRPC(int playerId, int team, const std::string& performer, const std::string& icon,
                                const std::string& textKey, const std::string& addition, Vec2 position) {
    // The mark was sent to everybody, so this test keeps it from the other team; past it
    // `isOwnTeam` can be a plain true.
    if (team != m_players->MyTeam()) return;
    const std::string text = m_localization->Localize(textKey) + ' ' + addition;
    Event(Message::ChatMessage, BattleChatLine{.nick = performer,
                                               .icon = icon,
                                               .text = text,
                                               .team = team,
                                               .unit = UnitOf(playerId),
                                               .kind = ChatMessage::MiniMap,
                                               .isOwnTeam = true,
                                               .position = position}
                                    .ToParameters());
}

// May return an empty handle, so whoever reads the line's `unit` must allow for none. An id of -1
// means that no unit is wanted and stays quiet in the log.
Handle<IUnitBehaviour> ChatController::UnitOf(int playerId) const {
    const auto unit = m_battleController->Units().ValueOr(playerId, {});
    // A line can overtake its writer's respawn.
    if (!unit && playerId >= 0) m_logger->Warning("PlayerId '{}' was not found! Check it!", playerId);
    return unit;
}

}  // namespace Orv
