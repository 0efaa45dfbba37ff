#include "telemetry/analytics/LastSessionExitPoint.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/tools/ToolsNumbers.h"
#include "models/JsonTraits.h"

#include <array>
#include <string>

namespace Vorn::Analytics {

namespace {

constexpr const char* Key = "last_game_state";
// The tracker's gameplay states, by their stored number.
constexpr std::array<const char*, 4> GameplayStates = {"Idle", "Starting", "InProgress", "Finished"};

// The state by name or by number; none for anything else.
std::optional<std::string> GameplayStateName(const Lumio::Utility::Json& value) {
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        for (const char* known : GameplayStates) {
            if (name == known) {
                return name;
            }
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto index = value.get<std::int64_t>();
        if (index >= 0 && index < static_cast<std::int64_t>(GameplayStates.size())) {
            return std::string(GameplayStates[static_cast<std::size_t>(index)]);
        }
    }
    return std::nullopt;
}

float Seconds(const Lumio::Utility::Json& snapshot, const char* key) {
    const auto found = snapshot.find(key);
    if (found == snapshot.end() || !found->is_number()) {
        return 0.0f;
    }
    return SharedUtility::Tools::Round(found->get<float>(), 1);
}

} // namespace

std::optional<BodyKeyValues> LastSessionExitPoint::Read() {
    if (!Engine::PlayerPrefs::HasKey(Key)) {
        return std::nullopt;
    }
    const auto snapshot = Lumio::Utility::Json::parse(Engine::PlayerPrefs::GetString(Key), nullptr, false);
    if (!snapshot.is_object()) {
        Engine::Debug::LogWarning("The stored last game state does not read");
        return std::nullopt;
    }
    const auto state = snapshot.find("gameplayState");
    const std::optional<std::string> stateName =
        state == snapshot.end() ? std::nullopt : GameplayStateName(*state);
    if (!stateName) {
        Engine::Debug::LogWarning("The stored last game state does not read");
        return std::nullopt;
    }
    BodyKeyValues list{"Gameplay State", *stateName};
    const auto mode = snapshot.find("modeId");
    if (mode != snapshot.end() && mode->is_string() && !mode->get<std::string>().empty()) {
        list.insert(list.end(), {"Mode", mode->get<std::string>()});
    }
    const auto scene = snapshot.find("scene");
    list.insert(
        list.end(),
        {"Scene", scene != snapshot.end() && scene->is_string() ? scene->get<std::string>() : std::string()});
    list.insert(list.end(), {"Time Elapsed", Seconds(snapshot, "timeSinceLevelLoad")});
    list.insert(list.end(), {"Startup Time Elapsed", Seconds(snapshot, "realtimeSinceStartup")});
    return list;
}

} // namespace Vorn::Analytics
