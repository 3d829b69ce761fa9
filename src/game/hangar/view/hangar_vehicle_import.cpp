/*
 * Files the given hangar vehicles by id, then matches the records found at the path against them
 * and loads each match through LoadInfo.
 */
#include "game/hangar/view/hangar_vehicle_import.h"

#include "game/foundation/json/json_prefs.h"
#include "game/game_data/legacy/legacy_import.h"
#include "game/hangar/view/hangar_vehicle.h"

namespace Orv {

void HelpTools::ImportComponentsVehicleInfo(std::span<HangarVehicle* const> vehicles, const JsonPrefs& data,
                                            std::string_view path) {
    // The map has one place for each id, so at most one of several vehicles sharing an id receives
    // the record.
    const std::map<int, HangarVehicle*> filed = FileComponentsById(vehicles);
    LoadRecordsById(filed, data.ValueObjectList(path), "No gameobject on the scene for loading VehicleInfo (id={0})",
                    [](HangarVehicle& vehicle, const Json& record) { vehicle.LoadInfo(record); });
}

}  // namespace Orv
