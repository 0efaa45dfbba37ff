/*
 * Looks up a bucket's settings by difficulty and reads one mode's settings from JSON.
 */
#include "bots/AI_ModeSettings.h"

#include "engine/core/Log.h"
#include "models/JsonReader.h"

namespace Vorn::Gameplay {

// Skips null entries; if a difficulty occurs twice, the first entry wins.
std::shared_ptr<AI_Settings> AI_DifficultySettingsBucket::Find(Difficulty difficulty) const {
    for (const auto& entry : settings) {
        if (entry && entry->difficulty == difficulty) {
            return entry;
        }
    }
    return nullptr;
}

std::optional<AI_ModeSettings> AI_ModeSettings::FromJson(const nlohmann::json& entry) {
    AI_ModeSettings result;
    const auto read = Lumio::Utility::JsonReader::Populate(Lumio::Utility::Json(entry), result);
    // On failure the result is dropped whole, so a caller never gets a half-read record.
    if (!read) {
        Engine::Debug::LogError("Unreadable bot settings in the title data: " + read.GetError().message);
        return std::nullopt;
    }
    return result;
}

} // namespace Vorn::Gameplay
