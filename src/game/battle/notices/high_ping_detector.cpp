/*
 * Watches the ping while the room stays connected and ends the battle when it is too high too
 * often. The appearance of the local unit starts Detect, unless the game is offline. Detect works
 * in windows, each with a fixed number of checks and a fresh failure count; PingTolerance::For
 * works out both limits once, before the first window. More failures than allowed lead to GiveUp,
 * which also ends the watch.
 */
#include "game/battle/notices/high_ping_detector.h"

#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

// A period of 30 and an interval of 3 give 10 checks and 4 tolerated failures, so the fifth
// failure gives up. Below 4 checks the formula would yield 0 or less, hence the fixed 1. An
// interval of zero or less gives 0 checks, and Detect then ends without measuring.
PingTolerance PingTolerance::For(float period, float interval) {
    const int checks = interval > 0 ? RoundToInt(period / interval) : 0;
    return {checks, checks < 4 ? 1 : checks / 2 - 1};
}

void HighPingDetector::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_ui);
    m_logger = &services.Get<ILogger>("ping");
}

void HighPingDetector::OnCreated() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this, [this] {
        if (!Rooms().OfflineMode()) Start(Detect());
    });
}

Routine HighPingDetector::Detect() {
    const float interval = m_serverOptions->pingDetectionInterval;
    const auto [checks, maxFailures] = PingTolerance::For(m_serverOptions->pingDetectionPeriod, interval);
    m_logger->Log(
        "[HighPingDetector] Start detecting with parameters: detectionCount {}, maxFailureCount {}, pingDetectionInterval {}",
        checks, maxFailures, interval);

    bool isAlertOn = false;
    while (checks > 0 && Rooms().IsConnected()) {
        int failures = 0;
        for (int check = 1; check <= checks && Rooms().IsConnected(); ++check) {
            const int limit = IGameData::MaxPing(Rooms().IsMaster());
            if (const int ping = Rooms().Ping(); ping > limit) {
                // The failure is counted inside the arguments of this call, so the count depends
                // on the call staying here.
                m_logger->Warning("[HighPingDetector] High ping detected ({} > {}), failed {} of {}", ping, limit, ++failures,
                                  maxFailures);
            }
            if (failures > maxFailures) {
                m_logger->Error("[HighPingDetector] High ping detected {} of {} times. Disconnect!", failures, check);
                co_return GiveUp();
            }
            UpdateAlert(isAlertOn, check, failures);
            // This is the routine's only pause; without it the loops would never hand control
            // back.
            co_await Seconds(interval);
        }
    }
}

void HighPingDetector::UpdateAlert(bool& isAlertOn, int check, int failures) {
    if (!(isAlertOn && check >= 2) && failures <= check / 2) return;
    isAlertOn = !isAlertOn;
    m_logger->Warning(isAlertOn ? "[HighPingDetector] Show ping alert!" : "[HighPingDetector] Hide ping alert!");
}

void HighPingDetector::GiveUp() {
    // A slow master holds up everybody, so it does not wait for its player's answer.
    if (Rooms().IsMaster()) return Rooms().Disconnect();
    m_ui->Reaction(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Disconnect,
                                                               .title = "UI_MB_ApplicationErrorTitle",
                                                               .text = "UI_MB_HighPing",
                                                               .accept = "UI_Quit"}));
}

}  // namespace Orv
