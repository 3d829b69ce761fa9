#pragma once

#include <map>
#include <utility>

#include "engine/core/object.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

/// Keeps the attributes of a battle's vehicles, for the buffs that outlive them.
class DestroyedVehiclesInfo final : public virtual Object {
public:
    /// A vehicle that is already known keeps its first sets.
    void UnitInstantiated(int player, int vehicleId, const Settings& settings, const Settings& fromHPSystem);
    void UnitKilled(int player, int vehicleId);
    bool IsDestroyed(int player, int vehicleId) const { return FindDestroyed(player, vehicleId) != nullptr; }
    /// These are empty unless the vehicle is destroyed.
    Settings GetSettings(int player, int vehicleId) const;
    Settings GetHP(int player, int vehicleId) const;

private:
    /// The sets share their values with the vehicle's own.
    struct DestroyedVehicleInfo {
        Settings settings;
        Settings fromHPSystem;
        bool isDestroyed = false;
    };

    const DestroyedVehicleInfo* FindDestroyed(int player, int vehicleId) const;

    std::map<std::pair<int, int>, DestroyedVehicleInfo> m_vehicles;
};

}  // namespace Orv
