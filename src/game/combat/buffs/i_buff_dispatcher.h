#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/setting.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class BattleBuff;
class IBuffController;
struct BuffData;
struct UserBuff;

/// Takes the requests for buffs by id, and makes and times those of vehicles.
class IBuffDispatcher : public virtual ISender, public virtual ISubscriber {
public:
    /// False without a unit.
    virtual bool AddBuff(IBuffController* unit, int performerID, int buffID, int level, bool isPremium, bool fake) = 0;
    virtual bool AddBuff(IBuffController* unit, int performerID, int performerUnitId, int buffID, int level, bool isPremium,
                         bool fake) = 0;
    virtual void RemoveBuff(IBuffController* unit, int buffId) = 0;
    virtual void StopBuffsByVehicle(IBuffController* unit) = 0;
    /// Applies the buff as its impact type says. The handle is empty for one that needs no time.
    virtual RoutineHandle StartBuff(std::shared_ptr<BattleBuff> buff) = 0;

    virtual bool HasFakeBuff(const IBuffController* unit, Setting buffType, bool isNegative) const = 0;
    virtual std::vector<std::shared_ptr<BattleBuff>> GetActiveBattleBuffsByVehile(int unitID) const = 0;
    virtual std::vector<const BuffData*> GetActiveBuffsByVehile(int unitID) const = 0;

    /// Throws for an unknown id.
    virtual std::shared_ptr<BattleBuff> CreateBattleBuff(int id, int level, bool isClanPremium) = 0;
    virtual std::shared_ptr<BattleBuff> CreateBattleBuff(const UserBuff& buff) = 0;
};

}  // namespace Orv
