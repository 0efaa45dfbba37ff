#pragma once
// The sort order of two texts. The culture kinds follow a fixed, locale-free collation (the game sorts ids
// and names, and every phone must show the same order): punctuation before digits before letters, letters
// compared without case first and lower case before upper case on a tie. The ordinal kinds compare code
// points (folded to upper case for OrdinalIgnoreCase).

#include "foundation/tools/ToolsText.h"

#include <string_view>

namespace SharedUtility::Tools {

/// Negative when a sorts before b, 0 when they sort alike, positive after.
int Compare(std::string_view a, std::string_view b, StringComparison comparison);

} // namespace SharedUtility::Tools
