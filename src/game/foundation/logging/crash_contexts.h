#pragma once

#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/foundation/prelude.h"

/// What a crash report says about where it comes from. Whatever the machine does not tell is left out.
namespace Tamric::Logger {

/// What changes on a device while the game runs, read again for each report.
struct DeviceFacts {
    glm::ivec2 screenSize{0, 0};  ///< Pixels.
    float screenDpi = 0;          ///< Dots per inch; 0 when the display does not tell.
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Unknown;
    Engine::PowerState power;
    bool isOnline = true;  ///< False once the game server has gone unanswered.

    /// As the machine and the window tell them now.
    static DeviceFacts Read(const Engine::Window& window);
};

Engine::Json GpuContext(const Engine::Window& window);
/// The device is named by the machine's own identifier, and not at all when that is empty: the reports stay on the machine.
Engine::Json AppContext(std::string_view machineIdentifier);
/// The name, version and kernel are empty for a description of an unknown form.
Engine::Json OsContext(const std::string& rawDescription);
Engine::Json DeviceContext(const DeviceFacts& facts);

}  // namespace Tamric::Logger
