/*
 * Turns the traffic of server requests into LockUI messages. The watched services and the selected
 * unit report to Reaction, which filters what they send and passes it to Lock, and Lock speaks up
 * only when the state changes.
 */
#include "game/ui_layer/windows/screen_locker.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void ScreenLocker::Describe(Fields& fields) {
    fields.Optional("notLockScreen", m_notLockScreen);
}

void ScreenLocker::Inject(Container& services) {
    services.Fill(m_scenes, m_mainData, m_ui);
    // Has to follow Fill, since the list copies the pointers it sets.
    m_watched = {m_ui,
                 &services.Get<IDataHandler>(),
                 m_mainData,
                 &services.Get<IProfile>(),
                 &services.Get<IStore>(),
                 &services.Get<IStatistics>()};
}

void ScreenLocker::OnFirstFrame() {
    for (ISender* service : m_watched) service->AddSubscriber(*this);
    // The other direction: this is how the interface hears LockUI.
    AddSubscriber(*m_ui);
}

void ScreenLocker::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::UnitHangarSelected) return WatchUnit(Unpack<UnitHangarSelectedMessage>(parameters).unitId);
    if (message != Message::DataRequest && message != Message::DataResponse) return;
    const DataAddress address = DataAddress::FromParameters(parameters);
    // An exempt key is skipped for requests and answers alike, so its answer cannot lift a lock
    // that another request set.
    if (address.type != DataType::Server || std::ranges::count(m_notLockScreen, address.key) > 0) return;
    Lock(message == Message::DataRequest);
}

void ScreenLocker::Lock(bool isLocked) {
    if (m_scenes->InBattle()) {
        // The way into battle has taken the locker down.
        m_isLocked = false;
    } else if (std::exchange(m_isLocked, isLocked) != isLocked) {
        Event(Message::LockUI, {isLocked});
    }
}

void ScreenLocker::WatchUnit(int id) {
    if (m_unit && m_unit->ID() == id) return;
    // Leaves the old unit first, so that its requests no longer lock the screen. If the new id
    // yields no unit, none is watched.
    if (m_unit) m_unit->RemoveSubscriber(*this);
    m_unit = m_mainData->GetUnitHangar(id);
    if (m_unit) m_unit->AddSubscriber(*this);
}

}  // namespace Orv
