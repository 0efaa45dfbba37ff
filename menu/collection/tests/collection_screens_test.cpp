// The cosmetics screens' card order and the emote screen: its order, switches and gem unlock.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/LocalData.h"
#include "menu/collection/CardOrdering.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/EmoteManager.h"
#include "models/SharedCatalog.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIToggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using ::testing::ElementsAre;

// Carries just what the ordering asks for through the callbacks below. An expire of 0 marks a card
// that does not run out.
struct FakeCard {
    std::string id;
    int rarity;
    bool owned;
    std::int64_t expire;
};

// Three groups are expected. The expiring card leads although it is only common; the owned ones
// follow from rarity 3 to 2 to 0; the unowned ones come last with rarity rising, so common_unowned
// (0) passes rare_unowned (1), which stood before it in the input.
TEST(CardOrderingTest, ExpiringFirstThenOwnedByDescendingRarityThenTheRest) {
    std::vector<FakeCard> cards = {{"common_owned", 0, true, 0},    {"epic", 2, true, 0},
                                   {"legendary", 3, true, 0},       {"rare_unowned", 1, false, 0},
                                   {"common_unowned", 0, false, 0}, {"expiring", 0, true, 86'400'000}};
    // Pointers into cards, so that vector must not grow or be reordered while the list is in use.
    std::vector<FakeCard*> list;
    for (FakeCard& card : cards) {
        list.push_back(&card);
    }
    std::vector<FakeCard*> unsorted;
    OrderCards(
        list, unsorted, [](const FakeCard& c) { return c.expire; }, [](const FakeCard& c) { return c.owned; },
        [](const FakeCard& a, const FakeCard& b) { return a.rarity < b.rarity; });
    std::vector<std::string> ids;
    for (FakeCard* card : list) {
        ids.push_back(card->id);
    }
    EXPECT_THAT(
        ids, ElementsAre("expiring", "legendary", "epic", "common_owned", "common_unowned", "rare_unowned"));
}

// Builds a small emote screen by hand. MakeCatalog normally comes before MakeScreen, because cards
// are made from the catalog as it stands when the screen is shown; one test swaps the two on
// purpose.
class EmoteScreenTest : public Networking::Testing::ScreenFixture {
protected:
    EmoteScreenTest() : ScreenFixture({}) {
        RegisterCollectionTypes();
        MakePopups();
        manager = MakeManager();
    }
    // The set is static, so switches made in one test would otherwise carry over to the next.
    ~EmoteScreenTest() override { LocalData::DisabledEmotes.clear(); }

    static CatalogItem Emote(const std::string& id, const std::string& rarity,
                             const std::string& heroId = "") {
        // The JSON is joined from plain text, so rarity and hero id must not contain quotes or
        // backslashes. An empty hero id means the emote is bound to no hero.
        return {id, "emote", id, id + "_description",
                "{\"rarity\":\"" + rarity + "\",\"heroId\":\"" + heroId + "\"}"};
    }

    /// The five emotes of the ordering example, the first four held.
    void MakeCatalog() {
        // Listed alphabetically by id, which differs from the expected order, so a screen that
        // kept the catalog's order would fail. A failed ASSERT here leaves only this method, not
        // the calling test.
        ASSERT_TRUE(SharedCatalog::Update({Emote("e_five", "Common"), Emote("e_four", "Common"),
                                           Emote("e_one", "Epic"), Emote("e_three", "Rare"),
                                           Emote("e_two", "Legendary", "h_alien")}));
        // e_five is left out and so stays unowned, while e_one has two copies to set it apart by
        // count.
        for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{
                 {"e_one", 2}, {"e_two", 1}, {"e_three", 1}, {"e_four", 1}}) {
            manager->Inventory.ModifyItemAmountLocally(id, "emote", count, 0);
        }
    }

    void MakeScreen() {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        // Kept inactive until the element, the template and the references are in place, so that
        // no component starts half wired.
        canvasObject->SetActive(false);
        auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
        auto* root = Engine::GameObject::Create("Emotes", canvasObject->transform());
        element = root->AddComponent<UI::UIElement>();
        element->mID = 70001;
        element->elementName = "Emotes";
        canvas->uiElements.emplace_back(element);
        screen = root->AddComponent<EmoteManager>();
        screen->uiElement = element;
        auto* content = Engine::GameObject::Create("Content", root->transform());
        auto* card = Engine::GameObject::Create("Template", content->transform());
        screen->templateVisualizer = card->AddComponent<EmoteVisualizer>();
        card->AddComponent<UI::UIToggle>();
        canvasObject->SetActive(true);
        screen->SetUp(nullptr);
        Frame(0.02f);
        // The screen starts hidden, as in the menu.
        element->Hide();
        Frame(0.02f);
        // Going from hidden to shown is a real change of state, and the tests read the cards after
        // it.
        element->Show();
        Frame(0.02f);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (EmoteVisualizer* card : screen->List) {
            // A card without an id becomes an empty string, which then shows up as a mismatch in
            // the order.
            ids.push_back(card->ItemId().value_or(""));
        }
        return ids;
    }
    // The id must have a card: the lookup result is used unchecked, so this is for a shown screen
    // with a filled catalog.
    UI::UIToggle* Toggle(const std::string& id) const {
        return screen->FindCard(id)->gameObject()->GetComponent<UI::UIToggle>();
    }

    Networking::LumioManager* manager = nullptr;
    EmoteManager* screen = nullptr;
    UI::UIElement* element = nullptr;
};

// e_one leads with two copies. Of those with one copy, e_two comes first as it is bound to a hero,
// then the common e_four before the rare e_three. e_five, with none, is last.
TEST_F(EmoteScreenTest, CardsOrderByCountThenHeroBoundThenRarity) {
    MakeCatalog();
    MakeScreen();
    EXPECT_THAT(Order(), ElementsAre("e_one", "e_two", "e_four", "e_three", "e_five"));
    // The list and the object hierarchy must agree, since the sibling index is what places the
    // cards on screen.
    for (std::size_t i = 1; i < screen->List.size(); ++i) {
        EXPECT_LT(screen->List[i - 1]->transform()->GetSiblingIndex(),
                  screen->List[i]->transform()->GetSiblingIndex())
            << i;
    }
}

TEST_F(EmoteScreenTest, ASwitchWritesTheDisabledSetAndAnUnownedOneIsInert) {
    MakeCatalog();
    // An unowned emote is stored as disabled before the screen exists, so the screen has to pick
    // it up when it is built.
    LocalData::DisabledEmotes = {"e_five"};
    LocalData::SaveDisabledEmotes();
    MakeScreen();
    EXPECT_TRUE(Toggle("e_one")->IsOn());
    EXPECT_FALSE(Toggle("e_five")->IsOn());
    EXPECT_FALSE(Toggle("e_five")->Interactable());

    Toggle("e_one")->Press();
    EXPECT_FALSE(Toggle("e_one")->IsOn());
    EXPECT_TRUE(LocalData::DisabledEmotes.contains("e_one"));
    // Looks into the stored text itself: the press must save at once, not only change the set in
    // memory.
    EXPECT_NE(Engine::PlayerPrefs::GetString("disabled_emotes").find("e_one"), std::string::npos);

    screen->EnableEmote("e_one");
    EXPECT_TRUE(Toggle("e_one")->IsOn());
    EXPECT_FALSE(LocalData::DisabledEmotes.contains("e_one"));

    // Enabling by id is refused for an emote that is not held, so it stays in the disabled set.
    screen->EnableEmote("e_five");
    EXPECT_TRUE(LocalData::DisabledEmotes.contains("e_five"));
}

// Covers two separate reasons for an empty list: first a shown screen with no catalog, then a
// filled catalog with the screen hidden.
TEST_F(EmoteScreenTest, AHiddenScreenOrAnEmptyCatalogMakesNoCards) {
    MakeScreen();
    EXPECT_TRUE(screen->List.empty());
    element->Hide();
    MakeCatalog();
    // Called directly, so that it is the refresh itself that has to hold back while hidden.
    screen->Refreshtems();
    EXPECT_TRUE(screen->List.empty());
}

TEST_F(EmoteScreenTest, AnEmoteWithoutAGemPriceIsNotSent) {
    MakeCatalog();
    MakeScreen();
    // This fixture gives e_five no gem price, so the unlock ends in the logged error.
    screen->UnlockWithGems("e_five");
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::Contains("Unable to find the item price e_five"));
}

} // namespace
} // namespace Vorn::Game::Menu
