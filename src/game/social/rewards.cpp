/*
 * Keeps the daily awards in step with the server's data and asks for the day's award when the
 * daily bonus window closes. Everything arrives through Reaction, which passes server data to
 * OnServerData and the window's closing to Claim. The request leaves as an event, so the
 * subscriptions of OnFirstFrame must be in place first.
 */
#include "game/social/rewards.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/game_data/catalogue/bonuses_data_message.h"
#include "game/profile/profile_data_message.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {

void Rewards::Describe(Fields& fields) {
    fields.Optional("sendRequestOnCloseWindow", m_sendRequestOnCloseWindow);
}

void Rewards::OnFirstFrame() {
    // The first three calls make this object a listener; the two after them make the interface and
    // the data handler listen to it.
    m_services->Get<IUI>().AddSubscriber(*this);
    m_services->Get<IDataContainer>().AddSubscriber(*this);
    m_services->Get<IProfile>().AddSubscriber(*this);
    AddSubscriber(m_services->Get<IUI>());
    AddSubscriber(m_services->Get<IDataHandler>());
}

void Rewards::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ServerDataReceived) OnServerData(parameters);
    // The message is tested first because the parameters hold a WindowClosedEvent only for that
    // message.
    if (message == Message::WindowClosed && Unpack<WindowClosedEvent>(parameters).window == KelWindow::DailyBonus) Claim();
}

void Rewards::OnServerData(const Parameters& parameters) {
    const ServerDataType type = Unpack<ServerDataReceivedMessage>(parameters).type;
    if (type == ServerDataType::BonusesData)
        m_dailyAwards = std::make_shared<DailyAwards>(Unpack<BonusesDataMessage>(parameters).days);
    // Profile data that comes before any bonuses data is dropped, as there are no awards to mark.
    // New bonuses data replaces the awards, so their index and obtained state wait for the next
    // profile data.
    if (type != ServerDataType::ProfileData || !m_dailyAwards) return;
    const ProfileDataMessage profile = ProfileDataMessage::FromParameters(parameters);
    m_dailyAwards->SetIndex(profile.dailyBonusIndex);
    // With the request switched off, the awards are marked as not obtained whatever the profile
    // says.
    m_dailyAwards->SetObtained(m_sendRequestOnCloseWindow && profile.dailyBonusIsObtained);
}

void Rewards::Claim() {
    if (!m_sendRequestOnCloseWindow) return;
    // Attribution is optional: without it the request below is still sent.
    if (auto* attribution = m_services->TryGet<IAppsFlyerImpl>()) attribution->TrackDailyBonus(m_services->Get<IProfile>().ID());
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::GetDaily}));
}

}  // namespace Orv
