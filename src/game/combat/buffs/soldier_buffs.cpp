/*
 * Turns a buff's record into changes of a unit's settings and into damage or healing signals.
 * Attributes go through `Change`, which asks the virtual `Changes` what to touch, both to apply
 * and to cancel. The one-hit and ticking buffs keep hit points out of that path and publish them
 * on the broker. `Initialize` must come before `ApplyBuff`.
 */
#include "game/combat/buffs/soldier_buffs.h"

#include "engine/core/broker.h"
#include "engine/core/clock.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

SimpleBuff::SimpleBuff(IUnitBehaviour* creator, const Orv::BuffData& data, int level, bool isVip)
    : m_creator(creator), m_data(data), m_level(level), m_isVip(isVip), m_settings(data.GetSpecificSettings(level, isVip)) {}

void SimpleBuff::Initialize(std::shared_ptr<const Settings> baseSettings, Broker& broker) {
    m_baseSettings = std::move(baseSettings);
    m_broker = broker;
}

void SimpleBuff::Change(Settings& unitSettings, float sign) const {
    for (const auto& [name, change] : Changes()) {
        Clamper* value = unitSettings.Find(name);
        if (!value) continue;
        Clamper amount = Clamper(*change).Multiply(sign);
        // Reckoned from the base, not the live value, so that cancelling matches applying: a
        // change of 0.25 on a base of 200 adds 50 and later subtracts 50.
        if (m_data.isAppliedByPercents) amount.Multiply((*m_baseSettings)[name]);
        *value = *value + amount;
    }
}

void OneHitBuff::ApplyBuff(Settings& unitSettings) {
    SimpleBuff::ApplyBuff(unitSettings);
    const int amount = ToInt(std::abs(BuffSettings()[Setting::HP].Current()));
    if (!m_broker || amount == 0) return;
    if (BuffData().isNegative)
        m_broker->Publish(BuffDamageSignal{CreatorUnit(), amount, false, BuffData().id});
    else
        m_broker->Publish(HealSignal{CreatorUnit(), amount});
}

Settings OneHitBuff::Changes() const {
    Settings changes = SimpleBuff::Changes();
    // `ApplyBuff` sends these as a signal; left in, they would count twice, and `CancelBuff` would
    // give them back.
    changes.Remove(Setting::HP);
    return changes;
}

void TemporaryBuff::ApplyBuff(Settings& unitSettings) {
    SimpleBuff::ApplyBuff(unitSettings);
    m_remainTime = BuffSettings()[Setting::Duration].Current();
}

void TemporaryBuff::OnUpdate() {
    m_remainTime -= Time::Delta();
    // The buff only reports its end; removing it is up to the listener.
    if (m_remainTime <= 0) m_broker->Publish(BuffTimeEndedSignal{Share<IBuff>(*this)});
}

void GrevikCrutchBuff::ApplyBuff(Settings& unitSettings) {
    TemporaryBuff::ApplyBuff(unitSettings);
    m_tickTimer = IsPeriodically() ? TimePerTick() : RemainTime();
    m_targetHitPoints = unitSettings.Share(Setting::HP);
}

void GrevikCrutchBuff::OnUpdate() {
    m_tickTimer -= Time::Delta();
    if (m_tickTimer <= 0) {
        // The overshoot is dropped: with updates of 0.4 seconds, a periodic tick comes every 1.2
        // seconds. Infinity keeps a single tick from coming again.
        m_tickTimer = IsPeriodically() ? TimePerTick() : kInfinity;
        Tick();
    }
    // Comes last because it can end the buff, and a single tick falls due in that same update.
    TemporaryBuff::OnUpdate();
}

Settings GrevikCrutchBuff::Changes() const {
    Settings changes = BuffSettings();
    changes.Remove(Setting::HP);
    changes.Remove(Setting::Armor);
    return changes;
}

int GrevikCrutchBuff::TickAmount() const {
    const float amount = BuffSettings()[Setting::HP].Current();
    if (!BuffData().isAppliedByPercents) return ToInt(amount);
    const bool isFromCreator = BuffData().calcFromBaseSettings && CreatorUnit();
    // Shares are taken of the maximum, not the current hit points: 0.25 of 200 gives 50. If the
    // creator is gone, the target's are used.
    const Clamper& hitPoints = isFromCreator ? CreatorUnit()->Settings()[Setting::HP] : *m_targetHitPoints;
    return ToInt(std::abs(hitPoints.Max() * amount));
}

void GrevikCrutchBuff::Tick() {
    if (!BuffSettings().Contains(Setting::HP)) return;
    if (BuffData().isNegative) {
        m_broker->Publish(BuffDamageSignal{CreatorUnit(), TickAmount(), IsPeriodically(), BuffData().id});
    } else {
        m_broker->Publish(HealSignal{CreatorUnit(), TickAmount()});
    }
}

}  // namespace Orv
