#pragma once

#include "engine/assets/asset.h"
#include "engine/core/broker.h"
#include "engine/core/math.h"
#include "game/foundation/prelude.h"

namespace Orv {

class Clamper;
class SoldierMoveController;

/// Moves or turns the body late in every frame while its state is active. Each soldier has its own.
class IMotionBehaviour : public Asset {
public:
    virtual void Init(SoldierMoveController& moveController, Broker& broker) = 0;
    /// Called as its state is entered.
    virtual bool TryEnableBehaviour() = 0;
    virtual void Execute() = 0;
};

/// A behaviour that knows its controller.
class MotionBehaviour : public IMotionBehaviour {
public:
    void Init(SoldierMoveController& moveController, Broker& broker) override;
    bool TryEnableBehaviour() override { return true; }

protected:
    SoldierMoveController* m_controller = nullptr;
    Broker* m_broker = nullptr;
};

/// A behaviour that moves the body.
class MoveBehaviour : public MotionBehaviour {
protected:
    /// Its maximum is the soldier's full speed, its current value that of the present state.
    Clamper& Speed() const;
    /// In world space. The stick chooses only the direction.
    Vec3 GetCurrentVelocity() const;
    void MoveBody(Vec3 velocity) const;
    /// Moves at a speed that eases towards `velocity`, and at the controller's vertical velocity.
    void MoveSmoothly(Vec3 velocity) const;
};

/// Movement on the ground, at a share of the full speed.
class NormalMove final : public MoveBehaviour {
public:
    void Describe(Fields& fields) override;
    bool TryEnableBehaviour() override;
    void Execute() override;

private:
    float m_speedCoefficient = 1;  ///< A factor on the top speed.
};

/// Keeps the take-off velocity; the stick can only brake.
class InAirMove final : public MoveBehaviour {
public:
    void Describe(Fields& fields) override;
    bool TryEnableBehaviour() override;
    void Execute() override;

private:
    float m_speedFallPercent = 0.9f;  ///< What is left of the speed after a frame of braking.
    Vec3 m_velocity{0};               ///< Metres a second.
    Vec3 m_startedVelocity{0};        ///< Metres a second.
};

/// A movement that ignores the stick and ends by itself.
class UncontrollableMove : public MoveBehaviour {
protected:
    void HandleMoveTimer();

    float m_timeMoving = 0;  ///< Seconds left.
};

/// Carries the body straight across the zone that it stands at.
class JumpOverMove final : public UncontrollableMove {
public:
    void Describe(Fields& fields) override;
    bool TryEnableBehaviour() override;
    void Execute() override;

private:
    float m_speedCoefficient = 2;  ///< Divides the full speed.
};

/// Slides at the speed of the state before, until the time is up or something is in the way.
class SlipMove final : public UncontrollableMove {
public:
    void Describe(Fields& fields) override;
    bool TryEnableBehaviour() override;
    void Execute() override;

private:
    float m_timeForMove = 0.5f;  ///< Seconds.
    Vec3 m_velocity{0};          ///< Metres a second.
};

/// Applies the frame's turn.
class RotationBehaviour : public MotionBehaviour {
public:
    void Execute() override;

private:
    virtual void HorizontalRotate(float degrees) = 0;
    virtual void VerticalRotate(float degrees) = 0;
};

/// Turns the body and pitches the view.
class NormalRotation final : public RotationBehaviour {
public:
    static constexpr float kMaxVerticalAngle = 75;  ///< Degrees up or down.

private:
    void HorizontalRotate(float degrees) override;
    void VerticalRotate(float degrees) override;
};

}  // namespace Orv
