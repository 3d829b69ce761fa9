#pragma once

#include "engine/core/ordered_map.h"
#include "game/foundation/bus/message.h"
#include "game/foundation/prelude.h"
#include "game/ui_framework/core/kel_event.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// Pairs bus messages with UI events: first its "items", then every other message with the event of its own name. `None` stands
/// for no partner.
class BKGUEConverter {
public:
    void Describe(Fields& fields);

    KelEvent ToEvent(Message message) const { return m_events.ValueOr(message, KelEvent::None); }
    /// Of several messages, the first.
    Message ToMessage(KelEvent e) const { return m_messages.ValueOr(e, Message::None); }

private:
    OrderedMap<Message, KelEvent> m_events;
    OrderedMap<KelEvent, Message> m_messages;
};

}  // namespace Orv
