#pragma once

#include "engine/inject/container.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Subscribes those of the services that are bound to the sender, in this order.
template <class... Services>
void SendTo(ISender& sender, Container& services) {
    for (ISubscriber* subscriber : std::initializer_list<ISubscriber*>{services.TryGet<Services>()...}) {
        if (subscriber) sender.AddSubscriber(*subscriber);
    }
}

/// Subscribes to those of the services that are bound.
template <class... Services>
void ListenTo(ISubscriber& subscriber, Container& services) {
    for (ISender* sender : std::initializer_list<ISender*>{services.TryGet<Services>()...}) {
        if (sender) sender->AddSubscriber(subscriber);
    }
}

}  // namespace Orv
