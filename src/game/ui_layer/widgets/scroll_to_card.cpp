/*
 * Centres a card in a horizontal row by tweening the row's normalized scroll position.
 */
#include "game/ui_layer/widgets/scroll_to_card.h"

#include "engine/canvas/controls/scroll_view.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void ScrollToCard(ScrollView& row, const RectTransform& card) {
    constexpr float kSeconds = 0.3f;
    const float viewWidth = row.Viewport().Size().x;
    const float overflow = row.Content().Size().x - viewWidth;
    if (overflow <= 0) return;
    const float middle = card.AnchoredPosition().x + card.Size().x * (0.5f - card.Pivot().x);
    // With a view of 600, content of 1600 and the card's middle at 900, the target is (900 - 300)
    // / 1000 = 0.6.
    KelGUI::TweenService().DOHorizontalNormalizedPos(row, std::clamp((middle - viewWidth / 2) / overflow, 0.f, 1.f), kSeconds);
}

}  // namespace Orv
