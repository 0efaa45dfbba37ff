// The summary panel: who is sent on to the battle-pass screen, the merged and ordered premium tiles, the
// one or two store offers, and the store packs that include the premium pass, added once each.
#include "BattlePassFixture.h"
#include "models/ShopStorefront.h"
#include "progression/battlepass/BattlePassSummary.h"
#include "progression/battlepass/BattlePassSummaryVisualizer.h"
#include "progression/store/ShopManager.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::ShopStorefront;
using Lumio::Shared::Models::SpecialStorefrontPack;
using Lumio::Shared::Models::StorefrontItem;
using Lumio::Shared::Models::TemporaryContainer;
using Networking::Title;

// Builds a summary panel next to the fixture's shell, feeds it a season, a player state and a
// storefront, and reads back what it shows. The constructor publishes the season and stores a
// callback that creates the panel. The pointer members stay null until that callback has run, so
// every test begins with MakeScreen. State and storefront are set next, and Open then hides and
// shows the panel so that it takes them in. The checks read the live tiles, offers, spawned packs
// or log lines.
class BattlePassSummaryPanelTest : public BattlePassFixture {
protected:
    BattlePassSummaryPanelTest() {
        auto season = Season();
        // GE sits in two tiers with the hero between them, so plain tier order would put GE first
        // and list it twice. Merging gives 100 + 50 = 150 GE.
        season.tires[0].premium = {"GE", 100};
        season.tires[1].premium = {"h_alien", 1};
        season.tires[2].premium = {"GE", 50};
        season.benefitsValue = 7.5f;
        Title::BattlePasses().UpdateValue({season});
        // The callback captures this and fills the fixture's members, so it must not run after the
        // fixture is gone. The season above is published before it can run.
        beforeShell = [this](Engine::GameObject& shellObject, MenuManager& menu) {
            auto* panel = Engine::GameObject::Create("Summary", shellObject.transform());
            panelElement = panel->AddComponent<UI::UIAutonomeElement>();
            summary = panel->AddComponent<BattlePassSummary>();
            summary->uiElement = panelElement;
            auto* content = Engine::GameObject::Create("Content", panel->transform());
            visualizer = content->AddComponent<BattlePassSummaryVisualizer>();
            summary->visualizer = visualizer;
            auto* tile = Engine::GameObject::Create("Tile", content->transform());
            // The template is a child of Content just like the spawned tiles. Being inactive keeps
            // it out of Tiles(), which skips inactive children.
            tile->SetActive(false);
            visualizer->template_ = tile->AddComponent<UniversalTheoreticalItemVisualizer>();
            visualizer->purchaseOptionA = Engine::GameObject::Create("OfferA", content->transform())
                                              ->AddComponent<StorefrontItemVisualizer>();
            visualizer->purchaseOptionB = Engine::GameObject::Create("OfferB", content->transform())
                                              ->AddComponent<StorefrontItemVisualizer>();
            visualizer->purchaseButtonOr = Engine::GameObject::Create("Or", content->transform());
            shop = Engine::GameObject::Create("Shop", shellObject.transform())->AddComponent<ShopManager>();
            // The one entry sets nothing but its resource path. Packs from Pack() leave layoutId
            // unset and spawn through this entry, while a pack asking for "grid_2" finds no match.
            shop->visualizerTemplates.resize(1);
            shop->visualizerTemplates[0].visualizer.resourcePath = "Prefabs/UI/Store/PackGeneric";
            menu.battlePassSummary = summary;
        };
    }

    // Hiding the panel first makes Show a real opening even when the panel was open already. The
    // screen is hidden as well, so a visible screen afterwards can only come from this opening.
    void Open() {
        panelElement->Hide();
        screen->Hide();
        panelElement->Show();
    }

    /// The shown tiles in their order among their siblings.
    std::vector<std::pair<std::string, std::int32_t>> Tiles() const {
        std::vector<std::pair<std::string, std::int32_t>> tiles;
        Engine::Transform* parent = visualizer->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* tile =
                parent->GetChild(i)->gameObject()->GetComponent<UniversalTheoreticalItemVisualizer>();
            // The offers and the label are children of the same parent, so a child counts only if
            // it has the tile component, is active and has a target.
            if (tile != nullptr && tile->gameObject()->activeSelf() && tile->Target) {
                tiles.emplace_back(tile->Target->id, tile->Target->amount);
            }
        }
        return tiles;
    }

    // Replaces the whole storefront: a booster or pack left out of a later call is no longer on
    // sale. Both lists are taken by value and moved into the new storefront.
    void SetStorefront(std::vector<StorefrontItem> boosters, std::vector<SpecialStorefrontPack> packs = {}) {
        auto storefront = std::make_shared<ShopStorefront>();
        storefront->boosters.item = std::move(boosters);
        for (auto& pack : packs) {
            storefront->specialPacks.emplace_back(std::move(pack), 4102444800000);
        }
        lumio->User.ShopStorefront.UpdateValue(storefront);
    }

    // Offers share one item id and differ only in store id, so two of them are two ways to buy the
    // same pass.
    static StorefrontItem Offer(std::int32_t storeId) {
        StorefrontItem item;
        item.id = "b_premium_battle_pass";
        item.storeId = storeId;
        return item;
    }

    // The content decides whether the panel wants the pack: with the pass it holds the booster id,
    // without it a single GE, which the panel must leave out.
    static SpecialStorefrontPack Pack(std::int32_t storeId, bool withPass) {
        SpecialStorefrontPack pack;
        pack.storeId = storeId;
        pack.items = {{withPass ? "b_premium_battle_pass" : "GE", withPass ? "booster" : "currency", 1}};
        return pack;
    }

    UI::UIAutonomeElement* panelElement = nullptr;
    BattlePassSummary* summary = nullptr;
    BattlePassSummaryVisualizer* visualizer = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(BattlePassSummaryPanelTest, APremiumPlayerOrOneWithoutASeasonLandsOnTheBattlePassScreen) {
    const struct {
        const char* name;
        bool premium;
        // The two rows separate the reasons for being sent on: the first has a season but is
        // premium, the second is not premium but names a season that was not published.
        const char* season;
    } rows[] = {{"premium", true, "bp_test"}, {"no such season", false, "bp_missing"}};
    MakeScreen(false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetState(0, -1, -1, row.premium, row.season);
        Open();
        EXPECT_TRUE(screen->IsVisible());
        EXPECT_TRUE(Tiles().empty());
    }
}

TEST_F(BattlePassSummaryPanelTest, PremiumRewardsAreMergedByItemAndTheHeroComesFirst) {
    MakeScreen(false);
    SetState(0);
    Open();
    EXPECT_FALSE(screen->IsVisible());
    // Compares order as well as amounts: the hero from the second tier leads, then GE with 100 +
    // 50.
    EXPECT_EQ(Tiles(), (std::vector<std::pair<std::string, std::int32_t>>{{"h_alien", 1}, {"GE", 150}}));
    Open();
    // A panel that spawned afresh on the second opening would hold four tiles here.
    EXPECT_EQ(visualizer->Spawned.size(), 2u) << "tiles are reused by item id";
}

TEST_F(BattlePassSummaryPanelTest, TheLabelBetweenOffersShowsOnlyWithTwo) {
    const struct {
        std::vector<StorefrontItem> boosters;
        bool a;
        // The rows run from two offers down to none, so each later row also proves that a view
        // shown by the row before is switched off again.
        bool b;
    } rows[] = {{{Offer(7), Offer(8)}, true, true}, {{Offer(7)}, true, false}, {{}, false, false}};
    MakeScreen(false);
    SetState(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.boosters.size());
        SetStorefront(row.boosters);
        Open();
        EXPECT_EQ(visualizer->purchaseOptionA->gameObject()->activeSelf(), row.a);
        EXPECT_EQ(visualizer->purchaseOptionB->gameObject()->activeSelf(), row.b);
        EXPECT_EQ(visualizer->purchaseButtonOr->activeSelf(), row.b);
    }
}

TEST_F(BattlePassSummaryPanelTest, AStorePackWithThePassIsAddedOnceAndANewOneAddsOneView) {
    MakeScreen(false);
    SetState(0);
    SetStorefront({Offer(7)}, {Pack(31, true), Pack(32, false)});
    Open();
    // An ASSERT, because the next check indexes the first element. Pack 32 holds no pass, which
    // leaves 31 alone.
    ASSERT_EQ(summary->SpawnedPacks.size(), 1u) << testing::PrintToString(log.Lines());
    EXPECT_EQ(summary->SpawnedPacks[0]->Target->storeId, 31);
    // Pack 31 is still on sale and already has a view, so only 33 is new: the list grows from one
    // to two, with 33 at the end.
    SetStorefront({Offer(7)}, {Pack(31, true), Pack(33, true)});
    Open();
    ASSERT_EQ(summary->SpawnedPacks.size(), 2u);
    EXPECT_EQ(summary->SpawnedPacks[1]->Target->storeId, 33);
}

TEST_F(BattlePassSummaryPanelTest, APackOfAnUnknownLayoutIsSkippedWithItsLayoutNamed) {
    MakeScreen(false);
    SetState(0);
    auto pack = Pack(40, true);
    pack.layoutId = "grid_2";
    SetStorefront({}, {pack});
    // Clears what the setup logged, so the exact comparison below sees just the messages of this
    // opening.
    log.Clear();
    Open();
    EXPECT_TRUE(summary->SpawnedPacks.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find special pack prefab with layout: grid_2"});
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
