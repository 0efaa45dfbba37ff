#pragma once

// The daily and weekly mission sets as the client keeps them in the cloud save (length-prefixed body, no
// type id), so these are plain records rather than messages.

#include "lumio/schema/FormatterChain.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Custom {

class MissionReward {
public:
    LUMIO_WIRE_RECORD
    // Item id.
    std::optional<std::string> id;
    std::int32_t amount = 0;
    // Expiry of the granted item, as in an item grant.
    std::int64_t expire = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Utility::Key(0));
        visit("amount", self.amount, Utility::Key(1));
        visit("expire", self.expire, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class Mission {
public:
    LUMIO_WIRE_RECORD
    // Unique within its set.
    std::int32_t id = 0;
    // The tracker that counts progress.
    std::optional<std::string> tracker;
    // Finished when progress reaches it.
    std::int32_t target = 0;
    std::int32_t progress = 0;
    std::optional<std::string> descriptionKey;
    std::optional<std::string> sprite;
    std::optional<std::string> video;
    // Empty: any hero, any mode.
    std::optional<std::vector<std::string>> heroes = std::vector<std::string>{};
    std::optional<std::vector<std::string>> modes = std::vector<std::string>{};
    std::optional<std::map<std::string, std::string>> parameters = std::map<std::string, std::string>{};
    std::optional<std::vector<MissionReward>> rewards = std::vector<MissionReward>{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Utility::Key(0));
        visit("tracker", self.tracker, Utility::Key(1));
        visit("target", self.target, Utility::Key(2));
        visit("progress", self.progress, Utility::Key(3));
        visit("descriptionKey", self.descriptionKey, Utility::Key(4));
        visit("sprite", self.sprite, Utility::Key(5));
        visit("video", self.video, Utility::Key(6));
        visit("heroes", self.heroes, Utility::Key(7));
        visit("modes", self.modes, Utility::Key(8));
        visit("parameters", self.parameters, Utility::Key(9));
        visit("rewards", self.rewards, Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

class MissionCollection {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::vector<Mission>> missions = std::vector<Mission>{};
    // When the set is generated anew: UTC Unix milliseconds of the backend clock.
    std::int64_t nextResetUTC = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("missions", self.missions, Utility::Key(0));
        visit("nextResetUTC", self.nextResetUTC, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Custom
