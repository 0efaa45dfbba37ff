/*
 * Takes a snapshot of where the player is: scene, mode, timings, shared groups and a coarse
 * gameplay state. Cretae() reads the engine and whichever managers exist at that moment, and
 * fields whose manager is absent keep their defaults. StateOf() reduces the scene name, match
 * status and tutorial progress to one state.
 */
#include "telemetry/analytics/GameState.h"

#include "engine/core/FieldTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsNumbers.h"
#include "match/ModeManagerBase.h"
#include "missions/tutorial/TutorialManager.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Gameplay {
/// Registered with the match's types.
const Engine::EnumTable& DescribeEnum(GameplayMode);
} // namespace Vorn::Gameplay

namespace Vorn::Analytics {
namespace {

using Gameplay::MatchStatus;

// Works on its own lower-cased copy, so "MainMenu" matches as well as "menu". The unsigned char
// parameter matters: std::tolower is undefined for negative char values.
bool NamesAMenu(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("menu") != std::string::npos;
}

template <class Module>
std::optional<std::string> SharedGroupId(const Module& module) {
    // A group of one is the player alone: nothing to go back to.
    if (module.Current && module.Current->Members.Count() >= 2) {
        return module.Current->GroupId;
    }
    return std::nullopt;
}

} // namespace

// A value without an entry in the enumeration's table comes back as its number in text, so the
// result is never empty for an unlisted mode.
std::string ModeName(Gameplay::GameplayMode mode) {
    for (const auto& [name, value] : Gameplay::DescribeEnum(mode).values) {
        if (value == static_cast<std::int64_t>(mode)) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(mode));
}

// The order of the tests decides. A menu scene is Idle even if a mode manager exists, and a match
// takes precedence over the tutorial. Match statuses not listed in the switch count as Finished.
GameplayState GameState::StateOf(const std::string& sceneName) {
    if (NamesAMenu(sceneName)) {
        return GameplayState::Idle;
    }
    if (Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst()) {
        switch (manager->GetMatchStatus()) {
        case MatchStatus::WaitingForPlayers:
        case MatchStatus::Preparation:
            return GameplayState::Starting;
        case MatchStatus::Active:
            return GameplayState::InProgress;
        default:
            return GameplayState::Finished;
        }
    }
    if (Gameplay::Tutorial::TutorialManager::Inst() != nullptr) {
        return Gameplay::Tutorial::TutorialManager::IsTutorialFinished().Value() ? GameplayState::Finished
                                                                                 : GameplayState::InProgress;
    }
    return GameplayState::Idle;
}

GameState GameState::Cretae() {
    GameState state;
    state.scene = Engine::SceneManager::GetActiveScene().name();
    if (Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst()) {
        state.modeId = ModeName(manager->GetGameplayMode());
    }
    state.timeSinceLevelLoad = SharedUtility::Tools::Round(Engine::Time::timeSinceLevelLoad(), 2);
    state.realtimeSinceStartup = SharedUtility::Tools::Round(Engine::Time::realtimeSinceStartup(), 2);
    if (Networking::LumioManager* lumio = Networking::LumioManager::Inst()) {
        state.teamId = SharedGroupId(lumio->Teams);
        state.roomId = SharedGroupId(lumio->Rooms);
    }
    state.utc = Engine::Time::UtcNowMilliseconds();
    // Must come after state.scene is filled, since the state is derived from that name.
    state.gameplayState = StateOf(state.scene);
    return state;
}

} // namespace Vorn::Analytics
