#include "game/ui_layer/service/bkgue_converter.h"

#include "engine/assets/fields.h"

namespace Orv {

void BKGUEConverter::Describe(Fields& fields) {
    fields.Optional("items", m_events);
    for (const Message message : EnumValues<Message>()) {
        if (const auto namesake = ParseEnum<KelEvent>(EnumName(message))) m_events.TryAdd(message, *namesake);
    }
    for (const auto& [message, e] : m_events) m_messages.TryAdd(e, message);
}

}  // namespace Orv
