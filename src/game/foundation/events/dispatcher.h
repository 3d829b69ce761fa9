#pragma once

#include <array>
#include <functional>

#include "game/foundation/events/event_info.h"
#include "game/foundation/events/event_record.h"
#include "game/foundation/events/i_event_transport.h"

namespace Orv {

/// Delivers events to handlers by priority, here or at other players of the room. The running world has one.
///
/// A handler is a member function of its owner or a lambda, and ends with its owner. It takes nothing, its payload
/// (`const EventInfo_II&`) or its payload's record (`EventRecord`), or the id and then either. An event with a payload of another
/// class is logged as an error.
class Dispatcher {
public:
    static constexpr int kMaxPriority = 5;  ///< Runs last.
    static constexpr int kNormalPriority = 3;
    static constexpr std::uint8_t kEventCode = 1;

    template <class Owner, class Handler>
    static void Subscribe(EventId id, Owner& owner, Handler handler, int order = kNormalPriority) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(id, {owner.Life(), KeyOf(handler), Adapt(Bound(owner, handler))}, order);
        } else {
            Add(id, {owner.Life(), {}, Adapt(std::function(std::move(handler)))}, order);
        }
    }

    /// Removes one subscription of the member function from each priority.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    static void Unsubscribe(EventId id, const Object& owner, Method method) {
        Remove(id, owner, KeyOf(method));
    }
    /// Removes all of the owner's handlers of the event.
    static void Unsubscribe(EventId id, const Object& owner);

    /// `specificId` is the actor that `ToSpecific` reaches and `ToAllBut` leaves out.
    static void Send(EventId id, const EventInfo& info = EventInfo_SimpleEvent(), EventTargetType target = EventTargetType::Local,
                     int specificId = 0);
    template <EventRecord Record>
    static void Send(EventId id, const Record& record, EventTargetType target = EventTargetType::Local, int specificId = 0) {
        Send(id, ToPayload(record), target, specificId);
    }
    static void SendLocalEvent(EventId id, const EventInfo& info);

    /// Without a transport the client counts as outside any room.
    static void SetTransport(Handle<IEventTransport> transport);
    /// Throws when there is none.
    static IEventTransport& Transport();
    /// Takes the content of an event from another player. What cannot be decoded, or what the sender may not send, is dropped.
    static void Receive(ByteSpan content, int sender);
    /// Tells whether a player may have sent an event; without one, anybody may send anything.
    using SenderCheck = bool (*)(EventId id, const EventInfo& info, int sender);
    static void SetSenderCheck(SenderCheck check);
    /// The id in four bytes, then the payload.
    static Bytes Pack(EventId id, const EventInfo& info);

    /// Has the sending of these events written to the log.
    static void SetEventsToLog(std::vector<EventId> ids);

private:
    using Callback = std::function<void(EventId, const EventInfo&)>;
    using MethodKey = std::array<std::uintptr_t, 2>;

    /// One subscription.
    struct Entry {
        LifeToken owner;
        MethodKey method;
        Callback callback;
    };
    using Priorities = std::array<std::vector<std::shared_ptr<const Entry>>, kMaxPriority + 1>;

    static MethodKey KeyOf(auto method) { return std::bit_cast<MethodKey>(method); }

    template <class Owner, class Class, class... Args>
    static std::function<void(Args...)> Bound(Owner& owner, void (Class::*method)(Args...)) {
        return std::bind_front(method, &owner);
    }
    template <class Owner, class Class, class... Args>
    static std::function<void(Args...)> Bound(Owner& owner, void (Class::*method)(Args...) const) {
        return std::bind_front(method, &owner);
    }

    static Callback Adapt(std::function<void()> handler);
    template <class Payload>
    static Callback Adapt(std::function<void(const Payload&)> handler) {
        return [handler = std::move(handler)](EventId, const EventInfo& info) { handler(Read<Payload>(info)); };
    }
    template <class Payload>
    static Callback Adapt(std::function<void(EventId, const Payload&)> handler) {
        return [handler = std::move(handler)](EventId id, const EventInfo& info) { handler(id, Read<Payload>(info)); };
    }
    /// The payload, or the record of one; throws when the payload is of another class.
    template <class Payload>
    static decltype(auto) Read(const EventInfo& info) {
        if constexpr (EventRecord<Payload>) {
            return FromPayload<Payload>(info.As<typename Payload::Payload>());
        } else {
            return info.As<Payload>();
        }
    }

    static void Add(EventId id, Entry entry, int order);
    static void Remove(EventId id, const Object& owner, MethodKey method);
    void ToOthers(EventId id, const EventInfo& info);
    void ToSpecific(EventId id, const EventInfo& info, int actor);
    void ToMaster(EventId id, const EventInfo& info);
    void ToAllBut(EventId id, const EventInfo& info, int actor);
    bool IsLocal(int actor) const { return m_transport && m_transport->LocalActor() == actor; }
    bool IsLogged(EventId id) const;

    OrderedMap<EventId, Priorities> m_handlers;
    Handle<IEventTransport> m_transport;
    std::vector<EventId> m_eventsToLog;
    SenderCheck m_senderCheck = nullptr;
    int m_delivering = 0;  ///< How many local deliveries are running, one inside another.
};

}  // namespace Orv
