/*
 * Keeps the ids of friends and of those online by reloading the whole list over HTTP, and carries
 * out actions on other players through the data handler. A reload starts from a timer, a social
 * login or a caller such as the chat, and UpdateFriendList replaces what was known. An action goes
 * from Reaction to PlayerAction, which locks the UI and sends the request. OnAnswer unlocks it,
 * and TakeEffect changes the friend set and tells the listeners.
 */
#include "game/social/friends/friends_manager.h"

#include "engine/assets/fields.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/manager.h"
#include "game/server_link/http/refusals.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

/// What is done about another player, and the request that does it.
struct ActionRoute {
    PlayerActionRequest action;
    DataKey key;
};

// Read in both directions: PlayerAction looks up the key for an action, and OnAnswer the action
// for a key. An action without a row here is ignored.
constexpr ActionRoute kActionRoutes[] = {
    {PlayerActionRequest::AddFriend, DataKey::AddFriend},
    {PlayerActionRequest::RemoveFriend, DataKey::RemoveFriend},
    {PlayerActionRequest::BlackList, DataKey::AddToBlackList},
    {PlayerActionRequest::Ban, DataKey::ChatBan},
};

// Success and an internal server error share one notification with different texts; other errors
// go to the common refusal display.
void ShowBanOutcome(Http::Error error) {
    if (error != Http::Error::NO_ERROR && error != Http::Error::INTERNAL_SERVER_ERROR)
        return ShowRefusal(DataKey::ChatBan, error);
    const auto text = KelGUI::Localize(error == Http::Error::NO_ERROR ? "UI_MB_Chat_Ban" : "UI_MB_ApplicationErrorTitle");
    KelGUI::Event(KelEvent::MessageBox,
                  PackEvent(MessageBoxMessage{
                      .type = MessageBoxType::Notification, .title = "UI_MB_Chat_Title", .text = text, .accept = "UI_OK"}));
}

}  // namespace

void FriendsManager::Describe(Fields& fields) {
    fields.Optional("friendsUpdateInterval", m_friendsUpdateInterval);
    fields.Optional("friendsRequestInterval", m_friendsRequestInterval);
}

void FriendsManager::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    services.Fill(m_sceneManager, m_dataHandler, m_socialSettings, m_profile, m_ui);
    m_logger = &services.Get<ILogger>("socials");
}

void FriendsManager::OnCreated() {
    Dispatcher::Subscribe(EventId::AfterFacebookMainInfoLoaded, *this, &FriendsManager::GetSocialFriends);
}

void FriendsManager::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    AddSubscriber(*m_dataHandler);
    AddSubscriber(*m_ui);
    m_socialSettings->LoginSucceed.Subscribe(*this, [this] { GetSocialFriends(); });
    Start(KeepReloading());
    Start(KeepPolling());
    // A login that took place before the subscription above raises no further event, so its
    // friends are loaded here.
    if (m_socialSettings->IsLoggedIn()) GetSocialFriends();
}

void FriendsManager::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::PlayerActionRequest) {
        const auto request = Unpack<PlayerActionMessage>(parameters);
        PlayerAction(request.action, request.id.value_or(0));
    }
    if (message == Message::DataResponse) OnAnswer(parameters);
}

Routine FriendsManager::KeepReloading() {
    while (true) {
        // A profile that is not ready is looked at again only after the full interval, 300 seconds
        // by default.
        if (m_profile->Inited()) GetFriendsRequest();
        co_await Seconds(m_friendsUpdateInterval);
    }
}

// Asks through the data handler, apart from the HTTP reload. OnAnswer passes over the reply,
// because GetFriends has no row in kActionRoutes.
Routine FriendsManager::KeepPolling() {
    while (true) {
        if (m_profile->Inited() && !m_sceneManager->InBattle() && !m_profile->Presets().PresetsList().empty())
            Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::GetFriends}));
        co_await Seconds(m_friendsRequestInterval);
    }
}

void FriendsManager::GetSocialFriends() {
    m_socialFriendsUids = m_socialSettings->GetSocialService()->GetFriendsAppUsersIds();
    // The network's name is needed only beside ids, so it stays as it was when there are none. The
    // list is loaded in both cases.
    if (!m_socialFriendsUids.empty()) m_social = ToLower(EnumName(m_socialSettings->Platform()));
    GetFriendsRequest();
}

// Does nothing until the server's data has come, and the caller is not told. The chat's controller
// also calls it after each answer to GetChatMessages, so reloads can be far more frequent than the
// interval here.
void FriendsManager::GetFriendsRequest() {
    if (!IGameData::ServerDataReceived()) return;
    const auto request = Http::Manager::CreateRequest("/statistics/friends");
    if (!m_socialFriendsUids.empty()) {
        request->AddField("friends", Json::ArrayOf(m_socialFriendsUids).Dump());
        request->AddField("social", m_social);
    }
    Http::Manager::StartAsyncRequest(
        request, WhileAlive(*this, [this](const Http::Response& answer) { UpdateFriendList(answer.Data()["stats"]); }),
        WhileAlive(*this, [this](const Http::Response&) { m_logger->Warning("Friends update failed"); }), 1);
}

// Both sets are built anew, so someone who is no longer on the server's list drops out of them.
void FriendsManager::UpdateFriendList(const Json& entries) {
    m_friendList = entries;
    m_friendsIds.clear();
    m_friendsOnlineIds.clear();
    const std::int64_t now = std::llrint(m_serverClock->CorrectedCurrentTimeStamp());
    for (const Json& entry : entries.Items()) {
        const int id = ExtractOrDefault(entry, "id", 0);
        const auto lastActive = ExtractOrDefault<std::int64_t>(entry, "lastActiveTime");
        m_logger->Log("{} {}", now - lastActive, id);
        m_friendsIds.insert(id);
        // With an idle threshold of 300 and the clock at 10000, a last activity at 9800 counts as
        // online and one at 9700 does not. A time of 0 or less is never online, whatever the
        // threshold.
        if (lastActive > 0 && now - lastActive < m_socialSettings->GetIdleThreshold()) m_friendsOnlineIds.insert(id);
    }
}

void FriendsManager::PlayerAction(PlayerActionRequest action, int playerId) {
    const auto* route = std::ranges::find(kActionRoutes, action, &ActionRoute::action);
    if (route == std::end(kActionRoutes)) return;
    // Locked only once a route is found, because OnAnswer unlocks only for the keys in the same
    // table.
    Event(Message::LockUI, {true});
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = route->key, .ints = IntFields{{"playerId", playerId}}}));
}

void FriendsManager::OnAnswer(const Parameters& response) {
    const DataResponse answer = DataResponse::FromParameters(response);
    const auto* route = std::ranges::find(kActionRoutes, answer.key, &ActionRoute::key);
    if (route == std::end(kActionRoutes)) return;
    // Comes before the success test, so that a refused action does not leave the UI locked.
    Event(Message::LockUI, {false});
    // A ban reports both success and failure in a box and ends here, without a PlayerResponse.
    if (route->action == PlayerActionRequest::Ban) return ShowBanOutcome(ErrorOf(response));
    if (answer.success && answer.fields.ints) TakeEffect(route->action, answer.fields.ints->ValueOr("playerId", 0));
}

// Only the friend set changes; the online set and the server's records wait for the next reload.
// Adding someone already in the set is logged and sends no response, while removing someone absent
// still sends one.
void FriendsManager::TakeEffect(PlayerActionRequest action, int playerId) {
    if (action == PlayerActionRequest::AddFriend && !m_friendsIds.insert(playerId).second)
        return m_logger->Error("Allready: {}", playerId);
    if (action == PlayerActionRequest::RemoveFriend) m_friendsIds.erase(playerId);
    Event(Message::PlayerResponse, Pack(PlayerActionMessage{.action = action, .id = playerId}));
}

}  // namespace Orv
