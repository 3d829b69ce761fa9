/*
 * Server notifications pass through here from arrival to answer. A message brings the records,
 * `TakeIn` makes objects of the new ones, and `Load` fetches their pictures one after another
 * before moving each into the waiting list. They stay there until `CheckNotifications` turns them
 * into layout requests; the pressed button comes back as a message and goes to the server through
 * `Answer`.
 */
#include "game/social/mail/mail_box.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/components/i_routine_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/social/mail/notification_result_message.h"
#include "game/social/mail/notification_setup.h"
#include "game/social/mail/ui_notification.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void MailBox::Describe(Fields& fields) {
    fields.Optional("debug", m_debug);
}

void MailBox::Inject(Container& services) {
    services.Fill(m_profile, m_dataHandler, m_routineManager, m_ui);
}

void MailBox::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
}

void MailBox::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ServerDataReceived) {
        const auto news = Unpack<ServerDataReceivedMessage>(parameters);
        // Notifications that arrive before the hangar tutorial is completed are dropped, not kept;
        // their ids are not recorded, so the same records are accepted if they are sent again
        // later.
        if (news.type == ServerDataType::Notifications && m_profile->HangarTutorialCompleted())
            TakeIn(news.tree.value_or(Json{}));
    } else if (message == Message::NotificationResult) {
        const auto result = Unpack<NotificationResultMessage>(parameters);
        if (result.notification) Answer(*result.notification, result.answer);
    }
}

void MailBox::TakeIn(const Json& records) {
    if (!records.IsArray()) return Log::Info("'{}' create notification 'NOTIFICATIONS IS NULL'", Owner().Name());
    Notifications batch;
    for (const Json& record : records.Items()) {
        const int id = ExtractOrDefault(record, "id", 0);
        // `insert` both tests and records the id: if 5 arrives in two messages, the second is
        // skipped even while the first is still loading.
        if (!m_notificationsInProcess.insert(id).second) continue;
        batch.push_back(std::make_shared<UINotification>(id, record));
        if (m_debug) Log::Info("'{}' create notification '{}'", Owner().Name(), batch.back()->ToString());
    }
    Start(Load(std::move(batch)));
}

// `batch` is taken by value because the coroutine lives on between frames and must own the list it
// walks.
Routine MailBox::Load(Notifications batch) {
    for (const auto& notification : batch) {
        // A download that fails or times out calls back too.
        m_routineManager->SetSpriteByURL(notification->ImageUri(), std::bind_front(&UINotification::SetSprite, notification));
        while (!notification->Loaded()) co_await NextFrame();
        m_notifications.push_back(notification);
    }
}

void MailBox::CheckNotifications() {
    if (m_debug) Log::Info("'{}' CheckNotifications '{}'", Owner().Name(), m_notifications.size());
    if (!m_profile->HangarTutorialCompleted()) return;
    // The list is emptied before the first request goes out, so a call made while the requests are
    // handled finds nothing to show twice.
    for (const auto& notification : std::exchange(m_notifications, {}))
        Event(Message::LayoutRequest, LayoutOf(KelWindow::Notification, NotificationSetup{.notification = notification}));
}

void MailBox::Answer(const UINotification& notification, int button) {
    // `Button` also carries out the press, so it is called once per answer; an index out of range
    // is sent as `None`.
    const TextFields fields{{"id", std::to_string(notification.ID())}, {"button", EnumName(notification.Button(button))}};
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::NotificationCallback, .texts = fields}));
}

}  // namespace Orv
