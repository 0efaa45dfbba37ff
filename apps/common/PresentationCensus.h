#pragma once
// What of the match's presentation lives in this process now: the presentation components by kind,
// the drawing and sounding parts under networked objects, and the plays the null backends' journals
// heard. A headless server should count nothing; a client counts what it shows. For tests of the real
// programs. Main thread.

#include <string>
#include <utility>
#include <vector>

namespace Vorn::Apps {

/// One (name, count) per kind, always the same names in the same order.
std::vector<std::pair<std::string, int>> CountPresentation();

/// One "<prefix><name> <count>" line per kind, then a "<prefix>| <journal line>" line per play.
std::string FormatPresentationCensus(const std::string& prefix);

} // namespace Vorn::Apps
