/*
 * Turns capture messages into the state of one base and shows the scene object that belongs to
 * that state. `Reaction` stores the held share and asks for a transition, `Enter` allows or
 * refuses it, and `SwitchState` swaps the objects, if need be after a transition has played. While
 * the base is being captured, `ShowProgress` moves the displayed amount towards the latest report.
 * The messages about capture come from `TeamBaseDispatcher`, which subscribes each base it finds.
 */
#include "game/battle/bases/team_base.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/battle/bases/team_base_states.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

bool IsFinal(CaptureState state) {
    return state == CaptureState::Captured || state == CaptureState::Blocked;
}

}  // namespace

void TeamBase::StateObject::Describe(Fields& fields) {
    fields.Required("go", go);
    fields.Optional("transitions", transitions);
}

void TeamBase::Describe(Fields& fields) {
    fields.Required("team", m_team);
    fields.Optional("statesObjects", m_statesObjects);
}

void TeamBase::Inject(Container& services) {
    services.Fill(m_playerListInfo, m_ui, m_gameManager);
    m_logger = &services.Get<ILogger>("battle");
}

void TeamBase::OnCreated() {
    // Every target state shares one handler, so the rule in `Enter` covers all transitions.
    for (CaptureState to : EnumValues<CaptureState>())
        BindTransition(to, [this, to](CaptureState from) { return Enter(from, to); });
    BindState(CaptureState::Capturing, [this] { ShowProgress(); });
    if (const auto* capturing = m_statesObjects.Find(CaptureState::Capturing))
        m_capturingState = capturing->go->GetComponent<TeamBaseStateCapturing>();
}

void TeamBase::OnFirstFrame() {
    m_gameManager->AddSubscriber(*this);
}

bool TeamBase::IsMine() const {
    return m_team == m_playerListInfo->MyTeam();
}

void TeamBase::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::CaptureBase: {
        // A base's id is the number of the team that holds it.
        const BaseHoldMessage hold = BaseHoldMessage::FromParameters(parameters);
        if (hold.baseId != m_team) return;
        m_progress = hold.hold;
        // A hold of 0.75 means that a quarter is lost and gives `Capturing`; a full 1 gives
        // `Idle`.
        return Transition(m_progress < 1 ? CaptureState::Capturing : CaptureState::Idle);
    }
    case Message::CapturedBase:
        // The message names the team that made the capture, not the base that fell. If team 0
        // captures, base 0 becomes `Blocked` and base 1 `Captured`.
        Transition(BaseCapturedMessage::FromParameters(parameters).team == m_team ? CaptureState::Blocked
                                                                                  : CaptureState::Captured);
        return m_ui->Reaction(Message::RemoveIndicator,
                              Pack(IndicatorEvent{.indicator = this, .windows = {KelWindow::BattleMiniMap}}));
    case Message::UnitBattleCreated:
        // Later units find the flag set, so the indicator is added once.
        if (std::exchange(m_isMapIndicatorCreated, true)) return;
        return m_ui->Reaction(
            Message::AddIndicator,
            Pack(IndicatorEvent{.indicator = this, .windows = {KelWindow::BattleMiniMap, KelWindow::BattleCaptureBases}}));
    default: return;
    }
}

bool TeamBase::Enter(CaptureState from, CaptureState to) {
    // After a capture the dispatcher clears its amounts and reports a hold of 1, which asks for
    // `Idle`. Without this test that report would undo the final state.
    if (IsFinal(from) && !IsFinal(to)) return false;
    m_logger->Log(*this, "Transition from {} to {}", from, to);
    m_shownCapture = 0;
    SwitchState(from, to);
    return true;
}

void TeamBase::SwitchState(CaptureState from, CaptureState to) {
    const StateObject* left = m_statesObjects.Find(from);
    const StateObject* entered = m_statesObjects.Find(to);
    // Two states may share an object; it then stays active, and no transition plays.
    if (left && entered && left->go == entered->go) return;
    if (left) left->go->SetActive(false);
    if (!entered) return;

    const auto transition = entered->transitions.ValueOr(from, nullptr);
    if (!transition) return entered->go->SetActive(true);
    // The state may change again while the transition plays, so the object is shown only if its
    // state is still the current one.
    transition->Play(WhileAlive(*this, [this, to, shown = entered->go] {
        if (State() == to) shown->SetActive(true);
    }));
}

void TeamBase::ShowProgress() {
    if (!m_capturingState) return;
    // Each call closes a part of the gap equal to the frame's time. With a hold of 0.6 and frames
    // of 0.1 seconds, the shown value goes from 0 to 0.04, then to 0.076.
    m_shownCapture = Lerp(m_shownCapture, 1 - m_progress, Time::Delta());
    m_capturingState->SetProgress(m_shownCapture);
}

}  // namespace Orv
