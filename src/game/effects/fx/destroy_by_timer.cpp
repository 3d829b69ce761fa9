/*
 * Exposes the lifetime as an optional field; nothing here counts it down.
 */
#include "game/effects/fx/destroy_by_timer.h"

#include "engine/assets/fields.h"

namespace Orv {

void DestroyByTimer::Describe(Fields& fields) {
    fields.Optional("timer", timer);
}

}  // namespace Orv
