#pragma once
// A match result as the programs print it: one line per team (id, status, total score) and one per
// player (id, team, score), in the result's own order, so that two programs printing the same result
// print the same lines.

#include "lumio/schema/MatchResult.h"

#include <string>
#include <vector>

namespace Vorn::Apps {

std::vector<std::string> MatchResultLines(const Lumio::Shared::Queries::MatchResult& result);

} // namespace Vorn::Apps
