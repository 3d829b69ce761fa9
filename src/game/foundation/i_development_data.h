#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Tells which build is running.
class IDevelopmentData : public virtual ISender, public virtual ISubscriber {
public:
    virtual std::string Version() const = 0;
    /// "version.commit(PLATFORM)".
    virtual std::string FullVersionInfo() const = 0;
    virtual std::string Platform() const = 0;
    virtual std::string Market() const = 0;
    /// Keeps different builds, and the players of different servers, apart in the room service.
    virtual std::string PhotonVersion() const = 0;
    virtual bool DebugOn() const = 0;
};

}  // namespace Orv
