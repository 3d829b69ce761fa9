#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/social/i_social_service.h"

namespace Orv {

struct ServerOptions;

class IProfile;
class ISocialSettings;

/// A players' group of the game on a social network.
struct SocialNetworkGroupInfo {
    std::string Id;
    std::string Name;
    std::string PictureName;
    std::string Url;  ///< Of the group's page on its network.

    /// "SocialNetworkGroupInfo:{id:…;name:…;pictureName:…;url:…}"
    std::string ToString() const;
};

/// A group that a social service offers, which the player may join; a confirmed join is reported as a social activity.
class SocialNetworkGroup final : public Object {
public:
    SocialNetworkGroup(SocialNetworkGroupInfo info, bool isMember, ISocialService& service);

    /// The two services that a confirmed join needs.
    void Inject(Container& services) override;
    void Join() {}
    /// Follows the service's reports of joins and join errors.
    void AddEventHandlers();
    void RemoveEventHandlers();

    const SocialNetworkGroupInfo& Info() const { return m_info; }
    bool IsMember() const { return m_isMember; }

    Signal<const std::string&> Joined;
    Signal<> JoinFailed;

private:
    void OnGroupJoined(const std::string& groupId);
    void OnJoinError();

    SocialNetworkGroupInfo m_info;
    ISocialService* m_service;
    bool m_isMember = false;
    ISocialSettings* m_socialSettings = nullptr;
    IProfile* m_profile = nullptr;
    Subscription m_joinedHandler;
    Subscription m_errorHandler;
    const ServerOptions* m_serverOptions = nullptr;
};

/// One group in the settings' list: a join button while the player is not a member, a link to the group's page once he is.
class SettingsSocialGroupItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::shared_ptr<SocialNetworkGroup> group);
    void JoinGroupButtonClick();
    void LinkButtonClick() const;

private:
    void ShowMembership(bool isMember);

    Handle<SceneObject> joinGroupRoot;
    Handle<SceneObject> linkGroupRoot;
    SocialNetworkGroupInfo socialNetworkGroupInfo;
    std::shared_ptr<SocialNetworkGroup> socialNetworkGroup;
    bool isMember = false;
    Subscription m_joined;
};

}  // namespace Orv
