#pragma once
// The bot tuning of one mode: difficulty buckets from easiest to hardest, each with one AI_Settings per
// difficulty, and the fake hero levels of bots by the humans' average trophies. Arrives with the title
// data (the server settings' "aiSettings", one entry per mode); read-only once loaded.

#include "bots/AI_Settings.h"
#include "bots/BotJson.h"
#include "bots/Difficulty.h"
#include "match/BotDifficulty.h"
#include "match/MatchTypes.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {

struct AI_DifficultySettingsBucket {
    /// Shared, so that every bot of one difficulty holds the same record.
    std::vector<std::shared_ptr<AI_Settings>> settings;

    /// The entry for `difficulty`, or null when the bucket has none.
    std::shared_ptr<AI_Settings> Find(Difficulty difficulty) const;
    static const Engine::FieldTable& DesignerFields();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("settings", self.settings);
    }
    LUMIO_VISIT_FIELDS
};

struct AI_ModeSettings {
    GameplayMode Mode = GameplayMode::Brawl;
    /// The bucket of a headless server, and a phone's first bucket.
    std::int32_t defaultBucketIndex = 0;
    std::vector<AI_DifficultySettingsBucket> difficultyBuckets;
    /// In order: the first range whose trophies lie strictly above the humans' average applies.
    std::vector<AILevelRange> levelSettings;

    AI_ModeSettings() = default;
    explicit AI_ModeSettings(GameplayMode mode) : Mode(mode) {}

    /// One title-data entry; a key left out keeps its default. Logs and answers none when the entry
    /// cannot be read.
    static std::optional<AI_ModeSettings> FromJson(const nlohmann::json& entry);
    static const Engine::FieldTable& DesignerFields();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Mode", self.Mode);
        visit("defaultBucketIndex", self.defaultBucketIndex);
        visit("difficultyBuckets", self.difficultyBuckets);
        visit("levelSettings", self.levelSettings);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay
