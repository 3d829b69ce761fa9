#pragma once

#include <span>
#include <string_view>

namespace Orv {

class HangarVehicle;
class JsonPrefs;

namespace HelpTools {

/// An editor tool: loads each record of the list at `path` into the hangar vehicle of its "id", and warns of a record that no
/// vehicle on the scene has.
void ImportComponentsVehicleInfo(std::span<HangarVehicle* const> vehicles, const JsonPrefs& data, std::string_view path);

}  // namespace HelpTools
}  // namespace Orv
