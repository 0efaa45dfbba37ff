#pragma once
// An explanation entry of the trophy road, set by the designers: the texts a card's popup shows and the
// video that plays in it.

#include "engine/core/FieldTable.h"

#include <string>

namespace Vorn::Game::Menu {

struct TrophyRoadItemInfo {
    std::string itemId;
    /// Localisation keys.
    std::string itemName;
    std::string title;
    std::string description;
    /// The clip's resource path; empty for none.
    std::string videoClip;

    bool HasVideo() const { return !videoClip.empty(); }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("itemId", &TrophyRoadItemInfo::itemId)
                                      .Field("itemName", &TrophyRoadItemInfo::itemName)
                                      .Field("title", &TrophyRoadItemInfo::title)
                                      .Field("description", &TrophyRoadItemInfo::description)
                                      .Field("videoClip", &TrophyRoadItemInfo::videoClip);
        return table;
    }
};

} // namespace Vorn::Game::Menu
