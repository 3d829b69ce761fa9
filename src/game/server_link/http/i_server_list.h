#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/rooms/room.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// A game server as the pick window shows it.
class IUIServer : public virtual Object {
public:
    static constexpr int kNoPing = 999;  ///< Milliseconds; stands for a server that does not answer.

    virtual const std::string& Name() const = 0;
    virtual const std::string& ShortName() const = 0;
    /// It has answered, and in time.
    virtual bool Active() const = 0;
    virtual bool Debug() const = 0;
    virtual Engine::Color Color() const = 0;
    virtual int Ping() const = 0;
    virtual bool Current() const = 0;
    virtual void UpdatePing() = 0;
};

/// The short name of the game server while none is chosen.
inline constexpr std::string_view kNoServerName = "00";

/// Chooses the game server, which it announces with `ServerApproved` [base address], and then the region of the room service.
/// It takes the player's own choice from `ServerPicked` [index] and `PhotonServerPicked` [boxed `Region`].
class IServerList : public virtual ISender, public virtual ISubscriber {
public:
    /// Emitted for each result of the region ping.
    virtual Signal<>& OnUpdatePing() = 0;

    /// "None", "00" and "None" while no server is chosen.
    virtual std::string ServerName() const = 0;
    virtual std::string ShortServerName() const = 0;
    virtual std::string ServerURL() const = 0;

    /// The regions that the room service offers and some server names, by code.
    virtual OrderedMap<std::string, Region> PhotonAvailableRegions() const = 0;
    virtual std::vector<std::shared_ptr<IUIServer>> Servers() const = 0;
    /// Empty until one is chosen.
    virtual const std::string& ChosenRegion() const = 0;

    virtual void StartPingRegions() = 0;
    virtual void StopPingRegions() = 0;
};

/// What a player reads for a region or a server of this code or name, the same on every screen.
std::string ServerTitle(const std::string& code);

}  // namespace Orv
