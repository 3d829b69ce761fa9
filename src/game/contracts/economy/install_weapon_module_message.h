#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that fits a module on a weapon of the current loadout, or takes it off, as `Message::InstallWeaponModule`
/// carries it: two ints in the order module, weapon.
struct InstallWeaponModuleMessage {
    int moduleId = 0;
    int coUnitId = 0;  ///< The weapon.

    Parameters ToParameters() const { return Pack(*this); }
    static InstallWeaponModuleMessage FromParameters(const Parameters& parameters) {
        return Unpack<InstallWeaponModuleMessage>(parameters);
    }
};

}  // namespace Orv
