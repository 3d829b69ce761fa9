#pragma once

#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class BattleDataContainer;
class BuffFactory;
class IBattleController;
class IDataContainer;
class ILogger;
class IUI;

/// Takes the buffs that consumables and zones ask for, and times the vehicle buffs that are begun. It keeps none itself: a
/// request goes on to the unit's own controller, on the client that answers for the unit, and a vehicle's ignores it.
class BuffDispatcher final : public MonoSenderBase, public SubscriberBase, public virtual IBuffDispatcher {
public:
    void Inject(Container& services) override;

    bool AddBuff(IBuffController* unit, int performerID, int buffID, int level, bool isPremium, bool fake) override;
    bool AddBuff(IBuffController* unit, int performerID, int performerUnitId, int buffID, int level, bool isPremium,
                 bool fake) override;
    void RemoveBuff(IBuffController* unit, int buffId) override;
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
    bool AnswersFor(const IBuffController* controller) const;

    Container* m_services = nullptr;
    IUI* m_ui = nullptr;
    IBattleController* m_battleController = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    BattleDataContainer* m_battleDataContainer = nullptr;
    BuffFactory* m_buffFactory = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
