#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/solid.h"

namespace Engine {

/// A position and a rotation.
struct Pose {
    Vec3 position{0};  ///< Metres.
    Quat rotation{1, 0, 0, 0};

    bool operator==(const Pose&) const = default;
};

/// How a body answers to forces and contacts.
struct BodySettings {
    float mass = 1;             ///< Kilograms; a body of 0 is moved only by setting its pose.
    float drag = 0;             ///< The share of its speed lost each second, 0 to 1.
    float angularDrag = 0.05f;  ///< The share of its turning lost each second.
    float friction = 0.6f;      ///< 0 slides freely, 1 grips.
    float bounciness = 0;       ///< 0 stops dead, 1 bounces back at full speed.
    bool useGravity = true;
    bool turns = true;
};

/// A ball joint with a cone of swing. Each frame is in its own body's space, with x along the middle of the cone.
struct JointSettings {
    Pose ownFrame;
    Pose otherFrame;
    float swing = 45;  ///< Degrees to either side.
    float twist = 20;  ///< Degrees either way about the cone's middle.
};

/// Rigid-body dynamics, and nothing of scenes: its bodies are known by the number that they were given.
class Simulation {
public:
    /// Two bodies that touch.
    struct Contact {
        int first = 0;
        int second = 0;
        Vec3 point;   ///< Metres.
        Vec3 normal;  ///< From the second to the first.
    };

    /// Takes part in the simulation for as long as it lives.
    class Body {
    public:
        /// The solids are in world space, as they stand at `pose`.
        Body(Simulation& simulation, int id, std::span<const Solid> solids, const Pose& pose, const BodySettings& settings);
        ~Body();

        bool IsAwake() const;
        Pose GetPose() const;
        void SetPose(const Pose& pose);
        Vec3 Velocity() const;
        Vec3 AngularVelocity() const;  ///< Radians a second.
        void SetVelocities(Vec3 linear, Vec3 angular);
        /// The change of angular velocity that an angular impulse makes.
        Vec3 SpinFrom(Vec3 angularImpulse) const;

        /// The joint ends with either body.
        void Join(Body& other, const JointSettings& settings);
        bool IsJoined() const;

    private:
        struct Parts;
        std::unique_ptr<Parts> m_parts;
    };

    using PairFilter = std::function<bool(int first, int second)>;

    Simulation(Vec3 gravity, PairFilter mayCollide);
    ~Simulation();

    /// Returns what touches after the step.
    const std::vector<Contact>& Step(float seconds);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
