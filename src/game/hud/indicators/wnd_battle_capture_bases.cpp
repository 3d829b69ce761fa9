/*
 * Opens a gauge for a base once its hold drops below full, closes it when the base is held again,
 * and centres the open ones in a row. Reaction takes in the capture messages, and GaugeOf makes a
 * base's gauge when its first message arrives and finds the same one from then on.
 */
#include "game/hud/indicators/wnd_battle_capture_bases.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/ui_framework/tools/kel_layout.h"

namespace Orv {
namespace {

constexpr float kFullHold = 0.99f;
constexpr float kGapShare = 0.25f;  ///< Of a gauge's width.

}  // namespace

void WndBattleCaptureBases::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panel", m_panel);
}

void WndBattleCaptureBases::Inject(Container& services) {
    HudController::Inject(services);
    m_baseDispatcher = services.TryGet<IBaseDispatcher>();
}

void WndBattleCaptureBases::Init() {
    if (m_baseDispatcher) m_baseDispatcher->AddSubscriber(*this);
}

void WndBattleCaptureBases::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::BattleCentralNotification) m_panel->View().PlayAnimation(KelAnimationEvent::Custom4);
}

void WndBattleCaptureBases::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::CaptureBase) return;
    const BaseHoldMessage base = BaseHoldMessage::FromParameters(parameters);
    ItemBattleBaseIndicator* gauge = GaugeOf(base.baseId);
    if (!gauge) return Log::Error("!Bases.ContainsKey: {}", base.baseId);

    const float hold = base.hold;
    gauge->SetProgressBar(hold);
    const bool isContested = hold < kFullHold;
    // A message that changes only the amount stops here, with the bar already set. A hold that
    // falls from 1 to 0.5 opens the gauge and lays the row out anew; from 0.5 to 0.4 the row stays
    // as it is.
    if (isContested == gauge->View().IsOpened()) return;
    isContested ? gauge->View().Open() : gauge->View().Close();
    RefreshPositions();
}

ItemBattleBaseIndicator* WndBattleCaptureBases::GaugeOf(int baseId) {
    if (const auto* gauge = m_items.Find(baseId)) return gauge->Get();
    for (const auto& indicator : Indicators()) {
        const auto base = indicator.As<IBaseIndicator>();
        if (!base || base->BaseID() != baseId) continue;
        auto& gauge = dynamic_cast<ItemBattleBaseIndicator&>(m_panel->AddChild(KelItem::BattleBaseIndicator));
        gauge.Set({base});
        return m_items.Set(baseId, gauge).Get();
    }
    return nullptr;
}

void WndBattleCaptureBases::RefreshPositions() const {
    auto gauges = m_items.Values();
    // Closed gauges stay in m_items but must not take up a place in the row, so they are dropped
    // from this list.
    std::erase_if(gauges, [](const auto& gauge) { return !gauge->View().IsOpened(); });
    for (int index = 0; const auto& gauge : gauges) {
        // The gap follows from the width: gauges 100 wide are set 25 apart.
        const float width = gauge->Rect().Width();
        gauge->SetPositionSimple(
            {KelTools::GetCenteredItemsPosition(static_cast<int>(gauges.size()), index++, width, width * kGapShare), 0});
    }
}

}  // namespace Orv
