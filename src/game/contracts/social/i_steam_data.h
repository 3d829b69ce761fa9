#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The player's account at the desktop store. Only builds for that store bind it.
class ISteamData : public virtual ISender, public virtual ISubscriber {
public:
    virtual std::string AppID() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserID() const = 0;
};

}  // namespace Orv
