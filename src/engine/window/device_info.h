#pragma once

#include <string>

namespace Engine {

/// Facts about the machine. What it does not tell is empty or 0.
struct DeviceInfo {
    std::string name;  ///< The machine's own, as its network knows it.
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;  ///< An estimate: OpenGL ES has no way to ask.
    std::string graphicsApi = "OpenGL ES 3.0";
    int shaderLevel = 35;
    std::string locale;             ///< Such as "en_GB".
    std::string machineIdentifier;  ///< As the system keeps it, or empty.
    bool isMobile = false;

    /// A test may change it, to play another kind of device.
    static DeviceInfo& Current();
};

/// How the machine is powered at the moment.
struct PowerState {
    /// What the battery does.
    enum class Battery { Unknown, Discharging, Charging, Full };

    Battery battery = Battery::Unknown;
    float level = -1;  ///< Of a full charge, from 0 to 1; -1 when unknown, as without a battery.
};

/// Asks the system each time, since the charge changes as the game runs.
PowerState ReadPowerState();

}  // namespace Engine
