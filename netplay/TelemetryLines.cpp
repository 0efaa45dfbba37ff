/*
 * Formats network and frame-rate figures as overlay text; the public functions join labels to
 * numbers that Whole and Kilobytes round.
 */
#include "netplay/TelemetryLines.h"

#include "engine/math/Mathf.h"

#include <cstdio>

namespace Vorn::Networking::TelemetryLines {
namespace {

// Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(Engine::Mathf::RoundHalfEven(value)));
}

// 12345 bytes per second become 1234.5 tens, round to 1234 and show as "12.34"; a kilobyte is 1000
// bytes here.
std::string Kilobytes(double bytesPerSecond) {
    // Tens of bytes rounded, then shown in kilobytes: two decimals.
    const double kb = Engine::Mathf::RoundHalfEven(bytesPerSecond / 10.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", kb);
    return text;
}

} // namespace

std::string Ping(double rttSeconds, double varianceSeconds) {
    // Scaled to milliseconds before rounding, so 0.0484 s shows as 48 and not as 0.
    return "Ping " + Whole(rttSeconds * 1000.0) + "  Volatility " + Whole(varianceSeconds * 1000.0);
}

std::string Fps(const std::string& prefix, double min, double max, double avg) {
    return prefix + "FPS  min " + Whole(min) + "  max " + Whole(max) + "  avg " + Whole(avg);
}

std::string Traffic(const std::string& prefix, double bytesReceivedPerSecond,
                    long long packetsReceivedPerSecond, double bytesSentPerSecond,
                    long long packetsSentPerSecond) {
    return prefix + "\u25B2 " + Kilobytes(bytesReceivedPerSecond) + " kb/s " +
           std::to_string(packetsReceivedPerSecond) + " pkt  \u25BC " + Kilobytes(bytesSentPerSecond) +
           " kb/s " + std::to_string(packetsSentPerSecond) + " pkt";
}

} // namespace Vorn::Networking::TelemetryLines
