#pragma once

// What the backend accepts as a display name: the form the game sends (see NormalizeDisplayName: at most
// 25 UTF-16 units, short names padded with spaces), valid UTF-8, no control characters and not blank.

#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Backend::Accounts {

// Why the name is refused; null when it is acceptable as it stands.
std::optional<std::string> DisplayNameProblem(std::string_view name);

// The name every new account starts with, until the player picks one.
std::string DefaultDisplayName(std::string_view userId);

} // namespace Lumio::Backend::Accounts
