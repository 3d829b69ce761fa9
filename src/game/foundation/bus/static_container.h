#pragma once

#include <memory>

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The kinds of sender that can be reached from anywhere.
ENUM(StaticType, Empty = 12, StaticContainer = 13, PlayerListController = 48);

/// The one sender of its kind.
class IStatic : public virtual ISender, public virtual ISubscriber {
public:
    /// True only for the stand-in that an unregistered kind gives.
    virtual bool IsEmpty() const { return false; }
    virtual Orv::StaticType StaticType() const = 0;
    virtual void SaveInstance();
    virtual void DeleteInstance();
};

/// Finds senders by kind, and is a channel for everybody itself. It announces each registration with `StaticInit`
/// (`StaticInitMessage`). The running world has one.
class StaticContainer final : public SenderBase, public virtual IStatic {
public:
    StaticContainer();

    static StaticContainer& Instance();

    /// For an unregistered kind, a new stand-in on every call, which logs an error when it is subscribed to or sent
    /// through and lives as long as the caller holds it. A registered object is only lent: the registry does not own it.
    static std::shared_ptr<IStatic> Get(Orv::StaticType kind);

    /// Logs an error and gives null when the object is not a `T`.
    template <class T>
    static std::shared_ptr<T> Get(Orv::StaticType kind) {
        std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(Get(kind));
        if (!object) ReportMissing(kind);
        return object;
    }

    /// Null removes whatever is registered.
    static void Set(Orv::StaticType kind, IStatic* object);

    Orv::StaticType StaticType() const override { return Orv::StaticType::StaticContainer; }
    /// Forgets all registrations and subscribers.
    void DeleteInstance() override;
    void Reaction(Message, const Parameters&) override {}

private:
    static void ReportMissing(Orv::StaticType kind);

    OrderedMap<Orv::StaticType, Handle<IStatic>> m_registered;
};

}  // namespace Orv
