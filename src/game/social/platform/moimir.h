#pragma once

#include "engine/core/json.h"
#include "game/contracts/social/i_social_service.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/platform/social_price.h"
#include "game/social/records/chat_records.h"

namespace Engine {
class World;
}

namespace Orv {

struct ServerOptions;

class CallbackPool;
class ILocalization;
class IProfile;
class ISocialSettings;
class IUI;

/// An item as the web network sells it.
struct SocialGoods {
    std::string id;  ///< The network's service id.
    std::string name;
    SocialPrice price;
};

/// The bridge to the script of the web page that the client runs in. The page answers by calling a named method of a named
/// scene object with one text; outside a page every call does nothing.
class MMAPI : public virtual Object {
public:
    virtual void MorvidHide() {}
    virtual void MorvidShow() {}
    virtual void Invite(const std::string& json) {}
    virtual void Payment(const std::string& json) {}
    virtual void NewLevel(int level) {}
    virtual void AchievementReport(const std::string& achievement, const std::string& text) {}
    virtual void GetAppParams(const std::string& object, const std::string& method) {}
    virtual void GetProfileInfo(const std::string& object, const std::string& method) {}
    virtual void GetFriends(const std::string& object, const std::string& method) {}
    virtual void InstallEventListener(const std::string& object, const std::string& method, const std::string& event) {}
    virtual void Log(const std::string& text) {}
    /// Calls a page function that answers the pooled callback `callbackId`.
    virtual void CallWithCallback(const std::string& function, const Engine::Json& parameters, std::int64_t callbackId) {}
};

/// The social service of the web network, for a client inside the network's page: the page's launch parameters sign every
/// request, items sell for the network's money in its dialog, and screenshots go to the player's wall.
class Moimir final : public MonoSenderBase, public virtual ISubscriber, public ISocialService {
public:
    static constexpr auto kApplicationPage = "https://my.example/apps/";    ///< Followed by the launch parameter "app_id".
    static constexpr auto kApplicationPageShort = "https://my.example/a/";  ///< The same page for a wall post.
    static constexpr auto kInvitationText = "Поиграй со мной в эту игру!!";
    static constexpr auto kScreenshotDescription = "Пробное описание к скриншоту";

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    const Orv::SocialNetworkInfo* SocialNetworkInfo() const override;
    const Zerez::Models::Player* Player() const override { return nullptr; }
    std::string Uid() const override { return UserId(); }
    std::string AvatarUrl() const override;
    OrderedMap<std::string, std::string> GetAuthParams() const override;
    void Login() override;
    void Logout() override;

    std::vector<std::string> GetFriendsAppUsersIds() const override;
    void InviteFriend() override;
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return {}; }
    void JoinGroup(const std::string&) override;
    void UpdateSocialActivity() override {}

    void ShowPayment(const std::string& itemId) override;
    SocialPrice GetPriceById(const std::string& itemId) const override;
    std::string GetPriceStringById(const std::string& itemId) const override;

    void PostNewLevelToWall() override;
    void Post(const std::string& text, const Texture* image) override;
    void PostAchievement(AchievementsIds::Id achievement, const std::string& text) override;
    void SendAnalitic(const Parameters&) override {}

    std::string UserId() const { return LaunchText("vid"); }
    std::string SessionKey() const { return LaunchText("session_key"); }
    std::string AuthSig() const { return LaunchText("sig"); }

    /// The page calls one of the service's methods with a text.
    void OnPageCall(std::string_view method, std::string_view text);
    /// Tests play the page; a build that runs in none keeps the one that does nothing.
    void UsePage(MMAPI& page) { m_page = &page; }
    void UseDevelopmentLog(bool isOn) { m_isDevelopmentBuild = isOn; }
    /// Reads the options' price table; the service does so when the options arrive.
    void LoadPrices();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Routine Init();
    Routine ScreenShot(std::string description);
    void OnAppParameters(std::string_view text);
    void OnProfileInfo(std::string_view text);
    void OnPayment(std::string_view text);
    void OnPaymentDialogStatus(std::string_view text);
    std::string LaunchText(std::string_view key) const;
    std::string ApplicationPage(bool isShort) const;
    void LeaveFullScreen();
    void ConsoleLog(const std::string& text) const;
    void StoreInAlbum(const std::string& text, const std::string& address);
    void FindPhoto(const std::string& text, const std::string& photoId);
    void PostToWall(const std::string& text, const std::string& address);
    void FailPost(const std::string& reason);
    std::int64_t PooledCall(std::function<void(const Engine::Json& result)> action);

    CallbackPool* callbackPool = nullptr;
    Engine::Json app_params = Engine::Json::Object();
    Engine::Json profile_info = Engine::Json::Object();
    std::vector<Engine::Json> friends;
    bool app_parameters_loaded = false;
    bool profile_loaded = false;
    bool friends_loaded = false;
    ISocialSettings* m_socialSettings = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    ILocalization* m_localization = nullptr;
    Engine::World* m_world = nullptr;
    OrderedMap<std::string, SocialGoods> itemPriceLabels;
    MMAPI* m_page = nullptr;
    bool m_isDevelopmentBuild = false;
    Orv::SocialNetworkInfo m_info;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
