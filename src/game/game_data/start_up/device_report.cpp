/*
 * Answers questions about the machine: its hardware as JSON, its locale, and whether a desktop
 * application is installed. The first two read the process-wide `DeviceInfo`; the last looks at
 * the file system on every call and keeps nothing.
 */
#include "game/game_data/start_up/device_report.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/window/device_info.h"
#include "engine/window/window.h"

namespace Orv {

Json CollectSystemInfo(const Window& window) {
    // The device's facts belong to the process, not to a world or a container.
    const DeviceInfo& device = DeviceInfo::Current();
    return Json::Object({{"deviceType", device.isMobile ? "Handheld" : "Desktop"},
                         {"deviceModel", device.model},
                         {"systemMemorySize", device.memoryMegabytes},
                         {"processorType", device.processor},
                         {"processorCount", device.processorCount},
                         {"processorFrequency", device.processorMegahertz},
                         {"graphicsDeviceType", "OpenGLES3"},
                         {"graphicsDeviceName", window.GraphicsDeviceName()},
                         {"graphicsMemorySize", device.graphicsMemoryMegabytes},
                         {"graphicsShaderLevel", device.shaderLevel},
                         {"operatingSystem", device.operatingSystem}});
}

std::string GetLocale() {
    // The device's facts belong to the process, not to a world or a container.
    const std::string& locale = DeviceInfo::Current().locale;
    // A locale of "en_US" becomes "en-US".
    return locale.empty() ? "Error" : Replace(locale, "_", "-");
}

bool IsPackageIntalled(std::string_view packageId) {
    // A slash would make the id point into a subfolder, so such an id is not looked up.
    if (Contains(packageId, "/")) return false;
    const char* folders = std::getenv("XDG_DATA_DIRS");
    // One folder with the launcher is enough; an unset variable means the two usual folders.
    return std::ranges::any_of(Split(folders ? folders : "/usr/local/share:/usr/share", ':'), [&](const std::string& folder) {
        // With an error code `exists` does not throw, and a folder that cannot be read counts as
        // not having the launcher.
        std::error_code unreadable;
        return std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, packageId), unreadable);
    });
}

}  // namespace Orv
