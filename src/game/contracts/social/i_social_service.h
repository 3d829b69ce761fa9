#pragma once

#include "engine/core/signal.h"
#include "game/contracts/social/social_platform.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Texture;
}

namespace Zerez::Models {
struct Player;
}

namespace Orv {

class SocialNetworkGroup;
struct SocialPrice;

namespace AchievementsIds {
enum class Id : int;
}

/// How a provider's start has ended.
ENUM(SocialInitializationState, Success, Error);

/// Who a provider is.
struct SocialNetworkInfo {
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string name;
    std::string pictureName;
};

/// One provider that a player can sign in with.
class ISocialService : public virtual ISender, public virtual ISubscriber {
public:
    virtual bool IsLoggedIn() const = 0;
    /// It can be used on this device.
    virtual bool IsInitialized() const = 0;
    /// Null for the idle service.
    virtual const Orv::SocialNetworkInfo* SocialNetworkInfo() const = 0;
    /// Null before a login.
    virtual const Zerez::Models::Player* Player() const = 0;
    virtual std::string Uid() const = 0;
    virtual std::string AvatarUrl() const = 0;
    /// The pairs that every request to the game server adds to its form.
    virtual OrderedMap<std::string, std::string> GetAuthParams() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;

    /// The provider's ids of the user's friends who play the game.
    virtual std::vector<std::string> GetFriendsAppUsersIds() const = 0;
    virtual void InviteFriend() = 0;
    virtual std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const = 0;
    virtual void JoinGroup(const std::string& id) = 0;
    /// An activity has been reported to the game server.
    virtual void UpdateSocialActivity() = 0;

    virtual void ShowPayment(const std::string& itemId) = 0;
    virtual SocialPrice GetPriceById(const std::string& itemId) const = 0;
    virtual std::string GetPriceStringById(const std::string& itemId) const = 0;

    virtual void PostNewLevelToWall() = 0;
    virtual void Post(const std::string& text, const Texture* image) = 0;
    virtual void PostAchievement(AchievementsIds::Id achievement, const std::string& text) = 0;
    virtual void SendAnalitic(const Parameters& parameters) = 0;

    /// Raised once, and not before the service's first frame.
    Signal<ISocialService&, SocialInitializationState> InitializationFinished;
    Signal<ISocialService&> LoginSucceed;
    Signal<> LoginFail;
    Signal<> LogoutSucceed;
    Signal<const std::string&> GroupJoined;
    Signal<> GroupJoinErrorOccured;
};

}  // namespace Orv
