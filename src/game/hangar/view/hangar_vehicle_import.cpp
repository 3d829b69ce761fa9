#include "game/hangar/view/hangar_vehicle_import.h"

#include "game/foundation/json/extract.h"
#include "game/foundation/json/json_prefs.h"
#include "game/game_data/legacy/legacy_import.h"
#include "game/hangar/view/hangar_vehicle.h"

namespace Orv {

void HelpTools::ImportComponentsVehicleInfo(std::span<HangarVehicle* const> vehicles, const JsonPrefs& data,
                                            std::string_view path) {
    const std::map<int, HangarVehicle*> filed = FileComponentsById(vehicles);
    for (const Json& record : data.ValueObjectList(path)) {
        const int id = ExtractOrDefault(record, "id", 0);
        const auto vehicle = filed.find(id);
        if (vehicle == filed.end()) {
            Log::Warning("No gameobject on the scene for loading VehicleInfo (id={0})", id);
            continue;
        }
        vehicle->second->LoadInfo(record);
    }
}

}  // namespace Orv
