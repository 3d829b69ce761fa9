#pragma once

#include "game/contracts/social/i_social_settings.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/platform/social_service.h"

namespace Engine {
class Input;
}

namespace Orv {

struct ServerOptions;

class ILocalization;
class ILogger;
class IProfile;
class ISceneManager;
class IUI;

/// Stands before the sign-in providers, which are all that the project binds as `ISocialService`. Start-up is released when they
/// have started, when one signs in, or after three seconds.
class SocialSettings final : public MonoSenderBase, public ISocialSettings {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    SocialPlatform Platform() const override { return m_platform; }
    SocialPlatform CurrentRegionSocial() const override;
    ISocialService* GetSocialService() override { return m_service ? &*m_service : &m_idleService; }
    ISocialService* GetSocialService(SocialPlatform platform) override;
    const std::vector<Handle<ISocialService>>& AvailableSocialServices() const { return m_services; }
    /// Takes a provider on once it reports a good start.
    void Follow(ISocialService& service);

    bool SocialJoined() const override;
    bool SocialAwarded() const override;
    void ReportSocialActivity(SocialAction action) override;
    /// Takes the name of a `SocialAction`.
    void ReportSocialActivity(std::string_view action);

    Signal<> LogoutSucceed;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Routine TimerUnconditionalInitialization();
    void ReleaseStartUp();

    void OnInitializationFinished(ISocialService& service, SocialInitializationState state);
    void OnSocialInitialized(const ISocialService& service, SocialInitializationState state);
    void OnSocialLogin(ISocialService& service);
    void OnSocialLogout();
    Routine SaveToServer();

    void OpenGroupPage(SocialPlatform platform);
    void UpdateSocialActivity();
    bool HasNetworkInfo() const { return m_service && m_service->SocialNetworkInfo(); }
    bool HasReportedJoining() const;

    OrderedMap<std::string, std::string> m_groupSites;  ///< What comes before a group's id in its address, by network key.

    Container* m_container = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    ILocalization* m_localization = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    Engine::Input* m_input = nullptr;
    ILogger* m_logger = nullptr;

    SocialPlatform m_platform = SocialPlatform::Undefined;
    Handle<ISocialService> m_service;  ///< The one that is signed in.
    SocialService m_idleService;
    std::vector<Handle<ISocialService>> m_services;
    bool m_dataInited = false;
    bool m_isAppPageOpened = false;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
