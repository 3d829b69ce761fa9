#pragma once

#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/social_action.h"

namespace Orv {

/// Follows the player's sign-in, and releases start-up with `AfterWebPlatformDefined`.
class ISocialSettings : public virtual ISender, public virtual ISubscriber {
public:
    /// Where the player has signed in.
    virtual SocialPlatform Platform() const = 0;
    bool PlatformMoimirOrGCMail() const { return Platform() == SocialPlatform::Mail; }
    bool PlatformVkontakte() const { return Platform() == SocialPlatform::Vkontakte; }
    bool PlatformFacebook() const { return Platform() == SocialPlatform::Facebook; }
    bool PlatformUndefined() const { return Platform() == SocialPlatform::Undefined; }
    bool IsLoggedIn() const { return !PlatformUndefined(); }
    bool IsWebPlatform() const { return false; }
    /// The network that speakers of the game's language mostly use.
    virtual SocialPlatform CurrentRegionSocial() const = 0;

    /// An idle service while nobody is signed in; never null.
    virtual ISocialService* GetSocialService() = 0;
    /// Null unless the platform's service has started well.
    virtual ISocialService* GetSocialService(SocialPlatform platform) = 0;

    virtual bool SocialJoined() const = 0;
    virtual bool SocialAwarded() const = 0;
    virtual void ReportSocialActivity(SocialAction action) = 0;

    /// Seconds without a sign of life after which a friend counts as offline.
    int GetIdleThreshold() const { return 300; }

    bool AfterWebPlatformDefinedSended() const { return m_isStartUpReleased; }
    void SetAfterWebPlatformDefinedSended(bool isSent) { m_isStartUpReleased = isSent; }
    bool IsHangarReloadRequired() const { return m_isHangarReloadRequired; }
    void SetIsHangarReloadRequired(bool isRequired) { m_isHangarReloadRequired = isRequired; }

    Signal<> LoginSucceed;

private:
    bool m_isStartUpReleased = false;
    bool m_isHangarReloadRequired = false;
};

}  // namespace Orv
