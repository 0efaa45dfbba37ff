#pragma once

#include "models/CatalogItem.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "models/utility/RandomGenerator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Shared::Models::Testing {

inline CatalogItem Entry(std::string id, std::string itemClass, std::string customData,
                         std::string name = "") {
    CatalogItem item;
    item.id = std::move(id);
    item.itemClass = std::move(itemClass);
    item.displayName = std::move(name);
    item.description = "plain description";
    item.customData = std::move(customData);
    return item;
}

// A hero with stats and two Supers (levels 0 and 5), its card, a chest without custom data, an emote and a
// currency entry.
inline std::vector<CatalogItem> SampleCatalog() {
    return {
        Entry("h_panda", "hero", R"({
            "localizedDescriptionKey": "#PandaDescription",
            "stats": {"rarity": "Epic", "speed": 2, "damage": [10, 11, 12, 13, 14, 15, 16, 17, 18, 19],
                      "hitpoints": [100, 110, 120, 130, 140, 150, 160, 170, 180, 190]},
            "requirements": {"coins": [5, 10, 20, 40, 80, 160, 320, 640, 1280]},
            "config": {"heroId": "h_panda", "walkSpeed": 12, "critChance": {"max": 0.2}},
            "superpower": [
                {"localizedName": "#Roll", "requiredLvl": 0,
                 "config": {"id": "super_roll", "energy": {"punchValue": 7},
                            "data": {"properties": "{\"min\": 3, \"max\": 4}"}}},
                {"localizedName": "#Quake", "requiredLvl": 5, "config": {"id": "super_quake"}}
            ]})",
              "Panda"),
        Entry("card_panda", "card", R"({"rarity": "Common"})"),
        Entry("c_wooden", "chest", ""),
        Entry("e_wave", "emote", ""),
        Entry("CO", "currency", R"({"anything": true})"),
    };
}

// Every test starts from an empty catalog and leaves one behind.
class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedCatalog::Reset();
        GD::IDs::ResetCatalogValues();
        ::Lumio::Utility::RandomGenerator::Reset(1);
    }
    void TearDown() override {
        SharedCatalog::Reset();
        GD::IDs::ResetCatalogValues();
        ::Lumio::Utility::RandomGenerator::Reset();
    }
};

} // namespace Lumio::Shared::Models::Testing
