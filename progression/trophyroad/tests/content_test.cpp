// The authored trophy road templates: wired, with five entries in every rank array, videos behind the
// shark and the ability, and a road drawn from the stand-in's title data.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/assets/ResourceLoading.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "models/JsonReader.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/trophyroad/TrophyRoadFriend.h"
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"
#include "progression/trophyroad/TrophyRoadPoint.h"
#include "progression/trophyroad/TrophyRoadRegistration.h"
#include "progression/trophyroad/TrophyRoadTrophyParticles.h"
#include "ui/localization/Localization.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Vorn::Game::Menu {
namespace {

class TrophyRoadContentTest : public Networking::Testing::ManagerFixture {
protected:
    // The types are registered before a test body loads a prefab, and the test framework builds a
    // new fixture for each test, so this runs once per test.
    TrophyRoadContentTest() {
        MakePopups();
        RegisterMenuTypes();
        RegisterRewardsTypes();
        RegisterBattlePassTypes();
        RegisterTrophyRoadTypes();
    }

    static Lumio::Shared::Models::TrophyRoad StandInRoad() {
        // The path is relative, so the test depends on being run from the directory that holds the
        // assets. If the file cannot be opened, the parse below throws and the test fails there.
        std::ifstream file("assets/backend/title_data.json");
        const auto title = nlohmann::json::parse(file);
        Lumio::Shared::Models::TrophyRoad road;
        // The road is turned back into text because the model reader parses text, not a JSON tree.
        // The check is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(title.at("trophy_road").dump(), road));
        return road;
    }

    Networking::LumioManager* lumio = nullptr;
};

TEST_F(TrophyRoadContentTest, TheAuthoredScreenIsWiredAndDrawsTheRoad) {
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/TrophyRoad/TrophyRoad");
    ASSERT_NE(prefab, nullptr);
    auto* menu = Engine::GameObject::Create("Menu");
    // The prefab is instantiated under an inactive menu, so the shell already knows its road when
    // both are activated.
    menu->SetActive(false);
    auto* shell = menu->AddComponent<MenuManager>();
    auto* object = Engine::Instantiate(prefab, menu->transform(), false);
    auto* road = object->GetComponent<TrophyRoadManager>();
    ASSERT_NE(road, nullptr);
    shell->trophyRoad = road;
    menu->SetActive(true);

    // These checks come before a manager or title data exist: they look at the prefab's own
    // wiring, not at what a refresh fills in.
    EXPECT_TRUE(road->uiElement);
    EXPECT_TRUE(road->progressSlider);
    EXPECT_TRUE(road->progressSliderRect);
    EXPECT_TRUE(road->smallItemTemplate);
    EXPECT_TRUE(road->bigItemTemplate);
    EXPECT_TRUE(road->friendTemplate);
    EXPECT_TRUE(road->sliderPointTemplate);
    EXPECT_TRUE(road->totalTrophyText);
    EXPECT_TRUE(road->viewRankLabel);
    EXPECT_EQ(road->maxFriendCount, 24);
    for (const auto* sprites : {&road->rankPointRankSprites, &road->rankProgressSprites}) {
        // The size is a fatal check, so the loop below runs only on a full array and an empty one
        // cannot pass unnoticed.
        ASSERT_EQ(sprites->size(), 5u);
        for (const auto& sprite : *sprites) {
            EXPECT_NE(sprite, nullptr);
        }
    }
    EXPECT_EQ(road->rankTextKeys,
              (std::vector<std::string>{"Beginner", "Capable", "Skilled", "Expert", "Legend"}));
    EXPECT_EQ(road->viewRankColors.size(), 5u);
    for (const char* id : {"h_shark", "ability_double_jump"}) {
        SCOPED_TRACE(id);
        const TrophyRoadItemInfo* info = road->FindInfo(id);
        ASSERT_NE(info, nullptr);
        // Fatal, because the clip path read on the next line only means something when there is a
        // video.
        ASSERT_TRUE(info->HasVideo());
        EXPECT_NE(SharedUtility::ResourceLoading<Engine::VideoClip>::Load(info->videoClip), nullptr);
        // A title that comes back unchanged would mean that the key has no translation.
        EXPECT_NE(UI::Localization::Translate(info->title), info->title);
    }

    lumio = MakeManager();
    // The road and the user data are set before the screen is shown, because showing it draws the
    // road from them.
    Networking::Title::TrophyRoad().Value = StandInRoad();
    lumio->User.Data.Value = std::make_shared<Lumio::Shared::Models::UserDataModel>();
    road->uiElement->Show();
    ASSERT_EQ(road->Visualizers.size(), 8u);
    ASSERT_EQ(road->Points.size(), 8u);
    for (const auto& card : road->Visualizers) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->button);
        EXPECT_TRUE(card->claimedIcon);
        EXPECT_TRUE(card->gameObject()->activeSelf());
    }
    // The template itself must stay hidden; the active cards checked above are its copies.
    EXPECT_FALSE(road->smallItemTemplate->gameObject()->activeSelf());
    Engine::Object::DestroyImmediate(lumio->gameObject());
}

TEST_F(TrophyRoadContentTest, TheAuthoredNextItemBarHasALookPerRank) {
    const auto* prefab =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/TrophyRoad/TrophyRoadNextItemSlider");
    ASSERT_NE(prefab, nullptr);
    auto* bar = Engine::Instantiate(prefab)->GetComponent<TrophyRoadNextItemSlider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->fillSliderImage);
    EXPECT_TRUE(bar->displayValue);
    EXPECT_TRUE(bar->rankValue);
    EXPECT_TRUE(bar->nextItemImage);
    EXPECT_TRUE(bar->nextItemFlippedImage);
    // One look per rank, matching the five entries of the road's own rank arrays.
    ASSERT_EQ(bar->rankCustomization.size(), 5u);
    for (const auto& look : bar->rankCustomization) {
        // Only the sprite can show a missing entry: the colours default to white, which cannot be
        // told from an authored white.
        EXPECT_NE(look.rankSprite, nullptr);
    }
}

TEST_F(TrophyRoadContentTest, TheAuthoredTrophyFlowIsWired) {
    const auto* prefab =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/TrophyRoad/TrophyRoadTrophyParticles");
    ASSERT_NE(prefab, nullptr);
    auto* flow = Engine::Instantiate(prefab)->GetComponent<TrophyRoadTrophyParticles>();
    ASSERT_NE(flow, nullptr);
    EXPECT_TRUE(flow->attractParticle);
    EXPECT_TRUE(flow->finishParticle);
    EXPECT_TRUE(flow->countText);
    EXPECT_TRUE(flow->distanceBasedLifetime);
    // A zero here is what a field nobody filled in would typically hold, so the check asks for a
    // positive speed and not just for the flag above.
    EXPECT_GT(flow->distancePerSecond, 0.0f);
    // Compared by identity, so a flow authored with another sound fails here and nothing has to be
    // played.
    EXPECT_EQ(flow->readyToClaimSfx.identityId, 103);
}

} // namespace
} // namespace Vorn::Game::Menu
