#pragma once
// Whole-file text for the JSON file storage: written UTF-8 without byte-order mark through a temporary
// file and a rename (a crash leaves the old file or the new one); read as UTF-8, with a byte-order mark
// selecting UTF-8 or UTF-16. Failures come back as the error's text. Any thread.

#include "models/utility/Result.h"

#include <optional>
#include <string>

namespace Vorn::Game::TextFile {

/// Creates the missing folders of the path.
Lumio::Utility::Result<void> Write(const std::string& path, const std::string& text);
/// Nothing (not an error) when there is no file.
Lumio::Utility::Result<std::optional<std::string>> Read(const std::string& path);

} // namespace Vorn::Game::TextFile
