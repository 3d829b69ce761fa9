/*
 * Writes text into a widget as literal text, and places a badge behind a name by its measured
 * width.
 */
#include "game/hud/teams/literal_text.h"

#include "engine/canvas/text.h"

namespace Orv {

void ShowLiteral(const KelController& controller, const std::string& widgetName, std::string text) {
    KelWidget* widget = controller.View().TryGetWidget(widgetName);
    if (!widget || !widget->IsText()) return;
    widget->TextComp()->SetIsLiteral(true);
    widget->SetTextFinal(std::move(text));
}

void ShowVipBadge(const KelController& controller, const std::string& nameWidget, bool isVip) {
    constexpr float kGap = 10;  // Canvas units between the name and the badge.
    KelWidget* badge = controller.View().TryGetWidget("VipBadge");
    if (!badge) return;
    badge->Owner().SetActive(isVip);
    const KelWidget* name = controller.View().TryGetWidget(nameWidget);
    if (!isVip || !name || !name->IsText()) return;
    const float room = name->Rect().Width();
    const float written = name->TextComp()->PreferredWidth();
    // A name wider than its widget counts as ending at the widget's edge: 140 written in a room of
    // 100 starts the badge at 110, while 60 written starts it at 70. A room of zero or less sets
    // no limit.
    const float start = std::min(written, room > 0 ? room : written) + kGap;
    // Adding width times pivot puts the badge's left edge at start, whatever its pivot.
    badge->SetPosX(start + badge->Rect().Width() * badge->Rect().Pivot().x);
}

}  // namespace Orv
