#pragma once

#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {

class IOptions;
class PlayerInputController;
class WeaponRecoilController;

/// The local player's soldier. It adds input, recoil and vaulting, and without hip fire it raises the weapon before it shoots.
class SoldierPlayerController final : public SoldierController {
public:
    void Inject(Container& services) override;
    void Fire(ButtonMode mode) override;

private:
    void InitComponents() override;
    void NormalUpdate() override;
    void OnZoomButton(ButtonMode mode) override;
    void PullTrigger();
    void ReleaseTrigger();

    PlayerInputController* m_playerInputController = nullptr;
    IOptions* m_userOptions = nullptr;
    std::shared_ptr<WeaponRecoilController> m_weaponRecoilController;
    float m_aimTimer = 0;  ///< Seconds of aiming, counted only without hip fire.
};

}  // namespace Orv
