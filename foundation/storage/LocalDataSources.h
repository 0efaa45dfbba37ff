#pragma once
// What the local player record reads from layers above the foundation: the online layer installs the
// user data and trophy-road readers at start, the localisation its language, the app its version and
// platform name. Unset readers read as "nothing yet".

#include "models/TrophyRoadRewardItem.h"
#include "models/UserDataModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Game {

struct LocalDataSources {
    /// The signed-in player's user data; null before sign-in (no backend manager, or no value yet).
    std::function<const Lumio::Shared::Models::UserDataModel*()> userData;
    /// The trophy-road items of the title data; null when the table has not arrived.
    std::function<const std::vector<Lumio::Shared::Models::TrophyRoadRewardItem>*()> trophyRoadItems;
    /// The active language's code.
    std::function<std::string()> language;
    std::string version;
    /// "ios", "android", or the engine's name of the running platform.
    std::string platform = "LinuxPlayer";
};

} // namespace Vorn::Game
