#pragma once

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// A press that fits a module on a weapon of the current loadout, or takes it off, as `Message::InstallWeaponModule`
/// carries it: two ints in the order module, weapon.
struct InstallWeaponModuleMessage {
    int moduleId = 0;
    int coUnitId = 0;  ///< The weapon.

    Parameters ToParameters() const { return {moduleId, coUnitId}; }
    static InstallWeaponModuleMessage FromParameters(const Parameters& parameters) {
        return {.moduleId = parameters.Get<int>(0), .coUnitId = parameters.Get<int>(1)};
    }
};

}  // namespace Orv
