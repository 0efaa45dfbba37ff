#pragma once

#include <cstdint>

namespace Lumio::Shared::Models {

enum class VoiceChatOption : std::int32_t { Off = 0, On = 1 };

} // namespace Lumio::Shared::Models
