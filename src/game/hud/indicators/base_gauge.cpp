/*
 * Draws the state of a base as a flag and a bar, coloured by whether the base belongs to the local
 * player's team. Bind must come first, since the team, the colours and the position are all taken
 * from the base it stores. The hold passed to SetProgressBar runs from 1, fully held, down to 0.
 */
#include "game/hud/indicators/base_gauge.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/hud/minimap/minimap_state.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kAlarmHold = 0.15f;

}  // namespace

void BaseGauge::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("allyColor", m_allyColor);
    fields.Optional("enemyColor", m_enemyColor);
}

void BaseGauge::Inject(Container& services) {
    HudController::Inject(services);
    m_map = &services.Get<MinimapState>();
}

void BaseGauge::Bind(const KelParams& param) {
    m_base = UnpackEvent<BaseGaugeSetup>(param).base;
    // With no base the colours stay untouched, Team gives -1 and UpdateItemPosition does nothing.
    if (!m_base) return Log::Error("{} was given no base", Owner().Name());
    const bool isOurs = Team() == MyTeam();
    SetWidget("Bar1", isOurs ? m_enemyColor : m_allyColor);
    SetWidget("Flag", isOurs ? m_allyColor : m_enemyColor);
}

void BaseGauge::SetProgressBar(float hold) {
    IUIItemIndicatorMap::SetProgressBar(hold);
    // The bar shows what has been taken, the reverse of the hold: a hold of 0.25 fills three
    // quarters.
    SetWidget("Bar1", 1 - hold);
}

void BaseGauge::UpdateItemPosition() {
    if (m_base) SetPositionSimple(m_map->FromCorner(m_base->Position()));
}

void ItemBattleBaseIndicator::SetProgressBar(float hold) {
    BaseGauge::SetProgressBar(hold);
    if (Team() != MyTeam()) return;
    const bool isFalling = hold < kAlarmHold;
    if (isFalling) m_tools->PlaySound(sound);
    // The animation starts only when the state changes: going from 0.2 to 0.1 starts the alarm,
    // 0.1 to 0.05 leaves it running, and 0.15 ends it, as the comparison is strict.
    if (std::exchange(m_isAlarmed, isFalling) == isFalling) return;
    if (!isFalling) View().StopCyclicAnimations();
    View().PlayAnimation(isFalling ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
}

void ItemBattleBaseIndicatorForMiniMap::OnSetup(const KelParams& param) {
    Bind(param);
    // A full hold leaves the bar empty.
    SetProgressBar(1);
    UpdateItemPosition();
}

}  // namespace Orv
