#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/foundation/bus/static_container.h"

namespace Engine {
class Asset;
}  // namespace Engine

namespace Orv {

class PlayerController;

/// The players of the battle room, their teams, and the handshake that starts the battle.
class IPlayerListController : public virtual IStatic {
public:
    /// The room no longer takes players.
    virtual bool RoomClose() const = 0;
    virtual bool BattleStarted() const = 0;

    /// Null until the room is joined.
    virtual const SharedPlayer& Me() const = 0;
    int MyPlayerID() const { return Me() ? Me()->ID() : -1; }
    /// Who destroyed the local player's unit last; -1 for nobody.
    virtual int MyKiller() const = 0;
    /// The map's cover zones, which only the bots can read; null when it has none.
    virtual const std::shared_ptr<Asset>& MapZones() const = 0;

    virtual const PlayerList& Players() const = 0;
    virtual const TeamLists& GetTeams() const = 0;
    /// These give null for an unknown id.
    virtual SharedPlayer GetPlayer(int id) const = 0;
    virtual PlayerController* GetPlayerController(int id) const = 0;
    virtual bool AreFriends(int first, int second) const = 0;
    bool AreFriendToMe(int id) const { return AreFriends(MyPlayerID(), id); }

    /// On the master the player has its team and a reserved spawn point when this returns.
    virtual void AddPlayer(PlayerController& player) = 0;
    void OnBotConnected(PlayerController& bot) { AddPlayer(bot); }
    virtual void RemovePlayer(int id) = 0;

    /// The local player's choice. Once the battle has started it spawns the unit.
    virtual void ChooseUnit(int unitId) = 0;
    /// Copies kills, deaths and damage from the statistics into the local player's record.
    virtual void RefreshMyStat() = 0;
    /// This client has become the master.
    virtual void OnBecameMaster() = 0;
};

}  // namespace Orv
