#pragma once

#include "engine/physics/physics.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IUnitBehaviour;

/// What combat shares with the battle screens: the local player's buffs, the point that the camera looks at, the aimed unit.
class BattleDataContainer final : public SubscriberBase {
public:
    using SharedUIBuff = std::shared_ptr<IUIBuff>;

    /// Takes `DeBuff` [IUIBuff, bool added, bool refresh].
    void Reaction(Message message, const Parameters& parameters) override;
    const std::vector<SharedUIBuff>& ActiveBuffs() const { return m_activeBuffs; }

    const Vec3& CameraHitPoint() const { return m_cameraHitPoint; }
    const RaycastHit& CameraRaycastHit() const { return m_cameraRaycastHit; }
    void SetCameraRaycastHit(const RaycastHit& hit, const Vec3& point);

    const Handle<IUnitBehaviour>& Target() const { return m_target; }
    void SetAimedTarget(IUnitBehaviour* target);

    Signal<const SharedUIBuff&> BuffAdded;
    Signal<const SharedUIBuff&> BuffRemoved;
    Signal<> CameraPointChangedAction;
    Signal<> TargetAimed;

private:
    void Remove(const SharedUIBuff& buff);

    std::vector<SharedUIBuff> m_activeBuffs;
    Vec3 m_cameraHitPoint{0};  ///< Metres.
    RaycastHit m_cameraRaycastHit;
    Handle<IUnitBehaviour> m_target;
};

}  // namespace Orv
