#include "engine/core/DeviceInfo.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Engine {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::optional<DeviceDescription>& Override() {
    static std::optional<DeviceDescription> value;
    return value;
}

// The first "model name" of /proc/cpuinfo, or empty.
std::string ProcessorName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                const auto start = line.find_first_not_of(' ', colon + 1);
                return start == std::string::npos ? std::string() : line.substr(start);
            }
        }
    }
    return {};
}

// Whole MHz of the first "cpu MHz" line, or 0 where the system does not say.
std::int32_t ProcessorMegahertz() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("cpu MHz", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                try {
                    return static_cast<std::int32_t>(std::stod(line.substr(colon + 1)));
                } catch (const std::exception&) {
                    return 0;
                }
            }
        }
    }
    return 0;
}

} // namespace

DeviceDescription DeviceInfo::OfThisMachine() {
    DeviceDescription d;
    d.applicationVersion = VORN_APPLICATION_VERSION;
    d.platform = "LinuxPlayer";
    d.runInBackground = true;
    d.graphicsMultiThreaded = false;
    // The headless build draws through the null device.
    d.graphicsType = "Null";
    d.engineVersion = VORN_ENGINE_VERSION;
    d.graphicsDeviceName = "Null Device";
    d.deviceType = "Desktop";
    utsname system{};
    if (uname(&system) == 0) {
        d.operatingSystem = std::string(system.sysname) + " " + system.release;
        d.deviceModel = system.machine;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        d.systemMemorySize =
            static_cast<std::int32_t>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    d.processorCount = static_cast<std::int32_t>(std::thread::hardware_concurrency());
    d.processorFrequency = ProcessorMegahertz();
    d.processorType = ProcessorName();
    return d;
}

DeviceDescription DeviceInfo::Current() {
    std::lock_guard guard(Lock());
    auto& value = Override();
    if (!value) {
        value = OfThisMachine();
    }
    return *value;
}

void DeviceInfo::Set(DeviceDescription description) {
    std::lock_guard guard(Lock());
    Override() = std::move(description);
}

void DeviceInfo::Reset() {
    std::lock_guard guard(Lock());
    Override().reset();
}

} // namespace Engine
