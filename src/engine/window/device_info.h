#pragma once

#include <string>

namespace Engine {

/// Facts about the machine. What it does not tell is empty or 0.
struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;  ///< An estimate: OpenGL ES has no way to ask.
    std::string graphicsApi = "OpenGL ES 3.0";
    int shaderLevel = 35;
    std::string locale;  ///< Such as "en_GB".
    bool isMobile = false;

    /// A test may change it, to play another kind of device.
    static DeviceInfo& Current();
};

}  // namespace Engine
