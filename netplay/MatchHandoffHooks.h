#pragma once
// What the lobby hands the local-match start directly, ahead of the installed menu's answers: the lobby is
// built after the menu shell and sets these at start-up. Unset: the menu's answers hold. Main thread.

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Networking {

struct MatchHandoffHooks {
    /// The modes the player selected, in selection order.
    static inline std::function<std::vector<std::string>()> selectedModes;
    /// The mode is not offered as a local match.
    static inline std::function<bool(const std::string&)> modeDisablesLocalGame;
};

} // namespace Vorn::Networking
