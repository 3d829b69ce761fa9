/*
 * Delivers events to handlers filed by event id and priority, in this process and, through a
 * transport if one is set, to other clients. Handlers, transport, sender check and log list belong
 * to the one Dispatcher that Self returns. Send picks the route: remote routes pack the event into
 * bytes, and Receive unpacks such bytes, puts them to the sender check and passes the event to
 * SendLocalEvent, where every local delivery takes place.
 */
#include "game/foundation/events/dispatcher.h"

#include "engine/core/log_context.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

Dispatcher& Self() {
    // The static dispatcher keeps its listeners in the running world.
    return System<Dispatcher>();
}

/// Counts a delivery for as long as it runs.
struct DeliveryCount {
    // A count rather than a flag, because a handler may send another event: the inner delivery
    // goes from 1 to 2 and back to 1, and Add still sees that one is running. The destructor also
    // covers the early return on a cancelled event.
    explicit DeliveryCount(int& count) : count(count) { ++count; }
    DeliveryCount(const DeliveryCount&) = delete;
    DeliveryCount& operator=(const DeliveryCount&) = delete;
    ~DeliveryCount() { --count; }
    int& count;
};

template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Log::Info("<color=\"green\">{}</color>", fmt::format(pattern, std::forward<Args>(arguments)...));
}

}  // namespace

// Wraps a handler without parameters so that it fits the one callback type that entries hold.
Dispatcher::Callback Dispatcher::Adapt(std::function<void()> handler) {
    return [handler = std::move(handler)](EventId, const EventInfo&) { handler(); };
}

void Dispatcher::Add(EventId id, Entry entry, int order) {
    // The order serves as an index into the priorities, so a value outside 0 to kMaxPriority is
    // logged and nothing is subscribed.
    if (order < 0 || order > kMaxPriority) return Log::Error("Dispatcher: incorrect subscribe priority ({0}!", order);
    Dispatcher& self = Self();
    Priorities& priorities = self.m_handlers[id];
    // The handlers of owners that have died go only when their event is sent, and some events are sent seldom or never
    // again: without this each battle would leave its units' handlers, and whatever they hold, for the rest of the run.
    // While the event is being delivered the walk over its handlers counts on their places, so they stay.
    if (self.m_delivering == 0) {
        for (auto& entries : priorities) std::erase_if(entries, [](const auto& each) { return !*each->owner; });
    }
    priorities[static_cast<std::size_t>(order)].push_back(std::make_shared<const Entry>(std::move(entry)));
}

// Function objects cannot be compared, so an entry is recognised by its owner's life and its
// method key. At most one entry leaves each priority: a handler added twice at the same priority
// needs two calls, whereas Unsubscribe drops all of the owner's handlers for the event.
void Dispatcher::Remove(EventId id, const Object& owner, MethodKey method) {
    const auto matches = [life = owner.Life(), &method](const auto& entry) {
        return entry->owner == life && entry->method == method;
    };
    for (auto& entries : Self().m_handlers[id]) {
        if (const auto found = std::ranges::find_if(entries, matches); found != entries.end()) entries.erase(found);
    }
}

void Dispatcher::Unsubscribe(EventId id, const Object& owner) {
    for (auto& entries : Self().m_handlers[id])
        std::erase_if(entries, [&](const auto& entry) { return entry->owner == owner.Life(); });
}

// The specific id is the receiver for ToSpecific and the one left out for ToAllBut; the other
// targets ignore it.
void Dispatcher::Send(EventId id, const EventInfo& info, EventTargetType target, int specificId) {
    switch (target) {
    case EventTargetType::ToNoone: return;
    case EventTargetType::Local: return SendLocalEvent(id, info);
    // A handler that cancels the event stops the local delivery alone; the other clients are still
    // sent it.
    case EventTargetType::ToAll: SendLocalEvent(id, info); [[fallthrough]];
    case EventTargetType::ToOthers: return Self().ToOthers(id, info);
    case EventTargetType::ToSpecific: return Self().ToSpecific(id, info, specificId);
    case EventTargetType::ToMaster: return Self().ToMaster(id, info);
    case EventTargetType::ToAllBut: return Self().ToAllBut(id, info, specificId);
    }
}

void Dispatcher::SendLocalEvent(EventId id, const EventInfo& info) {
    if (Self().IsLogged(id)) Trace("Sending Event ({0}). EventInfo = {1} at {2}", id, info.ToString(), Time::Unscaled());
    const DeliveryCount delivery(Self().m_delivering);
    for (auto& entries : Self().m_handlers[id]) {
        // Goes by position, since a handler may subscribe another and make the vector reallocate.
        // The size is read anew each round, so a handler added at this priority or a later one
        // still gets this event.
        for (std::size_t position = 0; position < entries.size();) {
            // This shared copy keeps the entry alive while its callback runs, even if the handler
            // unsubscribes itself.
            const std::shared_ptr<const Entry> entry = entries[position];
            if (!*entry->owner) {
                // The next entry slides into this position, so the position is not advanced.
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
                continue;
            }
            try {
                entry->callback(id, info);
            } catch (const std::exception& exception) {
                // One handler's exception is logged and the remaining handlers still run.
                Log::Error("Dispatcher event exception ({0}).\n{1}\n{2} ", id, exception.what(), Join(ThrownCallStack(), "\n"));
            }
            // Ends the whole delivery, including the priorities not yet reached.
            if (info.Cancelled()) return;
            ++position;
        }
    }
}

void Dispatcher::ToOthers(EventId id, const EventInfo& info) {
    if (m_transport) m_transport->RaiseToOthers(Pack(id, info));
    if (IsLogged(id)) Trace("Sending Event TO OTHER CLIENTS: ({0}). EventInfo = {1}", static_cast<int>(id), info.ToString());
}

void Dispatcher::ToSpecific(EventId id, const EventInfo& info, int actor) {
    // An event for this client skips the transport, so it also works when none is set.
    if (IsLocal(actor)) return SendLocalEvent(id, info);
    if (m_transport) m_transport->RaiseTo({actor}, Pack(id, info));
    if (IsLogged(id))
        Trace("Sending Event TO CLIENT#{} ({}). EventInfo = {} at {}", actor, static_cast<int>(id), info.ToString(),
              Time::Unscaled());
}

void Dispatcher::ToMaster(EventId id, const EventInfo& info) {
    // Without a transport the event is dropped, for local handlers too.
    if (!m_transport) return;
    if (m_transport->IsMaster()) return SendLocalEvent(id, info);
    m_transport->RaiseToMaster(Pack(id, info));
}

void Dispatcher::ToAllBut(EventId id, const EventInfo& info, int actor) {
    std::vector<int> receivers = m_transport ? m_transport->Actors() : std::vector<int>();
    // With actors 1, 2 and 3, where 1 is local, leaving out 2 sends to 3 and delivers here;
    // leaving out 1 sends to 2 and 3 and delivers nothing here.
    std::erase_if(receivers, [&](int receiver) { return receiver == actor || IsLocal(receiver); });
    if (!IsLocal(actor)) SendLocalEvent(id, info);
    // Without a transport the list is empty as well, so this return also keeps the next line from
    // using a null one.
    if (receivers.empty()) return;
    m_transport->RaiseTo(std::move(receivers), Pack(id, info));
    if (IsLogged(id))
        Trace("Sending Event TO OTHERS, BUT CLIENT#{} ({}). EventInfo = {} at {}", actor, static_cast<int>(id), info.ToString(),
              Time::Unscaled());
}

void Dispatcher::SetTransport(Handle<IEventTransport> transport) {
    Self().m_transport = std::move(transport);
}
IEventTransport& Dispatcher::Transport() {
    return *Self().m_transport;
}

void Dispatcher::SetSenderCheck(SenderCheck check) {
    Self().m_senderCheck = check;
}

void Dispatcher::Receive(ByteSpan content, int sender) {
    // Declared outside the try so that the warning can name the event; it stays at zero if reading
    // the id itself fails.
    EventId id{};
    std::unique_ptr<EventInfo> info;
    try {
        ByteReader reader(content);
        id = reader.Read<EventId>();
        info = EventInfo::CommonDeserialize(id, reader.ReadBytes(reader.Remaining()));
    } catch (const MalformedBytes& failure) {
        Log::Warning("Dispatcher: dropped a malformed event ({}): {}", id, failure.what());
    }
    if (!info) return;
    // The check looks at the decoded info, so it follows deserializing, and it precedes delivery
    // so that a refused event reaches no handler.
    if (Self().m_senderCheck && !Self().m_senderCheck(id, *info, sender))
        return Log::Warning("Dispatcher: dropped an event ({}) from player {}, who may not send it", id, sender);
    if (Self().IsLogged(id)) Log::Info("FROM NETWORK:");
    SendLocalEvent(id, *info);
}

// Receive reads in this same order: first the id, then everything that remains as the info. No
// length is written, so nothing may follow the info.
Bytes Dispatcher::Pack(EventId id, const EventInfo& info) {
    ByteWriter writer;
    writer.Write<EventId>(id);
    writer.WriteBytes(info.Serialize());
    return writer.Take();
}

void Dispatcher::SetEventsToLog(std::vector<EventId> ids) {
    Self().m_eventsToLog = std::move(ids);
}
bool Dispatcher::IsLogged(EventId id) const {
    return std::ranges::find(m_eventsToLog, id) != m_eventsToLog.end();
}

}  // namespace Orv
