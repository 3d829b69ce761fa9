#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Window;
}

namespace Orv {

/// What the server is told of this device, once a launch.
Json CollectSystemInfo(const Window& window);

/// Such as "en-US"; "Error" when the device does not say.
std::string GetLocale();

/// Whether an application with this id has a launcher on the desktop.
bool IsPackageIntalled(std::string_view packageId);

}  // namespace Orv
