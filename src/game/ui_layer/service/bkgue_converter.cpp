/*
 * Fills both lookup tables from the one ScreenCrossings list; TryAdd keeps the first row where a
 * key repeats.
 */
#include "game/ui_layer/service/bkgue_converter.h"

#include "game/ui_layer/service/screen_crossings.h"

namespace Orv {

BKGUEConverter::BKGUEConverter() {
    std::apply(
        [this]<class... Row>(Row...) {
            (m_events.TryAdd(Row::kKind, Row::kEvent), ...);
            (m_messages.TryAdd(Row::kEvent, Row::kKind), ...);
        },
        ScreenCrossings{});
}

}  // namespace Orv
