/*
 * Fills one ProgressContent from the backend's title data, one document per field, and answers
 * lookups on the result. Each document is parsed on its own, so one that is missing or unreadable
 * does not stop those after it. The lookups hand out pointers into the object itself, which must
 * outlive them, and use null for no match.
 */
#include "backend/progress/ProgressContent.h"

#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/utility/Logger.h"

#include <string_view>

namespace Lumio::Backend::Progress {

namespace {

using Shared::Models::GD;

// The target changes only after a complete parse. Parsing goes into a copy, so a document that
// breaks halfway cannot leave a mix of read and default values behind.
template <class T>
void ReadDocument(const Content& content, std::string_view key, T& target) {
    const std::string* text = content.FindTitleData(key);
    if (text == nullptr) {
        return;
    }
    T read = target;
    if (auto outcome = Utility::JsonReader::ParseInto(*text, read); !outcome) {
        Utility::Logger::Error("Title data \"" + std::string(key) +
                               "\" does not read, its defaults stay: " + outcome.GetError().message);
        return;
    }
    target = std::move(read);
}

} // namespace

ProgressContent ProgressContent::Read(const Content& content) {
    ProgressContent read;
    ReadDocument(content, GD::TitleDataKey::BATTLE_PASS_SEASONS, read.seasons);
    ReadDocument(content, GD::TitleDataKey::TROPHY_ROAD, read.trophyRoad);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_GAMEPLAY_REWARDS, read.gameplayRewards);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_WIN_STREAK, read.winStreak);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_TROPHY, read.trophy);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_PROGRESS, read.progress);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_LEADERBOARDS, read.leaderboards);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_OFFERS, read.offers);
    ReadDocument(content, GD::TitleDataKey::SETTINGS_ADS, read.ads);
    ReadDocument(content, GD::TitleDataKey::MISSIONS, read.missions);
    return read;
}

const Shared::Models::GameResultRewards* ProgressContent::FindRewards(const std::string& mode,
                                                                      Shared::Models::MatchType type) const {
    // The fallback works on whole modes, not on single match types. A mode with an entry of its
    // own that lacks the asked type gives null, even when the default entry has that type.
    auto byMode = gameplayRewards.find(mode);
    if (byMode == gameplayRewards.end()) {
        byMode = gameplayRewards.find(DefaultRewardsKey);
    }
    if (byMode == gameplayRewards.end()) {
        return nullptr;
    }
    const auto byType = byMode->second.find(type);
    return byType == byMode->second.end() ? nullptr : &byType->second;
}

const Shared::Models::WinStreakSettings* ProgressContent::FindWinStreakStep(std::int32_t value) const {
    // List order matters where ranges overlap: with steps 1 to 5 and 3 to 9, a value of 4 gets the
    // first.
    for (const auto& step : winStreak) {
        if (step.streak.InRange(value)) {
            return &step;
        }
    }
    return nullptr;
}

const Shared::Models::BattlePass* ProgressContent::FindSeason(const std::string& id) const {
    // An empty id is turned away before the search, so it cannot match a season whose own id was
    // left empty.
    if (id.empty()) {
        return nullptr;
    }
    for (const auto& season : seasons) {
        if (season.id == id) {
            return &season;
        }
    }
    return nullptr;
}

} // namespace Lumio::Backend::Progress
