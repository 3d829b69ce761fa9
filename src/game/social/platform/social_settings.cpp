/*
 * Gathers the sign-in providers, decides when start-up may go on, and keeps track of the provider
 * that is signed in. Providers are followed from creation; one that starts well enters m_services,
 * and its later sign-in or sign-out sets or clears m_service. Start-up is released by one event,
 * sent by the check of the providers, a sign-in or a timer; a shared flag keeps the check and the
 * timer from repeating it. Social activities go to the server first and then into the profile, and
 * a visit to a group's page is followed up when focus returns.
 */
#include "game/social/platform/social_settings.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/social_button_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/e_mail.h"
#include "game/server_link/http/manager.h"
#include "game/social/platform/callback_processor.h"

namespace Orv {
namespace {

constexpr float kLongestWaitForProviders = 3;  ///< Seconds.

SocialPlatform PlatformOf(const ISocialService& service) {
    const SocialNetworkInfo* info = service.SocialNetworkInfo();
    return info ? info->platform : SocialPlatform::Undefined;
}

/// What the options call a network that has a group of the game; empty for any other.
std::string_view GroupKey(SocialPlatform platform) {
    // The same key finds the group in the options' socialGroups and its address prefix in
    // m_groupSites, so both must use these spellings.
    return platform == SocialPlatform::Vkontakte ? "vk" : platform == SocialPlatform::Facebook ? "fb" : "";
}

}  // namespace

void SocialSettings::Describe(Fields& fields) {
    fields.Optional("groupSites", m_groupSites);
}

void SocialSettings::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    m_container = &services;
    services.Fill(m_sceneManager, m_localization, m_profile, m_ui, m_input);
    m_logger = &services.Get<ILogger>("socials");
}

void SocialSettings::OnCreated() {
    Owner().AddComponent<EMail>();
    Owner().AddComponent<CallbackProcessor>();
    for (ISocialService* service : m_container->GetAll<ISocialService>()) Follow(*service);
    m_input->focusChanged.Subscribe(*this, [this](bool hasFocus) {
        // The exchange clears the flag, so one opened group page leads to one check, and other
        // returns of focus do nothing.
        if (hasFocus && std::exchange(m_isAppPageOpened, false)) UpdateSocialActivity();
    });
    Start(TimerUnconditionalInitialization());
}

void SocialSettings::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_localization->AddSubscriber(*this);
    AddSubscriber(*m_localization);
    AddSubscriber(*m_ui);
}

void SocialSettings::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button: {
        const auto press = Unpack<SocialButtonMessage>(parameters);
        if (press.key == ButtonKey::SocialAward) {
            m_logger->Log("[SocialSettings] ButtonKey.SocialAward, Call ReportSocialActivity(SocialAction.getReward)");
            ReportSocialActivity(SocialAction::getSocialReward);
        }
        if (press.key == ButtonKey::SocialJoin) OpenGroupPage(press.platform);
        break;
    }
    case Message::DataInited: m_dataInited = true; break;
    case Message::PlatformScreenshotPost:
        // With nobody signed in, the idle service has no network info, so the key is empty too and
        // the social page opens.
        if (GroupKey(PlatformOf(*GetSocialService())).empty())
            Event(Message::LayoutRequest, Pack(LayoutRequestEvent{.page = BKPage::Social, .isImmediate = true}));
        break;
    default: break;
    }
}

Routine SocialSettings::TimerUnconditionalInitialization() {
    co_await Seconds(kLongestWaitForProviders);
    m_logger->Verbose("Initializing By Timer");
    if (!AfterWebPlatformDefinedSended()) ReleaseStartUp();
}

void SocialSettings::ReleaseStartUp() {
    m_logger->Verbose("AfterWebPlatformDefined");
    SetAfterWebPlatformDefinedSended(true);
    Dispatcher::Send(EventId::AfterWebPlatformDefined);
}

SocialPlatform SocialSettings::CurrentRegionSocial() const {
    return m_localization->CurrentLanguage() == SystemLanguage::Russian ? SocialPlatform::Vkontakte : SocialPlatform::Facebook;
}

ISocialService* SocialSettings::GetSocialService(SocialPlatform platform) {
    const auto service = std::ranges::find(m_services, platform, [](const auto& each) { return PlatformOf(*each); });
    return service != m_services.end() ? &**service : nullptr;
}

void SocialSettings::Follow(ISocialService& service) {
    service.InitializationFinished.Subscribe(*this, std::bind_front(&SocialSettings::OnInitializationFinished, this));
}

// Expects one success from each provider, as every success adds it to m_services and subscribes to
// it again. A failed one is only logged and stays out of the list, so it does not hold up the
// check of the others.
void SocialSettings::OnInitializationFinished(ISocialService& service, SocialInitializationState state) {
    const bool isUsable = state == SocialInitializationState::Success;
    const SocialNetworkInfo* info = service.SocialNetworkInfo();
    m_logger->Log("{} init {}", info ? info->name : service.Description(), isUsable ? "success" : "failed");
    if (!isUsable) return;
    m_services.emplace_back(&service);
    service.LoginSucceed.Subscribe(*this, std::bind_front(&SocialSettings::OnSocialLogin, this));
    service.LogoutSucceed.Subscribe(*this, [this] { OnSocialLogout(); });
    OnSocialInitialized(service, state);
}

void SocialSettings::OnSocialInitialized(const ISocialService& service, SocialInitializationState state) {
    m_logger->Verbose("OnSocialInitialized: socialService == {}; initializationState == {}", service.Description(), state);
    bool initialized = true;
    // A provider that is signed in already is about to say so, and the first request must carry its credentials.
    bool loggedIn = false;
    for (const auto& each : m_services) {
        initialized = initialized && each->IsInitialized();
        loggedIn = loggedIn || each->IsLoggedIn();
        m_logger->Verbose("OnSocialInitialized: initialized: {}; service.IsInitialized: {}; loggedIn: {}; service.IsLoggedIn: {}",
                          initialized, each->IsInitialized(), loggedIn, each->IsLoggedIn());
    }
    // When the listed providers have started and none is signed in, the two values are true and
    // false and start-up goes on. If one is signed in, `loggedIn` is true and the release is left
    // to OnSocialLogin() or the timer.
    if (!initialized || loggedIn) return m_logger->Log("OnSocialInitialized. if (initialized && !loggedIn).FALSE ");
    m_logger->Log("OnSocialInitialized. if (initialized && !loggedIn).Dispatcher.Send(EventId.AfterWebPlatformDefined");
    if (!AfterWebPlatformDefinedSended()) ReleaseStartUp();
}

void SocialSettings::OnSocialLogin(ISocialService& service) {
    m_logger->Log("OnSocialLogin");
    // Platform and service are set before the release, so that whoever asks for the service on
    // that event gets the one signed in. The release here does not look at the flag, so a sign-in
    // after start-up sends the event again.
    m_platform = PlatformOf(service);
    m_service = &service;
    ReleaseStartUp();
    LoginSucceed.Emit();
    if (!m_sceneManager->InBattle()) Start(SaveToServer());
}

// The save waits for DataInited, however many frames that takes. The two sign-in messages follow
// from the save's callback, which ignores the answer it is given.
Routine SocialSettings::SaveToServer() {
    while (!m_dataInited) co_await NextFrame();
    m_profile->SaveToServer(WhileAlive(*this, [this](const Http::Response&, bool) {
        Event(Message::PlatformUserPreLoginned);
        Event(Message::PlatformUserLoginned);
    }));
}

void SocialSettings::OnSocialLogout() {
    // Cleared first, so listeners of LogoutSucceed already get the idle service from
    // GetSocialService().
    m_service = nullptr;
    m_platform = SocialPlatform::Undefined;
    LogoutSucceed.Emit();
    SetIsHangarReloadRequired(true);
    Event(Message::PlatformUserLogout);
    m_sceneManager->GoToLoadingScene();
}

bool SocialSettings::HasReportedJoining() const {
    return std::ranges::count(m_profile->SocialActivity(), SocialAction::joined) > 0;
}

bool SocialSettings::SocialJoined() const {
    // A recorded join counts only while a provider with network info is signed in, so the result
    // turns false after a sign-out even though the profile still holds the entry.
    const bool isJoined = HasNetworkInfo() && HasReportedJoining();
    m_logger->Log("[SocialSettings] SocialJoined.get: {}", isJoined);
    return isJoined;
}

bool SocialSettings::SocialAwarded() const {
    return m_profile->SocialActivated();
}

void SocialSettings::ReportSocialActivity(SocialAction action) {
    const auto request = Http::Manager::CreateRequest("/player/socialActivity");
    request->AddField("action", EnumName(action));
    m_logger->Log("[SocialSettings] ReportSocialActivity(): request:{}", request->Url());
    const auto onSaved = WhileAlive(*this, [this, action](const Http::Response&, bool) {
        m_logger->Log("[SocialSettings] ReportSocialActivity(): Response->delegate:{}", action);
        // Added only here, after both the report and the save have called back; until then
        // HasReportedJoining() stays false for a first join. Duplicates are not filtered, and the
        // readers of the list just compare the count with zero.
        m_profile->SocialActivity().push_back(action);
        GetSocialService()->UpdateSocialActivity();
    });
    const auto onReported = WhileAlive(*this, [this, onSaved](const Http::Response& answer) {
        m_logger->Log("[SocialSettings] ReportSocialActivity(): result:{}", answer.MaskedText());
        m_profile->SaveToServer(onSaved);
    });
    Http::Manager::StartAsyncRequest(request, onReported, nullptr, 1);
}

void SocialSettings::ReportSocialActivity(std::string_view action) {
    if (const auto known = ParseEnum<SocialAction>(action)) return ReportSocialActivity(*known);
    m_logger->Log("'{}' is no social action", action);
}

void SocialSettings::OpenGroupPage(SocialPlatform platform) {
    const std::string key(GroupKey(platform));
    if (key.empty()) return;
    const std::string group = ExtractOrDefault(m_serverOptions->socialGroups, key, "");
    if (group.empty()) return m_logger->Warning("The options name no group on {}", platform);
    m_isAppPageOpened = true;
    // For Vkontakte, a prefix P and an id G, both under "vk", give the address PG; without a
    // prefix the id alone is opened.
    Http::Manager::OpenDirectURL(m_groupSites.ValueOr(key, "") + group);
}

void SocialSettings::UpdateSocialActivity() {
    const bool joined = HasReportedJoining();
    m_logger->Log("[SocialSettings] UpdateSocialActivity(): joined:{}", joined);
    // Signed in with no recorded join is case 1. With a join already recorded, or no network info,
    // the code goes on only if the e-mail is confirmed, as case 2, and reports a join all the
    // same; otherwise nothing is sent.
    const bool isFirstJoin = !joined && HasNetworkInfo();
    if (!isFirstJoin && !m_profile->PlayerEmailConfirmed()) return;
    m_logger->Log("[SocialSettings] UpdateSocialActivity(): if {}", isFirstJoin ? 1 : 2);
    ReportSocialActivity(SocialAction::joined);
    Event(Message::SocialEnableButton);
}

}  // namespace Orv
