#include "game/game_data/start_up/device_report.h"

#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"

namespace Orv {

Json CollectSystemInfo() {
    const DeviceInfo& device = DeviceInfo::Current();
    return Json::Object({{"deviceType", device.isMobile ? "Handheld" : "Desktop"},
                         {"deviceModel", device.model},
                         {"systemMemorySize", device.memoryMegabytes},
                         {"processorType", device.processor},
                         {"processorCount", device.processorCount},
                         {"processorFrequency", device.processorMegahertz},
                         {"graphicsDeviceType", "OpenGLES3"},
                         {"graphicsDeviceName", System<Window>().GraphicsDeviceName()},
                         {"graphicsMemorySize", device.graphicsMemoryMegabytes},
                         {"graphicsShaderLevel", device.shaderLevel},
                         {"operatingSystem", device.operatingSystem}});
}

std::string GetLocale() {
    const std::string& locale = DeviceInfo::Current().locale;
    return locale.empty() ? "Error" : Replace(locale, "_", "-");
}

}  // namespace Orv
