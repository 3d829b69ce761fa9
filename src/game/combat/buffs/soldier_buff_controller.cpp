#include "game/combat/buffs/soldier_buff_controller.h"

#include "engine/core/broker.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {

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
        Remove(data.id);
    } else if (!data.buffGroup.empty()) {
        RemoveBuff(GetBuffByGroup(data.buffGroup));
    }
    for (const BuffData* blocked : data.blockBuffs) Remove(blocked->id);

    m_buffs.Set(data.id, buff);
    buff->Initialize(m_baseSettings, m_broker);
    buff->ApplyBuff(m_unitSettings);
    m_broker.Publish(BuffApplyedSignal{buff});
}

void SoldierBuffController::RemoveBuff(SharedBuff buff) {
    if (buff) Remove(buff->BuffData().id);
}

void SoldierBuffController::RemoveAllBuffs() {
    for (const auto& [id, buff] : std::exchange(m_buffs, {})) buff->CancelBuff(m_unitSettings);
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
    const SharedBuff active = m_buffs.ValueOr(buffId, nullptr);
    if (!active) return;
    active->CancelBuff(m_unitSettings);
    m_buffs.Erase(buffId);
    m_broker.Publish(BuffCanceledSignal{active});
}

}  // namespace Orv
