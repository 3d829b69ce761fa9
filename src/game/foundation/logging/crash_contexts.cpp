/*
 * Builds the JSON objects that say, in a crash report, which build was running and on what
 * machine. The graphics, application and system contexts draw on facts that a caller may gather
 * once and keep, while the device context is made from a DeviceFacts snapshot that is meant to be
 * taken anew for each report. Optional keys are added after the object is made, each behind its
 * own check, so an absent key means that the fact was not known. The system context differs: its
 * keys are all present, and may hold empty strings.
 */
#include "game/foundation/logging/crash_contexts.h"

#include "engine/assets/checkout.h"
#include "engine/core/date_time.h"
#include "engine/core/regex.h"
#include "engine/http/http_client.h"
#include "engine/scene/world.h"
#include "game/foundation/build_facts.h"

namespace Tamric::Logger {

using namespace Engine;

namespace {

/// The names that the report's protocol gives the ways a screen stands; an orientation that it does not name is left out.
std::optional<std::string_view> OrientationName(ScreenOrientation orientation) {
    // Both landscape positions share one name, so a report does not tell which way the device was
    // turned. The return after the switch serves a value outside the named ones, which C++ lets an
    // enumeration hold.
    switch (orientation) {
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: return "Landscape";
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Gathers everything in one go, so that one report describes one moment. The result holds no
// reference to the window, and a later turn of the screen or change of power shows only in a new
// snapshot.
DeviceFacts DeviceFacts::Read(const Window& window) {
    return {.screenSize = glm::ivec2(window.Size()),
            .screenDpi = window.ScreenDpi(),
            .orientation = window.Orientation(),
            .power = ReadPowerState(),
            .isOnline = IsNetworkReachable()};
}

Json GpuContext(const Window& window) {
    // The machine's facts are detected once for the process and belong to no world.
    const DeviceInfo& device = DeviceInfo::Current();
    Json context = Json::Object({{"Name", window.GraphicsDeviceName()},
                                 {"MemorySize", device.graphicsMemoryMegabytes},
                                 {"MultiThreadedRendering", false},
                                 {"NpotSupport", "Full"},
                                 {"Version", device.graphicsApi},
                                 {"ApiType", "OpenGLES3"}});
    // OpenGL names its vendor and gives no numbers for the vendor or the device.
    if (std::string vendor = window.GraphicsVendorName(); !vendor.empty()) context["VendorName"] = std::move(vendor);
    return context;
}

Json AppContext(std::string_view machineIdentifier) {
    // The start is worked back from the present: wall time less the unscaled time. With 12:00:30
    // on the clock and 30 seconds run, it gives 12:00:00.
    Json context = Json::Object({{"StartTime", DateTime::Utc(Time::Wall() - Time::Unscaled()).ToString("yyyy-MM-ddTHH:mm:sszzz")},
                                 {"BuildType", Orv::kIsDebugBuild ? "debug" : "release"},
                                 {"Identifier", ToLower(Orv::kProductName)},
                                 {"Version", BuildVersion()},
                                 {"Name", Orv::kProductName}});
    if (const std::string& build = BuildIdentifier(); !build.empty()) context["Build"] = build;
    if (!machineIdentifier.empty()) context["Hash"] = machineIdentifier;
    return context;
}

Json OsContext(const std::string& rawDescription) {
    // The alternatives are tried from left to right and reuse the same group names, so the code
    // below need not know which form matched. "Android OS 13 / API-33 (TQ3A/9012)" gives version
    // 13 and kernel 33. The Linux form has a group of its own for the word "Linux", because the
    // distribution after the kernel may be missing. Being static, the expression is built on the
    // first call only.
    static const Regex kForms(
        R"re((?s)((?<name>Android OS) (?<version>[\d\.]+) / API-(?<kernel>\d+) \((?<model>.+?(?=/))/(?<firmware>.+?(?=\)))\)))re"
        R"re(|((?<name>Windows [\d\.]+)\s+\((?<version>[\d\.]+)\)))re"
        R"re(|((?<linux>Linux) (?<kernel>[\d.]+) ((?<name>[\w]+) (?<version>[\d\.]+|[\w]+)|\s)))re"
        R"re(|((?<name>Mac OS X) (?<version>[\d\.]+)))re");
    const RegexMatch match = kForms.Match(rawDescription).value_or(RegexMatch());
    // "Linux 5.15 Ubuntu 22.04" is named Ubuntu; without a distribution the name group is empty
    // and "Linux" is taken instead. A text that matches nothing still reaches the report through
    // RawDescription.
    return Json::Object({{"RawDescription", rawDescription},
                         {"Name", match.Group(match.Group("name").empty() ? "linux" : "name")},
                         {"Version", match.Group("version")},
                         {"KernelVersion", match.Group("kernel")}});
}

Json DeviceContext(const DeviceFacts& facts) {
    constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
    constexpr float kPercent = 100;
    // The machine's facts are detected once for the process and belong to no world.
    const DeviceInfo& device = DeviceInfo::Current();
    // The power level is a fraction and the report wants a percentage: 0.75 becomes 75.
    Json context = Json::Object({{"BatteryLevel", static_cast<std::int16_t>(ToInt(facts.power.level * kPercent))},
                                 {"IsCharging", facts.power.battery == PowerState::Battery::Charging},
                                 {"ScreenResolution", fmt::format("{} x {}", facts.screenSize.x, facts.screenSize.y)},
                                 {"Name", device.name},
                                 {"CpuDescription", device.processor},
                                 {"DeviceType", device.isMobile ? "Handheld" : "Desktop"},
                                 {"IsOnline", facts.isOnline},
                                 {"Simulator", false}});
    if (const auto orientation = OrientationName(facts.orientation)) context["Orientation"] = *orientation;
    if (facts.screenDpi > 0) context["ScreenDpi"] = ToInt(facts.screenDpi);
    // Some machines answer with a filler text instead of a model; such a text is treated like an
    // empty one.
    const bool isPlaceholder = device.model == "n/a" || device.model == "System Product Name (System manufacturer)";
    if (!device.model.empty() && !isPlaceholder) context["Model"] = device.model;
    // The 64-bit constant makes the product 64-bit: 2048 megabytes are 2147483648 bytes, one more
    // than a signed 32-bit number holds.
    if (device.memoryMegabytes > 0) context["MemorySize"] = device.memoryMegabytes * kBytesPerMegabyte;
    return context;
}

}  // namespace Tamric::Logger
