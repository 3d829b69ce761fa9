/*
 * Implements the two kinds of route that DataHandler sends requests through. The server route
 * copies the request's maps into a form, posts it to its path and turns the result into a
 * DataResponse; on an error it also logs the cause and may open a message box. The local route
 * skips the network and reports success at once. Both put the request's own fields into the
 * response, so a subscriber can tell which request it belongs to. Describe reads a route's
 * settings from its asset, and Inject must run before Send because both routes log through the
 * injected logger.
 */
#include "game/server_link/http/data_transfer.h"

#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/manager.h"

namespace Orv {
namespace {

int MinLevelCreator() {
    const auto& settings = IGameData::Options().clanSettings;
    // Clan settings may be absent; 0 then stands in for the level in the message text.
    return settings ? settings->minLevelCreator : 0;
}

}  // namespace

void ServerDataTransfer::Describe(Fields& fields) {
    fields.Required("dataKey", m_dataKey);
    fields.Required("path", m_path);
    fields.Optional("critical", m_critical);
    fields.Optional("sendFullData", m_sendFullData);
}

void ServerDataTransfer::Inject(Container& services) {
    services.Fill(m_ui, m_localization);
    m_logger = &services.Get<ILogger>("http");
}

void ServerDataTransfer::Send(const RequestFields& fields) {
    const auto request = Http::Manager::CreateRequest(m_path);
    for (const auto& [name, value] : fields.ints.value_or(IntFields())) request->AddField(name, value);
    for (const auto& [name, value] : fields.texts.value_or(TextFields())) request->AddField(name, value);
    for (const auto& [name, value] : fields.objects.value_or(ValueMap())) request->AddField(name, value.ToString());

    // The request's fields are copied into the callback because the answer arrives after Send has
    // returned and the caller's object may be gone. The DataResponse is sent before the failure is
    // reported, so a failed request is answered too, with success false.
    const auto onAnswer = WhileAlive(*this, [this, fields](const Http::Response& response) {
        CommonCallback(response, !response.HaveErrors(), fields);
        if (response.HaveErrors()) ReportFailure(response);
    });
    // One callback serves both outcomes and tells them apart by HaveErrors. A critical route
    // passes 2 tries, any other passes 1.
    Http::Manager::StartAsyncRequest(request, onAnswer, onAnswer, m_critical ? 2 : 1);
}

void ServerDataTransfer::CommonCallback(const Http::Response& response, bool success, const RequestFields& fields) {
    Value answer;
    // A null tree leaves the answer null, so the response carries neither form and AnswerOf gives
    // an empty one.
    if (Json data = response.Data(); !data.IsNull())
        answer = m_sendFullData ? Value(std::move(data)) : Box(JsonPrefs(std::move(data)));
    Event(Message::DataResponse, DataResponse{m_dataKey, success, answer, fields}.ToParameters());
}

void ServerDataTransfer::ReportFailure(const Http::Response& response) const {
    m_logger->Error("Error on response: '{}', IsNetwork '{}', Code '{}', Route {}", response.Error(),
                    Value(response.IsNetworkError()), response.HttpStatusCode(), m_path);
    if (response.ServerError() == Http::Error::INTERNAL_SERVERMAINTENANCE) {
        m_logger->Error("2. Receive Error: {}", m_localization->Localize("lblMaintenanceMsg"));
    }
    if (const auto box = FailureBox(response.ServerError())) m_ui->Reaction(Message::MessageBox, *box);
}

std::optional<Parameters> ServerDataTransfer::FailureBox(Http::Error error) const {
    const auto box = [](MessageBoxType type, const char* title, const std::string& text) {
        return Pack(MessageBoxMessage{.type = type, .title = title, .text = text, .accept = "UI_Ok"});
    };
    // The named errors come before the check of m_critical, so a nickname or clan level error
    // opens its box on any route. Other errors open one just on a critical route, with a
    // Disconnect box whose text holds the key in parentheses and the localized name of the error.
    switch (error) {
    case Http::Error::INTERNAL_INVALID_NICKNAME:
        return box(MessageBoxType::Notification, "UI_MB_IncorrectNickTitle", "UI_MB_IncorrectNickText");
    case Http::Error::CLAN_LOW_LEVEL_FOR_JOIN_CLAN:
        return box(MessageBoxType::Notification, "UI_MB_Clan_Title",
                   m_localization->Localize("UI_MB_ClanLevelTooLow_Text", MinLevelCreator()));
    case Http::Error::INTERNAL_SERVERMAINTENANCE: return std::nullopt;  // The answer itself has opened one.
    default:
        if (!m_critical) return std::nullopt;
        const std::string cause = fmt::format("({}){}", m_dataKey, m_localization->Localize(EnumName(error)));
        return box(MessageBoxType::Disconnect, "UI_MB_ApplicationErrorTitle",
                   m_localization->Localize("UI_MB_InternalError", cause));
    }
}

void LocalDataTransfer::Describe(Fields& fields) {
    fields.Required("dataKey", m_dataKey);
}

void LocalDataTransfer::Inject(Container& services) {
    m_logger = &services.Get<ILogger>("http");
}

void LocalDataTransfer::Send(const RequestFields& fields) {
    m_logger->Error("Local Send!");
    // No answer is set, so readers get success with an empty tree. The event is sent from within
    // Send, and DataHandler's wait for the next frame keeps its subscribers from being answered
    // during their own request.
    Event(Message::DataResponse, DataResponse{.key = m_dataKey, .success = true, .fields = fields}.ToParameters());
}

}  // namespace Orv
