#pragma once

#include "game/combat/aiming/aim_point_info.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/vehicles/tank_controller_bk.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class BotAI;
class IBotSettings;
class ICollidersContainer;
class ITeamManager;
class IUnitClassIndicators;

/// A bot's vehicle: the arcade drive with the player's sticks and fire button replaced by a brain, and the steering figures that
/// the navigation asks of a bot.
class TankBotControllerBK final : public TankControllerBK, public virtual IBotMovable {
public:
    TankBotControllerBK();
    ~TankBotControllerBK() override;
    void Inject(Container& services) override;
    void OnNetworkCreated(NetworkView& view, int sender) override;

    BotAI* BotAI() const { return m_tankBotAI.get(); }
    IUnitBehaviour* Target() const { return m_target.Get(); }
    bool PrimaryFire(const Quat& rotation) override;
    bool UseConsumableById(int consumableId);
    void Death(int attackerId) override;

    bool FireButtonPressed() const override;

    // IBotMovable
    Vec3 Position() const override { return Owner().Position(); }
    Vec3 SeeAhead() const override;
    const OrderedMap<std::string, float>& SteeringScalers() const override;
    float SqrAchievementPoint() const override;
    float SqrSlowingRadius() const override;
    float AngleEndRotate() const override;
    float AngleSlowingRotate() const override;
    int AreaMask() const override;
    std::string TypeAgentName() const override;
    float RadiusSearchPointOnNavmesh() const override;

protected:
    void NormalUpdate() override;
    void Unsubscribes() override;
    void ReanimateBot() override;
    std::vector<int> BotConsumableIds() const override;
    void OnTargetAimed(const EventInfo& info) override;
    void OnUnitTakesDamage(const EventInfo&) override;
    void CheckForMoveEffect() override {}
    float SteeringInput() const override;
    float ThrottleInput() const override;
    /// The brain's axes pass through the drive's filter with a step of 0.
    bool EasesAxes() const override { return false; }

private:
    void OnDestroyed() override;
    void BurstControl() override;
    void LayGunOnTarget();

    Handle<IUnitBehaviour> m_target;
    std::shared_ptr<Orv::BotAI> m_tankBotAI;
    const IBotSettings* m_botSettings = nullptr;
    mutable OrderedMap<std::string, float> m_steeringScalers;
};

/// A bot's vehicle on the plain tracked drive: the brain's sticks and fire button stand in for the player's, and it hears the
/// aiming reports and hits as the arcade bot does. The plain drive does not step the brain, so the brain neither steers nor fires
/// it by itself.
class TankBotController final : public TankController {
public:
    TankBotController();
    ~TankBotController() override;
    void Inject(Container& services) override;
    void OnNetworkCreated(NetworkView& view, int sender) override;

    BotAI* BotAI() const { return m_tankBotAI.get(); }
    float XAxisControl() const override;
    float YAxisControl() const override;
    bool FireButtonPressed() const override;

protected:
    void ReanimateBot() override;
    std::vector<int> BotConsumableIds() const override;
    void OnTargetAimed(const EventInfo& info) override;
    void OnUnitTakesDamage(const EventInfo&) override;

private:
    void OnDestroyed() override;

    std::shared_ptr<Orv::BotAI> m_tankBotAI;
    const IBotSettings* m_botSettings = nullptr;
};

/// The aiming of a bot's vehicle: a ray along its gun, which tells the team when it comes onto a new unit and tells the bot's
/// brain each time it comes onto or off an enemy.
class BotAimingBehaviour final : public Component, public SubscriberBase, public virtual IAimingBehaviour {
public:
    static constexpr float kMaxAimDistance = 1500;  ///< Metres.

    void Inject(Container& services) override;
    std::string Description() const override { return Owner().Name(); }
    void Reaction(Message, const Parameters&) override {}
    const AimPointInfo& AimPoint() const override { return m_aimPointInfo; }
    Ray AimingRay() const override { return m_ray; }
    void Init(IUnitBehaviour& unit) override;
    void Aiming() override;
    void ResetGunsight() override { HandleDetection(AimPointInfo()); }
    /// Bots do not detect without an aim point.
    void HandleDetection() override {}
    void HandleDetection(const AimPointInfo& info);

private:
    /// Raises the aiming report when the gun has come onto an enemy, moved to another, or come off.
    void ReportAim();

    Handle<IUnitBehaviour> m_unit;
    Handle<SceneObject> m_shotPoint;
    AimPointInfo m_aimPointInfo;
    Ray m_ray;
    LayerMask m_mask;
    ITeamManager* m_teamManager = nullptr;
    ICollidersContainer* m_collidersContainer = nullptr;
    IUnitClassIndicators* m_unitClassIndicators = nullptr;
    Physics* m_physics = nullptr;
    int m_reportedTargetId = -1;  ///< The enemy last reported under the gun; -1 for none.
};

}  // namespace Orv
