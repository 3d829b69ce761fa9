#pragma once

namespace Orv {

/// Whether the bottom panel lists upgrades, as `KelEvent::UpgradesMode` carries it.
struct UpgradesModeEvent {
    bool isOn = false;
};

}  // namespace Orv
