#pragma once

#include "game/hud/hud_controller.h"

namespace Orv {

class IConsumable;

/// What an equipment slot is set up with.
struct EquipmentSlotSetup {
    IConsumable* consumable = nullptr;
};

/// What a weapon's slot is set up with.
struct WeaponSlotSetup {
    IUIEntity* weapon = nullptr;
};

/// A slot that shows a consumable's picture. Set up with [consumable]; without one it keeps what it shows.
class ItemEquipmentBattle final : public HudController {
    void OnSetup(const KelParams& param) override;
};

/// A weapon's slot. Set up with [entity], or with nothing to empty it.
class ItemBattleWeapon final : public HudController {
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void Clear() const;
};

}  // namespace Orv
