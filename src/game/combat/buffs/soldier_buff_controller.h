#pragma once

#include "engine/core/signal.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_ui_buff.h"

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
    /// From now on tells the unit's subscribers of each buff that comes, is renewed or goes, with `DeBuff` [IUIBuff, added,
    /// renewed], as the battle's buff row expects.
    void AnnounceOn(IUnitBehaviour& unit);

private:
    void Announce(const SharedBuff& buff, bool isAdded, bool isRenewed);

    Buffs Select(bool isNegative) const;
    void Remove(int buffId);

    Settings& m_unitSettings;
    std::shared_ptr<const Settings> m_baseSettings;
    Broker& m_broker;
    Subscription m_timeEnded;
    Buffs m_buffs;
    Handle<IUnitBehaviour> m_announcer;
    bool m_isRenewing = false;
    std::map<int, std::shared_ptr<IUIBuff>> m_shown;  ///< By buff id: what the row shows, the same object while it lasts.
};

}  // namespace Orv
