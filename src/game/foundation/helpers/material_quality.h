#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class World;
}

namespace Orv {

/// Which variant of each material is drawn.
ENUM(MaterialQualityLevel, MobileDefault = 0, MobileMax = 1, StanaloneMax = 2);

namespace ExtensionMethods {

/// The name of a material's variant: "Rock_mat" gives "Rock_max" for `MobileMax`.
std::string GetMaterialName(MaterialQualityLevel level, std::string_view name);

/// Gives each mesh in the world's loaded scenes the variants of its materials that "Materials/" holds.
void ChangeMaterialQuality(Engine::World& world, MaterialQualityLevel level);

}  // namespace ExtensionMethods
}  // namespace Orv
