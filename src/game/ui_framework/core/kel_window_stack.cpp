/*
 * Keeps the open windows under their KelWindow, one controller for each, and reports doubles and
 * failed lookups in the log.
 */
#include "game/ui_framework/core/kel_window_stack.h"

#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

void KelWindowStack::Add(KelController& controller) {
    const KelWindow window = controller.View().window;
    // TryAdd leaves an existing entry alone, so the newcomer is not stacked.
    if (!TryAdd(window, controller)) KelDebug::Warning(KelDebug::Source::Manager, "{0} already exists", window);
}

KelController* KelWindowStack::Get(KelWindow window) const {
    if (const auto* controller = Find(window)) return controller->Get();
    Log::Error("KelController of type '{}' not found!", window);
    return nullptr;
}

std::string KelWindowStack::ToString() const {
    std::string text = fmt::format("{{ Stack ({}): ", size());
    // Two windows named A and B give "{ Stack (2): A B }".
    for (KelWindow window : Keys()) text += EnumName(window) + ' ';
    return text + '}';
}

}  // namespace Orv
