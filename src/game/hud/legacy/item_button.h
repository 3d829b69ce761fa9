#pragma once

#include "game/foundation/bus/sender.h"
#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Orv::UI {

/// A button of the kit, which passes its subscribers on to a plain sender.
class ItemButton final : public ItemUI, public virtual ISender {
public:
    WeakList<ISubscriber>& Subscribers() override { return m_sender.Subscribers(); }
    void AddSubscriber(ISubscriber& subscriber) override { m_sender.AddSubscriber(subscriber); }
    void RemoveSubscriber(ISubscriber& subscriber) override { m_sender.RemoveSubscriber(subscriber); }
    void Event(Message message, const Parameters& parameters = {}) override { m_sender.Event(message, parameters); }
    std::string Description() const override { return "[ItemButton]" + Owner().Name(); }
    void Click() {}

private:
    SenderBase m_sender;
};

}  // namespace Orv::UI
