#pragma once

#include "game/soldiers/animation/base_soldier_animator_controller.h"

namespace Orv {

/// Drives the arms that the player sees: it also raises the weapon to the eye and plays the inspection of the weapon.
class FirstLookAnimatorController final : public BaseSoldierAnimatorController {
public:
    void Initialize(Broker& broker) override;

private:
    void OnUnitDead() override;
    void PlayIdleAction();
    void EndIdleAction();

    template <class... Signals>
    void EndIdleActionOn(Broker& broker) {
        (On<Signals>(broker, [this](auto&) { EndIdleAction(); }), ...);
    }

    RoutineHandle m_idleAnimationTimer;
};

}  // namespace Orv
