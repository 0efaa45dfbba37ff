/*
 * Turns the stored record of the previous run into a flat list of alternating names and values,
 * ready to serve as event parameters. The gameplay state is the one required field: when it is not
 * recognised the whole record is refused, while the other fields fall back or are left out.
 * Reading changes nothing in storage, so a repeated call finds the same record.
 */
#include "telemetry/analytics/LastSessionExitPoint.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/tools/ToolsNumbers.h"
#include "models/JsonTraits.h"
#include "telemetry/analytics/GameState.h"

#include <string>

namespace Vorn::Analytics {

namespace {

constexpr const char* Key = GameState::Key;

// The state by member name or by the tracker's stored number (0, 2, 4, 5); none for anything else.
std::optional<std::string> GameplayStateName(const Lumio::Utility::Json& value) {
    for (const auto& entry : Lumio::Utility::EnumNames<GameplayState>::Entries()) {
        // Text must equal a member name exactly and a number must be stored as an integer: 4 gives
        // "InProgress", while 3 and 4.0 give none.
        if (value.is_string() ? value.get<std::string>() == entry.name
                              : value.is_number_integer() &&
                                    value.get<std::int64_t>() == static_cast<std::int64_t>(entry.value)) {
            return std::string(entry.name);
        }
    }
    return std::nullopt;
}

float Seconds(const Lumio::Utility::Json& snapshot, const char* key) {
    const auto found = snapshot.find(key);
    // A missing or non-numeric time counts as zero; 12.34 comes out as 12.3.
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
    // With exceptions turned off, malformed text parses to a discarded value, which the object
    // test below rejects along with arrays and plain values.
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
    // The scene pair stays in the list with an empty text when unknown, whereas the mode pair is
    // dropped.
    list.insert(
        list.end(),
        {"Scene", scene != snapshot.end() && scene->is_string() ? scene->get<std::string>() : std::string()});
    list.insert(list.end(), {"Time Elapsed", Seconds(snapshot, "timeSinceLevelLoad")});
    list.insert(list.end(), {"Startup Time Elapsed", Seconds(snapshot, "realtimeSinceStartup")});
    return list;
}

} // namespace Vorn::Analytics
