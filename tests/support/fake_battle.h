/*
 * Stands in for the battle controller where a test wants to know how many abilities were handed
 * over. Code under test calls it through `IBattleController`, which reaches the private overrides
 * too, and the test reads the public counter. The rest is inert: commands do nothing, and queries
 * give null, false, zero or an empty list, apart from two that throw.
 */
#pragma once

#include "game/contracts/battle/i_battle_controller.h"

namespace Orv {

/// A battle that only counts the abilities that it is given.
class FakeBattle final : public SenderBase, public SubscriberBase, public IBattleController {
public:
    void AddActiveAbility(IConsumableBattle&) override { ++abilities; }

    // The class itself never lowers it, since `RemoveActiveAbility` does nothing: add, remove, add
    // leaves 2.
    int abilities = 0;

private:
    LayerMask HitMask() const override { return {}; }
    LayerMask EnemyMask() const override { return {}; }
    LayerMask TerrainLayerMask() const override { return {}; }
    // A reference needs a real object behind it, so this and `GameStat` throw where the other
    // queries can return an empty default.
    const OrderedMap<int, Handle<IUnitBehaviour>>& Units() const override { throw std::logic_error("Not faked"); }
    IUnitBehaviour* GetUnitByPlayerID(int playerId) const override { return {}; }
    std::vector<Handle<IUnitBehaviour>> GetUnitsByTeam(int team) const override { return {}; }
    void AddUnit(int playerID, IUnitBehaviour& unit) override {}
    IUnitBehaviour* CurrentUnit() const override { return {}; }
    void SetMainVehicle(IUnitBehaviour& unit) override {}
    PlayerStats& GameStat() override { throw std::logic_error("Not faked"); }
    bool PlayerInBattle() const override { return {}; }
    bool SpectatorMode() const override { return {}; }
    int TimeRemaining() const override { return {}; }
    float TimeInBattleLocal() const override { return {}; }
    float TimeInBattlePhoton() const override { return {}; }
    float TimeAfterStartBattlePhoton() const override { return {}; }
    int TimeToCloseRoom() const override { return {}; }
    void RegisterMaster(IMaster* master) override {}
    void RemoveActiveAbility(IConsumableBattle& consumable) override {}
    void EndBattle(EndBattleCause cause, bool layoutRequest) override {}
    void ExitToHangarAfterDisconnect() override {}
    bool NormalDisconnect() const override { return {}; }
    bool IsEnoughPlayers() const override { return {}; }
};

}  // namespace Orv
