#pragma once

#include <functional>

#include "game/contracts/social/i_social_service.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/platform/social_price.h"
#include "game/social/records/chat_records.h"

namespace Engine {
class KeyValueStore;
}

namespace Http {
class Manager;
}  // namespace Http

namespace Orv {

class ILogger;
class IUI;

/// What the platform says of a user's credential.
ENUM(AppleCredentialState, Revoked = 0, Authorized = 1, NotFound = 2);

/// The end of a sign-in, or of a question about a credential.
struct AppleSignInResult {
    AppleCredentialState state = AppleCredentialState::NotFound;
    std::string userId;
    std::string email;
    std::string displayName;
    std::string identityToken;
    std::string error;  ///< Empty when it went well.
};

/// The platform's sign-in component: it signs the user in and tells whether a user's credential still holds.
class IAppleSignInPlatform : public virtual Object {
public:
    using Completion = std::function<void(const AppleSignInResult&)>;

    virtual bool IsSupported() const = 0;
    virtual void Login(Completion completion) = 0;
    virtual void GetCredentialState(const std::string& userId, Completion completion) = 0;
};

/// Keeps a secret in a file of the data folder that only the player's own account may read.
namespace ProtectedStore {

/// The folder of the data folder that holds the game's own secrets.
inline constexpr char kGameFolder[] = "credentials";
/// The one that stands for the platform's keychain, which follows the platform account to each of its devices.
inline constexpr char kPlatformFolder[] = "platform";

/// Reads the secret `key` from `folder` beside the file of the player's settings.
std::string Read(const Engine::KeyValueStore& settings, std::string_view key, std::string_view folder = kGameFolder);
/// An empty value removes it.
void Write(const Engine::KeyValueStore& settings, std::string_view key, const std::string& value,
           std::string_view folder = kGameFolder);

}  // namespace ProtectedStore

/// The sign-in service of the platform account: it signs the player in, keeps the user id and the identity token across runs,
/// restores the sign-in at start while the platform still authorises the credential, and adds both to every request to the game
/// server while it is the current service.
class AppleSign final : public MonoSenderBase, public virtual ISubscriber, public ISocialService {
public:
    static constexpr auto kUserIdKey = "AppleSignUserId";
    static constexpr auto kTokenKey = "AppleSignTokenId";

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool IsLoggedIn() const override { return isLoggedIn; }
    bool IsInitialized() const override { return isInitialized; }
    const Orv::SocialNetworkInfo* SocialNetworkInfo() const override;
    const Zerez::Models::Player* Player() const override { return player ? &*player : nullptr; }
    std::string Uid() const override;
    std::string AvatarUrl() const override { return {}; }
    OrderedMap<std::string, std::string> GetAuthParams() const override;
    void Login() override;
    void Logout() override;

    std::vector<std::string> GetFriendsAppUsersIds() const override { return {}; }
    void InviteFriend() override {}
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return allSocialGroups; }
    void SetAllSocialGroups(std::vector<std::shared_ptr<SocialNetworkGroup>> groups) { allSocialGroups = std::move(groups); }
    void JoinGroup(const std::string&) override {}
    void UpdateSocialActivity() override {}

    void ShowPayment(const std::string&) override {}
    SocialPrice GetPriceById(const std::string&) const override { return {0, SocialCurrency::Dollar}; }
    std::string GetPriceStringById(const std::string&) const override { return {}; }

    void PostNewLevelToWall() override {}
    void Post(const std::string&, const Texture*) override {}
    void PostAchievement(AchievementsIds::Id, const std::string&) override {}
    void SendAnalitic(const Parameters&) override {}

    /// Tests give a scripted platform; the game adds the local one to the service's object.
    void UsePlatform(IAppleSignInPlatform& platform) { siwa = &platform; }

    void OnCredentialState(const AppleSignInResult& result);
    void OnLogin(const AppleSignInResult& result);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void SetUserData(const std::string& userId, const std::string& idToken);
    std::string Token() const { return ProtectedStore::Read(*m_settings, kTokenKey); }

    Container* m_container = nullptr;
    IAppleSignInPlatform* siwa = nullptr;
    IUI* m_ui = nullptr;
    Engine::KeyValueStore* m_settings = nullptr;  ///< Keeps the signed-in user's id.
    ILogger* m_logger = nullptr;
    bool isLoggedIn = false;
    bool isInitialized = false;
    std::optional<Zerez::Models::Player> player;
    std::vector<std::shared_ptr<SocialNetworkGroup>> allSocialGroups;
    Orv::SocialNetworkInfo m_info;
};

/// The platform's side of the sign-in as this build plays it: the game server issues and checks the credentials of the
/// platform account that the launch option names. The platform keeps the account's last credential in its keychain and shows
/// it at each sign-in, which is how a second device of the account proves that it may join the account's player.
class LocalAppleSignIn final : public Component, public IAppleSignInPlatform {
public:
    void Inject(Container& services) override;

    bool IsSupported() const override { return !m_account.empty(); }
    void Login(Completion completion) override;
    void GetCredentialState(const std::string& userId, Completion completion) override;

private:
    Routine AskForState(std::string userId, Completion completion);
    std::string KeychainKey() const;

    std::string m_account;
    Http::Manager* m_http = nullptr;
    Engine::KeyValueStore* m_settings = nullptr;  ///< Beside whose file the keychain is kept.
};

}  // namespace Orv
