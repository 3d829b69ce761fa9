/*
 * Shows an arrow while the list can still move its way and keeps it nudging. `ScrollSetArrows`
 * subscribes both arrows to the scrollbar when switched on, and a change of its value runs
 * `SetActive`, which hides an arrow by scaling it to zero. `Init` aims the picture and its nudge.
 */
#include "game/ui_layer/widgets/scroll_arrows.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scrollbar.h"

namespace Orv {

void ItemScrollArrow::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("arrowSides", m_side);
    fields.Required("scrollbar", m_scrollbar);
    fields.Required("index", m_index);
    fields.Optional("indent", m_indent);
}

void ItemScrollArrow::Init() {
    SceneObject& turned = Owner().Child(0);
    SceneObject& picture = turned.Child(0);
    // The nudge runs along x inside the turned parent, so it serves vertical arrows too. At Right,
    // an indent of 20 moves the picture from x 0 to -20.
    const float direction = m_side == ArrowSides::Right || m_side == ArrowSides::Top ? -1 : 1;
    picture.SetLocalScale({direction, 1, 1});
    turned.SetLocalEulerAngles({0, 0, m_side == ArrowSides::Top || m_side == ArrowSides::Bottom ? 90 : 0});
    const Vec2 rest = RectTransform::Of(picture).AnchoredPosition();
    View().SetAnimationValue(KelAnimationEvent::Custom1, 0, {rest.x + m_indent * direction, rest.y, 0, 0});
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void ItemScrollArrow::SetActive() {
    // Whole percents absorb small remainders: 0.996 counts as 100, which hides the arrow of index
    // 0 and keeps that of index 1.
    const int percent = static_cast<int>(std::nearbyint(Clamp01(m_scrollbar->Value()) * 100));
    const bool isShown = (percent > 0 && percent < 100) || percent == m_index * 100;
    Owner().SetLocalScale(Vec3(isShown ? 1 : 0));
}

void ScrollSetArrows::Describe(Fields& fields) {
    fields.Required("arrowFirst", m_arrows[0]);
    fields.Required("arrowSecond", m_arrows[1]);
}

void ScrollSetArrows::OnSwitchedOn() {
    const Handle<Scrollbar> scrollbar = GetComponent<Scrollbar>();
    for (const auto& arrow : m_arrows) {
        arrow->View().Enable();
        m_scrolling += scrollbar->valueChanged.Subscribe([arrow](float) { arrow->SetActive(); });
        arrow->SetActive();
        // One that has not started yet will aim its nudge first.
        if (arrow->IsStarted()) arrow->View().PlayAnimation(KelAnimationEvent::Custom1);
    }
}

void ScrollSetArrows::OnSwitchedOff() {
    // Goes first, so that no scroll shows an arrow again after it is hidden.
    m_scrolling.Clear();
    for (const auto& arrow : m_arrows) {
        if (!arrow || arrow->IsDoomed()) continue;
        arrow->Owner().SetLocalScale(Vec3(0));
        arrow->View().StopCyclicAnimations();
        arrow->View().Disable();
    }
}

}  // namespace Orv
