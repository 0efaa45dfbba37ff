#pragma once
// The texts of the telemetry overlay's lines, from the figures they show. Figures shown to people are
// rounded to the nearest integer, halves to the even one.

#include <string>

namespace Vorn::Networking::TelemetryLines {

/// "Ping {0}  Volatility {1}": the round-trip time and its variance, given in seconds, shown in ms.
std::string Ping(double rttSeconds, double varianceSeconds);
/// "FPS  min {0}  max {1}  avg {2}", each rounded; `prefix` goes in front ("[S] " for the authority's).
std::string Fps(const std::string& prefix, double min, double max, double avg);
/// "▲ {0} kb/s {1} pkt  ▼ {2} kb/s {3} pkt": received, then sent; bytes per second shown as kilobytes
/// with two decimals.
std::string Traffic(const std::string& prefix, double bytesReceivedPerSecond,
                    long long packetsReceivedPerSecond, double bytesSentPerSecond,
                    long long packetsSentPerSecond);

} // namespace Vorn::Networking::TelemetryLines
