#pragma once

#include "engine/core/signal.h"
#include "game/combat/buffs/i_buff_controller.h"

namespace Orv {

/// Keeps a soldier's buffs, runs their timers and announces them on the soldier's broker.
class SoldierBuffController final : public virtual IBuffController {
public:
    /// Both must outlive it. The settings as they are now are what percent buffs are reckoned from.
    SoldierBuffController(Settings& unitSettings, Broker& broker);

    const Buffs& AllActiveBuffs() const override { return m_buffs; }
    Buffs ActiveBuffs() const override { return Select(false); }
    Buffs ActiveDeBuffs() const override { return Select(true); }
    SharedBuff GetBuffByGroup(std::string_view group) const override;
    bool CheckBlockForBuff(const IBuff& buff) const override;

    void AddBuff(SharedBuff buff) override;
    void RemoveBuff(SharedBuff buff) override;
    void RemoveAllBuffs() override;
    void OnUpdate() override;
    void Dispose() override { m_timeEnded.End(); }

private:
    Buffs Select(bool isNegative) const;
    void Remove(int buffId);

    Settings& m_unitSettings;
    std::shared_ptr<const Settings> m_baseSettings;
    Broker& m_broker;
    Subscription m_timeEnded;
    Buffs m_buffs;
};

}  // namespace Orv
