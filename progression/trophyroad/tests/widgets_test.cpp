// The next-item bar for a table of claims and totals, its picture side by id, and the off-screen marker
// for each side of a table of target placements.
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "models/InventoryHero.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"
#include "progression/trophyroad/TrophyRoadOffscreenTarget.h"
#include "progression/trophyroad/TrophyRoadRegistration.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::TrophyRoad;

// Holds one bar whose fields are filled by hand, over a four-item road with rank starts at items 1
// and 3. Claims and road come from the manager's data, while the total is either passed to Refresh
// or, on a user data update, taken from the inventory.
class NextItemSliderTest : public Networking::Testing::ManagerFixture {
protected:
    NextItemSliderTest() {
        RegisterTrophyRoadTypes();
        lumio = MakeManager();
        TrophyRoad road;
        road.items = {{10, "CO", 100}, {50, "pw_roller", 1}, {100, "c_wooden", 1}, {200, "GE", 50}};
        road.RankIndexes = {1, 3};
        Networking::Title::TrophyRoad().Value = road;

        auto* object = Engine::GameObject::Create("NextItem");
        bar = object->AddComponent<TrophyRoadNextItemSlider>();
        bar->fillSliderImage = Child("Fill")->AddComponent<Engine::UI::Image>();
        bar->sliderShadow = Child("Shadow")->AddComponent<Engine::UI::Image>();
        bar->rankImage = Child("Rank")->AddComponent<Engine::UI::Image>();
        bar->nextItemImage = Child("Picture")->AddComponent<Engine::UI::Image>();
        bar->nextItemFlippedImage = Child("Flipped")->AddComponent<Engine::UI::Image>();
        bar->displayValue = Label("Value");
        bar->rankValue = Label("Steps");
        auto* glow = Child("Glow");
        bar->enableOnReadyToClaim = {glow};
        // Five different colours, so that the colour of the fill tells which entry of
        // rankCustomization was used.
        const Engine::Color colours[] = {Engine::Color::white, Engine::Color::red, Engine::Color::green,
                                         Engine::Color::blue, Engine::Color::black};
        for (std::size_t i = 0; i < 5; ++i) {
            bar->rankCustomization[i].sliderColor = colours[i];
        }
    }

    // New objects hang under the bar, so the bar must exist before this is called.
    Engine::GameObject* Child(const char* name) { return Engine::GameObject::Create(name, bar->transform()); }
    UI::LocalizedTextMesh* Label(const char* name) {
        auto* object = Child(name);
        auto* label = object->AddComponent<UI::LocalizedTextMesh>();
        // The label writes into a Text on the same object, and this assignment is what links the
        // two.
        label->textMesh = object->AddComponent<Engine::UI::Text>();
        return label;
    }

    void SetClaimed(std::int32_t maxClaimed) {
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = maxClaimed;
        lumio->User.Data.Value = data;
    }

    Networking::LumioManager* lumio = nullptr;
    TrophyRoadNextItemSlider* bar = nullptr;
};

// With 50 claimed, total 75 fills (75 - 50) / (100 - 50) = 0.5. The next start after item 1 is
// item 3, two steps on, so the label reads II; that start is at position 1, hence red. With all
// claimed the look is the last of the five entries, black, and not that of a rank position.
TEST_F(NextItemSliderTest, ShowsTheTrophiesTowardsTheNextUnclaimedItem) {
    const struct {
        const char* name;
        std::int32_t maxClaimed;
        std::int32_t total;
        float fill;
        const char* value;
        const char* steps;
        bool ready;
        Engine::Color colour;
        const char* spriteId;
    } cases[] = {
        {"M below the first threshold: total / r0", 0, 4, 0.4f, "4/10", "I", false, Engine::Color::white,
         "CO"},
        {"at the next threshold: full and ready", 0, 10, 1.0f, "10/10", "I", true, Engine::Color::white,
         "CO"},
        {"a negative total reads 0", 0, -7, 0.0f, "0/10", "I", false, Engine::Color::white, "CO"},
        {"between claimed and next", 50, 75, 0.5f, "75/100", "II", false, Engine::Color::red, "c_wooden"},
        {"all claimed: full, the plain total, I, the last look", 200, 230, 1.0f, "230", "I", false,
         Engine::Color::black, "c_wooden"},
    };
    // The order of the rows counts: one bar runs through them all, and the last row expects the
    // c_wooden id left by the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetClaimed(c.maxClaimed);
        bar->Refresh(c.total);
        EXPECT_FLOAT_EQ(bar->Fill(), c.fill);
        EXPECT_EQ(bar->displayValue->GetTextValue(), c.value);
        EXPECT_EQ(bar->rankValue->GetTextValue(), c.steps);
        EXPECT_EQ(bar->enableOnReadyToClaim.front()->activeSelf(), c.ready);
        EXPECT_EQ(bar->fillSliderImage->color(), c.colour);
        EXPECT_EQ(bar->spriteId, c.spriteId); // unchanged once all are claimed
    }
}

// The count is the whole total over the next threshold, 20/50, and does not start again from the
// claimed 10.
TEST_F(NextItemSliderTest, TheTrophyIconGoesBeforeTheCountWhenAsked) {
    bar->prependTrophyIcon = true;
    SetClaimed(10);
    bar->Refresh(20);
    EXPECT_EQ(bar->displayValue->GetTextValue(), "<sprite name=trophy>20/50");
}

TEST_F(NextItemSliderTest, TheBarRefreshesWhenTheUserDataChanges) {
    bar->OnSceneStart();
    SetClaimed(0);
    auto hero = std::make_shared<Lumio::Shared::Models::InventoryHero>("h_panda");
    hero->trophy = 5;
    lumio->Inventory.Heroes.Value = {hero};
    lumio->User.Data.RaiseOnUpdated();
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
    bar->OnSceneDestroy();
    // The inventory shares this hero object, so it sees the new number without another assignment.
    hero->trophy = 10;
    lumio->User.Data.RaiseOnUpdated();
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
}

// The id on the bar decides which of the two images shows the sprite, and the other is hidden, so
// the picture does not appear twice.
TEST_F(NextItemSliderTest, PaintWeaponsHeroesSkinsAndCostumesUseTheFlippedPicture) {
    const struct {
        const char* id;
        bool flipped;
    } cases[] = {{"pw_roller", true}, {"h_shark", true},   {"s_top_hat", true},
                 {"cs_pirate", true}, {"c_wooden", false}, {"CO", false}};
    auto sprite = std::make_shared<Engine::Sprite>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Set before SetSprite, which chooses the image by this id.
        bar->spriteId = c.id;
        bar->SetSprite(sprite);
        EXPECT_EQ(bar->nextItemFlippedImage->gameObject()->activeSelf(), c.flipped);
        EXPECT_EQ(bar->nextItemImage->gameObject()->activeSelf(), !c.flipped);
        EXPECT_EQ((c.flipped ? bar->nextItemFlippedImage : bar->nextItemImage)->sprite(), sprite);
    }
    // Disabled pictures, or none delivered, show nothing.
    bar->spriteId.clear();
    bar->SetSprite(sprite);
    EXPECT_FALSE(bar->nextItemImage->gameObject()->activeSelf());
    EXPECT_FALSE(bar->nextItemFlippedImage->gameObject()->activeSelf());
}

// Keeps an engine alive for the length of each test; the game objects made below need it.
class OffscreenTargetTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
};

// Each marker answers for its own side alone. The last row puts the target at the origin, beyond
// no side, so nothing shows. Shown and hidden are read from the canvas group, as alpha 1 or 0 and
// interactable or not.
TEST_F(OffscreenTargetTest, ShownOnlyWhileTheTargetLiesBeyondItsSide) {
    const struct {
        DisplayWhen side;
        Engine::Vector3 target;
        bool shown;
    } cases[] = {
        {DisplayWhen::TargetIsOnLeft, {-10, 0, 0}, true},
        {DisplayWhen::TargetIsOnLeft, {10, 0, 0}, false},
        {DisplayWhen::TargetIsOnRight, {10, 0, 0}, true},
        {DisplayWhen::TargetIsOnRight, {-10, 0, 0}, false},
        {DisplayWhen::TargetIsOnTop, {0, 10, 0}, true},
        {DisplayWhen::TargetIsOnTop, {0, -10, 0}, false},
        {DisplayWhen::TargetIsOnBottom, {0, -10, 0}, true},
        {DisplayWhen::TargetIsOnBottom, {0, 10, 0}, false},
        {DisplayWhen::TargetIsOnLeft, {0, 0, 0}, false},
    };
    RegisterTrophyRoadTypes();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.side) << " at " << c.target.x << "," << c.target.y);
        auto* view = Engine::GameObject::Create("View");
        view->AddComponent<Engine::UI::RectTransform>();
        auto* scroll = view->AddComponent<Engine::UI::ScrollRect>();
        auto* target = Engine::GameObject::Create("Target", view->transform());
        target->transform()->SetPosition(c.target);
        auto* object = Engine::GameObject::Create("Arrow");
        // Kept inactive until the side, scroll rect and target are set, so that the marker does
        // not come alive with empty fields.
        object->SetActive(false);
        auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
        auto* marker = object->AddComponent<TrophyRoadOffscreenTarget>();
        marker->displayWhen = c.side;
        marker->scrollRect = scroll;
        marker->target = target->transform();
        object->SetActive(true);
        Engine::Application::Step(0.02f); // Start
        EXPECT_EQ(group->interactable(), c.shown);
        EXPECT_FLOAT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f);
        // It follows the target when the view moves.
        target->transform()->SetPosition(Engine::Vector3(-c.target.x, -c.target.y, 0));
        marker->Refresh(Engine::Vector2());
        if (c.target.x != 0 || c.target.y != 0) {
            EXPECT_EQ(group->interactable(), !c.shown);
        }
        // Destroyed at once so that the next row starts without the old objects; the target goes
        // with its parent view.
        Engine::Object::DestroyImmediate(view);
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Vorn::Game::Menu
