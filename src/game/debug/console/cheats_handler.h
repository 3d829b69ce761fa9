#pragma once

#include "engine/inject/container.h"
#include "game/foundation/i_console.h"

namespace Orv {

/// Listens for the console's commands, of which there are none yet. Being made at start, it brings the console about.
class CheatsHandler final : public SubscriberBase {
public:
    void Inject(Container& services) override { services.Get<IConsole>().AddSubscriber(*this); }
};

}  // namespace Orv
