#pragma once

#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Finds the map and the room for a battle. It sends `MatchMakerUpdate` and `LoadMapRequest`.
class IMatchMaker : public virtual ISender, public virtual ISubscriber {
public:
    /// The room last entered, which is never offered again.
    virtual const std::string& PreviousRoom() const = 0;
    virtual void SetPreviousRoom(std::string name) = 0;

    /// The name of a listed room to join. Empty when there is none, and one is then created if that is asked for.
    virtual std::string SelectRoom(int mapId, bool createIfNeeded, int group) = 0;
    /// Whether the request could be sent.
    virtual bool CreateRoom(int mapId, int selectedGroup) = 0;
    virtual bool CanJoin(const std::string& roomName) const = 0;

    /// The weights that the last draw of a group gave the behaviours of the coming battle's bots.
    virtual const MatchmakerRule::BotChances& BotBehaviourChances() const = 0;
};

}  // namespace Orv
