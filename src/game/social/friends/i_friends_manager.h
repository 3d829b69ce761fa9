#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Knows the player's friends, for as long as the hangar is loaded. It takes `PlayerActionRequest` [action, int player id] and
/// sends `PlayerResponse` with the same values once the server has agreed.
class IFriendsManager : public virtual ISender, public virtual ISubscriber {
public:
    /// The server's records of them, in the form of a leaderboard's entries.
    virtual const Json& FriendListFromServer() const = 0;
    /// Loads the list anew.
    virtual void GetFriendsRequest() = 0;
    virtual bool CheckOnFriendShip(int playerId) const = 0;
    virtual bool CheckOnOnline(int playerId) const = 0;
};

}  // namespace Orv
