#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IUI;
class IUIEntity;

/// The slots that show a soldier with the weapons and the gear that it carries.
class LoadoutSlots {
public:
    void Describe(Fields& fields);
    void FillUnitSlots(int unitId, IUI& ui, const IMainData& mainData) const;

private:
    using Slot = Handle<BKController>;

    static void FillSlot(BKController& slot, const IUIEntity* entity, EntityType type, int index);

    Slot m_unit;
    std::array<Slot, 3> m_weapons;     ///< Main, secondary, melee.
    std::array<Slot, 3> m_additional;  ///< Tactics, offense, perk.
    std::vector<Slot> m_support;
};

}  // namespace Orv
