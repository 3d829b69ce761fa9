#pragma once

#include "game/contracts/battle/unit_data.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Takes the client into the room of each battle, and spawns all units there.
class IGameManager : public virtual ISender, public virtual ISubscriber {
public:
    /// The service time at which the room was joined, in seconds; -1 before.
    virtual double TimeInRoom() const = 0;
    /// The game server has accepted the start of this battle.
    virtual bool BattleOptionsReceived() const = 0;
    virtual void SetBattleOptionsReceived(bool isReceived) = 0;

    /// Announces the unit that the local player has chosen.
    virtual void SetMainVehicle(IUnitBattle& unit) = 0;
    /// Spawns the local player's unit on every client; a `spawnPoint` of -1 draws one.
    virtual void CreateVehicle(const UnitData& unitData, int team, int spawnPoint) = 0;
    /// On the master: spawns a bot's unit on every client.
    virtual void CreateBotVehicle(const UnitData& unitData, const Vec3& position, const Quat& rotation,
                                  BotBehaviours behaviour) = 0;
};

}  // namespace Orv
