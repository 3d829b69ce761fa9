#include "game/hud/teams/literal_text.h"

#include "engine/canvas/text.h"

namespace Orv {

void ShowLiteral(const KelController& controller, const std::string& widgetName, std::string text) {
    KelWidget* widget = controller.View().TryGetWidget(widgetName);
    if (!widget || !widget->IsText()) return;
    widget->TextComp()->SetIsLiteral(true);
    widget->SetTextFinal(std::move(text));
}

}  // namespace Orv
