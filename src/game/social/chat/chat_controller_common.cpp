/*
 * Turns messages from the screens into chat requests and keeps a model of lines for each tab.
 * Chat() creates the models, and a filled m_chat is what counts as an open chat; closing the
 * window empties it. UpdateRoutine polls the server while the chat is open, and
 * CheckForNewMessages runs beside it on its own timer for clan news. Poll and Send raise
 * m_inProcess and OnAnswer lowers it, so no new poll starts while it is up. Kits are matched by
 * name with the profile and the server's price list.
 */
#include "game/social/chat/chat_controller_common.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/buy_sticker_kit_message.h"
#include "game/contracts/messages/chat_tab_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/social/chat/chat.h"
#include "game/social/chat/chat_line_request.h"
#include "game/social/chat/new_event_notice.h"
#include "game/social/chat/smile_kit.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

// Chat() creates models for these tabs only, so AddLines would drop the lines of a tab that is
// missing here.
constexpr ChatTab kTabs[] = {ChatTab::Country, ChatTab::Clan, ChatTab::Friends, ChatTab::Private};
constexpr auto kLastClanLineKey = "IdLastChatClanMessage";

// ChatTab::Country becomes "country". ReadRooms turns such names in an answer back into tabs.
std::string RoomName(ChatTab tab) {
    return ToLower(EnumName(tab));
}

}  // namespace

void ChatControllerCommon::Describe(Fields& fields) {
    fields.Optional("timer", m_timer);
    fields.Optional("checkPeriod", m_checkPeriod);
    fields.Optional("smileKits", m_smileKits);
}

void ChatControllerCommon::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_sceneManager, m_profile, m_dataHandler, m_friendsManager, m_ui, m_store, m_localization, m_settings);
}

void ChatControllerCommon::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
    m_polling = Start(UpdateRoutine());
    Start(CheckForNewMessages());
    // Comes after the subscriptions, so that a SmileKitBought event for kits already owned finds
    // its listeners.
    EnableSmileGroupBought();
}

void ChatControllerCommon::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ProfileUpdated: return EnableSmileGroupBought();
    case Message::DataRequest: {
        const DataAddress address = DataAddress::FromParameters(parameters);
        KelDebug::Warning(KelDebug::Source::Logic, "{0} reaction on {1}; Parameters: {2}", Owner().Name(), message, address.key);
        // Only a line from a chat window is sent on; other data requests that arrive here are just
        // logged.
        if (address.type == DataType::UI && address.key == DataKey::SetChatMessage) {
            const auto request = Unpack<ChatLineRequest>(parameters);
            Send(request.tab, request.text);
        }
        return;
    }
    case Message::DataResponse:
        if (DataAddress::FromParameters(parameters).type == DataType::Server) OnAnswer(parameters);
        return;
    case Message::WindowClosed:
        if (Unpack<WindowClosedEvent>(parameters).window != KelWindow::Chat) return;
        // Empty models make IsOpen() false, which holds back polling while the routine runs on.
        // The last ids go with them, so the first poll after reopening carries none.
        m_chat.clear();
        m_currentChatTab = ChatTab::Country;
        return;
    case Message::BuyStickerKit: return BuyKit(Unpack<BuyStickerKitMessage>(parameters).kitId);
    case Message::ChatTab: return ChangeTab(Unpack<ChatTabMessage>(parameters).tab);
    default: return;
    }
}

std::span<const ChatTab> ChatControllerCommon::Tabs() const {
    return kTabs;
}

// Models that exist keep their lines, while the refusal text is worked out anew on each call,
// since level and clan can change. The reference is to m_chat itself, which empties when the
// window closes.
const IChatControllerCommon::Models& ChatControllerCommon::Chat() {
    for (const ChatTab tab : kTabs) {
        if (!m_chat.Contains(tab)) m_chat[tab] = std::make_shared<Orv::Chat>(tab);
        m_chat[tab]->SetErrorMessage(ReasonToRefuse(tab));
    }
    return m_chat;
}

// An empty text means that the tab may be used. A missing clan is reported before a low level.
// With a least level of 5, level 4 is refused and level 5 passes.
std::string ChatControllerCommon::ReasonToRefuse(ChatTab tab) const {
    if (tab == ChatTab::Clan && !m_profile->Clan()) return m_localization->Localize("UI_NeedClanToAccess");
    const int leastLevel = m_serverOptions->chatMinAccessLevel;
    return m_profile->LevelCalculator().Level() < leastLevel ? m_localization->Localize("UI_NeedLevelToAccess", leastLevel) : "";
}

void ChatControllerCommon::ChangeTab(ChatTab tab) {
    m_currentChatTab = tab;
    if (tab == ChatTab::Clan) SetCountNewClanMessages(0);
    // A fresh routine polls on the first frame that allows it, where the old one would first sit
    // out the rest of its m_timer wait.
    m_polling.Stop();
    m_polling = Start(UpdateRoutine());
}

Routine ChatControllerCommon::UpdateRoutine() {
    const auto mayPoll = [this] { return !m_sceneManager->InBattle() && !m_inProcess && IsOpen(); };
    // Tests the conditions every frame until the first poll can go out. Later they are tested once
    // per m_timer seconds, so a poll that is held back waits for the next turn.
    do {
        co_await NextFrame();
    } while (!mayPoll());
    while (true) {
        if (mayPoll()) Poll();
        co_await Seconds(m_timer);
    }
}

void ChatControllerCommon::Poll() {
    IntFields lastIds;
    for (const auto& [tab, model] : m_chat) {
        // A tab without a first answer is left out. With 40 as the last id in Country and 12 in
        // Clan, the request carries country 40 and lastMessageId 12, whichever tab is shown.
        if (!model->FirstReseived()) continue;
        lastIds[tab == ChatTab::Clan ? "lastMessageId" : RoomName(tab)] = model->LastID();
        KelDebug::Warning(KelDebug::Source::Logic, "{0} Get LastID - {1}:{2}", Owner().Name(), tab, model->LastID());
    }
    const DataKey key = m_currentChatTab == ChatTab::Clan ? DataKey::GetClanChatMessages : DataKey::GetChatMessages;
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = key, .ints = lastIds}));
    m_inProcess = true;
}

// Does not wait for m_inProcess, so a text can travel beside a poll. It looks the model up without
// creating one, because a new entry would make the chat count as open.
void ChatControllerCommon::Send(ChatTab tab, const std::string& text) {
    IntFields lastId;
    if (const auto* model = m_chat.Find(tab); model && (*model)->FirstReseived()) lastId["lastMessageId"] = (*model)->LastID();
    const DataKey key = tab == ChatTab::Clan ? DataKey::SetClanChatMessage : DataKey::SetChatMessage;
    Event(Message::DataRequest,
          Pack(DataRequestMessage{.key = key, .ints = lastId, .texts = TextFields{{"room", RoomName(tab)}, {"message", text}}}));
    m_inProcess = true;
}

Routine ChatControllerCommon::CheckForNewMessages() {
    while (true) {
        co_await Seconds(m_checkPeriod);
        if (m_sceneManager->InBattle()) continue;
        if (!m_profile->Clan()) {
            // Leaving the clan takes back an earlier count: 3 becomes one notice of 0, and later
            // rounds stay quiet.
            if (m_countNewClanMessages > 0) SetCountNewClanMessages(0);
        } else if (!IsOpen() || m_currentChatTab != ChatTab::Clan) {
            // The id comes from the stored settings, since a closed chat has no model to ask.
            const IntFields lastId{{"lastMessageId", IdLastChatClanMessage()}};
            Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::CheckForNewMessagesChat, .ints = lastId}));
        }
    }
}

void ChatControllerCommon::SetCountNewClanMessages(int count) {
    m_countNewClanMessages = count;
    Event(Message::NotificationNewEventInHangar, Pack(NewEventNotice{.count = count, .window = KelWindow::Chat}));
}

int ChatControllerCommon::IdLastChatClanMessage() const {
    return m_settings->GetInt(kLastClanLineKey);
}

void ChatControllerCommon::SetIdLastChatClanMessage(int id) {
    // With 120 stored, 118 and 120 change nothing, while 121 is written and saved at once.
    if (id <= IdLastChatClanMessage()) return;
    m_settings->SetInt(kLastClanLineKey, id);
    m_settings->Save();
}

// Runs at the start and on each profile update. A kit that is not bought keeps its status and
// takes the price of the offer with its name; without such an offer its price stays as it was.
void ChatControllerCommon::EnableSmileGroupBought() {
    const std::vector<std::string>& bought = m_profile->ChatSmileKits();
    for (const auto& kit : m_smileKits) {
        if (std::ranges::count(bought, kit->Name()) > 0) {
            kit->SetStatus(Status::Bought);
            continue;
        }
        for (const Json& offer : std::as_const(m_serverOptions->smileKitPrices).Items()) {
            if (offer["name"] == kit->Name()) kit->SetPrice(GetCurrencyValue(offer["price"]));
        }
    }
    // std::exchange stores the new number and returns the old one, so the event goes out from 2 to
    // 3 but not from 3 to 3. The count starts at 0, so kits owned at the start raise it too.
    if (std::exchange(m_countEnableSmile, bought.size()) != bought.size()) Event(Message::SmileKitBought);
}

void ChatControllerCommon::BuyKit(int position) {
    // The id in the message is a position in m_smileKits: with 3 kits, 0 to 2 pass and other
    // values are ignored.
    if (position < 0 || position >= std::ssize(m_smileKits)) return;
    const SmileKit& kit = *m_smileKits[position];
    const Currency& balance = m_profile->Balance();
    if (!balance.HasEnough(kit.Price())) return m_store->NotEnoughMoney(balance.Shortfall(kit.Price()));
    // The kit is not marked as bought here; that happens once a profile update lists it.
    Event(Message::DataRequest,
          Pack(DataRequestMessage{.key = DataKey::BuySmileKit, .texts = TextFields{{"productCode", kit.Name()}}}));
}

}  // namespace Orv
