/*
 * Holds at most one active buff for each id and keeps the unit's live attributes in step: a buff
 * is applied to the settings when it is added and cancelled when it leaves. A buff whose time is
 * up says so on the broker, and the subscription made in the constructor removes it. Once
 * `AnnounceOn` has named a unit, changes also go to that unit's subscribers.
 */
#include "game/combat/buffs/soldier_buff_controller.h"

#include "engine/core/broker.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

/// A soldier's buff as the battle screens show it.
class ShownBuff final : public IUIBuff {
public:
    ShownBuff(const SharedBuff& buff, Handle<IUnitBehaviour> unit) : m_buff(buff), m_unit(unit) {}
    const Orv::BuffData& BuffData() const override { return m_buff->BuffData(); }
    // The duration from the buff's settings, not the time remaining; 0 if it has none.
    float Time() const override {
        const Clamper* duration = m_buff->BuffSettings().Find(Setting::Duration);
        return duration ? duration->Current() : 0;
    }
    IUnitIndicator* Indicator() const override { return m_unit ? m_unit->Indicator() : nullptr; }

private:
    SharedBuff m_buff;
    Handle<IUnitBehaviour> m_unit;
};

}  // namespace

SoldierBuffController::SoldierBuffController(Settings& unitSettings, Broker& broker)
    : m_unitSettings(unitSettings),
      m_baseSettings(std::make_shared<Settings>(unitSettings)),
      m_broker(broker),
      m_timeEnded(broker.Subscribe<BuffTimeEndedSignal>([this](const BuffTimeEndedSignal& ended) { RemoveBuff(ended.Buff); })) {}

SharedBuff SoldierBuffController::GetBuffByGroup(std::string_view group) const {
    for (const auto& [id, buff] : m_buffs) {
        if (buff->BuffData().buffGroup == group) return buff;
    }
    return nullptr;
}

// Looks in one direction only: whether an active buff blocks the new one. `AddBuff` itself removes
// the active buffs that the new one blocks.
bool SoldierBuffController::CheckBlockForBuff(const IBuff& buff) const {
    for (const auto& [id, active] : m_buffs) {
        for (const BuffData* blocked : active->BuffData().blockBuffs) {
            if (blocked->id == buff.BuffData().id) return true;
        }
    }
    return false;
}

void SoldierBuffController::AddBuff(SharedBuff buff) {
    if (!buff || CheckBlockForBuff(*buff)) return;
    const BuffData& data = buff->BuffData();
    if (m_buffs.Contains(data.id)) {
        // The flag keeps `Remove` from announcing the old buff as gone, so its entry in `m_shown`
        // survives and marks the new one as renewed.
        m_isRenewing = true;
        Remove(data.id);
        m_isRenewing = false;
    } else if (!data.buffGroup.empty()) {
        RemoveBuff(GetBuffByGroup(data.buffGroup));
    }
    for (const BuffData* blocked : data.blockBuffs) Remove(blocked->id);

    // Must be read before `Announce` adds the entry. It is false for a buff that came before
    // `AnnounceOn` and is renewed after it, as the row has not shown it yet.
    const bool isRenewed = m_shown.contains(data.id);
    m_buffs.Set(data.id, buff);
    // Must precede `ApplyBuff`, which may need the base settings and the broker.
    buff->Initialize(m_baseSettings, m_broker);
    buff->ApplyBuff(m_unitSettings);
    m_broker.Publish(BuffApplyedSignal{buff});
    Announce(buff, true, isRenewed);
}

void SoldierBuffController::AnnounceOn(IUnitBehaviour& unit) {
    m_announcer = unit;
}

void SoldierBuffController::Announce(const SharedBuff& buff, bool isAdded, bool isRenewed) {
    if (!m_announcer) return;
    const int id = buff->BuffData().id;
    auto shown = m_shown.find(id);
    if (shown == m_shown.end()) {
        if (!isAdded) return;
        shown = m_shown.emplace(id, std::make_shared<ShownBuff>(buff, m_announcer)).first;
    }
    // Held here because the erase drops the map's share while the message still needs the object.
    const std::shared_ptr<IUIBuff> announced = shown->second;
    if (!isAdded) m_shown.erase(shown);
    m_announcer->Event(Message::DeBuff,
                       DebuffMessage{.buff = announced, .isAdded = isAdded, .isRenewed = isRenewed}.ToParameters());
}

void SoldierBuffController::RemoveBuff(SharedBuff buff) {
    if (buff) Remove(buff->BuffData().id);
}

void SoldierBuffController::RemoveAllBuffs() {
    // The map is emptied first, and one `AllBuffsCanceledSignal` replaces the single signals that
    // `Remove` publishes.
    for (const auto& [id, buff] : std::exchange(m_buffs, {})) {
        buff->CancelBuff(m_unitSettings);
        Announce(buff, false, false);
    }
    m_broker.Publish(AllBuffsCanceledSignal{});
}

void SoldierBuffController::OnUpdate() {
    for (const SharedBuff& buff : m_buffs.Values()) {
        if (buff->NeedCallOnUpdate()) buff->OnUpdate();
    }
}

IBuffController::Buffs SoldierBuffController::Select(bool isNegative) const {
    Buffs selected = m_buffs;
    selected.EraseIf([&](const auto& entry) { return entry.second->BuffData().isNegative != isNegative; });
    return selected;
}

void SoldierBuffController::Remove(int buffId) {
    // This copy keeps the buff alive past the erase, for the signal and the announcement. An id
    // that is not active is ignored, which `AddBuff` relies on for blocked buffs.
    const SharedBuff active = m_buffs.ValueOr(buffId, nullptr);
    if (!active) return;
    active->CancelBuff(m_unitSettings);
    m_buffs.Erase(buffId);
    m_broker.Publish(BuffCanceledSignal{active});
    // A buff that is only being renewed stays on the row.
    if (!m_isRenewing) Announce(active, false, false);
}

}  // namespace Orv
