#pragma once

#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/social_platform.h"

namespace Orv {

/// Follows the player's sign-in, and releases start-up with `AfterWebPlatformDefined`.
class ISocialSettings : public virtual ISender, public virtual ISubscriber {
public:
    virtual SocialPlatform Platform() const = 0;
    bool IsLoggedIn() const { return Platform() != SocialPlatform::Undefined; }

    virtual bool AfterWebPlatformDefinedSended() const = 0;
    virtual void SetAfterWebPlatformDefinedSended(bool isSent) = 0;

    /// An idle service while nobody is signed in.
    virtual ISocialService* GetSocialService() = 0;
};

}  // namespace Orv
