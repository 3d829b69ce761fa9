/*
 * Gives a component the canvas group of its object, adding one at the first request when there is
 * none.
 */
#include "game/ui_framework/core/ui_component_base.h"

#include "engine/canvas/canvas_group.h"

namespace Orv {

CanvasGroup& UIComponentBase::CanvasGroup() const {
    if (auto* group = GetComponent<Engine::CanvasGroup>()) return *group;
    Log::Info("CanvasGroup added here: {}", Owner().Path());
    return Owner().AddComponent<Engine::CanvasGroup>();
}

}  // namespace Orv
