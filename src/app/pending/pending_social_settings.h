/*
 * Offers no social service, but adds the e-mail component to its owner on creation and then sends
 * the event that start-up waits for.
 */
#pragma once

#include "game/contracts/social/i_social_settings.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/http/e_mail.h"

namespace Orv {

/// Knows no sign-in but by e-mail, and releases start-up in its first frame.
class PendingSocialSettings final : public MonoSenderBase, public SubscriberBase, public ISocialSettings {
public:
    SocialPlatform Platform() const override { return SocialPlatform::Undefined; }
    bool AfterWebPlatformDefinedSended() const override { return true; }
    void SetAfterWebPlatformDefinedSended(bool) override {}
    // Null on each call, so callers must test it before using a service.
    ISocialService* GetSocialService() override { return nullptr; }

private:
    void OnCreated() override { Owner().AddComponent<EMail>(); }
    // Sent without waiting for any platform to answer, since Platform is fixed at Undefined.
    void OnFirstFrame() override { Dispatcher::Send(EventId::AfterWebPlatformDefined); }
};

}  // namespace Orv
