#pragma once

// The keyed text hash behind both sign-in proofs (a player's and a game server's), and the comparison
// that checks one. Secrets, alphabets and rolling constants are always the caller's: they come from the
// deployment's settings, never from code.

#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumio::Shared::Queries {

inline constexpr std::int32_t kProofHashLength = 16;
inline constexpr std::int32_t kProofHashIterations = 4;

// 16 characters of `alphabet` over the UTF-8 text, 4 rounds; an error for an empty alphabet or unusable
// rolling constants.
Lumio::Utility::Result<std::string> ProofHash(std::string_view text, std::u16string_view secret,
                                              std::u16string_view alphabet,
                                              const Lumio::Utility::RollingHashParameters& rolling);

// Ordinal equality whose running time depends on the lengths only, so a forger learns nothing from how
// long a refusal took.
bool ProofMatches(std::string_view expected, std::string_view received);

} // namespace Lumio::Shared::Queries
