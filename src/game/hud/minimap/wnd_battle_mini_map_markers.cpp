/*
 * Ties map markers to the indicators of units. AddIndicator takes a marker from the pool for the
 * own unit or the one for other units and records it in m_items; RemoveIndicator starts its fade,
 * and Release drops the record and hands the marker back. UpdateMarkers moves the recorded markers
 * at a limited rate.
 */
#include "engine/core/clock.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/hud/minimap/wnd_battle_mini_map.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

UnitMapMarker* WndBattleMiniMap::MarkerOf(const Handle<IIndicator>& indicator) const {
    return m_items.ValueOr(indicator, {}).marker.Get();
}

float WndBattleMiniMap::GetDisplayingTime(IndicationReason reason) const {
    if (reason == IndicationReason::Listened) return m_displayTimeByListen;
    return reason == IndicationReason::LostAim ? m_displayTimeByAim : 0;
}

void WndBattleMiniMap::Refresh() {
    // Loops over a copy, so a change to the indicator list during the loop cannot upset it.
    for (const auto& indicator : std::vector(Indicators())) {
        if (indicator) AddIndicator(indicator);
    }
}

void WndBattleMiniMap::AddIndicator(const Handle<IIndicator>& indicator) {
    if (Entry* entry = m_items.Find(indicator)) {
        // An indicator that returns during its fade keeps its marker, which is shown again; one
        // that is not fading needs nothing, so Refresh can be called repeatedly.
        if (std::exchange(entry->isFading, false)) entry->marker.As<ISlowKillIndicator>()->ShowIndicator();
        return;
    }
    const TypeMapIndicator type = indicator->CurrentTypeMapIndicator();
    if (type != TypeMapIndicator::MineUnit && type != TypeMapIndicator::AnyUnit) return;

    UnitMapMarker& marker = (type == TypeMapIndicator::MineUnit ? m_ownMarkers : m_unitMarkers).Take();
    if (type == TypeMapIndicator::MineUnit) m_mineIndicator = marker;
    marker.Setup(PackEvent(MapMarkerSetup{.isBound = true, .unit = indicator.As<IUnitIndicator>().Get()}));
    if (m_isRightInitialized) marker.UpdateItemPosition();
    m_items.Set(indicator, {marker});
}

void WndBattleMiniMap::RemoveIndicator(const Handle<IIndicator>& indicator) {
    Entry* entry = m_items.Find(indicator);
    // A second removal during the fade ends here, so the fade is not started twice.
    if (!entry || std::exchange(entry->isFading, true)) return;
    const auto fading = entry->marker.As<ISlowKillIndicator>();
    if (!fading) return Release(indicator);
    // The marker stays recorded until the callback runs. With the default times, a unit lost from
    // aim stays 4 seconds and fades over 3.
    fading->HideIndicator([this, indicator] { Release(indicator); }, GetDisplayingTime(indicator->IndicationReason()),
                          m_fadingTime);
}

void WndBattleMiniMap::Release(const Handle<IIndicator>& indicator) {
    // Looked up before the record is erased, since MarkerOf finds it through that record.
    UnitMapMarker& marker = *MarkerOf(indicator);
    m_items.Erase(indicator);
    marker.ClearTweens();
    if (m_mineIndicator == &marker) m_mineIndicator = nullptr;
    (dynamic_cast<ItemBattleMapIndicatorMineUnit*>(&marker) ? m_ownMarkers : m_unitMarkers).Release(marker);
}

void WndBattleMiniMap::UpdateMarkers() {
    // At the default frequency of 10 the next update is due 0.1 seconds from now. The frequency
    // must not be 0.
    m_nextMarkerUpdate = Time::Now() + 1 / m_updateFrequency;
    for (const auto& indicator : m_items.Keys()) {
        if (!indicator) {
            Release(indicator);
        } else if (!indicator->IsHidden()) {
            // A hidden indicator does not get here, so its marker keeps its last place.
            MarkerOf(indicator)->UpdateItemPosition();
        }
    }
}

void WndBattleMiniMap::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::CaptureBase) return;
    const BaseHoldMessage hold = BaseHoldMessage::FromParameters(parameters);
    for (const auto& [indicator, entry] : m_items) {
        const auto base = indicator.As<IBaseIndicator>();
        if (base && base->BaseID() == hold.baseId) entry.marker->SetProgressBar(hold.hold);
    }
}

}  // namespace Orv
