#pragma once
// One mission template of title data: turned into a concrete mission by copying its texts, target,
// parameters and rewards and by choosing the heroes and modes it names.

#include "lumio/schema/MissionRecords.h"
#include "missions/MissionUnlocks.h"
#include "missions/SelectionFilter.h"
#include "models/TheoreticalItem.h"
#include "models/utility/RecordFields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionGenerator {
public:
    /// 0 or less keeps the template out of every draw.
    float dropWeight = 1;
    /// The mission gets "reroll" = "false".
    bool disableReroll = false;
    std::string tracker;
    std::int32_t targetValue = 2;
    SelectionFilter selectHero = SelectionFilter::None;
    /// Empty: every hero id.
    std::vector<std::string> heroes;
    SelectionFilter selectMode = SelectionFilter::None;
    /// Empty: every mode id.
    std::vector<std::string> modes;
    std::string sprite;
    std::string video;
    std::string descriptionKey;
    std::map<std::string, std::string> parameters;
    std::vector<Lumio::Shared::Models::TheoreticalItem> rewards;

    /// A new mission, or nothing when the filters leave no hero or no mode.
    std::optional<Lumio::Custom::Mission> TryGenerate(const MissionUnlocks& unlocks) const;
    std::optional<Lumio::Custom::Mission> TryGenerate() const {
        return TryGenerate(MissionUnlocks::Player());
    }

    static bool IsHeroUnlocked(const std::string& heroId) {
        return MissionUnlocks::Player().IsHeroUnlocked(heroId);
    }
    static bool IsModeUnlocked(const std::string& modeId) {
        return MissionUnlocks::Player().IsModeUnlocked(modeId);
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("dropWeight", self.dropWeight);
        visit("disableReroll", self.disableReroll);
        visit("tracker", self.tracker);
        visit("targetValue", self.targetValue);
        visit("selectHero", self.selectHero);
        visit("heroes", self.heroes);
        visit("selectMode", self.selectMode);
        visit("modes", self.modes);
        visit("sprite", self.sprite);
        visit("video", self.video);
        visit("descriptionKey", self.descriptionKey);
        visit("parameters", self.parameters);
        visit("rewards", self.rewards);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Missions
