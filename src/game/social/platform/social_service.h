/*
 * Answers social calls with an empty or fixed value, or with no action. SocialSettings holds one
 * and hands it out from GetSocialService() while nobody is signed in, so callers of that overload
 * need no null check.
 */
#pragma once

#include "game/contracts/social/i_social_service.h"
#include "game/social/platform/social_price.h"

namespace Orv {

/// The provider of a player who has not signed in: it knows nobody and does nothing.
class SocialService : public SenderBase, public SubscriberBase, public ISocialService {
public:
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    // Null makes the platform read as SocialPlatform::Undefined, which has no group key;
    // SocialSettings then answers a screenshot post by opening the social page.
    const Orv::SocialNetworkInfo* SocialNetworkInfo() const override { return nullptr; }
    const Zerez::Models::Player* Player() const override { return nullptr; }
    std::string Uid() const override { return {}; }
    std::string AvatarUrl() const override { return {}; }
    OrderedMap<std::string, std::string> GetAuthParams() const override { return {}; }
    void Login() override {}
    void Logout() override {}

    std::vector<std::string> GetFriendsAppUsersIds() const override { return {}; }
    void InviteFriend() override {}
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return {}; }
    void JoinGroup(const std::string&) override {}
    void UpdateSocialActivity() override {}

    void ShowPayment(const std::string&) override {}
    // SocialPrice has no default constructor, so some price must be given here;
    // GetPriceStringById() leaves the text empty.
    SocialPrice GetPriceById(const std::string&) const override { return {1, SocialCurrency::Dollar}; }
    std::string GetPriceStringById(const std::string&) const override { return {}; }

    void PostNewLevelToWall() override {}
    void Post(const std::string&, const Texture*) override {}
    void PostAchievement(AchievementsIds::Id, const std::string&) override {}
    void SendAnalitic(const Parameters&) override {}
    void OpenSettingsSocialTab() {}
};

}  // namespace Orv
