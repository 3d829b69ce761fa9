/*
 * Unpacks a layout request and wraps its nested set-up values as parameters of their own.
 */
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

KelParams SetupOf(const KelParams& request) {
    const auto setup = UnpackEvent<LayoutRequestEvent>(request).setup;
    return setup ? KelParams(*setup) : KelParams();
}

}  // namespace Orv
