/*
 * Adds up the capturers' times for each base, spreads the sums from the master to all clients and
 * declares the capture. `CapturingRoutine` recounts every frame on each client, while
 * `SendingRoutine` lets the master report changed sums once a second. The interface and the bases
 * hear of progress through `SendToInterface`, mostly when such a report is received.
 * `ReceiveCaptured` sets the flag that ends both routines and makes the checkers ignore further
 * hits.
 */
#include "game/battle/bases/team_base_dispatcher.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/bases/base_checker.h"
#include "game/battle/bases/team_base.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/effects/i_sounds.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/central_notification.h"
#include "game/contracts/messages/battle_central_notification_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr auto kCapturingCall = "ReceiveCapturing";
constexpr auto kCapturedCall = "ReceiveCaptured";
constexpr float kSendingInterval = 1;     ///< Seconds.
constexpr float kAlarmingAmount = 0.99f;  ///< Seconds.

// Gives -1 when no buffs are configured. Only the master draws, and the result travels with the
// call, so that all clients get the same buff.
int DrawCaptureBuff() {
    const std::vector<int>& buffs = IGameData::Options().baseCaptureBuffs;
    return buffs.empty() ? -1 : Random::Logic().Pick(buffs);
}

}  // namespace

void TeamBaseDispatcher::Describe(Fields& fields) {
    fields.Optional("baseRadius", m_baseRadius);
    fields.Optional("alarmSound", m_alarmSound);
}

void TeamBaseDispatcher::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_gameController, m_battleController, m_mainData, m_playerListInfo, m_sounds, m_ui);
    m_logger = &services.Get<ILogger>("battle");
    m_world = &services.Get<World>();
}

void TeamBaseDispatcher::OnFirstFrame() {
    // The time is a divisor here and in `BaseChecker::Share`, so it must not be 0.
    m_captureTime = std::max(m_serverOptions->baseCaptureTime, 1);
    for (const auto& base : TeamBases()) m_capturingInfo.Set(base->BaseID(), {});
    // The master runs the bases, and only its word on them counts.
    PhotonView().AddRemoteCall(kCapturingCall, *this, &TeamBaseDispatcher::ReceiveCapturing, NetworkView::CallFrom::Runner);
    PhotonView().AddRemoteCall(kCapturedCall, *this, &TeamBaseDispatcher::ReceiveCaptured, NetworkView::CallFrom::Runner);
    m_gameController->AddSubscriber(*this);
    // The subscription goes both ways: the controller's messages reach this object, and this
    // object's events reach the controller.
    AddSubscriber(*m_gameController);
    Start(CapturingRoutine());
    Start(SendingRoutine());
}

void TeamBaseDispatcher::Reaction(Message message, const Parameters&) {
    if (message == Message::PrepareToEndBattle) StopAlarm();
}

// The first call searches the world and fixes the list; a base created later is not in it. The
// optional tells a search that found nothing from one not yet made, and keeps the bases from being
// subscribed twice.
const std::vector<Handle<IBaseIndicator>>& TeamBaseDispatcher::TeamBases() {
    if (m_teamBases) return *m_teamBases;
    m_teamBases.emplace();
    for (const auto& base : m_world->FindComponents<TeamBase>()) {
        m_teamBases->emplace_back(base);
        AddSubscriber(*base);
    }
    return *m_teamBases;
}

void TeamBaseDispatcher::AddCapturer(IUnitBehaviour& unit) {
    m_logger->Log("{} add capturer '{}', bases '{}'", Owner().Name(), unit.Name(), TeamBases().size());
    // A second checker for the same unit would count its time twice.
    if (std::ranges::count(m_checkers, Handle(unit), &BaseChecker::Unit) > 0) {
        return m_logger->Error("{} already contains capturer '{}'", Owner().Name(), unit.Name());
    }
    AddSubscriber(*m_checkers.emplace_back(std::make_shared<BaseChecker>(unit, *this, *m_battleController, *m_logger)));
}

void TeamBaseDispatcher::RemoveCapturer(IUnitBehaviour& unit) {
    // Checkers whose unit no longer exists are dropped along with the one asked for.
    const auto isOver = [&](const auto& checker) { return !checker->Unit() || checker->Unit() == &unit; };
    if (std::erase_if(m_checkers, isOver) > 0) m_logger->Log("'{}' remove base checker '{}'", Owner().Name(), unit.PlayerID());
}

Routine TeamBaseDispatcher::CapturingRoutine() {
    while (!m_isCaptureDone) {
        if (m_mainData->State().battleEnded) co_return m_logger->Log("Break capturing routine because battle ended");
        const std::optional<int> team = CalculateCapturing();
        // A client that is not the master goes on counting past the limit until the master's call
        // arrives. If it becomes the master meanwhile, it declares the capture itself.
        if (team && Rooms().IsMaster()) {
            m_logger->Log("Send PRC ReceiveCaptured");
            PhotonView().Call(kCapturedCall, Receivers::All, {*team, DrawCaptureBuff()});
            // Leaving the loop at once keeps the call from being sent again in the next frame.
            break;
        }
        co_await NextFrame();
    }
    ClearAmounts();
    SendToInterface();
}

std::optional<int> TeamBaseDispatcher::CalculateCapturing() {
    // The timers already hold the whole stay, so the sums start from zero each frame; adding to
    // the old ones would count earlier seconds again.
    ClearAmounts();
    for (const auto& checker : m_checkers) {
        const IBaseIndicator* base = checker->Update();
        if (!base) continue;
        float& amount = m_capturingInfo[base->BaseID()].capturing;
        amount += checker->Timer();
        // The sum must exceed the limit. With a limit of 100, units at 40 and 60 seconds do not
        // capture yet, but 40 and 61 do. A unit that has a base here is not null, because
        // `FindBase` has checked it.
        if (amount > static_cast<float>(m_captureTime)) return checker->Unit()->Team();
    }
    return std::nullopt;
}

void TeamBaseDispatcher::ClearAmounts() {
    for (auto& [id, base] : m_capturingInfo) base.capturing = 0;
}

Routine TeamBaseDispatcher::SendingRoutine() {
    while (true) {
        co_await Seconds(kSendingInterval);
        if (m_isCaptureDone) co_return;
        // The routine keeps running on the other clients, so whichever becomes the master later
        // starts to report.
        if (!Rooms().IsMaster()) continue;
        // Over a copy, since the master's own receipt of one amount marks all of them as sent.
        for (const auto& [id, base] : OrderedMap(m_capturingInfo)) {
            // A fall to 0 after a hit is a change too and is sent; after that an empty base causes
            // no more calls.
            if (base.capturing != base.sended) PhotonView().Call(kCapturingCall, Receivers::All, {id, base.capturing});
        }
    }
}

void TeamBaseDispatcher::SendToInterface() {
    for (auto& [id, base] : m_capturingInfo) {
        // The hold is what remains: 25 of 100 seconds gives 0.75, which `TeamBase` takes as
        // `Capturing`.
        Event(Message::CaptureBase,
              BaseHoldMessage{.baseId = id, .hold = 1 - base.capturing / static_cast<float>(m_captureTime)}.ToParameters());
        base.sended = base.capturing;
    }
}

void TeamBaseDispatcher::ReceiveCapturing(int baseId, float amount) {
    m_logger->Log("Received PRC ReceiveCapturing, team: {}, progress: {}", baseId, amount);
    // An unknown base id is skipped rather than added. On a client that is still counting, the
    // amount lasts only until the next recount, so it has to be handed on in this same call.
    if (auto* base = m_capturingInfo.Find(baseId)) base->capturing = amount;
    if (baseId == m_playerListInfo->MyTeam()) {
        const bool isQuiet = amount < kAlarmingAmount;
        if (isQuiet) StopAlarm();
        // The alarm starts only on the step from quiet to alarming. Reports of 0.5, 1.5 and 2.5
        // arm it, sound it and leave it playing; a later 0 stops it and arms it again.
        if (std::exchange(m_isAlarmArmed, isQuiet) && !isQuiet) SoundAlarm();
    }
    SendToInterface();
}

void TeamBaseDispatcher::ReceiveCaptured(int team, int buffId) {
    using enum TypeEventBattleCentralNotification;
    // `CapturingRoutine` sees this flag on its next pass, then clears the sums and reports full
    // holds, which the bases refuse once they are in a final state.
    m_isCaptureDone = true;
    StopAlarm();
    m_logger->Log("Received PRC ReceiveCaptured, team: {}", team);
    Event(Message::CapturedBase, BaseCapturedMessage{.team = team, .buffId = buffId}.ToParameters());
    m_ui->Reaction(
        Message::BattleCentralNotification,
        Pack(BattleCentralNotificationMessage{team == m_playerListInfo->MyTeam() ? BaseCaptureSuccess : BaseCaptureFail}));
}

void TeamBaseDispatcher::SoundAlarm() {
    // A source from an earlier alarm is played again instead of asking for a new one. If none was
    // delivered, the handle stays null and the next alarm asks again.
    if (m_alarmSource) return m_alarmSource->Play();
    // A negative id, the default, means that no alarm sound is set.
    if (m_alarmSound < 0) return;
    m_sounds->Play(m_alarmSound, {true}, WhileAlive(*this, [this](AudioSource* source) {
                       m_alarmSource = source;
                       if (!source) return;
                       source->loop = true;
                       source->volume = 1;
                   }));
}

void TeamBaseDispatcher::StopAlarm() {
    if (m_alarmSource) m_alarmSource->Stop();
}

}  // namespace Orv
