/*
 * Takes the messages that reach the profile and turns them into state changes, windows and
 * requests to the server. Reaction picks the handler, Request sends a DataRequest, and the answer
 * comes back later as a DataResponse that OnServerAnswer matches by key, so nothing here waits for
 * the server. What an answer will need, such as blocId or m_starNumberRateGame, is stored before
 * its request goes out. The start-up branches lead to LeaveLoader or CheckBloc, which choose the
 * next window from the state gathered so far. Counts for the rating prompt live in m_prefs.
 */
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_clan_tutorial.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/social/i_universal_analitic_module.h"
#include "game/contracts/social/player_action_request.h"
#include "game/contracts/social/rate_game_request.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/slots_message.h"
#include "game/profile/clan_tutorial_complete_message.h"
#include "game/profile/profile.h"
#include "game/profile/profile_data_message.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_web_page_manager.h"

namespace Orv {
namespace {

constexpr auto kVictoriesToRateKey = "VictoriesToRate";
constexpr auto kVictoriesCountKey = "VictoriesCount";
// Stands in for the threshold as long as the store holds none under VictoriesToRate.
constexpr int kVictoriesToRate = 3;
constexpr int kVictoriesToAskAgain = 10;
// Lowest rating that opens the market: 3 stars do, 2 do not.
constexpr int kStarsForMarket = 3;

/// A missing value must not pass for the enumeration's zero.
template <class Enum>
bool Names(const Parameters& parameters, Enum wanted) {
    return parameters.Has<Enum>() && parameters.Get<Enum>() == wanted;
}

}  // namespace

void Profile::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button:
        if (Names(parameters, ButtonKey::Support)) m_webPageManager->OpenPage(Page::Support);
        break;
    case Message::DataRequest:
        // Message::DataRequest also carries what Request sends out, so a request is taken only
        // when its address names the UI type.
        if (const DataAddress address = DataAddress::FromParameters(parameters);
            address.namesType && address.type == DataType::UI)
            OnUIRequest(address.key, parameters);
        break;
    case Message::DataResponse:
        if (const DataAddress address = DataAddress::FromParameters(parameters);
            address.namesType && address.type == DataType::Server)
            OnServerAnswer(address.key, parameters);
        break;
    case Message::ServerDataReceived: return OnServerData(parameters);
    case Message::WindowClosed:
        if (Names(parameters, KelWindow::RankUp)) OnRankUpClosed();
        break;
    case Message::WindowOpened:
        // The clan tutorial is an object of the scene that the profile makes on demand, and no container holds it.
        if (Names(parameters, KelWindow::Clans) && !m_world->FindComponent<IClanTutorial>())
            Instantiate(IClanTutorial::kTemplate);
        break;
    case Message::SettingsChanged:
        if (Names(parameters, GameSettingsParameter::SyncFrames))
            m_world->Get<Window>().SetFrameSync(m_options->SyncFrames() ? 2 : 1);
        break;
    case Message::AnyKeyPressed:
        LogReaction(message, parameters);
        // Must be set before LeaveLoader, because CheckBloc does nothing until a key has been
        // pressed. A license accepted earlier than that is remembered, but cannot open the hangar
        // by itself.
        m_anyKeyPressed = true;
        return LeaveLoader();
    case Message::LicenseAccepted: m_state.licenseAccepted = true; return LeaveLoader();
    case Message::PlatformUserLoginned:
        LogReaction(message, parameters);
        // CheckBloc clears m_isAtLogin, so a login reported at another time, or a second time,
        // does not enter the hangar again.
        if (m_isAtLogin) CheckBloc();
        break;
    case Message::SentConfirmationRequestByEmail:
        // A new account keeps the suggested name for now, and the start goes on.
        if (m_isAtLogin) Request(DataKey::SkipNickName);
        break;
    case Message::PlayerActionRequest:
        if (Names(parameters, PlayerActionRequest::RateGame)) OnRateGame(parameters);
        break;
    case Message::ClanAction: return OnClanAction(parameters);
    case Message::ClanTutorialComplete:
        // The step counts from zero and comes from a message, so one outside the array is ignored.
        // PrepareForSave writes the same flags counted from one: step 0 is saved as ClanTutorial1.
        if (const int step = Unpack<ClanTutorialCompleteMessage>(parameters).tab;
            step >= 0 && step < std::ssize(m_state.clanTutorials))
            m_state.clanTutorials[step] = true;
        break;
    default: break;
    }
}

// Writes how many parameters came, not their values, so a nickname in the message stays out of
// this log line.
void Profile::LogReaction(Message message, const Parameters& parameters) const {
    m_logger->Log("{}: reacton on '{}' with parameters '{}'", Owner().Name(), message, parameters.Values().size());
}

void Profile::Request(DataKey key, const RequestFields& fields) {
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = key, .ints = fields.ints, .texts = fields.texts}));
}

// Passes the UI's choice on to the server. The side is stored before the server has agreed to it,
// and OnServerAnswer takes it back if the server refuses.
void Profile::OnUIRequest(DataKey key, const Parameters& parameters) {
    const auto request = Unpack<ProfileRequest>(parameters);
    if (key == DataKey::SkipNickName) {
        Request(key);
    } else if (key == DataKey::ChangeNickName) {
        Request(key, {.texts = TextFields{{"nick", request.nick.value_or("")}}});
    } else if (key == DataKey::FactionSelected) {
        m_state.blocId = static_cast<int>(request.faction.value_or(GameFaction{}));
        Request(key, {.ints = IntFields{{"blocId", m_state.blocId}}});
    }
}

// Continues the start once the server has answered. A refused nickname shows a message box and
// goes no further, so the player can try another, while SkipNickName moves on to CheckBloc
// whatever the result.
void Profile::OnServerAnswer(DataKey key, const Parameters& parameters) {
    const DataResponse response = DataResponse::FromParameters(parameters);
    const bool success = response.success;
    switch (key) {
    case DataKey::ChangeNickName:
        LogReaction(Message::DataResponse, parameters);
        if (!success) {
            m_logger->Error("Some error on server! May be incorrect nick name?");
            return Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                     .title = "UI_MB_IncorrectNickTitle",
                                                                     .text = "UI_MB_IncorrectNickText",
                                                                     .accept = "UI_Ok"}));
        }
        // The name in the answer wins over the one typed. An answer without a nick leaves the
        // present name as it is.
        SetPlayerName(response.fields.texts.value_or(TextFields()).ValueOr("nick", PlayerName()));
        return CheckBloc();
    case DataKey::SkipNickName: LogReaction(Message::DataResponse, parameters); return CheckBloc();
    case DataKey::FactionSelected:
        LogReaction(Message::DataResponse, parameters);
        if (!success) {
            // Undoes the early choice made in OnUIRequest. If it stayed, CheckBloc would take the
            // side as chosen, and InitProfile, which fills only an empty blocId, would not replace
            // it.
            m_state.blocId = ProfileState::kNoBloc;
            return NextWindow({KelWindow::FactionSelection});
        }
        SaveToServer();
        return m_mainData->BeforeHangarEnter();
    case DataKey::TaskUpdate:
        // A collected task's experience can make a new rank, greeted after any greeting that waits already.
        if (success) GreetNewRanks();
        break;
    case DataKey::RateGameConfirm:
        // The rating was stored by OnRateGame before the request went out, since it is read from
        // the member and not from the answer.
        if (m_starNumberRateGame >= kStarsForMarket) m_gameData->OpenMarket();
        break;
    default: break;
    }
}

void Profile::OnServerData(const Parameters& parameters) {
    if (Names(parameters, ServerDataType::ProfileData)) return OnProfileData(ProfileDataMessage::FromParameters(parameters));
    if (!Names(parameters, ServerDataType::Slots)) return;
    const SlotsMessage slots = Unpack<SlotsMessage>(parameters);
    m_state.startSlots = slots.startSlots;
    // Each price stands for one slot that can be bought, so a list of four prices gives 4.
    m_state.purchaseableSlots = static_cast<int>(slots.prices.size());
}

void Profile::OnRankUpClosed() {
    Request(DataKey::GetLevelUpAward);
    // The analytics module is optional, but the award is requested either way.
    if (m_universalAnalitic) m_universalAnalitic->TrackLevelAchieved(ID(), LevelCalculator().Level());
}

// Handles two clan actions and ignores the others, among them the CheckNotificationClan that
// EnterHangar sends. A missing number goes out as id 0, and an upgrade not marked as a bonus
// counts as a consumable.
void Profile::OnClanAction(const Parameters& parameters) {
    const auto request = Unpack<ClanActionMessage>(parameters);
    const RequestFields item{.ints = IntFields{{"id", request.number.value_or(0)}}};
    if (request.action == ClanAction::ReplaceBonus) Request(DataKey::ClanActionBuffSelect, item);
    if (request.action == ClanAction::Upgrade)
        Request(request.isBonus.value_or(false) ? DataKey::ClanActionBuffLevelUp : DataKey::ClanActionConsumableLevelUp, item);
}

// A given rating goes to the server. A postponed one raises the stored threshold and starts the
// count again: the first time 3 becomes 13, the second time 13 becomes 23, with the count back at
// 0 each time.
void Profile::OnRateGame(const Parameters& parameters) {
    if (const RateGameRequest request = RateGameRequest::FromParameters(parameters); !request.isPostponed) {
        m_starNumberRateGame = request.stars;
        return Request(DataKey::RateGameConfirm);
    }
    KeyValueStore& store = *m_prefs;
    store.SetInt(kVictoriesToRateKey, store.GetInt(kVictoriesToRateKey, kVictoriesToRate) + kVictoriesToAskAgain);
    store.SetInt(kVictoriesCountKey, 0);
    store.Save();
}

// Only adds to the count, and stops doing so once the game is rated. The threshold is not compared
// here. Saving at once keeps the count if the game ends abruptly.
void Profile::CheckRate() {
    if (IsGameRated()) return;
    KeyValueStore& store = *m_prefs;
    store.SetInt(kVictoriesCountKey, store.GetInt(kVictoriesCountKey) + 1);
    store.Save();
}

}  // namespace Orv
