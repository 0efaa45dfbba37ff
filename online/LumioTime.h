#pragma once
// The backend clock: the device's UTC clock corrected by the offset measured at the last combined data.
// Main thread.

#include <cstdint>

namespace Vorn::Networking {

class LumioTime {
public:
    LumioTime() = delete;

    // Backend time minus device time, in milliseconds; 0 until the first combined data.
    static inline std::int64_t serverUtcDelta = 0;

    // UTC Unix milliseconds by the backend.
    static std::int64_t ServerUtc();

    // The 150 ms stand for the answer's time on the way.
    static void SetServerUtcTime(std::int64_t serverUtc);
};

} // namespace Vorn::Networking
