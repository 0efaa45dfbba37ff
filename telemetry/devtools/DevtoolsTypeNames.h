#pragma once
// The names under which scene and template files hold the developer tools. A build without them (a release:
// VORN_DEVELOPMENT_BUILD off) declares these left out, so it loads the same scenes without the tools and
// says once per name that it skipped them; the tools' tests check that the list is exactly what
// RegisterDevtoolsComponents registers. Names only, so that such a build reads this without the folder.

#include "engine/assets/LeftOutTypes.h"

#include <array>
#include <string>
#include <string_view>

namespace Vorn::Testing {

inline constexpr auto DevtoolsTypeNames = std::to_array<std::string_view>({
    "Vorn.Testing.ClientTestTool",
    "Vorn.Testing.GameplayTestTool",
    "Vorn.Testing.TestRuntimeDisableAIs",
    "Vorn.Testing.DebugTestTool",
    "Vorn.Testing.UIDropdownFilter",
    "Vorn.Testing.NetworkConnectionUI",
    "Vorn.Testing.DeveloperConnectionUI",
});

/// A build without the tools: scenes naming them load without them, and the first skip of each says so.
inline void LeaveOutDevtoolsComponents() {
    for (const std::string_view name : DevtoolsTypeNames) {
        Engine::LeftOutTypes::Add(std::string(name), Engine::LeftOutTypes::Skip::Logged);
    }
}

} // namespace Vorn::Testing
