/*
 * Gives units a pooled marker, takes it back when the unit is gone or its indicator is withdrawn,
 * keeps the plates apart, and shows the player's own damage with an arrow towards the attacker.
 * Events add, fade and hide markers through m_items, which holds a unit's marker and whether it is
 * fading. Each late frame first lets the markers follow their units and then spaces the plates. A
 * marker goes back to m_pool through Release alone, which unbinds it first.
 */
#include "game/hud/indicators/wnd_battle_indicators.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/messages/on_spectate_message.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/social/chat_message.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/hud/indicators/plate_spacing.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

constexpr float kLowHealth = 0.2f;
constexpr float kAttackerFollowTime = 3;  ///< Seconds.
constexpr float kPlateGap = 4;            ///< Pixels between two plates and from the screen's edge.

/// The unit's indicator that an indicator's news names: the indicator itself, or a unit's own.
IUnitIndicator* IndicatorIn(const KelParams& param) {
    IIndicator* indicator = UnpackEvent<IndicatorEvent>(param).indicator.Get();
    if (auto* unit = dynamic_cast<IUnitBehaviour*>(indicator)) return unit->Indicator();
    return dynamic_cast<IUnitIndicator*>(indicator);
}

}  // namespace

void WndBattleIndicators::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelTankIndicators", m_panelTankIndicators);
    fields.Required("rectTransformAttackDirection", m_attackDirection);
    fields.Optional("startIndicatorCount", m_startIndicatorCount);
    fields.Optional("showDistances", m_showDistances);
}

void WndBattleIndicators::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_mainCamera);
}

void WndBattleIndicators::Init() {
    // The pool must be filled before AddIndicators takes from it. It makes m_startIndicatorCount
    // markers ahead, and Take makes another when they run out.
    m_pool = {KelItem::BattleTankIndicator, *m_panelTankIndicators, m_panelTankIndicators->Owner(), m_startIndicatorCount};
    AddIndicators();
    EnableUpdate();
}

ItemBattleTankIndicator* WndBattleIndicators::MarkerOf(const Unit& unit) const {
    return m_items.ValueOr(unit, {}).marker.Get();
}

void WndBattleIndicators::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::Hit: return OnHit(UnpackEvent<UnitHitMessage>(param));
    case KelEvent::UnitBattleGot:
    case KelEvent::AddIndicator:
        if (!m_battleController->SpectatorMode()) AddIndicators();
        return;
    case KelEvent::RemoveUnitIndicator: return RemoveIndicator(IndicatorIn(param));
    case KelEvent::ChatMessage: return OnChatMessage(UnpackEvent<BattleChatLine>(param));
    case KelEvent::OnSpectate: return Spectate(UnpackEvent<OnSpectateMessage>(param).unit);
    default: return;
    }
}

void WndBattleIndicators::OnFrame() {
    // The loop runs over the keys and not over m_items itself, because Release erases entries.
    for (const Unit& unit : m_items.Keys()) {
        if (IsGone(unit)) Release(unit);
    }
    if (OwnUnit()) UpdatePositionAttackDirection();
}

void WndBattleIndicators::OnLateFrame() {
    for (const auto& [unit, entry] : m_items) {
        if (entry.marker) entry.marker->Follow();
    }
    // This comes after the Follow calls, because a shift is added to the place where the marker
    // stands now.
    SpacePlates();
}

void WndBattleIndicators::SpacePlates() const {
    const Engine::Rect whole = ui->CanvasRect().ScreenRect();
    const Engine::Rect screen{whole.x + kPlateGap, whole.y + kPlateGap, whole.width - 2 * kPlateGap,
                              whole.height - 2 * kPlateGap};
    /// A plate that is shown, with the distance of its unit in metres.
    struct Shown {
        ItemBattleTankIndicator* marker;
        Engine::Rect plate;
        float metres;
    };
    std::vector<Shown> shown;
    // One space serves the markers that share a parent. It lives for this call only, so a change
    // of the canvas is picked up in the next frame.
    UnitMarker::PlateSpace space;
    for (const auto& [unit, entry] : m_items) {
        ItemBattleTankIndicator* marker = entry.marker.Get();
        if (!marker || marker == m_hiddenItem) continue;
        // A plate that would show in part is brought in whole; that of a unit far beside the screen stays out of sight.
        const auto plate = marker->PlateRect(space);
        if (plate && plate->Overlaps(whole)) shown.push_back({marker, *plate, marker->Metres()});
    }
    // The nearest unit's plate goes first and so has the first claim to its place. A stable sort
    // leaves equal distances in the order of m_items, so such plates do not trade places between
    // frames.
    std::ranges::stable_sort(shown, {}, &Shown::metres);
    std::vector<Engine::Rect> plates;
    plates.reserve(shown.size());
    for (const Shown& each : shown) plates.push_back(each.plate);
    // The qualified name is needed because the member of the same name hides the free function.
    // The corners come back in the order of the plates, so one index fits both lists.
    const std::vector<Vec2> corners = Orv::SpacePlates(plates, screen, kPlateGap);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i].marker->ShiftPlate(corners[i] - shown[i].plate.Min(), space);
}

void WndBattleIndicators::AddIndicators() {
    for (const Handle<IIndicator>& indicator : std::vector(Indicators())) {
        if (!indicator || indicator->CurrentTypeMapIndicator() != TypeMapIndicator::AnyUnit) continue;
        const Unit unit = indicator.As<IUnitIndicator>();
        const bool isOnlyHeard = indicator->IndicationReason() == IndicationReason::Listened;
        // A unit that is back before its fade ends keeps its marker. This holds for one that is
        // only heard too, though it gets no new marker and no refresh.
        if (Entry* entry = m_items.Find(unit); entry && std::exchange(entry->isFading, false)) entry->marker->ShowIndicator();
        if (!isOnlyHeard) UpdateOrAddIndicator(unit);
    }
}

void WndBattleIndicators::UpdateOrAddIndicator(const Unit& unit) {
    if (m_battleController->SpectatorMode() && !unit->IsAlly()) return;
    Entry& entry = m_items[unit];
    if (!entry.marker) entry.marker = m_pool.Take();
    entry.marker->Setup(PackEvent(UnitMarkerSetup{
        .isBound = true, .showsDistance = m_showDistances, .unit = unit.Get(), .camera = &m_mainCamera->CameraTransform()}));
    // The refresh is forced, since a marker from the pool may still hold the time of its last
    // unit's distance step and would otherwise wait for it.
    entry.marker->Refresh(false);
}

void WndBattleIndicators::RemoveIndicator(const Unit& unit) {
    Entry* entry = m_items.Find(unit);
    // The flag makes a second request do nothing while the fade runs. For a dead unit the callback
    // runs at once and erases the entry, so it must not be used after this call.
    if (entry && !std::exchange(entry->isFading, true)) entry->marker->HideIndicator([this, unit] { Release(unit); }, 0, 0);
}

void WndBattleIndicators::Release(const Unit& unit) {
    ItemBattleTankIndicator& marker = *MarkerOf(unit);
    m_items.Erase(unit);
    // A marker hidden for the watched unit is shown again here, or it would go back to the pool
    // hidden and reach its next unit like that.
    if (m_hiddenItem == &marker) std::exchange(m_hiddenItem, {})->View().PlayAnimation(KelAnimationEvent::Enable);
    marker.Unbind();
    m_pool.Release(marker);
}

void WndBattleIndicators::RefreshMarkers() const {
    for (const auto& [unit, entry] : m_items) entry.marker->Refresh(false);
}

void WndBattleIndicators::OnChatMessage(const BattleChatLine& line) const {
    if (!IsForOwnTeam(line.kind) || line.team != MyTeam() || !line.unit) return;
    if (auto* marker = MarkerOf(line.unit->Indicator())) marker->SetDataMessageChat(line.icon, line.text);
}

void WndBattleIndicators::Spectate(const IUnitBehaviour* watched) {
    // Markers are sorted out only while none is hidden, as at the first watched unit or after the
    // hidden marker was released. Allied units that are still listed keep theirs.
    if (!m_hiddenItem) {
        for (const Unit& unit : m_items.Keys()) {
            const bool isListed = std::ranges::any_of(Indicators(), [&](const auto& listed) { return listed == unit; });
            if (!unit || !unit->IsAlly() || !isListed) RemoveIndicator(unit);
        }
    }
    ItemBattleTankIndicator* marker = watched ? MarkerOf(watched->Indicator()) : nullptr;
    if (!marker) return;
    if (m_hiddenItem && m_hiddenItem != marker) m_hiddenItem->View().PlayAnimation(KelAnimationEvent::Enable);
    marker->View().PlayAnimation(KelAnimationEvent::Disable);
    m_hiddenItem = marker;
    RefreshMarkers();
}

void WndBattleIndicators::OnHit(const UnitHitMessage& hit) {
    IUnitBehaviour* unit = hit.Unit();
    const Unit victim = unit ? unit->Indicator() : hit.Indicator();
    if (!victim) return;
    if (const auto* marker = MarkerOf(victim)) marker->OnHit(hit);
    if (victim->IsDead()) return RemoveIndicator(victim);
    if (victim->IsMine() && hit.damage >= 1) ShowOwnDamage(hit);
}

void WndBattleIndicators::ShowOwnDamage(const UnitHitMessage& hit) {
    SetWidget("DamageHP", hit.damage);
    EnableWidget("GlobalAttackIndicator");
    const float health = hit.health.Percent();
    View().PlayAnimation(KelAnimationEvent::Custom1);
    // A health of 0.15 plays Custom3, while 0.5 plays Custom2, and so does exactly 0.
    View().PlayAnimation(health > 0 && health <= kLowHealth ? KelAnimationEvent::Custom3 : KelAnimationEvent::Custom2);

    if (const auto attacker = m_battleController->Units().ValueOr(hit.attackerId, nullptr)) {
        m_attackerPosition = attacker->Transform().Position();
    }
    m_lastHitTime = Time::Now();
    UpdatePositionAttackDirection();
}

void WndBattleIndicators::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1 || !m_lastHitTime || !OwnUnit()) return;
    // The unit is asked, and not its last wound: healing and a respawn end the warning too.
    if (OwnUnit()->Settings()[Setting::HP].Percent() > kLowHealth) View().PlayAnimation(KelAnimationEvent::Custom4);
}

void WndBattleIndicators::UpdatePositionAttackDirection() const {
    // The attacker's position is the one at the hit, but the camera may turn, so the arrow is
    // aimed anew for 3 seconds.
    if (!m_lastHitTime || Time::Now() - *m_lastHitTime > kAttackerFollowTime) return;
    const SceneObject& camera = m_mainCamera->CameraTransform();
    const Vec3 toAttacker = m_attackerPosition - camera.Position();
    // The signed angle about the up axis. With up along y, a camera looking along (0, 0, 1) and an
    // attacker at (10, 0, 0) from it, the cross product gives 10 and the dot product 0, so the
    // angle is 90 degrees and the arrow turns by -90.
    const float angle = std::atan2(Dot(kUp, Cross(camera.Forward(), toAttacker)), Dot(camera.Forward(), toAttacker)) * kRadToDeg;
    m_attackDirection->SetLocalEulerAngles({0, 0, -angle});
    // Setting the world angles to zero keeps the number upright while the arrow turns.
    GetWidget("DamageHP")->Owner().SetEulerAngles(Vec3(0));
}

}  // namespace Orv
