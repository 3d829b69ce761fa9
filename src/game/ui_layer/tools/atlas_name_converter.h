#pragma once

#include <string>

namespace Orv::AtlasNameConverter {

/// All weapons share one sheet of previews, and so does all equipment.
inline std::string GetAtlasName(const std::string& name) {
    if (name == "WeaponMainPreviews" || name == "WeaponAdditionalPreviews" || name == "WeaponMeleePreviews")
        return "WeaponPreviews";
    if (name == "SupportPreviews" || name == "TacticsPreviews" || name == "OffensePreviews") return "EquipmentPreviews";
    return name;
}

}  // namespace Orv::AtlasNameConverter
