#pragma once

#include "engine/assets/asset.h"
#include "engine/core/broker.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"

namespace Orv {

class SoldierMoveController;

/// One way of moving: what entering and leaving it does, and how it answers the movement commands. Each soldier has its own.
class MoveState : public Asset {
public:
    virtual SoldierMoveState State() const = 0;
    virtual void Init(SoldierMoveController& controller, Broker& broker);

    /// Asked before anything of the next state has run.
    virtual bool CanDisableState() const { return true; }
    virtual bool TryEnableState() { return true; }
    virtual void DisableState() {}

    virtual void Jump() {}
    virtual void Run() {}
    virtual void Sprint() {}
    virtual void Sit() {}

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate();
    /// Every frame, active or not.
    virtual void Tick() {}

protected:
    SoldierMoveController* m_controller = nullptr;
    Broker* m_broker = nullptr;
};

/// Standing, or moving slowly.
class WalkState : public MoveState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::Walk; }
    void Jump() override;
    void Run() override;
    void Sprint() override;
    void Sit() override;
};

/// Ordinary movement, given up as soon as a restriction forbids it.
class RunState : public WalkState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::Run; }
    bool TryEnableState() override;
    void DisableState() override;

protected:
    virtual void SubscribeToCheckRestrictions();
    virtual void ForceCheckRestrictions();

    template <class T>
    void CheckRestrictionsOn() {
        m_watch += m_broker->Subscribe<T>([this](const T&) { ForceCheckRestrictions(); });
    }

    Subscriptions m_watch;
};

/// Fast forward movement, from which crouching starts a slide.
class SprintState final : public RunState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::Sprint; }
    bool TryEnableState() override;
    void DisableState() override;
    void Sit() override;

private:
    void SubscribeToCheckRestrictions() override;
    void ForceCheckRestrictions() override;
};

/// Crouching. Every command stands up, where there is head room.
class SitState final : public WalkState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::Sit; }
    bool CanDisableState() const override;
    bool TryEnableState() override;
    void DisableState() override;
    void Jump() override { StandUp(); }
    void Run() override { StandUp(); }
    void Sprint() override { StandUp(); }
    void Sit() override { StandUp(); }

private:
    void StandUp();
    void SetHeight(float height);
};

/// A slide, which needs a pause before the next.
class SlipState final : public MoveState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::Slip; }
    bool TryEnableState() override;
    void DisableState() override;
    void Tick() override;

private:
    std::optional<float> m_timeRecharging;  ///< Seconds left.
};

/// Jumping or falling.
class InAirState final : public MoveState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::InAir; }
    bool TryEnableState() override;
    void DisableState() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    float m_fallingVelocity = 0;  ///< Metres a second, up positive, at the last fixed step of the fall.
};

/// A vault, during which nothing collides with the body.
class JumpOverState final : public MoveState {
public:
    SoldierMoveState State() const override { return SoldierMoveState::JumpOver; }
    bool TryEnableState() override;
    void DisableState() override;
};

}  // namespace Orv
