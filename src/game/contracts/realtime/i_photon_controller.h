#pragma once

#include "engine/core/signal.h"
#include "engine/rooms/room.h"
#include "game/contracts/realtime/connection_protocol.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What the choice of a server needs of the connection to the room service.
class IPhotonController : public virtual Object {
public:
    /// Connects to the name server and pings its regions pass after pass.
    virtual void StartPingRegions() = 0;
    virtual void StopPingRegions() = 0;
    /// For the next connection.
    virtual void SetRegion(const std::string& region) = 0;
    /// For the next connection: the one that the server has asked for.
    virtual void SetProtocol(ConnectionProtocol protocol) = 0;

    /// Before any ping.
    Signal<const std::vector<Region>&> OnRegionListRecieved;
    /// After each pass.
    Signal<const std::vector<Region>&> OnRegionsPinged;
};

}  // namespace Orv
