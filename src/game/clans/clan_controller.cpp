/*
 * Turns clan actions from the screens into server requests, web pages or windows, and turns the
 * server's answers into message boxes, refreshes and navigation. Messages arrive in Reaction,
 * which sorts them by kind. Requests leave through Request as bus messages; their answers come
 * back later as DataResponse, and OnAnswer matches them by key. Inject has to fill the service
 * pointers before OnFirstFrame joins the buses. Fetching clan details and opening the clan page
 * both lock the UI on the way out and unlock it when the answer arrives.
 */
#include "game/clans/clan_controller.h"

#include "engine/inject/container.h"
#include "game/clans/clan_notice_setups.h"
#include "game/contracts/clans/clan_refresh_message.h"
#include "game/contracts/clans/clans.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/i_web_page_manager.h"
#include "game/server_link/http/refusals.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

// Four days, 345,600 seconds. CheckMaintenanceEnds warns strictly below this, so 345,599 seconds
// left brings the box and 345,600 does not.
constexpr int kUpkeepWarningSeconds = 4 * 86'400;
constexpr int kTournamentTab = 0;

// Goes through the static KelGUI::Event rather than this controller's own bus, so const methods
// can call it. No cancel text is set, so a caller that needs a second choice builds its own
// message, as OpenClans does.
void ShowClanBox(MessageBoxType type, const std::string& text, const char* button = "UI_OK") {
    KelGUI::Event(KelEvent::MessageBox,
                  PackEvent(MessageBoxMessage{.type = type, .title = "UI_MB_Clan_Title", .text = text, .accept = button}));
}

// Request bodies carry text fields, so the list of prices is packed into one JSON string. The
// amounts go in as text too, and no prices give an empty array.
std::string PricesText(const std::vector<CurrencyValue>& prices) {
    Json list = Json::Array();
    for (const CurrencyValue& price : prices)
        list.Push(Json::Object({{"currency", EnumName(price.Type())}, {"value", price.Amount().ToString()}}));
    return list.Dump();
}

}  // namespace

void ClanController::Inject(Container& services) {
    m_localization = &services.Get<ILocalization>();
    m_serverClock = &services.Get<ServerClock>();
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_dataHandler, m_dataContainer, m_mainData, m_ui, m_profile, m_webPageManager);
    m_logger = &services.Get<ILogger>("clan");
}

// The links run both ways. The first three calls let this controller hear the UI, the data handler
// and the profile; the last two let the data handler and the UI hear what it raises, such as
// DataRequest and LayoutRequest.
void ClanController::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
    AddSubscriber(*m_dataHandler);
    AddSubscriber(*m_ui);
}

void ClanController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ClanAction: return OnClanAction(Unpack<ClanActionMessage>(parameters));
    case Message::PlayerActionRequest: return OnPlayerAction(Unpack<PlayerActionMessage>(parameters));
    case Message::DataResponse: return OnAnswer(Unpack<DataOutcome>(parameters), parameters);
    // Answers to other boxes also pass here, so the type is checked first. ClanGet is the box from
    // OpenClans: accepting means "create" and opens the clan info page, declining means "join" and
    // opens the clans' web page.
    case Message::MessageBoxResult: {
        const MessageBoxAnswer answer = MessageBoxAnswer::FromParameters(parameters);
        if (answer.type != MessageBoxType::ClanGet) return;
        return answer.isAccepted ? m_webPageManager->OpenPage(Page::ClanInfo) : m_webPageManager->OpenClansWebPage();
    }
    default: return;
    }
}

void ClanController::OnClanAction(const ClanActionMessage& request) {
    m_logger->Verbose(*this, "{} {}", Message::ClanAction, request.action);
    // Both texts are made before the switch for the cases that send them. A missing number or fee
    // becomes zero rather than stopping the action.
    const std::string number = std::to_string(request.number.value_or(0));
    const std::string fee = fmt::to_string(request.fee.value_or(0));
    switch (request.action) {
    case ClanAction::Leave: return Request(DataKey::ClanActionLeave);
    case ClanAction::Increase: return Request(DataKey::ClanActionIncrease);
    case ClanAction::Decrease: return Request(DataKey::ClanActionDecrease);
    case ClanAction::Exclude:
        return Request(DataKey::ClanActionExclude,
                       {{"playerId", Json::ArrayOf(request.playerIds.value_or(std::vector<int>{})).Dump()}});
    case ClanAction::Contribute:
        return Request(DataKey::ClanActionContribute,
                       {{"prices", PricesText(request.prices.value_or(std::vector<CurrencyValue>{}))}});
    // Standard and premium upkeep share one request key and differ just in this flag, which is
    // sent as the text "True" or "False".
    case ClanAction::PaymentStandard: return Request(DataKey::ClanActionProlongMaintenace, {{"maintenancePremium", "False"}});
    case ClanAction::PaymentPremium: return Request(DataKey::ClanActionProlongMaintenace, {{"maintenancePremium", "True"}});
    case ClanAction::CommonFee: return Request(DataKey::ClanAtionCommonFee, {{"fee", fee}});
    case ClanAction::PersonalFee: return Request(DataKey::ClanActionPersonalFee, {{"fee", fee}});
    case ClanAction::AcceptMember: return Request(DataKey::ClanActionAcceptMember, {{"playerId", number}});
    case ClanAction::RefuseMember: return Request(DataKey::ClanActionRefuseMember, {{"playerId", number}});
    case ClanAction::TabChanged:
        // The league data is fetched when its tab is opened. A request without a number counts as
        // tab 0 and so fetches it as well.
        if (request.number.value_or(0) == kTournamentTab) Request(DataKey::ClanActionTournament);
        return;
    case ClanAction::ClanDetails:
        // Locked before the request goes out, so that the unlock in OnAnswer cannot come ahead of
        // it. The ClanActionClanInfoTop case there has to keep releasing this lock.
        Event(Message::LockUI, {true});
        return Request(DataKey::ClanActionClanInfoTop, {{"clanId", number}});
    case ClanAction::Management:
    case ClanAction::ToAccount:
    case ClanAction::IconManagement: return m_webPageManager->OpenPage(Page::ClanInfo);
    case ClanAction::BuyGift: return m_webPageManager->OpenPage(Page::Shop);
    case ClanAction::CheckNotificationClan: return ShowNotices(request.notices.value_or(Json()));
    case ClanAction::CheckMaintenanceEndsClan: return CheckMaintenanceEnds();
    default: return;
    }
}

void ClanController::OnPlayerAction(const PlayerActionMessage& request) {
    const std::string number = std::to_string(request.id.value_or(0));
    switch (request.action) {
    case PlayerActionRequest::JoinClan: return m_webPageManager->OpenClansWebPage();
    case PlayerActionRequest::InviteToClan: return Request(DataKey::ClanActionSendInvite, {{"playerId", number}});
    case PlayerActionRequest::JoinClanRequest: return Request(DataKey::ClanActionAddRequest, {{"clanId", number}});
    case PlayerActionRequest::OpenClans: return OpenClans();
    case PlayerActionRequest::PostponeClan:
    case PlayerActionRequest::RefuseClan:
    case PlayerActionRequest::AcceptClan:
    case PlayerActionRequest::ClanAwardReceive:
        // The developer key shows the award window without a notice: there is nothing to answer, and before the
        // sign-in the server would refuse the request and the game would quit.
        if (request.noticeId.value_or("").empty()) return;
        // All four replies to a notice use one key; the server tells them apart by the enum name
        // of the action, so renaming an enumerator changes what is sent.
        return Request(DataKey::ClanActionNotification,
                       {{"id", request.noticeId.value_or("")}, {"action", EnumName(request.action)}});
    default: return;
    }
}

// An empty body is sent as no texts at all rather than as an empty set of fields.
void ClanController::Request(DataKey key, const TextFields& body) {
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = key, .texts = body.empty() ? std::nullopt : std::optional(body)}));
}

void ClanController::OpenClans() {
    // The exchange sets the flag and tells whether it was already set. The first press finds false
    // and goes on; a second press before the profile answers finds true and leaves without another
    // lock or save.
    if (std::exchange(m_needWindowClans, true)) return;
    Event(Message::LockUI, {true});
    // The clan is read inside the callback, after the exchange with the server, so the choice
    // between clan page and box rests on the profile as it stands then. The flag and the lock are
    // released first and whatever the response, so a failed save still lets the player try again.
    m_profile->SaveToServer(WhileAlive(*this, [this](const Http::Response&, bool) {
        m_needWindowClans = false;
        Event(Message::LockUI, {false});
        if (m_profile->Clan()) return m_ui->Layout(BKPage::Clan);
        KelGUI::Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::ClanGet,
                                                                        .title = "UI_MB_Clan_Title",
                                                                        .text = "UI_MB_ClanCreateOrJoin_Text",
                                                                        .accept = "UI_Create",
                                                                        .cancel = "UI_Join"}));
    }));
}

void ClanController::ShowNotices(const Json& notices) {
    for (const Json& notice : notices.Items()) {
        // A notice without an id still shows its window, but OnPlayerAction sends no reply for an
        // empty id.
        const std::string id = ExtractOrDefault(notice, "id", "");
        // An invitation needs its clan as an object, since the window is built from it. One
        // without it is skipped, as are events of other kinds.
        if (notice["Event"] == "invite" && notice["ClanInfo"].IsObject()) {
            const int mayPostpone = notice["IsShowHoldOverButton"].AsBool() ? 1 : 0;
            Event(Message::LayoutRequest,
                  LayoutOf(KelWindow::Invitation,
                           WndInvitationSetup{
                               .noticeId = id, .clan = std::make_shared<Clan>(notice["ClanInfo"]), .mayPostpone = mayPostpone}));
        } else if (notice["Event"] == "league") {
            Event(Message::LayoutRequest,
                  LayoutOf(KelWindow::ClanAward, WndClanAwardSetup{.noticeId = id, .award = ClanAward(notice)}));
        }
    }
}

void ClanController::CheckMaintenanceEnds() const {
    const auto& clan = m_profile->Clan();
    // The null check has to stay first, because the last test reads the clan. The box also appears
    // just on the day's first launch.
    if (!clan || !IGameData::IsFirstLaunchTodayApp() || clan->MaintenanceEnds() >= kUpkeepWarningSeconds) return;
    ShowClanBox(MessageBoxType::ClansWarning1,
                clan->IsMaintenanceActive() ? "UI_MB_ClansWarning1"
                                            : m_localization->Localize("UI_MB_ClansWarning2", clan->DaysBeforeClanRemoval()));
}

// Keys not listed here end with the log line.
void ClanController::OnAnswer(const DataOutcome& answer, const Parameters& response) {
    const DataKey key = answer.key;
    m_logger->Verbose(*this, "{} {}", key, answer.success);
    switch (key) {
    case DataKey::ClanActionPersonalFee:
        if (!answer.success) m_logger->Warning(*this, "The personal fee was not changed");
        return;
    case DataKey::ClanActionIncrease:
        // Other errors of this request pass without a box here.
        if (ErrorOf(response) != Http::Error::SHOP_NOT_ENOUGH_MONEY) return;
        return m_ui->Reaction(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::NotEnoughMoneyNotification,
                                                                          .title = "UI_MB_No_Money_Title",
                                                                          .text = "UI_MB_No_Money_Text",
                                                                          .accept = "UI_Ok"}));
    case DataKey::ClanActionLeave:
        if (KelGUI::WindowExists(KelWindow::Clans)) m_ui->NavigateBack();
        return;
    case DataKey::ClanActionTournament:
        // The league data is stored before the refresh is raised, so that listeners reading the
        // options find the new figures. The refresh goes out even when there are no clan options
        // to store into.
        if (const auto& leagues = m_serverOptions->clans) leagues->SetLeagueData(AnswerOf(response).Value("tournament"));
        return Event(Message::ClanRefresh, Pack(ClanRefreshMessage{.clan = m_profile->Clan()}));
    case DataKey::ClanActionClanInfoTop:
        // The lock from ClanDetails is released before the answer is examined, so an answer
        // without a clan cannot leave the UI locked.
        Event(Message::LockUI, {false});
        if (const Json clan = AnswerOf(response).Value("clanInfo"); clan.IsObject())
            Event(Message::ClanRefresh,
                  Pack(ClanRefreshMessage{.clan = std::make_shared<Clan>(clan, m_dataContainer, m_mainData)}));
        return;
    case DataKey::ClanActionAddRequest:
    case DataKey::ClanActionSendInvite: return ShowJoinOutcome(key, response);
    default: return;
    }
}

void ClanController::ShowJoinOutcome(DataKey key, const Parameters& response) const {
    switch (const Http::Error error = ErrorOf(response)) {
    case Http::Error::NO_ERROR: return ShowClanBox(MessageBoxType::Notification, "UI_MB_ClanEntered", "UI_Ok");
    case Http::Error::CLAN_PLAYER_ALREADY_ADDED_REQUEST: return ShowClanBox(MessageBoxType::Notification, "UI_MB_Clan_Request");
    case Http::Error::CLAN_BAN_ON_ENTRY: {
        // For the player's own application the ban is in the profile. For an invitation it
        // concerns the invited player, so it comes from the answer.
        const int banEnd = key == DataKey::ClanActionAddRequest ? m_profile->EndBanTimeForJoinClan()
                                                                : AnswerOf(response).ValueInt("EndBanTimeForJoinClan");
        // Time left by the server-corrected clock: a ban ending at 10,000 with the clock at 6,400
        // leaves 3,600 seconds.
        const int seconds = static_cast<int>(banEnd - m_serverClock->CorrectedCurrentTimeStamp());
        return ShowClanBox(MessageBoxType::ClanExitBan,
                           m_localization->Localize("UI_MB_Ban_Clan") + " \n" + KelTools::GetTimeString(seconds, 5));
    }
    default: return ShowRefusal(key, error);
    }
}

}  // namespace Orv
