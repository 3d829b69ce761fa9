#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// One provider that a player can sign in with.
class ISocialService : public virtual ISender, public virtual ISubscriber {
public:
    virtual bool IsLoggedIn() const = 0;
    virtual std::string Uid() const = 0;
    /// The pairs that every request to the game server adds to its form.
    virtual OrderedMap<std::string, std::string> GetAuthParams() const = 0;
};

}  // namespace Orv
