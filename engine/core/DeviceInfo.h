#pragma once
// What the app reports about itself and the device it runs on: the application's version, platform name
// and background running, and the device's hardware and system. Headless runs answer from this machine
// where it can tell (processors, memory, operating system) and with the null graphics device otherwise;
// tests and other platforms set their own values. The unique device id is not here: it lives with the
// storage layer (Engine::SystemInfo), which keeps it out of the log.

#include <cstdint>
#include <string>

namespace Engine {

struct DeviceDescription {
    std::string applicationVersion;
    std::string platform;
    bool runInBackground = true;

    bool graphicsMultiThreaded = false;
    std::string graphicsType;
    std::string engineVersion;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystem;
    std::int32_t graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    std::int32_t graphicsMemorySize = 0;
    std::int32_t graphicsShaderLevel = 0;
    std::int32_t systemMemorySize = 0;
    std::int32_t processorCount = 0;
    std::int32_t processorFrequency = 0;
    std::string processorType;
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
};

class DeviceInfo {
public:
    DeviceInfo() = delete;

    /// The values in force: this machine's until Set.
    static DeviceDescription Current();
    /// Replaces the values for this run (tests, other platforms).
    static void Set(DeviceDescription description);
    /// Back to this machine's values.
    static void Reset();
    /// What this machine tells of itself, read now.
    static DeviceDescription OfThisMachine();
};

} // namespace Engine
