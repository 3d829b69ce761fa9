/*
 * Rewrites the timer text in a frame when the battle's remaining seconds have changed. Closing the
 * view stops this until Init or a UnitBattleGot event allows it again, though SetTimer can still
 * write the text directly. The minutes and seconds last worked out live in the world and not in a
 * window, so all callers of CalcTimeRemaining share them.
 */
#include "game/hud/timer/wnd_battle_settings.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/profile/i_profile.h"

namespace Orv {
namespace {

constexpr int kSecondsPerMinute = 60;

/// The last minutes and seconds that any timer window worked out.
struct LastBattleTime {
    int minutes = 0;
    int seconds = 0;
};

}  // namespace

std::string WndBattleSettings::CalcTimeRemaining(int seconds) {
    // Static, and shared by every timer window: no container reaches it, so it asks the one running world.
    auto& last = System<LastBattleTime>();
    // A negative time leaves the stored pair as it is: after 125 has stored 2 and 5, -1 gives
    // "02:05" again. Before any time of zero or more has come, it gives "00:00".
    if (seconds >= 0) last = {seconds / kSecondsPerMinute, seconds % kSecondsPerMinute};
    return fmt::format("{:02}:{:02}", last.minutes, last.seconds);
}

void WndBattleSettings::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("timer", m_timer);
}

void WndBattleSettings::Inject(Container& services) {
    BKController::Inject(services);
    // The controller may be absent, in which case OnFrame leaves the text alone.
    m_battleController = services.TryGet<IBattleController>();
}

void WndBattleSettings::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::UnitBattleGot) m_signalOnViewClose = false;
}

void WndBattleSettings::OnViewClose() {
    BKController::OnViewClose();
    m_signalOnViewClose = true;
}

void WndBattleSettings::OnFrame() {
    if (m_signalOnViewClose || !m_battleController || !m_profile->BattleTutorialCompleted()) return;
    const int remaining = m_battleController->TimeRemaining();
    if (remaining != m_prevTimeRemaining) SetTimer(CalcTimeRemaining(remaining));
    m_prevTimeRemaining = remaining;
}

std::string WndBattleSettings::Timer() const {
    return m_timer->Content();
}

void WndBattleSettings::SetTimer(std::string text) {
    m_timer->SetContent(std::move(text));
}

}  // namespace Orv
