#pragma once

#include "engine/core/ordered_map.h"
#include "game/foundation/bus/message.h"
#include "game/foundation/prelude.h"
#include "game/ui_framework/core/kel_event.h"

namespace Orv {

/// Pairs bus messages with UI events as the screens' crossings list them (`screen_crossings.h`). `None` stands for no partner.
class BKGUEConverter {
public:
    BKGUEConverter();

    KelEvent ToEvent(Message message) const { return m_events.ValueOr(message, KelEvent::None); }
    /// Of several messages, the first that the crossings list.
    Message ToMessage(KelEvent e) const { return m_messages.ValueOr(e, Message::None); }

private:
    OrderedMap<Message, KelEvent> m_events;
    OrderedMap<KelEvent, Message> m_messages;
};

}  // namespace Orv
