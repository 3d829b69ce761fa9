#pragma once

#include <array>

#include "engine/rooms/stream.h"
#include "game/combat/mechs/base_mech.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/vehicles/i_path_graph.h"

namespace Engine {
class World;
class Physics;
class NetworkView;
}  // namespace Engine

namespace Orv {

class ConsumablesSoundSystem;
class IBattleController;
class ILogger;
class TurretTower;

/// A mech that stands on the ground and carries a tower.
class Turret final : public BaseMech {
public:
    void Describe(Fields& fields) override;
    void ApplyParameters() override;
    TurretTower* Weapon() const { return m_weapon.Get(); }

private:
    Handle<TurretTower> m_weapon;
};

/// Reads a device's attributes into a tower: the rate from AttackAngle, the burst from RPM, the range from Radius.
void ApplyTowerParameters(TurretTower& tower, const Settings& settings);

class Drone;

/// Picks a drone's target on the master, the nearest enemy every 2 s, and tells every client.
class DroneStrategy final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetMaxSearchDistance(float metres) { m_maxSearchDistance = metres; }
    float MaxSearchDistance() const { return m_maxSearchDistance; }
    IUnitBehaviour* GetNearestEnemy() const;
    IUnitBehaviour* MoveTarget() const { return m_moveTarget.Get(); }
    void SetMoveTarget(int playerId);
    /// The search restarts with a new rent.
    void Restart();

private:
    void OnSwitchedOn() override;
    void Search();
    Drone& Body() const;

    float m_maxSearchDistance = 0;  ///< Metres; 0 or less is no limit.
    int m_targetId = 0;
    Handle<IUnitBehaviour> m_moveTarget;
    IBattleController* m_battleController = nullptr;
    ILogger* m_logger = nullptr;
    RoutineHandle m_search;
};

/// A mech that flies the waypoint graph tagged "Graph Map" to its strategy's target. The owner of its view streams its flight;
/// the others replay it a quarter of a second behind.
class Drone : public BaseMech, public StreamObserver {
public:
    void Inject(Container& services) override;
    /// One received flight state.
    struct DroneState {
        Vec3 pos{0};  ///< Metres.
        Vec3 vel{0};
        Vec3 desire{0};
        double timestamp = 0;  ///< Room clock, seconds.
    };

    void Describe(Fields& fields) override;
    void ApplyParameters() override;
    void OnRented() override;

    void MoveOnPosition(Vec3 position);
    virtual float GetNewHeight();
    void RotateModelToVelocity(SceneObject& model);
    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;
    /// At a room time: replays the received states.
    void InterpolateState(double now);

    Vec3 Velocity() const { return m_velocity; }
    Vec3 Desire() const { return m_desire; }
    bool PathFinished() const { return m_pathFinished; }
    const std::vector<PathGraphNode>& Path() const { return m_path; }
    float MaxSpeed() const { return m_maxSpeed; }
    float Accelerate() const { return m_accelerate; }
    DroneStrategy* Strategy() const { return m_strategy.Get(); }
    void SetPathGraph(IPathGraph* graph) { m_pathGraph = graph; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void MoveDrone();
    void MoveAnimation();
    bool OwnsView() const;

    IPathGraph* m_pathGraph = nullptr;
    Handle<DroneStrategy> m_strategy;
    Handle<NetworkView> m_view;
    Physics* m_physics = nullptr;

private:
    float m_verticalSpeed = 1;    ///< The share of the height gap closed in a second.
    float m_height = 2;           ///< Metres above the ground while appearing.
    float m_flyAroundRadius = 0;  ///< Metres from a node at which the drone circles it.
    float m_rollSpeed = 5;        ///< The share of the roll's gap closed in a second.
    float m_yawSpeed = 1;         ///< The share of the yaw's gap closed in a second.
    float m_rotateSpeed = 1;      ///< The share of the way to the next node's point closed in a second.
    float m_accelerate = 1;       ///< Metres a second squared.
    float m_finishDistance = 1;   ///< Metres from the goal that count as there.
    float m_maxSpeed = 5;         ///< Metres a second.
    float m_drag = 0;             ///< Share of the speed lost each second, as the air takes it.
    std::vector<PathGraphNode> m_path;
    Vec3 m_desire{0};
    Vec3 m_velocity{0};  ///< Metres a second.
    bool m_pathFinished = true;
    Vec3 m_movePoint{0};  ///< Metres.
    Vec3 m_newNode{0};
    int m_currentPathIndex = 0;
    std::array<DroneState, 20> m_states{};
    World* m_world = nullptr;
};

/// A drone that damages every soldier around it when its device removes it.
class ExplosiveDrone final : public Drone {
public:
    void Describe(Fields& fields) override;
    void ApplyParameters() override;
    void OnRented() override;
    float GetNewHeight() override;
    void Explode();
    float RadiusExplosion() const { return m_radiusExplosion; }
    const Clamper& ExplosionDamage() const { return m_damage; }

private:
    void OnSwitchedOff() override;

    Clamper m_damage{100, 100, 100};
    float m_radiusExplosion = 0;  ///< Metres.
    bool m_isExploded = false;
    std::optional<PathGraphNode> m_spawnNode;
    Handle<ConsumablesSoundSystem> m_consumablesSoundSystem;
};

/// A drone that carries a tower.
class TurretDrone final : public Drone {
public:
    void Describe(Fields& fields) override;
    void ApplyParameters() override;

private:
    void OnFrame() override;

    Handle<TurretTower> m_weapon;
};

}  // namespace Orv
