/*
 * Plays a vehicle bot for code that takes an `IBotMovable`. Speeds, radii and angles are
 * constants, the place and heading come from the scene object in `transform`, and the outlines,
 * obstacles and steering scalers come from the other public fields. Nothing here moves it: a test
 * moves the scene object, and the next call sees the new place.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Testing {

/// A bot vehicle that is only a point and the way ahead of it, with the tuning of the vehicle bots.
struct BotMovableStub : Orv::IBotMovable {
    int PlayerID() const override { return playerId; }
    float MaxVelocity() const override { return 9; }
    float MaxVelocityRotate() const override { return 45; }
    Engine::Vec3 CurrentVelocity() const override { return Engine::Vec3(0); }
    Engine::Vec3 CurrentAngularVelocity() const override { return Engine::Vec3(0); }
    // Needs `transform` to be set, unlike `Position` and `SeeAhead`, which fall back to the origin
    // and the engine's forward axis.
    Engine::SceneObject& Transform() const override { return *transform; }
    std::vector<Engine::Vec3> GabaritPoints() const override { return outline; }
    std::vector<Engine::Vec3> GabaritPointsMove() const override { return outlineByMove; }
    // The stub keeps the ownership, and the pointer is null until a test sets the field.
    Orv::IObstacle* Obstacle() const override { return obstacle.get(); }
    Orv::IObstacle* ObstacleOuter() const override { return obstacleOuter.get(); }
    float Size(const Engine::Vec3&) const override { return 3; }
    Engine::Vec3 Position() const override { return transform ? transform->Position() : Engine::Vec3(0); }
    // Always 10 units from `Position`, so turning the scene object swings this point around it.
    Engine::Vec3 SeeAhead() const override { return Position() + (transform ? transform->Forward() : Engine::kForward) * 10.0f; }
    const Engine::OrderedMap<std::string, float>& SteeringScalers() const override { return scalers; }
    float SqrAchievementPoint() const override { return 1; }
    float SqrSlowingRadius() const override { return 3; }
    float AngleEndRotate() const override { return 5; }
    float AngleSlowingRotate() const override { return 10; }
    int AreaMask() const override { return 1; }
    std::string TypeAgentName() const override { return "Tank"; }
    float RadiusSearchPointOnNavmesh() const override { return 8; }

    int playerId = 0;
    Engine::Handle<Engine::SceneObject> transform;
    std::vector<Engine::Vec3> outline;
    std::vector<Engine::Vec3> outlineByMove;
    std::shared_ptr<Orv::IObstacle> obstacle;
    std::shared_ptr<Orv::IObstacle> obstacleOuter;
    Engine::OrderedMap<std::string, float> scalers{{"Seek", 0.055f}, {"Flee", 0.055f}, {"Avoidance", 0.08f}};
};

}  // namespace Testing
