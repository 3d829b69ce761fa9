#pragma once

#include "game/combat/buffs/i_buff.h"

namespace Orv {

/// A buff that changes attributes for good, by the amounts of its record's first level whatever its own level and upkeep.
class SimpleBuff : public virtual IBuff {
public:
    SimpleBuff(IUnitBehaviour* creator, const Orv::BuffData& data, int level, bool isVip);

    const Orv::BuffData& BuffData() const override { return m_data; }
    const Settings& BuffSettings() const override { return m_settings; }
    IUnitBehaviour* CreatorUnit() const override { return m_creator.Get(); }
    int BuffLevel() const override { return m_level; }
    bool IsVipBuff() const override { return m_isVip; }
    bool NeedCallOnUpdate() const override { return false; }
    float TimePerTick() const override { return 1; }

    void Initialize(std::shared_ptr<const Settings> baseSettings, Broker& broker) override;
    void ApplyBuff(Settings& unitSettings) override { Change(unitSettings, 1); }
    void CancelBuff(Settings& unitSettings) override { Change(unitSettings, -1); }
    void OnUpdate() override {}

protected:
    /// What it adds to the unit's attributes: amounts, or shares of their base values.
    virtual Settings Changes() const { return m_data.Settings(); }

    Handle<Broker> m_broker;

private:
    void Change(Settings& unitSettings, float sign) const;

    Handle<IUnitBehaviour> m_creator;
    const Orv::BuffData& m_data;
    int m_level;
    bool m_isVip;
    Settings m_settings;
    std::shared_ptr<const Settings> m_baseSettings;
};

/// A lasting buff whose hit points are one blow or one dose, given at once: a mine's blast, a shot of medicine. Its other
/// attributes change for good as a `SimpleBuff`'s do.
class OneHitBuff final : public SimpleBuff {
public:
    using SimpleBuff::SimpleBuff;
    void ApplyBuff(Settings& unitSettings) override;

private:
    Settings Changes() const override;
};

/// A buff that announces its end after the duration of its level. Meanwhile it changes attributes by the amounts of its
/// record's first level.
class TemporaryBuff : public SimpleBuff {
public:
    using SimpleBuff::SimpleBuff;

    /// Seconds.
    float RemainTime() const { return m_remainTime; }

    bool NeedCallOnUpdate() const override { return true; }
    void ApplyBuff(Settings& unitSettings) override;
    void OnUpdate() override;

private:
    float m_remainTime = 0;  ///< Seconds.
};

/// A timed buff whose hit points are damage or healing: once a second, or once at its end. The other attributes of its level
/// change the unit's meanwhile.
class GrevikCrutchBuff final : public TemporaryBuff {
public:
    using TemporaryBuff::TemporaryBuff;

    bool IsPeriodically() const { return BuffData().impactType == ImpactType::Periodic; }

    void ApplyBuff(Settings& unitSettings) override;
    void OnUpdate() override;

private:
    Settings Changes() const override;
    int TickAmount() const;
    void Tick();

    float m_tickTimer = 0;  ///< Seconds.
    SharedClamper m_targetHitPoints;
};

}  // namespace Orv
