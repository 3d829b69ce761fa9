/*
 * Keeps two attribute sets for each pair of player and vehicle id, and hands them out only once
 * that pair is marked as killed. A kill of an unknown pair is dropped, so `UnitInstantiated` has
 * to come before `UnitKilled`.
 */
#include "game/contracts/battle/destroyed_vehicles_info.h"

namespace Orv {

void DestroyedVehiclesInfo::UnitInstantiated(int player, int vehicleId, const Settings& settings, const Settings& fromHPSystem) {
    const auto [entry, isNew] = m_vehicles.try_emplace({player, vehicleId});
    // A vehicle that comes back under the same pair also keeps its `isDestroyed` mark, since
    // nothing here resets it.
    if (!isNew) return;
    entry->second.settings.Contact(settings);
    entry->second.fromHPSystem.Contact(fromHPSystem);
}

void DestroyedVehiclesInfo::UnitKilled(int player, int vehicleId) {
    if (const auto entry = m_vehicles.find({player, vehicleId}); entry != m_vehicles.end()) entry->second.isDestroyed = true;
}

Settings DestroyedVehiclesInfo::GetSettings(int player, int vehicleId) const {
    const auto* vehicle = FindDestroyed(player, vehicleId);
    return vehicle ? vehicle->settings : Settings();
}

Settings DestroyedVehiclesInfo::GetHP(int player, int vehicleId) const {
    const auto* vehicle = FindDestroyed(player, vehicleId);
    return vehicle ? vehicle->fromHPSystem : Settings();
}

const DestroyedVehiclesInfo::DestroyedVehicleInfo* DestroyedVehiclesInfo::FindDestroyed(int player, int vehicleId) const {
    const auto entry = m_vehicles.find({player, vehicleId});
    return entry != m_vehicles.end() && entry->second.isDestroyed ? &entry->second : nullptr;
}

}  // namespace Orv
