#pragma once

#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class BattleDataContainer;
class IBattleController;
class IDataContainer;
class ILogger;
class IUI;

/// Accepts the requests for vehicle buffs and times the buffs that are begun. No battle has vehicles, so it keeps none: a
/// request is checked and changes nothing, and there is never one to list or to stop.
class BuffDispatcher final : public MonoSenderBase, public SubscriberBase, public virtual IBuffDispatcher {
public:
    void Inject(Container& services) override;

    bool AddBuff(IBuffController* unit, int performerID, int buffID, int level, bool isPremium, bool fake) override;
    bool AddBuff(IBuffController* unit, int performerID, int performerUnitId, int buffID, int level, bool isPremium,
                 bool fake) override;
    void RemoveBuff(IBuffController*, int) override {}
    void StopBuffsByVehicle(IBuffController*) override {}
    RoutineHandle StartBuff(std::shared_ptr<BattleBuff> buff) override;

    bool HasFakeBuff(const IBuffController*, Setting, bool) const override { return false; }
    std::vector<std::shared_ptr<BattleBuff>> GetActiveBattleBuffsByVehile(int) const override { return {}; }
    std::vector<const BuffData*> GetActiveBuffsByVehile(int) const override { return {}; }

    std::shared_ptr<BattleBuff> CreateBattleBuff(int id, int level, bool isClanPremium) override;
    std::shared_ptr<BattleBuff> CreateBattleBuff(const UserBuff& buff) override;

    /// The buff acts on the local player, or on a bot while this client is master.
    bool IsThisPlayerResponsibleFor(const BattleBuff& buff) const;

private:
    void OnFirstFrame() override;

    Container* m_services = nullptr;
    IUI* m_ui = nullptr;
    IBattleController* m_battleController = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    BattleDataContainer* m_battleDataContainer = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
