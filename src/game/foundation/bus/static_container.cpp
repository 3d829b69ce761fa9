#include "game/foundation/bus/static_container.h"

#include "engine/scene/world.h"
#include "game/foundation/bus/static_init_message.h"

namespace Orv {
namespace {

/// Stands in for a kind that is not registered.
class Empty final : public SenderBase, public virtual IStatic {
public:
    explicit Empty(Orv::StaticType kind) : m_kind(kind) {}

    bool IsEmpty() const override { return true; }
    Orv::StaticType StaticType() const override { return Orv::StaticType::Empty; }
    std::string Description() const override { return fmt::format("[Empty of {}]", m_kind); }
    void AddSubscriber(ISubscriber& subscriber) override {
        Log::Error("{} try add to {} entity!", subscriber.Description(), Description());
    }
    void Event(Message, const Parameters&) override { Log::Error("Try event {} entity!", Description()); }
    void Reaction(Message, const Parameters&) override {}

private:
    Orv::StaticType m_kind;
};

}  // namespace

void IStatic::SaveInstance() {
    // A static registers itself in the registry that it stands on.
    StaticContainer::Set(StaticType(), this);
}
void IStatic::DeleteInstance() {
    // A static leaves the registry that it stands on.
    StaticContainer::Set(StaticType(), nullptr);
}

StaticContainer::StaticContainer() {
    m_registered.Set(StaticType(), this);
}

// The accessor itself: the registry that every static finds the others by.
StaticContainer& StaticContainer::Instance() {
    // The registry that the statics themselves stand on; it lives in the running world.
    return System<StaticContainer>();
}

// The accessor itself: a static of a kind, for code that holds no container.
std::shared_ptr<IStatic> StaticContainer::Get(Orv::StaticType kind) {
    // A registered object is lent without an owner; only a stand-in belongs to whoever holds it.
    if (const Handle<IStatic> object = Instance().m_registered.ValueOr(kind, nullptr))
        return std::shared_ptr<IStatic>(std::shared_ptr<IStatic>(), object.Get());
    return std::make_shared<Empty>(kind);
}

// The accessor itself: a static enters or leaves the registry.
void StaticContainer::Set(Orv::StaticType kind, IStatic* object) {
    Instance().m_registered.Set(kind, object);
    if (object) Instance().Event(Message::StaticInit, Pack(StaticInitMessage{.kind = static_cast<int>(kind), .object = object}));
}

void StaticContainer::DeleteInstance() {
    Subscribers().clear();
    m_registered = {{StaticType(), this}};
}

void StaticContainer::ReportMissing(Orv::StaticType kind) {
    Log::Error("Static Type '{0}' is not initialized. If it was not 'OnDestroy' try to release interface '{0}' in 'Empty' class!",
               kind);
}

}  // namespace Orv
