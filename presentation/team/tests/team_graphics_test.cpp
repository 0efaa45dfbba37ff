/*
 * Checks which item a team is shown, first on colour lists built by hand and then through a
 * manager over the two authored presets. A container holds one local item and a list of opponents;
 * id, team, reference type and local team decide the pick. The fixture points stored data at a
 * temporary folder and resets the static lookup before and after a test, because the stored choice
 * and that lookup are reached through statics that would otherwise carry over.
 */
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/storage/tests/TempFolder.h"
#include "hero/TeamGraphics.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "presentation/team/TeamGraphicsPreset.h"
#include "presentation/team/TeamTypes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::TeamGraphics;
using Type = TeamGraphics::ReferenceType;

// The four colours differ from one another, so a wrong pick cannot pass for the right one.
const Engine::Color Local{0.0f, 0.0f, 1.0f, 1.0f};
const Engine::Color First{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color Second{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color Third{1.0f, 1.0f, 0.0f, 1.0f};

// One container named tint whose local item is fixed, so the cases vary in their opponents alone.
TeamColors Colors(std::vector<Engine::Color> opponents) {
    TeamColors colors;
    colors.list.push_back({"tint", Local, std::move(opponents)});
    return colors;
}

// Exact uses the team id as the index; Localized gives the local team index 1 and moves the others
// behind it. Index 0 or 1 shows the local item. From 2 up the rows fit opponents[min(index - 1,
// size - 1)]: with three opponents index 2 takes opponents[1], Second, and index 4 takes min(3, 2)
// = 2, Third. With one opponent index 2 takes min(1, 0) = 0, First. Local team 0 means no local
// player, and Localized then reads the id like Exact.
TEST(TeamColorSelection, TeamsSeeTheirItemByReferenceTypeAndLocalTeam) {
    const struct {
        const char* name;
        std::vector<Engine::Color> opponents;
        Type type;
        std::uint8_t localTeam;
        std::uint8_t team;
        Engine::Color expected;
    } rows[] = {
        {"localized: own team wears local", {First}, Type::Localized, 2, 2, Local},
        {"localized: the other team wears the opponent", {First}, Type::Localized, 2, 1, First},
        {"exact: team 1 wears local", {First}, Type::Exact, 2, 1, Local},
        {"exact: team 2 wears the opponent", {First}, Type::Exact, 2, 2, First},
        {"localized: no team", {First}, Type::Localized, 2, 0, Local},
        {"exact: no team", {First}, Type::Exact, 2, 0, Local},
        {"one opponent serves index 2", {First}, Type::Exact, 0, 2, First},
        {"one opponent serves index 3", {First}, Type::Exact, 0, 3, First},
        {"one opponent serves index 4", {First}, Type::Exact, 0, 4, First},
        {"of three, index 2 gets the second", {First, Second, Third}, Type::Exact, 0, 2, Second},
        {"of three, index 3 gets the third", {First, Second, Third}, Type::Exact, 0, 3, Third},
        {"of three, index 4 gets the third", {First, Second, Third}, Type::Exact, 0, 4, Third},
        {"no local player: localized reads the id", {First, Second}, Type::Localized, 0, 2, Second},
        {"local team 2 of three teams: team 3 is index 3",
         {First, Second, Third},
         Type::Localized,
         2,
         3,
         Third},
        {"local team 2 of three teams: team 1 is index 2",
         {First, Second, Third},
         Type::Localized,
         2,
         1,
         Second},
    };
    for (const auto& row : rows) {
        const TeamColors colors = Colors(row.opponents);
        EXPECT_EQ(colors.Get("tint", row.team, row.type, row.localTeam), row.expected) << row.name;
    }
}

TEST(TeamColorSelection, TheLaterOfTwoContainersWithOneIdWinsAtEveryLookup) {
    TeamColors colors = Colors({First});
    // The second container differs in its local item and in its opponent, so an answer mixed from
    // the two would show. Its one opponent also serves index 2.
    colors.list.push_back({"tint", Third, {Second}});
    // The lookup is repeated so that an answer kept from the first call has to agree with the
    // later ones.
    for (int lookup = 0; lookup < 3; ++lookup) {
        EXPECT_EQ(colors.Get("tint", 1, Type::Exact, 0), Third);
        EXPECT_EQ(colors.Get("tint", 2, Type::Exact, 0), Second);
    }
}

TEST(TeamColorSelection, AMissingIdOfEveryKindLogsAndGivesTheEmptyValue) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    TeamGraphicsPreset preset;
    preset.colors = Colors({First});
    // Colours, texts and sprites hold a container under another id while materials stay without
    // one, so the test covers an unknown id in a filled list as well as in an empty one.
    preset.texts.list.push_back({"name", UI::TextTranslation("#a"), {}});
    preset.sprites.list.push_back({"icon", "star", {}});

    EXPECT_EQ(preset.colors.Get("hull", 1, Type::Localized, 0), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(preset.materials.Get("hull", 1, Type::Localized, 0).Get(), nullptr);
    EXPECT_EQ(preset.sprites.Get("hull", 1, Type::Localized, 0), "");
    EXPECT_EQ(preset.texts.Get("hull", 1, Type::Localized, 0).key, "");
    // The four kinds share one wording, so a missing material, sprite or text is reported as a
    // colour container too. Four lookups give four equal messages.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(4, "Color container does not exist: hull"));
}

/// A scene manager over the two authored presets, with the player's choice kept in a folder of its own.
class TeamGraphicsManagerTest : public ::testing::Test {
protected:
    // Declared first, so the engine scope exists before the folder and the constructor body, and
    // is torn down after them.
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    const std::set<std::string> authored{"Settings/TeamGraphics/Classic", "Settings/TeamGraphics/Contrast"};

    // The data path is set before a test stores or reads a choice, and the types are registered
    // before a preset is loaded from the resource root.
    TeamGraphicsManagerTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::RegisterEngineTypes();
        RegisterTeamGraphicsTypes();
        Engine::Resources::SetRoot("assets/Resources");
        TeamGraphics::Reset();
    }
    ~TeamGraphicsManagerTest() override { TeamGraphics::Reset(); }

    // The paths are added after the component is created, so callers ask for Preset() only once
    // this returns; the choice is then made with both presets in the list.
    TeamGraphicsManager* MakeManager() {
        Engine::GameObject* object = Engine::GameObject::Create("TeamGraphicsManager");
        auto* manager = object->AddComponent<TeamGraphicsManager>();
        for (const std::string& path : authored) {
            manager->allPresets.emplace_back(path);
        }
        return manager;
    }

    /// Which authored preset the manager resolved to, by its loaded object.
    std::string PathOf(const TeamGraphicsPreset* preset) {
        // Compares addresses, which works because loading the same path again gives the object
        // already loaded. The fallback "none" is not an authored path, so a preset from elsewhere
        // fails either check.
        for (const std::string& path : authored) {
            if (Engine::Resources::Load<TeamGraphicsPreset>(path) == preset) {
                return path;
            }
        }
        return "none";
    }
};

TEST_F(TeamGraphicsManagerTest, AStoredPresetIsUsedAndAPathThatLoadsNothingDrawsAtRandomKeepingTheText) {
    const struct {
        const char* name;
        const char* stored;
        const char* expected; // null: any authored preset
    } rows[] = {
        {"no choice", nullptr, nullptr},
        {"empty choice", "", nullptr},
        {"an authored preset", "Settings/TeamGraphics/Contrast", "Settings/TeamGraphics/Contrast"},
        {"a path that names nothing", "Settings/TeamGraphics/Gone", nullptr},
        {"a path leaving the resources", "../Scenes/BrawlArena", nullptr},
    };
    // The rows share one stored choice and nothing clears it between them. The row without a
    // choice therefore has to stay first; later rows overwrite what the previous one stored.
    for (const auto& row : rows) {
        if (row.stored != nullptr) {
            TeamGraphicsManager::SelectedPreset().SetValue(row.stored);
        }
        TeamGraphicsManager* manager = MakeManager();
        TeamGraphicsPreset* preset = manager->Preset();
        ASSERT_NE(preset, nullptr) << row.name;
        EXPECT_TRUE(manager->Inited()) << row.name;
        const std::string resolved = PathOf(preset);
        if (row.expected != nullptr) {
            EXPECT_EQ(resolved, row.expected) << row.name;
        } else {
            // A random draw may give either preset, so the test asks only that the result is one
            // of the two.
            EXPECT_TRUE(authored.contains(resolved)) << row.name << ": " << resolved;
        }
        // The second call must return the same object, also after a random draw, or looks read at
        // different times could come from different presets.
        EXPECT_EQ(manager->Preset(), preset) << row.name << ": resolved once";
        if (row.stored != nullptr) {
            // The stored text survives even when it loads nothing: "Settings/TeamGraphics/Gone"
            // still reads back unchanged after another preset was drawn.
            EXPECT_EQ(TeamGraphicsManager::SelectedPreset().Value(), std::optional<std::string>(row.stored))
                << row.name;
        }
        // Destroyed at once, so the next row's manager starts without this one beside it.
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(TeamGraphicsManagerTest, TheHeroesColourLookupAnswersFromThePresetWhileTheManagerLives) {
    TeamGraphicsManager::SelectedPreset().SetValue("Settings/TeamGraphics/Classic");
    TeamGraphicsManager* manager = MakeManager();
    const TeamGraphics::ColorReference exact{"paint", Type::Exact};
    const TeamGraphics::ColorReference missing{"hull", Type::Exact};
    // A reference into the preset, read only while the manager is alive.
    const TeamColors& colors = manager->Preset()->colors;
    EXPECT_EQ(exact.Get(1), colors.list.front().local);
    // Team 2 is index 2 and takes opponents[1], not the first entry. The call to at() throws if
    // the authored container has a single opponent.
    EXPECT_EQ(exact.Get(2), colors.list.front().opponents.at(1));
    EXPECT_NE(exact.Get(1), exact.Get(2));
    {
        Engine::Testing::LogCapture log;
        EXPECT_EQ(missing.Get(1), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"Color container does not exist: hull"});
    }
    Engine::Object::DestroyImmediate(manager->gameObject());
    // Without a manager the lookup gives opaque white, which differs from the transparent black of
    // an unknown id, so the two cases can be told apart.
    EXPECT_EQ(exact.Get(2), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "no lookup after the manager";
}

TEST_F(TeamGraphicsManagerTest, AuthoredPresetsHoldTheFixedIdsWithASpareFirstOpponent) {
    const char* ids[] = {"paint", "player_status_ui_lvl_bg", "player_status_ui_hp_fill", "ui_paint_score",
                         "ui_paint_score_text"};
    for (const std::string& path : authored) {
        const TeamGraphicsPreset* preset = Engine::Resources::Load<TeamGraphicsPreset>(path);
        ASSERT_NE(preset, nullptr) << path;
        for (const char* id : ids) {
            // Searches the list itself because Get returns the picked item and would hide the
            // opponents' layout.
            const auto found = std::find_if(preset->colors.list.begin(), preset->colors.list.end(),
                                            [&](const auto& container) { return container.id == id; });
            ASSERT_NE(found, preset->colors.list.end()) << path << " lacks " << id;
            ASSERT_FALSE(found->opponents.empty()) << path << " " << id;
            // A lone opponent is worn by the other teams itself, so the repeat is required from
            // two entries on.
            if (found->opponents.size() >= 2) {
                // The first item is never worn: it repeats the one team 2 wears.
                EXPECT_EQ(found->opponents[0], found->opponents[1]) << path << " " << id;
            }
        }
        // Get gives an empty key for a missing id, so this fails both when the container is absent
        // and when team 2's text is blank.
        EXPECT_FALSE(preset->texts.Get("team_name", 2, Type::Exact, 0).key.empty()) << path;
    }
}

} // namespace
} // namespace Vorn::Gameplay
