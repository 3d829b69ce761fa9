/*
 * Declares the bus component that handles an e-mail account; other code reaches it through
 * Reaction, and its private methods each serve one step of an exchange with the server.
 */
#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

class IDataHandler;
class IProfile;
class ISocialSettings;
class IUI;

/// Registration, sign-in and password recovery with an e-mail address. The social settings make it.
class EMail final : public MonoSenderBase, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;

    void SendCredentials(DataKey key, const Parameters& parameters);
    void RecoverPassword(const std::string& address);
    void OnRegistered(bool success);
    void OnLoggedIn(bool success);
    Routine SaveAndAnnounce();

    // Set by DataInited and not cleared again; SaveAndAnnounce waits for it before it saves.
    bool m_dataInited = false;
    IProfile* m_profile = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    ISocialSettings* m_socialSettings = nullptr;
    // Held as a plain subscriber, since it is used just to receive this object's events.
    ISubscriber* m_screenLocker = nullptr;
    IUI* m_ui = nullptr;
};

}  // namespace Orv
