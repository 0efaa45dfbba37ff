// The bot settings the title data ships: read the way the match server reads them, every mode with bots
// has buckets from easiest to hardest, each serving every difficulty, and level ranges in rising order.

#include "bots/AI_ModeSettings.h"
#include "models/JsonReader.h"
#include "netplay/ServerSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace Vorn::Gameplay {
namespace {

TEST(BotSettingsContent, EveryModeWithBotsHasGradedBucketsForEveryDifficulty) {
    std::ifstream file("assets/backend/title_data.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json titleData = nlohmann::json::parse(file);
    Networking::ServerSettings server;
    ASSERT_TRUE(
        Lumio::Utility::JsonReader::Populate(Lumio::Utility::Json(titleData.at("server_settings")), server));

    std::set<GameplayMode> modes;
    for (const nlohmann::json& entry : server.aiSettings) {
        const std::optional<AI_ModeSettings> read = AI_ModeSettings::FromJson(entry);
        ASSERT_TRUE(read.has_value());
        SCOPED_TRACE(static_cast<int>(read->Mode));
        EXPECT_TRUE(modes.insert(read->Mode).second);
        ASSERT_GE(read->difficultyBuckets.size(), 3u);
        EXPECT_GE(read->defaultBucketIndex, 0);
        EXPECT_LT(read->defaultBucketIndex, static_cast<int>(read->difficultyBuckets.size()));
        for (std::size_t b = 0; b < read->difficultyBuckets.size(); ++b) {
            const AI_DifficultySettingsBucket& bucket = read->difficultyBuckets[b];
            EXPECT_EQ(bucket.settings.size(), 3u);
            for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
                const std::shared_ptr<AI_Settings> entryFor = bucket.Find(difficulty);
                ASSERT_NE(entryFor, nullptr);
                if (b > 0) {
                    // Easiest first: a harder bucket pauses no longer between blows.
                    const auto previous = read->difficultyBuckets[b - 1].Find(difficulty);
                    EXPECT_LE(entryFor->attackFrequency.max, previous->attackFrequency.max);
                }
            }
        }
        ASSERT_FALSE(read->levelSettings.empty());
        for (std::size_t k = 0; k < read->levelSettings.size(); ++k) {
            const AILevelRange& range = read->levelSettings[k];
            EXPECT_GE(range.level.min, 0);
            EXPECT_LT(range.level.min, range.level.max);
            // Drawn below max: shown levels stay within 0..9.
            EXPECT_LE(range.level.max, 10);
            if (k > 0) {
                EXPECT_GT(range.trophies, read->levelSettings[k - 1].trophies);
            }
        }
    }
    EXPECT_EQ(modes,
              (std::set<GameplayMode>{GameplayMode::Brawl, GameplayMode::Chicken, GameplayMode::Crown,
                                      GameplayMode::Race, GameplayMode::Football, GameplayMode::Paint}));
}

} // namespace
} // namespace Vorn::Gameplay
