/*
 * Delivers messages synchronously to weakly held subscribers and builds the names that senders
 * show in logs. Event tolerates subscribers that die, throw, or destroy the sender while it runs.
 */
#include "game/foundation/bus/sender.h"

#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/bus/scriptable_sender_base.h"

namespace Orv {

std::string IDescribed::Description() const {
    return "[" + ClassName() + "]";
}
std::string MonoSenderBase::Description() const {
    return fmt::format("[{0}] {1}", ClassName(), Owner().Name());
}
std::string ScriptableSenderBase::Description() const {
    return fmt::format("[{0}] {1}", ClassName(), AssetName());
}

void SenderBase::AddSubscriber(ISubscriber& subscriber) {
    if (!m_subscribers.Contains(subscriber)) m_subscribers.emplace_back(subscriber);
}

void SenderBase::RemoveSubscriber(ISubscriber& subscriber) {
    m_subscribers.Remove(subscriber);
}

void SenderBase::Event(Message message, const Parameters& parameters) {
    // A reaction may destroy this sender, so the token is checked before each further use of the
    // list.
    const LifeToken isAlive = Life();
    bool sawDead = false;
    // Goes by index because a reaction may add subscribers and reallocate the list, which would
    // invalidate iterators.
    for (std::size_t position = 0; *isAlive && position < m_subscribers.size(); ++position) {
        if (ISubscriber* subscriber = m_subscribers[position].Get()) {
            // A subscriber may drop its own last owner while it reacts.
            const auto keepAlive = subscriber->weak_from_this().lock();
            Guarded([&] { subscriber->Reaction(message, parameters); });
        } else {
            sawDead = true;
        }
    }
    // Dead entries go after the loop, since erasing inside it would shift the positions still to
    // visit.
    if (*isAlive && sawDead) m_subscribers.Purge();
}

}  // namespace Orv
