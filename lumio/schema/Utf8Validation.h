#pragma once

#include <string_view>

namespace Lumio::Messaging {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no cut-off sequence.
bool IsValidUtf8(std::string_view text);

} // namespace Lumio::Messaging
