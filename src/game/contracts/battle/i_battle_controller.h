#pragma once

#include "engine/scene/layers.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/player_stat.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IConsumableBattle;
class IMaster;
class IUnitBehaviour;
class ShellPoolManager;

/// The battle scene's register of units, and its clock.
class IBattleController : public virtual ISender, public virtual ISubscriber {
public:
    /// The layers that shots hit.
    virtual LayerMask HitMask() const = 0;
    virtual LayerMask EnemyMask() const = 0;
    virtual LayerMask TerrainLayerMask() const = 0;

    /// By player id. Copy it before calling anything that may kill or spawn.
    virtual const OrderedMap<int, Handle<IUnitBehaviour>>& Units() const = 0;
    /// Null when the player has none.
    virtual IUnitBehaviour* GetUnitByPlayerID(int playerId) const = 0;
    /// The living ones; team -1 is the local unit's.
    virtual std::vector<Handle<IUnitBehaviour>> GetUnitsByTeam(int team) const = 0;
    virtual void AddUnit(int playerID, IUnitBehaviour& unit) = 0;
    /// The local player's unit; null while there is none.
    virtual IUnitBehaviour* CurrentUnit() const = 0;
    virtual void SetMainVehicle(IUnitBehaviour& unit) = 0;
    virtual PlayerStats& GameStat() = 0;

    /// The local unit is on the field, or the player watches.
    virtual bool PlayerInBattle() const = 0;
    virtual bool SpectatorMode() const = 0;

    /// Seconds, all of them.
    virtual int TimeRemaining() const = 0;
    virtual float TimeInBattleLocal() const = 0;
    virtual float TimeInBattlePhoton() const = 0;
    virtual float TimeAfterStartBattlePhoton() const = 0;
    virtual int TimeToCloseRoom() const = 0;
    virtual void RegisterMaster(IMaster* master) = 0;

    /// Has the consumable's timers run each frame until they are over.
    virtual void AddActiveAbility(IConsumableBattle& consumable) = 0;
    virtual void RemoveActiveAbility(IConsumableBattle& consumable) = 0;

    /// Ends the battle on this client: reports it and disconnects.
    virtual void EndBattle(EndBattleCause cause, bool layoutRequest) = 0;
    virtual void ExitToHangarAfterDisconnect() = 0;
    /// The battle ended for another cause than a lost connection.
    virtual bool NormalDisconnect() const = 0;
    virtual bool IsEnoughPlayers() const = 0;
};

}  // namespace Orv
