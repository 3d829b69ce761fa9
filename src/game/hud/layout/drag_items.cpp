/*
 * Adapts the shared drag element to a few parts of the HUD by extending its hooks. Each override
 * calls the base first, then adds to or replaces what the base has set.
 */
#include "game/hud/layout/drag_items.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_view.h"

namespace Orv {
namespace {

constexpr float kSideGap = 10;
constexpr float kSpringTime = 0.2f;  ///< Seconds.

}  // namespace

void DragItemGrenadeToggle::LoadDefaults() {
    UIDragItem::LoadDefaults();
    // The base shows the element, so hiding it has to come afterwards.
    Show(false);
}

void DragItemLogPanel::RecalculateMinMax() {
    UIDragItem::RecalculateMinMax();
    const float side = Rect().AnchorMin().x;
    for (const auto& line : Owner().GetComponentsInChildren<RowLayout>()) line->SetAlignment({side == 0 ? 0 : 1, 0.5f});
    if (auto* lines = GetComponent<ColumnLayout>()) {
        // The gap needs an anchor of exactly 0 or 1; one in between gets no padding on either
        // side.
        lines->SetPadding({.left = side == 0 ? kSideGap : 0, .right = side == 1 ? kSideGap : 0});
    }
}

void DragItemMinimap::Describe(Fields& fields) {
    UIDragItem::Describe(fields);
    fields.Optional("autoAnchored", m_autoAnchored);
}

void DragItemMinimap::RecalculateMinMax() {
    UIDragItem::RecalculateMinMax();
    const float side = Rect().AnchorMin().x;
    for (const auto& control : m_autoAnchored) {
        control->SetAnchors({1 - side, control->AnchorMin().y}, {1 - Rect().AnchorMax().x, control->AnchorMax().y});
        // With the minimap at the left, side 0, a control 40 wide sits 40 / 2 + 10 = 30 from the
        // right edge of its parent. At side 1 it gets -30 from the left edge.
        control->SetAnchoredPosition(
            {(control->Width() / 2 + kSideGap) * (side == 0 ? 1.0f : -1.0f), control->AnchoredPosition().y});
    }
}

void KelDragItem::OnFirstFrame() {
    UIDragItem::OnFirstFrame();
    auto* view = GetComponent<KelView>();
    KelAnimation* opening = view ? view->GetSet(KelAnimationEvent::Open) : nullptr;
    if (!opening) return;
    opening->SetValueForFirst(KelAnimation::Type::Move, Vec4(0));
    opening->SetDelay(0);
    opening->SetEase(TweenEase::OutBack);
    opening->SetTime(kSpringTime);
    ++m_world->Get<WindowStatics>().dragItemOrder;
    view->Open();
}

}  // namespace Orv
