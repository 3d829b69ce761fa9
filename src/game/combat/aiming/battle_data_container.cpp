/*
 * Stores the active buffs, the camera's hit and the aimed unit, and signals their changes. Buffs
 * arrive as messages, the other two through setters. Values are stored before the signal goes out,
 * so a subscriber can read the new state back from here.
 */
#include "game/combat/aiming/battle_data_container.h"

#include "game/combat/buffs/debuff_message.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void BattleDataContainer::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::DeBuff) return;
    const DebuffMessage debuff = DebuffMessage::FromParameters(parameters);
    const SharedUIBuff& buff = debuff.buff;
    if (!buff || !buff->Indicator() || !buff->Indicator()->IsMine()) return;
    const bool isAdded = debuff.isAdded;
    const bool isRefreshed = debuff.isRenewed;
    // A renewed buff is taken out and added again, so it moves to the end of the list and cannot
    // be listed twice.
    if (!isAdded || isRefreshed) Remove(buff);
    if (!isAdded) return;
    m_activeBuffs.push_back(buff);
    BuffAdded.Emit(buff);
}

void BattleDataContainer::SetCameraRaycastHit(const RaycastHit& hit, const Vec3& point) {
    m_cameraRaycastHit = hit;
    m_cameraHitPoint = point;
    CameraPointChangedAction.Emit();
}

void BattleDataContainer::SetAimedTarget(IUnitBehaviour* target) {
    if (m_target.Get() == target) return;
    m_target = target;
    TargetAimed.Emit();
}

void BattleDataContainer::Remove(const SharedUIBuff& buff) {
    const auto listed = std::ranges::find(m_activeBuffs, buff);
    if (listed == m_activeBuffs.end()) return;
    m_activeBuffs.erase(listed);
    BuffRemoved.Emit(buff);
}

}  // namespace Orv
