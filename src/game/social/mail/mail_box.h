#pragma once

#include <set>

#include "game/contracts/social/i_mail_box.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IDataHandler;
class IProfile;
class IRoutineManager;
class IUI;
class UINotification;

/// Collects the server's notifications, loads their pictures, shows each once, and reports the button that was pressed.
class MailBox final : public MonoSenderBase, public IMailBox {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void CheckNotifications() override;

private:
    using Notifications = std::vector<std::shared_ptr<UINotification>>;

    void OnFirstFrame() override;
    void TakeIn(const Json& records);
    Routine Load(Notifications batch);
    void Answer(const UINotification& notification, int button);

    bool m_debug = false;

    IProfile* m_profile = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IRoutineManager* m_routineManager = nullptr;
    IUI* m_ui = nullptr;

    std::set<int> m_notificationsInProcess;  ///< The ids of all that this run has taken in.
    Notifications m_notifications;           ///< Loaded and not yet shown.
};

}  // namespace Orv
