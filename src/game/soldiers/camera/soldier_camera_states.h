#pragma once

#include "engine/core/signal.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class ISoldierModelController;
class SoldierCameraBehaviour;

/// One way in which the battle's camera looks.
class SoldierCameraState : public SubscriberBase {
public:
    NESTED_ENUM(State, FirstLook, ThirdLook, WinnersLook, None);

    explicit SoldierCameraState(SoldierCameraBehaviour& camera) : m_camera(camera) {}

    virtual State CurrentState() const = 0;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

protected:
    SoldierCameraBehaviour& m_camera;
};

/// Through the target's eyes, and down its sights while it aims.
class SoldierFirstLookCameraState final : public SoldierCameraState {
public:
    using SoldierCameraState::SoldierCameraState;

    State CurrentState() const override { return State::FirstLook; }
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnAimingChanged(bool isAiming);

    Handle<ISoldierModelController> m_model;
    Subscription m_aiming;
};

/// Around the target, turned by the player's look input.
class SoldierThirdLookCameraState final : public SoldierCameraState {
public:
    using SoldierCameraState::SoldierCameraState;

    State CurrentState() const override { return State::ThirdLook; }
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Subscription m_turning;
};

/// From the winners' pedestal.
class SoldierWinnersCamera final : public SoldierCameraState {
public:
    using SoldierCameraState::SoldierCameraState;

    State CurrentState() const override { return State::WinnersLook; }
    void OnActivate() override;
};

/// The view stays where it is.
class NoneCameraState final : public SoldierCameraState {
public:
    using SoldierCameraState::SoldierCameraState;

    State CurrentState() const override { return State::None; }
};

}  // namespace Orv
