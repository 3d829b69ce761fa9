/*
 * Answers by asking the unit anew on each call, so nothing here has to be updated when the unit
 * changes.
 */
#include "game/contracts/soldiers/unit_context.h"

#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

ModelLookModeType UnitContext::CurrentLookMode() const {
    return m_unit.UnitOptions()->ModelController().ModelLookMode();
}

bool UnitContext::IsFriend() const {
    return m_unit.IsMainsFriend();
}

SceneObject& UnitContext::WeaponRoot() const {
    // Follows the shown model, so ask again after a `LookModeChangedSignal`.
    return m_unit.UnitOptions()->ModelController().WeaponRoot();
}

}  // namespace Orv
