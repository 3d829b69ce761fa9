#include "game/server_link/http/manager.h"

#include "engine/core/crypto.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/credentials.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Http {

using namespace Orv;

// The accessor itself: the static calls below are the game's way to the server from code that holds no container.
Manager& Manager::Instance() {
    return Container::Project().Get<Manager>();
}

void Manager::Inject(Container& services) {
    m_signingKey = services.Get<LaunchSettings>().signingKey;
    m_requestsFactory = services;
    m_logger = &services.Get<ILogger>("http");
    m_world = &services.Get<World>();
}

void Manager::OnCreated() {
    // The desktop's opener can fail after it has started, when it finds no browser.
    if (Window* window = m_world->Find<Window>())
        window->urlNotOpened.Subscribe(*this, [this](const std::string& address) { ShowNotOpened(address); });
}

std::shared_ptr<Request> Manager::CreateRequest(std::string_view path) {
    const Manager& manager = Instance();
    return manager.m_requestsFactory.Create(manager.server + std::string(path));
}

RoutineHandle Manager::StartAsyncRequest(std::shared_ptr<Request> request, Request::WWWResultCallback success,
                                         Request::WWWResultCallback failure, int retries) {
    Manager& manager = Instance();
    return manager.Start(manager.Send(std::move(request), std::move(success), std::move(failure), retries));
}

Routine Manager::Send(std::shared_ptr<Request> request, Request::WWWResultCallback success, Request::WWWResultCallback failure,
                      int retries) {
    co_await request->Call(std::move(success), std::move(failure), retries);
}

void Manager::ReportStats(std::string location, std::string action, const TextFields& query) {
    const auto request = CreateRequest("/player/log");
    request->AddField("location", std::move(location));
    request->AddField("action", std::move(action));
    request->AddField("timestamp", std::to_string(static_cast<std::int64_t>(IGameData::CurrentTimeStamp())));
    for (const auto& [name, value] : query) request->AddField(name, MaskJson(value));
    StartAsyncRequest(request, nullptr, nullptr, 1);
}

void Manager::ReportException(std::string action, const std::exception& exception) {
    // An exception here knows its class, but not the calls that led to it.
    ReportStats("Exception", std::move(action),
                {{"Message", exception.what()}, {"Source", TypeName(typeid(exception))}, {"StackTrace", ""}});
}

void Manager::OpenDirectURL(const std::string& address) {
    const Manager& manager = Instance();
    const ILogger& logger = *manager.m_logger;
    const std::string shown = MaskAddress(address);
    logger.Warning("Try to open url: '{}'", shown);
    if (IsWebAddress(address) && manager.m_world->Get<Window>().OpenUrl(address)) {
        logger.Log("Opening URL: {}", shown);
    } else {
        manager.ShowNotOpened(address);
    }
}

void Manager::ShowNotOpened(const std::string& address) const {
    const std::string shown = MaskAddress(address);
    Log::Warning("Cannot open '{}' in the browser", shown);
    // A session token stays off the screen, but the page needs it, so the whole address goes to the clipboard.
    if (Window* window = m_world->Find<Window>()) window->SetClipboard(address);
    KelGUI::Event(KelEvent::MessageBox,
                  PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                              .title = "UI_MB_LinkNotOpened_Title",
                                              .text = Format(KelGUI::Localize("UI_MB_LinkNotOpened"), shown),
                                              .accept = "UI_OK"}));
}

void Manager::OpenURL(std::string_view path) {
    const Manager& manager = Instance();
    OpenDirectURL(fmt::format("{}{}?token={}", manager.server, path, EscapeUriData(manager.sessionToken)));
}

std::string Manager::ComputeHash(std::string_view text) {
    return Sha512Hex(text);
}

}  // namespace Http
