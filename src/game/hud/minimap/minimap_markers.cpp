/*
 * Places and turns the minimap's arrows for the player's unit and for other units, and places the
 * target points. Setup binds the unit and hands over to the class's own OnSetup;
 * UpdateItemPosition then moves the marker whenever it is called, leaving the arithmetic to the
 * shared MinimapState. On the folded map other units are placed relative to the player, on the
 * expanded one from the map's corner.
 */
#include "game/hud/minimap/minimap_markers.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/hud/minimap/minimap_state.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void UnitMapMarker::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("unitTransform", m_arrow);
}

void UnitMapMarker::Inject(Container& services) {
    HudController::Inject(services);
    m_map = &services.Get<MinimapState>();
}

void UnitMapMarker::Setup(const KelParams& param) {
    // Without isBound the old unit stays, yet OnSetup still runs, so sizes and places are applied
    // anew.
    if (const auto setup = UnpackEvent<MapMarkerSetup>(param); setup.isBound) m_unit = setup.unit;
    OnSetup(param);
}

void ItemBattleMapIndicatorMineUnit::OnSetup(const KelParams&) {
    const auto& map = *m_map;
    Arrow().SetSizeDelta(map.ownMarkerSize);
    // On the folded map the player's arrow stands at the fixed point from which FoldedPlace
    // measures the others, so no unit is needed to place it.
    if (!map.IsFolded()) return;
    SetPositionSimple(map.mineIndicatorPosition);
    TurnTo(0);
}

void ItemBattleMapIndicatorMineUnit::UpdateItemPosition() {
    const auto& map = *m_map;
    // A missing or dead unit leaves the arrow at its last heading.
    if (const IUnitBehaviour* unit = OwnUnit(); unit && !unit->IsDead()) TurnTo(unit->Body().EulerAngles().y);
    if (m_unit) SetPositionSimple(map.IsFolded() ? map.mineIndicatorPosition : map.ExpandedPlace(m_unit->Position()));
}

void ItemBattleMapIndicatorAnyUnit::Describe(Fields& fields) {
    UnitMapMarker::Describe(fields);
    fields.Required("enemySprite", m_enemySprite);
    fields.Required("mateSprite", m_mateSprite);
    fields.Required("unitImage", m_unitImage);
}

void ItemBattleMapIndicatorAnyUnit::OnSetup(const KelParams&) {
    if (!m_unit) return;
    if (!m_unit->IsAlly()) View().PlayAnimation(KelAnimationEvent::Custom3);
    ShowIndicator();
    m_unitImage->SetSprite(m_unit->IsAlly() ? m_mateSprite : m_enemySprite);
    Arrow().SetSizeDelta(m_map->unitMarkerSize);
}

void ItemBattleMapIndicatorAnyUnit::UpdateItemPosition() {
    const auto& map = *m_map;
    const IUnitBehaviour* player = OwnUnit();
    // The folded map needs a living player to measure from; without one the arrow stays where it
    // was. The expanded map does not.
    if (!m_unit || (map.IsFolded() && (!player || player->IsDead()))) return;
    const Vec3 position = m_unit->Position();
    Arrow().SetAnchoredPosition(map.IsFolded() ? map.FoldedPlace(position, player->Body().Position())
                                               : map.ExpandedPlace(position));
    TurnTo(m_unit->Transform().EulerAngles().y);
}

void ItemBattleMapIndicatorAnyUnit::HideIndicator(std::function<void()> onHidden, float delay, float fadeTime) {
    if (IsGone(m_unit)) return onHidden();
    // The delay never shrinks: after a call with 3 seconds, one with 1 second also waits 3.
    m_longestDelay = std::max(m_longestDelay, delay);
    ITweenAnimation& tweens = TweenService();
    const int fade = AddTween(tweens.To<float>([this] { return m_unitImage->Alpha(); },
                                               [this](float alpha) { m_unitImage->SetAlpha(alpha); }, 0, fadeTime));
    tweens.SetDelay(fade, m_longestDelay);
    tweens.SetEase(fade, TweenEase::Linear);
    tweens.OnComplete(fade, std::move(onHidden));
}

void ItemBattleMapIndicatorAnyUnit::ShowIndicator() {
    // A fade still under way would pull the alpha down again after it is set to 1.
    ClearTweens();
    m_unitImage->SetAlpha(1);
}

void ItemBattleMapIndicatorCommonTarget::Inject(Container& services) {
    BKController::Inject(services);
    m_map = &services.Get<MinimapState>();
}

void ItemBattleMapIndicatorCommonTarget::OnSetup(const KelParams& param) {
    m_indicator = UnpackEvent<TargetMarkerSetup>(param).indicator;
    BringToFront();
    View().PlayAnimation(KelAnimationEvent::Custom1);
    UpdateItemPosition();
}

void ItemBattleMapIndicatorCommonTarget::UpdateItemPosition() {
    // Unlike the units' places on the expanded map, this one leaves out coordCorrection.
    if (m_indicator) SetPositionSimple(m_map->FromCorner(m_indicator->Position()));
}

}  // namespace Orv
