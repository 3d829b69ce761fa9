#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What a gun fires.
struct GunShellInfo {
    using ShellType = Orv::ShellType;

    /// Every type but the snowball gives the usual shell.
    static GunShellInfo GetShellInfoForType(ShellType type) {
        return type == ShellType::Snowball ? GunShellInfo{.type = type, .shellPrefabName = "Shell_Snowball"} : UsualShell();
    }
    static GunShellInfo UsualShell() { return {}; }

    std::string ToString() const {
        return fmt::format("GunShellInfo: T = {}, IN = {}, ShPN = {}, CF = {}, ShR = {},  S = {}, iP = {}", type, itemName,
                           shellPrefabName, Value(continuousFire), shellRadius, speed, Value(isPrimary));
    }

    ShellType type = ShellType::Usual;
    std::string itemName{};  ///< Empty for the default shells.
    std::string shellPrefabName = "Shell_1";
    float shellRadius = 0.2f;  ///< Metres.
    float speed = 350;         ///< Metres a second.
    bool continuousFire = true;
    bool isPrimary = true;
};

}  // namespace Orv
