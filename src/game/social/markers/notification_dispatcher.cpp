/*
 * Routes game events to the markers and announces each marker that needs redrawing. Messages from
 * the UI, store, profile and main data arrive in `Reaction`; the handlers change a marker's state
 * or warnings and end in `Show`, which sends the update. The modules' marker gets special
 * treatment throughout, because its state belongs to the selected unit. The markers must be
 * initialised in `OnCreated` before any of this runs.
 */
#include "game/social/markers/notification_dispatcher.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/social/markers/notification_update_message.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
void NotificationDispatcher::Describe(Fields& fields) {
    fields.Required("notifications", m_notifications);
}

void NotificationDispatcher::Inject(Container& services) {
    // Kept because the UI, store and profile are fetched only on the first frame.
    m_services = &services;
    services.Fill(m_mainData, m_settings);
}

void NotificationDispatcher::OnCreated() {
    for (const auto& marker : m_notifications) {
        marker->Init(*m_mainData, *m_settings);
        // `Marker` looks types up with `at`, which throws for a type that was not configured. The
        // page and unit selection handlers ask for `Module`, so the configured list must contain
        // it.
        m_markers[marker->Type()] = marker;
    }
}

void NotificationDispatcher::OnFirstFrame() {
    AddSubscriber(m_services->Get<IUI>());
    m_services->Get<IUI>().AddSubscriber(*this);
    m_services->Get<IStore>().AddSubscriber(*this);
    m_services->Get<IProfile>().AddSubscriber(*this);
    m_mainData->AddSubscriber(*this);
}

void NotificationDispatcher::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ProfileUpdated: return Load();
    case Message::Page: return OnPage(Unpack<PageMessage>(parameters).page);
    case Message::WindowAppeared: return OnWindowAppeared(Unpack<WindowAppearedMessage>(parameters).window);
    case Message::Notification: return TakeNews(Unpack<MarkerNews>(parameters));
    case Message::UnitHangarSelectedConfirmed:
        m_selectedUnit = m_mainData->GetUnitHangar(Unpack<UnitHangarSelectedMessage>(parameters).unitId);
        return Refresh(Marker(NotificationType::Module), m_selectedUnit);
    default: return;
    }
}

void NotificationDispatcher::Load() {
    if (m_profileInited) return;
    for (const auto& marker : m_notifications) {
        marker->Load();
        if (!marker->IsModule()) continue;
        IUnitHangar* unit = m_mainData->SelectedHangarUnit();
        // Leaves `m_profileInited` false, so the next profile update runs the whole load again,
        // until a unit is selected.
        if (!unit) return;
        marker->TakeProgressFrom(unit);
    }
    m_profileInited = true;
}

void NotificationDispatcher::OnPage(BKPage page) {
    Notification& modules = Marker(NotificationType::Module);
    if (page == BKPage::WeaponModules) {
        // Opening the modules page counts as having looked at the upgrade, so the unit's warning
        // is cleared; no redraw is sent from here.
        if (const IUnitHangar* unit = m_mainData->SelectedHangarUnit()) modules.SetWarning(unit->ID(), false);
    } else if (page == BKPage::Hangar) {
        if (m_selectedUnit && modules.State() == NotificationState::Warning) modules.SetWarning(m_selectedUnit->ID(), false);
        Refresh(modules, m_selectedUnit);
    }
}

void NotificationDispatcher::OnWindowAppeared(KelWindow window) {
    for (const auto& marker : m_notifications) {
        // Hiding wins if a window is in both lists. The reset sends an update just for the
        // modules' marker, since `Refresh` ignores the others.
        if (marker->IsHiddenBy(window)) {
            marker->SetState(NotificationState::Default);
            Refresh(*marker, m_mainData->SelectedHangarUnit());
        } else if (marker->IsShownBy(window)) {
            Show(*marker);
        }
    }
}

void NotificationDispatcher::TakeNews(const MarkerNews& news) {
    Notification& marker = Marker(news.type);
    if (marker.IsModule()) {
        if (news.isBoosted || news.isStarting) return;
        // The warning is recorded before the selection is compared. With unit 3 selected, a
        // warning for unit 7 sends no update now, but shows once 7 becomes the selected unit.
        if (news.state == NotificationState::Warning) marker.SetWarning(news.unitId, true);
        const IUnitHangar* selected = m_mainData->SelectedHangarUnit();
        if (!selected || selected->ID() != news.unitId) return;
    }
    marker.SetState(news.state);
    Show(marker);
}

// `unit` serves as a guard and for the log; the state and progress shown come from the main data's
// selected unit.
void NotificationDispatcher::Refresh(Notification& marker, const IUnitHangar* unit) {
    if (!marker.IsModule() || !unit) return;
    KelDebug::Log(KelDebug::Source::Temp, "Refresh {0} type {1} state is {2}", unit->Name(), marker.Type(), marker.State());
    Show(marker);
}

void NotificationDispatcher::Show(Notification& marker) {
    // Progress is taken before the event goes out, so that receivers read the current time from
    // the marker.
    if (marker.IsModule()) marker.TakeProgressFrom(m_mainData->SelectedHangarUnit());
    Event(Message::NotificationUpdate, Pack(NotificationUpdateMessage{.marker = m_markers.at(marker.Type()).get()}));
}

}  // namespace Orv
