#include "game/foundation/logging/crash_contexts.h"

#include "engine/assets/checkout.h"
#include "engine/core/date_time.h"
#include "engine/core/regex.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/foundation/build_facts.h"

namespace Tamric::Logger {

using namespace Engine;

Json GpuContext() {
    const DeviceInfo& device = DeviceInfo::Current();
    return Json::Object({{"Name", System<Window>().GraphicsDeviceName()},
                         {"MemorySize", device.graphicsMemoryMegabytes},
                         {"MultiThreadedRendering", false},
                         {"NpotSupport", "Full"},
                         {"Version", device.graphicsApi},
                         {"ApiType", "OpenGLES3"}});
}

Json AppContext() {
    return Json::Object({{"StartTime", DateTime::Utc(Time::Wall() - Time::Unscaled()).ToString("yyyy-MM-ddTHH:mm:sszzz")},
                         {"BuildType", Orv::kIsDebugBuild ? "debug" : "release"},
                         {"Identifier", ToLower(Orv::kProductName)},
                         {"Version", BuildVersion()},
                         {"Name", Orv::kProductName}});
}

Json OsContext(const std::string& rawDescription) {
    static const Regex kForms(
        R"re((?s)((?<name>Android OS) (?<version>[\d\.]+) / API-(?<kernel>\d+) \((?<model>.+?(?=/))/(?<firmware>.+?(?=\)))\)))re"
        R"re(|((?<name>Windows [\d\.]+)\s+\((?<version>[\d\.]+)\)))re"
        R"re(|((?<linux>Linux) (?<kernel>[\d.]+) ((?<name>[\w]+) (?<version>[\d\.]+|[\w]+)|\s)))re"
        R"re(|((?<name>Mac OS X) (?<version>[\d\.]+)))re");
    const RegexMatch match = kForms.Match(rawDescription).value_or(RegexMatch());
    return Json::Object({{"RawDescription", rawDescription},
                         {"Name", match.Group(match.Group("name").empty() ? "linux" : "name")},
                         {"Version", match.Group("version")},
                         {"KernelVersion", match.Group("kernel")}});
}

Json DeviceContext(glm::ivec2 screenSize) {
    constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
    const DeviceInfo& device = DeviceInfo::Current();
    Json context = Json::Object({{"ScreenResolution", fmt::format("{} x {}", screenSize.x, screenSize.y)},
                                 {"CpuDescription", device.processor},
                                 {"DeviceType", device.isMobile ? "Handheld" : "Desktop"},
                                 {"Simulator", false}});
    const bool isPlaceholder = device.model == "n/a" || device.model == "System Product Name (System manufacturer)";
    if (!device.model.empty() && !isPlaceholder) context["Model"] = device.model;
    if (device.memoryMegabytes > 0) context["MemorySize"] = device.memoryMegabytes * kBytesPerMegabyte;
    return context;
}

}  // namespace Tamric::Logger
