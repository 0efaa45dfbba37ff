// The end-of-match screens' templates are wired (every reference set, slots and item templates hidden)
// and every text key they and their code show is in every language pack. Run from the repository root.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/MissionProgressVisualizer.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/HudRegistration.h"
#include "presentation/hud/MatchResultItemUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/MatchRewardVisualizerUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "presentation/hud/RewardResultMissionsUI.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

// Loads the end-of-match prefabs through the real resource path and checks the references and the
// initial visibility that their components rely on. The fixture registers the component types,
// Make turns a prefab into a live copy, and each test inspects the component found on it. A
// separate test without the engine reads the same prefabs as plain JSON, gathers their text keys
// and looks each one up in the language packs.
class ResultScreenContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterUITypes();
        Vorn::UI::RegisterLocalizationTypes();
        RegisterHudTypes();
    }
    // Instantiates a prefab and returns its T, or null after a recorded failure. It uses EXPECT
    // because a fatal gtest assertion can't stand in a function that returns a value, so callers
    // must check the result with ASSERT_NE before they dereference it.
    template <class T>
    static T* Make(const char* path) {
        auto* original = Engine::Resources::Load<Engine::GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        if (original == nullptr) {
            return nullptr;
        }
        // The checks run on a copy, so the loaded original stays as the resource system holds it.
        auto* copy = Engine::Instantiate(original);
        T* found = copy->GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // A free card is a slot that waits for a player: hidden, but with its picture, name and score
    // already wired. The ASSERT leaves only this helper, so the calling test goes on to its next
    // card after an unset one.
    static void ExpectFreeCard(const Engine::Ref<PlayerVisualizerUI>& card) {
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->gameObject()->activeSelf());
        EXPECT_TRUE(card->avatarImage && card->nameText && card->scoreText);
    }

    // A member is constructed before SetUp runs, so the engine scope already exists when the types
    // are registered.
    Engine::Testing::EngineScope engine;
};

TEST_F(ResultScreenContent, TheFinalResultScreenIsWiredWithFreeCards) {
    FinalResultUI* screen = Make<FinalResultUI>("Prefabs/UI/Hud/FinalResultUI");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->uiElement && screen->leftSide && screen->rightSide && screen->blueWonElement &&
                screen->redWonElement && screen->blueResultText && screen->redResultText &&
                screen->continueButton && screen->blueScore && screen->redScore);
    // The component's own object stays apart from uiElement, the part that is shown and hidden; a
    // prefab saved with it active would be visible from the start.
    EXPECT_FALSE(screen->uiElement->gameObject()->activeSelf());
    ExpectFreeCard(screen->blueBestPlayer);
    ExpectFreeCard(screen->redBestPlayer);
    // A brawl side holds three: the best player's card and two more.
    ASSERT_EQ(screen->bluePlayers.size(), 2u);
    // The sizes are fatal checks because a missing slot would otherwise just shorten the loop
    // below and pass unnoticed.
    ASSERT_EQ(screen->redPlayers.size(), 2u);
    for (const auto* list : {&screen->bluePlayers, &screen->redPlayers}) {
        for (const auto& card : *list) {
            ExpectFreeCard(card);
        }
    }
}

TEST_F(ResultScreenContent, TheRewardScreenIsWiredWithHiddenTemplatesAndWarnings) {
    MatchRewardResultUI* screen = Make<MatchRewardResultUI>("Prefabs/UI/Hud/MatchRewardResultUI");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->uiElement && screen->exitButton && screen->missionsUI && screen->keyTokenLimitLabel &&
                screen->ticketsExhausted && screen->matchResultText);
    // Both warnings start hidden; an answer that calls for them turns them on.
    EXPECT_FALSE(screen->keyTokenLimitLabel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->ticketsExhausted->gameObject()->activeSelf());
    for (const auto* row : {&screen->winStreakRewardsVisualizer, &screen->mvpRewardsVisualizer,
                            &screen->boostedRewardsVisualizer, &screen->matchResultRewardsVisualizer,
                            &screen->totalRewardsVisualizer}) {
        // The row and then its template are asserted first, since the expectations after them
        // dereference both.
        ASSERT_TRUE(*row);
        ASSERT_TRUE((*row)->template_);
        // The template is the pattern for the shown items, so it must stay hidden itself or an
        // empty item would appear in the row.
        EXPECT_FALSE((*row)->template_->gameObject()->activeSelf());
        EXPECT_TRUE((*row)->template_->image && (*row)->template_->text);
    }
    ASSERT_TRUE(screen->missionsUI->missionTemplate && screen->missionsUI->missionsRect);
    EXPECT_FALSE(screen->missionsUI->missionTemplate->gameObject()->activeSelf());
}

TEST_F(ResultScreenContent, ThePlayerCardIsWired) {
    PlayerVisualizerUI* card = Make<PlayerVisualizerUI>("Prefabs/UI/Hud/PlayerCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->avatarImage && card->nameText && card->scoreText && card->levelText &&
                card->trophiesText && card->addFriendButton);
}

// Walks the whole JSON tree and adds each string stored under "m_dictKey". An object that has such
// a key is still searched further, as its other members may hold more, and the set drops keys used
// twice. Scalars end the recursion.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        if (const auto found = node.find("m_dictKey"); found != node.end() && found->is_string()) {
            keys.insert(found->get<std::string>());
        }
        for (const auto& [name, value] : node.items()) {
            CollectKeys(value, keys);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectKeys(value, keys);
        }
    }
}

TEST(ResultScreenPacks, EveryKeyOfTheScreensIsInEveryPack) {
    // These keys are set from code, so a search of the prefab files alone could miss them.
    std::set<std::string> keys{FinalResultUI::VictoryKey, FinalResultUI::DrawKey, FinalResultUI::DefeatKey,
                               PlayerVisualizerUI::InviteSentKey};
    for (const char* name : {"FinalResultUI", "MatchRewardResultUI", "PlayerCard"}) {
        // The path is relative to the working directory, and the fatal check stops the test before
        // an unopened file reaches the parser.
        std::ifstream file(std::string("assets/Resources/Prefabs/UI/Hud/") + name + ".json");
        ASSERT_TRUE(file.good()) << name;
        CollectKeys(nlohmann::json::parse(file), keys);
    }
    // At most four keys come from the constants above, so more than four proves that the prefabs
    // gave at least one. Without this, a renamed key field would leave the test passing while it
    // checks almost nothing.
    EXPECT_GT(keys.size(), 4u);
    for (const auto& entry : std::filesystem::directory_iterator("assets/Resources/Localization")) {
        // The preset file lies beside the packs but is not checked as one; files of other types
        // are skipped as well.
        if (entry.path().extension() != ".json" || entry.path().filename() == "LocalizationPreset.json") {
            continue;
        }
        std::ifstream file(entry.path());
        const nlohmann::json pack = nlohmann::json::parse(file);
        for (const std::string& key : keys) {
            // A pack without a "dictionary" object makes at() throw, which fails the test instead
            // of passing over the pack.
            EXPECT_TRUE(pack.at("dictionary").contains(key)) << entry.path() << ": " << key;
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
