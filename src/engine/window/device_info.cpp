/*
 * Collects facts about the machine from the kernel's files, `uname` and SDL. They are gathered
 * once, at the first call of `Current`, and kept in one changeable object. The power state is read
 * afresh by each call instead.
 */
#include "engine/window/device_info.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace Engine {
namespace {

// Graphics memory is taken as a quarter of the system's: 16384 MB gives 4096.
constexpr int kMemoryPerGraphicsMemory = 4;

/// The rest of a file's first line that starts with `label`, without the separator.
std::string ReadEntry(const char* file, std::string_view label = {}) {
    // A file that cannot be opened yields no lines, and so an empty entry. With an empty label the
    // first line matches.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Skips label and separator together: "cpu MHz : 2400.5" leaves "2400.5". If nothing
        // follows, the search gives npos and the whole line is erased.
        if (line.starts_with(label)) return line.erase(0, line.find_first_not_of(" \t:", label.size()));
    }
    return {};
}

std::string ReadLocale() {
    // SDL returns the list, most preferred first, as one block that a single `SDL_free` releases.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en_US";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

DeviceInfo Detect() {
    // Zeroed, so the names are empty strings should `uname` fail.
    utsname system{};
    uname(&system);
    return {.name = system.nodename,
            .model = ReadEntry("/sys/class/dmi/id/product_name"),
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .processor = ReadEntry("/proc/cpuinfo", "model name"),
            .processorCount = SDL_GetCPUCount(),
            .processorMegahertz = SDL_atoi(ReadEntry("/proc/cpuinfo", "cpu MHz").c_str()),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .graphicsMemoryMegabytes = SDL_GetSystemRAM() / kMemoryPerGraphicsMemory,
            .locale = ReadLocale(),
            .machineIdentifier = ReadEntry("/etc/machine-id")};
}

}  // namespace

// The accessor itself: the device's facts, which belong to the process.
DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info = Detect();
    return info;
}

PowerState ReadPowerState() {
    constexpr float kPercent = 100;
    // Stays negative when SDL cannot tell the charge.
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
    case SDL_POWERSTATE_ON_BATTERY: return {PowerState::Battery::Discharging, percent < 0 ? -1 : percent / kPercent};
    case SDL_POWERSTATE_CHARGING: return {PowerState::Battery::Charging, percent < 0 ? -1 : percent / kPercent};
    // A full battery without a reading counts as 1, not as unknown.
    case SDL_POWERSTATE_CHARGED: return {PowerState::Battery::Full, percent < 0 ? 1 : percent / kPercent};
    default: return {};
    }
}

}  // namespace Engine
