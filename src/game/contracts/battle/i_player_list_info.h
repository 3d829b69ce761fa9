#pragma once

#include "game/contracts/battle/player_data.h"

namespace Orv {

/// The players of the current battle, or of the last one. The player list controller fills it.
class IPlayerListInfo : public virtual Object {
public:
    /// In the order of their arrival.
    virtual PlayerList& PlayersData() = 0;
    virtual TeamLists& Teams() = 0;
    /// Null while there is none.
    virtual SharedPlayer MyPlayer() const = 0;
    /// -1 while unknown.
    virtual int MyTeam() const = 0;
    virtual void SetMyTeam(int team) = 0;

    /// Null, with a warning, for an unknown id.
    virtual SharedPlayer GetPlayer(int id) const = 0;
    virtual PlayerList GetPlayersByTeam(int team) const = 0;
    /// The place in the team by damage, from 1; 0 when nobody there has dealt any.
    virtual int GetPlayerPlace(int playerID) const = 0;
    /// The local player's place.
    virtual int Pedestal() const = 0;

    virtual void ResetData() = 0;
};

}  // namespace Orv
