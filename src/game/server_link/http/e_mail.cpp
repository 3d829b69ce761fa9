/*
 * Turns the player's e-mail registration, sign-in and password recovery into requests to the game
 * server and announces the results. Platform messages come in through Reaction, leave as
 * DataRequest events for the data handler, and their outcomes return as DataResponse messages
 * matched by side and key. A successful sign-in then waits for DataInited, saves the profile and
 * announces the player as signed in. The subscriptions made on the first frame must exist before
 * any of this can flow.
 */
#include "game/server_link/http/e_mail.h"

#include "engine/inject/container.h"
#include "game/contracts/hangar/i_screen_locker.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/platform_login_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/pass_recovery_request.h"

namespace Orv {

void EMail::Inject(Container& services) {
    services.Fill(m_profile, m_dataHandler, m_socialSettings, m_ui);
    m_screenLocker = &services.Get<IScreenLocker>();
    AddSubscriber(services.Get<IOptions>());
}

void EMail::OnFirstFrame() {
    // The first two calls let this object hear the interface and the data handler; the four after
    // them let those two, the screen locker and the profile hear its events. Without the handler
    // in both directions, requests would not leave or their outcomes would not return.
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    AddSubscriber(*m_screenLocker);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
    AddSubscriber(*m_profile);
}

void EMail::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::PlatformRegister: return SendCredentials(DataKey::Register, parameters);
    case Message::PlatformLogin: return SendCredentials(DataKey::Login, parameters);
    case Message::RequestPassRecoveryFromEmail: return RecoverPassword(Unpack<PassRecoveryRequest>(parameters).email);
    // The flag is kept because this message may come before the sign-in succeeds; SaveAndAnnounce
    // then goes on without waiting for another one.
    case Message::DataInited: m_dataInited = true; return;
    case Message::DataResponse: {
        // DataOutcome reads just the leading values of the bag, which is enough here since the
        // answer's tree is not used.
        const auto outcome = Unpack<DataOutcome>(parameters);
        if (outcome.type != DataType::Server) return;
        if (outcome.key == DataKey::Register) OnRegistered(outcome.success);
        if (outcome.key == DataKey::Login) OnLoggedIn(outcome.success);
        return;
    }
    default: return;
    }
}

void EMail::SendCredentials(DataKey key, const Parameters& parameters) {
    const auto login = Unpack<PlatformLoginMessage>(parameters);
    // The same messages serve other platforms as well, so a bag for one of those is left alone.
    if (login.platform != TypeExternalPlatform::Mail) return;
    const TextFields fields = {{"email", login.email}, {"password", login.password}};
    // The type stays at its default, Server, and no single name is set, so DataHandler takes both
    // fields from the map.
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = key, .texts = fields}));
}

void EMail::RecoverPassword(const std::string& address) {
    Event(Message::DataRequest,
          Pack(DataRequestMessage{.key = DataKey::RecoverPassForEmail, .texts = TextFields{{"email", address}}}));
    // The box opens right after the request is sent and does not depend on the outcome; Reaction
    // has no case for the recovery's response.
    Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                      .title = "UI_Email_Registration",
                                                      .text = "UI_MB_ForgotPassword",
                                                      .accept = "UI_OK"}));
}

void EMail::OnRegistered(bool success) {
    Log::Info("E-mail registration {}; the profile has '{}', confirmed: {}", success ? "succeeded" : "failed",
              m_profile->PlayerEmail(), m_profile->PlayerEmailConfirmed());
    if (!success) return Event(Message::RegistrationByEmailRejected);
    Event(Message::MessageBox,
          Pack(MessageBoxMessage{.type = MessageBoxType::Notification, .title = "", .text = "UI_RegConfirmationSended"}));
    // This follows only a successful registration; a failed one has already left with
    // RegistrationByEmailRejected.
    Event(Message::SentConfirmationRequestByEmail);
}

void EMail::OnLoggedIn(bool success) {
    if (!success) {
        Log::Info("E-mail login failed");
        return Event(Message::MessageBox,
                     Pack(MessageBoxMessage{
                         .type = MessageBoxType::Notification, .title = "Warning", .text = "Email or password incorret!"}));
    }
    // The flag is set before the event goes out, so a listener that checks it during the event
    // finds it true.
    m_socialSettings->SetAfterWebPlatformDefinedSended(true);
    Dispatcher::Send(EventId::AfterWebPlatformDefined);
    Start(SaveAndAnnounce());
}

Routine EMail::SaveAndAnnounce() {
    co_await Until([this] { return m_dataInited; });
    // The callback ignores the result it is given, so both events follow whatever the save
    // reports. PlatformUserPreLoginned goes first, which gives its listeners a turn before those
    // of PlatformUserLoginned.
    m_profile->SaveToServer(WhileAlive(*this, [this](const auto&, bool) {
        Event(Message::PlatformUserPreLoginned);
        Event(Message::PlatformUserLoginned);
    }));
}

}  // namespace Orv
