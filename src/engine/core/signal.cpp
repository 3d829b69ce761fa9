/*
 * Keeps listeners in a list that is replaced on each addition, while the slots in it are shared.
 * Marking a slot ended therefore also reaches a delivery that is walking an older list.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this the old listener would stay subscribed with nothing left to end it.
        End();
        m_slot = std::move(other.m_slot);
    }
    return *this;
}

void Subscription::End() {
    if (const auto slot = m_slot.lock()) slot->ended = true;
    m_slot.reset();
}

void SignalBase::Add(std::shared_ptr<SignalSlot> slot) {
    auto slots = m_slots ? std::make_shared<Slots>(*m_slots) : std::make_shared<Slots>();
    // Slots that ended since the last addition are dropped here.
    std::erase_if(*slots, [](const auto& old) { return old->IsEnded(); });
    slots->push_back(std::move(slot));
    m_slots = std::move(slots);
}

void SignalBase::Unsubscribe(const Object& owner) {
    if (!m_slots) return;
    const LifeToken life = owner.Life();
    // `life` is never null, so listeners held by a `Subscription` do not match.
    for (const auto& slot : *m_slots) slot->ended |= slot->owner == life;
}

void SignalBase::Clear() {
    if (!m_slots) return;
    for (const auto& slot : *m_slots) slot->ended = true;
    m_slots.reset();
}

bool SignalBase::HasListeners() const {
    return m_slots && std::ranges::any_of(*m_slots, [](const auto& slot) { return !slot->IsEnded(); });
}

}  // namespace Engine
