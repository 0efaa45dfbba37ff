#pragma once

// GD::Leaderboards: leaderboard names and types and the keys of an entry's description.

#include "models/GD.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Shared::Models {

struct GD::Leaderboards {
    using TypeAndName = std::pair<std::string_view, std::string_view>;

    static constexpr std::string_view NAME_MAIN = "main";
    static constexpr std::string_view TYPE_GLOBAL = "global";
    static constexpr std::string_view TYPE_LOCAL = "local";
    static constexpr std::string_view TYPE_GLOBAL_DAILY = "global:daily";
    static constexpr std::string_view TYPE_GLOBAL_MVP = "global:mvp";
    static constexpr std::array<std::string_view, 4> TYPES{TYPE_GLOBAL, TYPE_LOCAL, TYPE_GLOBAL_DAILY,
                                                           TYPE_GLOBAL_MVP};

    static constexpr std::string_view DESCR_NAME = "n";
    static constexpr std::string_view DESCR_AVATAR = "a";
    static constexpr std::string_view DESCR_COUNTRY_CODE = "cc";
    // Obsolete long keys, still requested.
    static constexpr std::string_view DESCR_NAME_OLD = "name";
    static constexpr std::string_view DESCR_AVATAR_OLD = "avatar";
    static constexpr std::array<std::string_view, 5> DESCRIPTION_KEYS{
        DESCR_NAME, DESCR_AVATAR, DESCR_COUNTRY_CODE, DESCR_NAME_OLD, DESCR_AVATAR_OLD};

    static constexpr std::array<TypeAndName, 3> ALL_MAIN_LEADERBOARDS{
        TypeAndName{TYPE_GLOBAL, NAME_MAIN}, TypeAndName{TYPE_GLOBAL_DAILY, NAME_MAIN},
        TypeAndName{TYPE_GLOBAL_MVP, NAME_MAIN}};

    // ("global", hero id) for every hero of GD::IDs::HERO_IDS, in order; built on first use.
    static const std::vector<TypeAndName>& GetAllHeroLeaderboards();
};

} // namespace Lumio::Shared::Models
