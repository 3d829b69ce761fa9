#pragma once

#include "game/foundation/bus/message.h"
#include "game/foundation/bus/parameters.h"
#include "game/foundation/bus/weak_list.h"

namespace Orv {

/// Something that log lines can name.
class IDescribed : public virtual Object {
public:
    /// "[ClassName]" unless it is overridden.
    virtual std::string Description() const;
};

/// Listens on the bus. Derive from it virtually.
class ISubscriber : public virtual IDescribed {
public:
    virtual void Reaction(Message message, const Parameters& parameters) = 0;
};

/// Announces messages to its subscribers, at once and in the order in which they subscribed. Derive from it virtually.
class ISender : public virtual IDescribed {
public:
    virtual WeakList<ISubscriber>& Subscribers() = 0;
    /// Subscribing twice changes nothing, and a subscriber that dies needs no removing.
    virtual void AddSubscriber(ISubscriber& subscriber) = 0;
    virtual void RemoveSubscriber(ISubscriber& subscriber) = 0;
    /// What a subscriber throws is logged. One that is added meanwhile gets the message too; removing the running one, or an
    /// earlier one, skips the next.
    virtual void Event(Message message, const Parameters& parameters = {}) = 0;
};

/// A sender that is a plain object.
class SenderBase : public virtual ISender {
public:
    WeakList<ISubscriber>& Subscribers() override { return m_subscribers; }
    void AddSubscriber(ISubscriber& subscriber) override;
    void RemoveSubscriber(ISubscriber& subscriber) override;
    void Event(Message message, const Parameters& parameters = {}) override;

private:
    WeakList<ISubscriber> m_subscribers;
};

/// A subscriber that ignores every message until `Reaction` is overridden.
class SubscriberBase : public virtual ISubscriber {
public:
    void Reaction(Message, const Parameters&) override {}
};

}  // namespace Orv
