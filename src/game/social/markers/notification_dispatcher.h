#pragma once

#include <map>

#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/markers/notification.h"

namespace Orv {

enum class BKPage : int;

/// Sends `NotificationUpdate` [the marker] whenever a marker must be drawn anew.
class NotificationDispatcher final : public MonoSenderBase, public INotificationDispatcher {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void TakeNews(const MarkerNews& news) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Load();
    void OnPage(BKPage page);
    void OnWindowAppeared(KelWindow window);
    /// Only the modules' marker depends on a unit, and only that one is drawn anew.
    void Refresh(Notification& marker, const IUnitHangar* unit);
    void Show(Notification& marker);
    Notification& Marker(NotificationType type) const { return *m_markers.at(type); }

    std::vector<std::shared_ptr<Notification>> m_notifications;

    Container* m_services = nullptr;
    IMainData* m_mainData = nullptr;
    KeyValueStore* m_settings = nullptr;  ///< Handed to the markers, which keep their states in it.
    std::map<NotificationType, std::shared_ptr<Notification>> m_markers;
    IUnitHangar* m_selectedUnit = nullptr;  ///< The last one whose selection was confirmed.
    bool m_profileInited = false;
};

}  // namespace Orv
