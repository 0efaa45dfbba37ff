// The special packs: the authored pack cards (items, prices, flags) and the store's pack cards kept by
// store id, placed in storefront order, and left out when hidden from the shop or without a template.
#include "StoreFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "foundation/tools/ToolsRandom.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "progression/store/ShopManager.h"
#include "progression/store/SpecialPackOffer.h"
#include "progression/store/StoreSpecialShelfHandler.h"
#include "progression/store/StorefrontDailyItemVisualizer.h"
#include "progression/store/StorefrontPackInfoButton.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/Localization.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::ShopStorefront;
using Lumio::Shared::Models::SpecialStorefrontPack;
using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::StorePackFlags;
using Lumio::Shared::Models::TemporaryContainer;

// Builds a pack that the tests vary by store id, layout and flags. The layout decides which card
// may show it, and the flags decide what is hidden on the card or where the pack is left out. It
// names a picture but no thumbnail, which the first card test relies on.
SpecialStorefrontPack Pack(std::int32_t storeId, const std::string& layout = "generic",
                           StorePackFlags flags = StorePackFlags::None) {
    SpecialStorefrontPack pack;
    pack.storeId = storeId;
    pack.layoutId = layout;
    pack.flags = flags;
    pack.storeCurrency = StoreCurrency::GE;
    pack.price = 400;
    pack.discount = 0.2f;
    pack.imageUrl = "https://cdn.example/pack.png";
    pack.items = {{"h_alien", "hero", 1}, {"CO", "currency", 500}};
    return pack;
}

// Works on the card prefabs from the game's resources rather than on cards assembled by hand, so
// the tests also cover how those prefabs are wired.
class StorefrontPacksTest : public StoreFixture {
protected:
    StorefrontPackVisualizer* MakeCard(const std::string& path = "Prefabs/UI/Store/PackGeneric") {
        const auto* prefab = Engine::Resources::Load<Engine::GameObject>(path);
        EXPECT_NE(prefab, nullptr) << path << " "
                                   << ::testing::PrintToString(log.Messages(Engine::LogType::Error));
        // A copy is made per call, so a test can change its card without touching the prefab or
        // another card.
        return Engine::Instantiate(prefab)->GetComponent<StorefrontPackVisualizer>();
    }

    // Reads the object's own active flag; an inactive parent does not count.
    static bool Shown(const Engine::Component* part) { return part->gameObject()->activeSelf(); }
};

TEST_F(StorefrontPacksTest, APackCardShowsItsItemsAndThePriceBeforeTheDiscount) {
    for (const char* path : {"Prefabs/UI/Store/PackGeneric", "Prefabs/UI/Store/PackHorizontal"}) {
        StorefrontPackVisualizer* card = MakeCard(path);
        ASSERT_NE(card, nullptr) << path;
        card->Visualize("SPECIAL_PACK", Pack(50));
        EXPECT_TRUE(Shown(card)) << path;
        ASSERT_TRUE(card->VisualizerPool) << path;
        std::vector<std::string> items;
        // The item views are read in the order they were spawned, which must follow the order of
        // the pack's items.
        for (const auto& view : card->VisualizerPool->Spawned) {
            items.push_back(view->ItemId().value_or(""));
        }
        EXPECT_EQ(items, (std::vector<std::string>{"h_alien", "CO"})) << path;
        // The pack stores the price to pay, and the earlier one is worked back from it: 400 / (1 -
        // 0.2) = 500.
        EXPECT_EQ(card->undiscountedPrice->GetTextValue(), "<sprite name=gem>500") << path;
        EXPECT_TRUE(Shown(card->undiscountedPrice.Get())) << path;
        EXPECT_EQ(card->purchaseButon->Price(), 400.0f) << path;
        EXPECT_TRUE(Shown(card->thumbnail.Get())) << "the thumbnail falls back to the picture";
        // Visualize returns with the picture still to come, so readiness has to be asked again
        // later and is not a result of the call.
        EXPECT_FALSE(card->IsReady()) << "the picture has not arrived";
    }
}

TEST_F(StorefrontPacksTest, ThePacksFlagsHideWhatTheyName) {
    struct Case {
        const char* name;
        StorePackFlags flags;
        float discount;
        bool undiscounted;
        bool thumbnail;
        bool discountShown;
        bool buyLabel;
    };
    // A row without flags can still hide something. With no discount there is neither an earlier
    // price nor a label. At 0.99999 the earlier price would be 400 / 0.00001, about 40 million, so
    // it is left out while the label stays. The flag rows then change one thing each compared with
    // the first.
    const Case cases[] = {
        {"none", StorePackFlags::None, 0.2f, true, true, true, false},
        {"no discount", StorePackFlags::None, 0.0f, false, true, false, false},
        {"whole discount", StorePackFlags::None, 0.99999f, false, true, true, false},
        {"HideUndiscountedPrice", StorePackFlags::HideUndiscountedPrice, 0.2f, false, true, true, false},
        {"HideThumbnail", StorePackFlags::HideThumbnail, 0.2f, true, false, true, false},
        {"HideDiscountValue", StorePackFlags::HideDiscountValue, 0.2f, true, true, false, false},
        {"HidePrice", StorePackFlags::HidePrice, 0.2f, true, true, true, true},
    };
    for (const auto& c : cases) {
        StorefrontPackVisualizer* card = MakeCard();
        auto pack = Pack(51, "generic", c.flags);
        pack.discount = c.discount;
        card->Visualize("SPECIAL_PACK", pack);
        EXPECT_EQ(Shown(card->undiscountedPrice.Get()), c.undiscounted) << c.name;
        EXPECT_EQ(Shown(card->thumbnail.Get()), c.thumbnail) << c.name;
        // The label's parent is the object that is switched, so the check looks one level above
        // the text.
        EXPECT_EQ(card->discountValueText->transform()->parent()->gameObject()->activeSelf(), c.discountShown)
            << c.name;
        EXPECT_EQ(card->purchaseButon->priceText->GetTextValue() == UI::Localization::Translate("Buy"),
                  c.buyLabel)
            << c.name;
    }
}

TEST_F(StorefrontPacksTest, AnEmptyPackHidesItsCardAndIsNeverReady) {
    StorefrontPackVisualizer* card = MakeCard();
    auto pack = Pack(52);
    pack.items.clear();
    // A pack without items turns its card off, and readiness stays false as well, so code waiting
    // for this card to be ready would not be released by it.
    card->Visualize("SPECIAL_PACK", pack);
    EXPECT_FALSE(Shown(card));
    EXPECT_FALSE(card->IsReady());
}

TEST_F(StorefrontPacksTest, AShelfOfPacksKeepsEachPacksCardAndGivesANewPackAFreeCardOfItsLayout) {
    auto* shelfObject = Engine::GameObject::Create("Packs");
    auto* shelf = shelfObject->AddComponent<StoreSpecialShelfHandler>();
    StorefrontPackVisualizer* generic = MakeCard();
    StorefrontPackVisualizer* horizontal = MakeCard("Prefabs/UI/Store/PackHorizontal");
    // The cards are handed to the shelf ready-made: where the plain shelf makes cards from a
    // template, this one shares out those it has.
    shelf->visualizers = {generic, horizontal};
    // Layouts have to match, so pack 2 goes to the horizontal card because of its layout and not
    // because that card is free.
    shelf->UpdateShelf("SPECIAL_PACK", {Pack(1), Pack(2, "horizontal")}, 4102444800000);
    EXPECT_EQ(generic->Target->storeId, 1);
    EXPECT_EQ(horizontal->Target->storeId, 2);
    EXPECT_TRUE(shelfObject->activeSelf());

    // Pack 1 keeps its card whatever its place; a pack whose layout has no free card is left out.
    shelf->UpdateShelf("SPECIAL_PACK", {Pack(3, "grid_2"), Pack(1)}, 4102444800000);
    EXPECT_EQ(generic->Target->storeId, 1);
    EXPECT_TRUE(Shown(generic));
    EXPECT_FALSE(Shown(horizontal)) << "no pack for it this time";
    EXPECT_EQ(
        log.Messages(Engine::LogType::Log),
        std::vector<std::string>{"Unable to find an unused visualizer for specia pack 3 layout grid_2"});

    // Pack 1 is gone and its card is free, but grid_2 fits neither card, so the shelf has nothing
    // to show and hides itself.
    shelf->UpdateShelf("SPECIAL_PACK", {Pack(4, "grid_2")}, 4102444800000);
    EXPECT_FALSE(shelfObject->activeSelf()) << "no pack found a card";
}

// Adds a shop under the menu shell with two pack templates. Show publishes a storefront, upon
// which the shop builds and orders its pack cards before the call returns; ShownOrder then reads
// the cards as they stand among the children, and CardOf finds one by store id.
class ShopPacksTest : public StorefrontPacksTest {
protected:
    ShopPacksTest() {
        auto* menu = Engine::GameObject::Create("Menu");
        menu->SetActive(false);
        menu->AddComponent<MenuManager>();
        shop = Engine::GameObject::Create("Shop", menu->transform())->AddComponent<ShopManager>();
        shop->visualizerTemplates.resize(2);
        // This template's layoutId is left at its default, and packs of the generic layout get it.
        // It is no fallback: a pack with an unknown layout such as grid_2 gets no card.
        shop->visualizerTemplates[0].visualizer.resourcePath = "Prefabs/UI/Store/PackGeneric";
        shop->visualizerTemplates[1].visualizer.resourcePath = "Prefabs/UI/Store/PackHorizontal";
        shop->visualizerTemplates[1].layoutId = "horizontal";
        menu->SetActive(true);
    }

    void Show(const std::vector<SpecialStorefrontPack>& packs) {
        // A new storefront replaces the one before, so a pack missing from the list is gone from
        // the store and loses its card.
        auto storefront = std::make_shared<ShopStorefront>();
        for (const auto& pack : packs) {
            storefront->specialPacks.push_back(
                TemporaryContainer<SpecialStorefrontPack>(pack, 4102444800000));
        }
        manager->User.ShopStorefront.UpdateValue(storefront);
    }

    /// The store ids of the shown pack cards, in their order among the store's children.
    std::vector<std::int32_t> ShownOrder() const {
        // Walks the children instead of SpawnedPacks, because the sibling order is what is tested
        // and the list is in spawning order. Inactive cards and children that are not pack cards
        // are passed over.
        std::vector<std::int32_t> ids;
        for (int i = 0; i < shop->transform()->childCount(); ++i) {
            auto* card =
                shop->transform()->GetChild(i)->gameObject()->GetComponent<StorefrontPackVisualizer>();
            if (card != nullptr && card->gameObject()->activeSelf()) {
                ids.push_back(card->Target->storeId);
            }
        }
        return ids;
    }

    StorefrontPackVisualizer* CardOf(std::int32_t storeId) const {
        for (const auto& card : shop->SpawnedPacks) {
            // References to destroyed cards and cards without a pack are skipped before the store
            // id is read.
            if (card && card->Target && card->Target->storeId == storeId) {
                return card.Get();
            }
        }
        return nullptr;
    }

    ShopManager* shop = nullptr;
};

TEST_F(ShopPacksTest, PacksStandInStorefrontOrderAndKeepTheirCardWhenTheyMove) {
    Show({Pack(1), Pack(2, "horizontal"), Pack(3), Pack(4, "generic", StorePackFlags::HideFromShop)});
    EXPECT_EQ(ShownOrder(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(shop->SpawnedPacks.size(), 3u) << "a pack hidden from the shop gets no card";
    EXPECT_EQ(CardOf(2)->layoutId, "horizontal");
    StorefrontPackVisualizer* third = CardOf(3);

    // Pack 3 moves from last to first. Comparing the pointer shows that its card was moved among
    // its siblings and not built anew.
    Show({Pack(3), Pack(1), Pack(2, "horizontal")});
    EXPECT_EQ(CardOf(3), third) << "matched by store id";
    EXPECT_EQ(ShownOrder(), (std::vector<std::int32_t>{3, 1, 2}));

    Show({Pack(1)});
    // Packs 2 and 3 were dropped by the update; a frame passes before the cards are counted, to
    // give their removal time to take effect.
    Frame(0.02f);
    EXPECT_EQ(shop->SpawnedPacks.size(), 1u);
    EXPECT_EQ(ShownOrder(), (std::vector<std::int32_t>{1}));
}

TEST_F(ShopPacksTest, APackWithoutATemplateForItsLayoutIsLeftOut) {
    // The pack that fails stands first, to show that the shop goes on to the next one after
    // logging the error.
    Show({Pack(1, "grid_2"), Pack(2)});
    EXPECT_EQ(ShownOrder(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find special pack prefab with layout: grid_2"});
}

TEST_F(ShopPacksTest, GoingToAPackWithoutACardStillShowsTheStore) {
    auto* screen = Engine::GameObject::Create("Screen", shop->transform());
    // The screen starts inactive, so a visible store can be put down to GoTo. The missing card
    // costs an error in the log and not the navigation.
    screen->SetActive(false);
    shop->uiElement = screen->AddComponent<UI::UIAutonomeElement>();
    shop->GoTo(99);
    EXPECT_TRUE(shop->uiElement->IsVisible());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to fin Spawned Pack StoreId 99"});
}

TEST_F(StorefrontPacksTest, TheAuthoredStoreShowsTheStandInStorefront) {
    auto* menu = Engine::GameObject::Create("Menu");
    menu->SetActive(false);
    menu->AddComponent<MenuManager>();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Store/Store");
    ASSERT_NE(prefab, nullptr) << ::testing::PrintToString(log.Messages(Engine::LogType::Error));
    // The store is created under the inactive menu, so it wakes together with the menu shell and
    // not before it; the check on IsInitialized below rests on that.
    auto* shop = Engine::Instantiate(prefab, menu->transform())->GetComponent<ShopManager>();
    menu->SetActive(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->IsInitialized()) << "set up under the menu shell";

    // The path is relative, so the test has to run from the directory that holds assets.
    std::ifstream file("assets/backend/storefront.json");
    std::stringstream text;
    text << file.rdbuf();
    auto storefront = std::make_shared<ShopStorefront>();
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), *storefront));
    manager->User.ShopStorefront.UpdateValue(storefront);

    const std::pair<StoreShelfHandler*, std::size_t> shelves[] = {
        {shop->dailyItemsShelf.Get(), storefront->dailyItems.item.size()},
        {shop->boosterShelf.Get(), storefront->boosters.item.size()},
        {shop->chestsShelf.Get(), storefront->chests.item.size()},
        {shop->gemsShelf.Get(), storefront->gems.item.size()},
        {shop->coinsShelf.Get(), storefront->coins.item.size()},
    };
    for (const auto& [shelf, count] : shelves) {
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->visualizers.size(), count) << shelf->gameObject()->name();
        for (const auto& card : shelf->visualizers) {
            EXPECT_TRUE(card->Target.has_value()) << shelf->gameObject()->name();
        }
    }
    // The daily shelf must make cards of the derived type, which carries the second advert button;
    // plain cards would pass the checks above. front() needs at least one daily item in the data.
    EXPECT_NE(dynamic_cast<StorefrontDailyItemVisualizer*>(shop->dailyItemsShelf->visualizers.front().Get()),
              nullptr);
    std::vector<std::int32_t> packs;
    for (const auto& card : shop->SpawnedPacks) {
        packs.push_back(card->Target->storeId);
    }
    // Cards are spawned in another order than the storefront lists them, so the ids are sorted
    // before the comparison.
    std::sort(packs.begin(), packs.end());
    EXPECT_EQ(packs, (std::vector<std::int32_t>{60, 61, 63, 64, 65}))
        << "the pack hidden from the shop has no card";
}

// Adds the offer popup to the shop and publishes five packs that cover the cases: 1, 2 and 3 in
// both places, 4 in popups alone, 5 in the store alone. The pack shown is drawn at random, so a
// test has to read its id from spawned and cannot count on a fixed one.
class SpecialPackOfferTest : public ShopPacksTest {
protected:
    SpecialPackOfferTest() {
        auto* object = Engine::GameObject::Create("SpecialPackOffer");
        object->SetActive(false);
        offer = object->AddComponent<SpecialPackOffer>();
        auto* popup = Engine::GameObject::Create("Popup", object->transform());
        popup->SetActive(false);
        offer->uiElement = popup->AddComponent<UI::UIAutonomeElement>();
        offer->contentRect = Engine::GameObject::Create("Content", popup->transform())
                                 ->AddComponent<Engine::UI::RectTransform>();
        offer->goToShop =
            Engine::GameObject::Create("GoToShop", popup->transform())->AddComponent<UI::UIButton>();
        offer->closeButton =
            Engine::GameObject::Create("Close", popup->transform())->AddComponent<UI::UIButton>();
        object->SetActive(true);
        // Init follows activation, once the popup's parts are assigned, and comes before the packs
        // are published.
        offer->Init();
        // Three packs in the store, one kept for popups, one kept out of them.
        Show({Pack(1), Pack(2, "horizontal"), Pack(3), Pack(4, "generic", StorePackFlags::HideFromShop),
              Pack(5, "generic", StorePackFlags::HideFromPopUps)});
    }

    SpecialPackOffer* offer = nullptr;
};

TEST_F(SpecialPackOfferTest, EachCandidateIsDrawnAlikeAndAPackHiddenFromPopupsNever) {
    const auto candidates = offer->Candidates();
    // The store's cards in their spawning order (last pack first), then the packs kept out of the store.
    EXPECT_EQ(candidates, (std::vector<std::int32_t>{3, 2, 1, 4}));
    std::map<std::int32_t, int> drawn;
    // Four candidates share 4000 draws, about 1000 each. The standard deviation is the root of
    // 4000 x 0.25 x 0.75, about 27, so the allowed 200 is far beyond chance, while a clearly
    // favoured pack still fails.
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        ++drawn[SharedUtility::Tools::GetRandomElement(candidates)];
    }
    for (const std::int32_t id : candidates) {
        // A candidate that was not drawn at all reads as 0 here and fails.
        EXPECT_NEAR(drawn[id], Draws / 4, Draws / 20) << id;
    }
    EXPECT_EQ(drawn.count(5), 0u);
}

TEST_F(SpecialPackOfferTest, AStoreCardNobodyCanPayForIsNoCandidate) {
    // Making the button of its store card unclickable is what takes pack 2 out. Pack 4 has no
    // store card to ask and stays a candidate.
    CardOf(2)->purchaseButon->SetClickable(false, UI::LocalizedKey("Purchased"));
    EXPECT_EQ(offer->Candidates(), (std::vector<std::int32_t>{3, 1, 4}));
}

TEST_F(SpecialPackOfferTest, ThePopupShowsOnePackAndHidesWhenItIsBought) {
    offer->Show();
    ASSERT_TRUE(offer->spawned);
    const std::int32_t shown = offer->spawned->Target->storeId;
    EXPECT_NE(shown, 5);
    EXPECT_EQ(offer->spawned->StoreShelf, "SPECIAL_PACK");
    EXPECT_EQ(offer->goToShop->gameObject()->activeSelf(), shown != 4)
        << "a pack out of the store has no way there";
    // The close button has to be the last child, index n - 1 of n, even after the pack's card was
    // put into the popup.
    EXPECT_EQ(offer->closeButton->transform()->GetSiblingIndex(),
              offer->closeButton->transform()->parent()->childCount() - 1);
    // The search includes inactive objects, so a button that is merely hidden would be found too.
    EXPECT_EQ(offer->spawned->gameObject()->GetComponentInChildren<StorefrontPackInfoButton>(true), nullptr)
        << "the popup's copy has no information button";
    StorefrontPackVisualizer* first = offer->spawned.Get();
    offer->Show();
    EXPECT_EQ(offer->spawned.Get(), first) << "a second show keeps the pack";

    // The purchase is made on the popup's own card, and the popup must let go of that card within
    // the call, with no frame in between.
    offer->spawned->ExecutePurchase();
    EXPECT_FALSE(offer->uiElement->IsVisible());
    EXPECT_FALSE(offer->spawned);
}

TEST_F(SpecialPackOfferTest, TheCloseButtonHidesThePopupAndDropsItsPack) {
    offer->Show();
    ASSERT_TRUE(offer->spawned);
    offer->closeButton->Press();
    Frame(0.02f);
    EXPECT_FALSE(offer->uiElement->IsVisible());
    EXPECT_FALSE(offer->spawned);
}

TEST_F(SpecialPackOfferTest, GoingToTheShopShowsTheStore) {
    auto* screen = Engine::GameObject::Create("Screen", shop->transform());
    screen->SetActive(false);
    shop->uiElement = screen->AddComponent<UI::UIAutonomeElement>();
    offer->Show();
    ASSERT_TRUE(offer->spawned);
    // The handler is called directly because the button is hidden when pack 4 was drawn. That pack
    // has no card in the store, yet the store must appear for it as well.
    offer->OnGoToShopClicked();
    EXPECT_FALSE(offer->uiElement->IsVisible());
    EXPECT_TRUE(shop->uiElement->IsVisible());
}

TEST_F(StorefrontPacksTest, ThePacksInfoAndTryButtonsShowForWhatTheyCanExplain) {
    struct Case {
        const char* name;
        std::vector<Lumio::Shared::Models::TheoreticalItem> items;
        StorePackFlags flags;
        bool info;
        bool tryOut;
    };
    // A pack with a hero gets both buttons, emotes get the information alone, and coins with a
    // chest get neither. A flag hides its own button and leaves the other as the items decide.
    const Case cases[] = {
        {"hero and costume",
         {{"h_panda", "hero", 1}, {"cs_panda_chef", "costume", 1}},
         StorePackFlags::None,
         true,
         true},
        {"emotes", {{"e_panda_dance", "emote", 1}}, StorePackFlags::None, true, false},
        {"coins and a chest",
         {{"CO", "currency", 5}, {"c_steel", "chest", 1}},
         StorePackFlags::None,
         false,
         false},
        {"HideInfoButton", {{"h_panda", "hero", 1}}, StorePackFlags::HideInfoButton, false, true},
        {"HideTryButton", {{"h_panda", "hero", 1}}, StorePackFlags::HideTryButton, true, false},
    };
    for (const auto& c : cases) {
        StorefrontPackVisualizer* card = MakeCard();
        auto* object = Engine::GameObject::Create("Info", card->transform());
        object->SetActive(false);
        auto* buttons = object->AddComponent<StorefrontPackInfoButton>();
        buttons->packVisualizer = card;
        buttons->infoButton =
            Engine::GameObject::Create("InfoButton", object->transform())->AddComponent<UI::UIButton>();
        buttons->tryButton =
            Engine::GameObject::Create("TryButton", object->transform())->AddComponent<UI::UIButton>();
        object->SetActive(true);
        EXPECT_FALSE(buttons->infoButton->gameObject()->activeSelf()) << "no pack yet";
        auto pack = Pack(60, "generic", c.flags);
        pack.items = c.items;
        // Nothing calls the buttons here: drawing the card is enough to update them.
        card->Visualize("SPECIAL_PACK", pack);
        EXPECT_EQ(buttons->infoButton->gameObject()->activeSelf(), c.info) << c.name;
        EXPECT_EQ(buttons->tryButton->gameObject()->activeSelf(), c.tryOut) << c.name;
    }
}

TEST_F(StorefrontPacksTest, ASupersVideoComesOnlyFromAPlainConfigId) {
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Lumio::Shared::Models::CatalogItem> catalog;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), catalog));
    const auto replace = [](std::string& data, const std::string& from, const std::string& to) {
        const auto at = data.find(from);
        // Without this check a missing text would make replace throw, as npos lies past the end.
        // It also tells which text the catalogue no longer holds.
        ASSERT_NE(at, std::string::npos) << from;
        data.replace(at, from.size(), to);
    };
    for (auto& item : catalog) {
        if (item.id == "h_axolotl") {
            // Dots and slashes in the id would lead the built path out of Videos/Superpowers, so
            // such an id must give no path.
            replace(item.customData, "\"id\":\"super_ground_shell\"", "\"id\":\"../../secrets\"");
        }
        if (item.id == "h_bunny") {
            const auto from = item.customData.find("\"superpower\":[");
            ASSERT_NE(from, std::string::npos);
            // What follows the start of the superpower list is cut off and the object closed again
            // with an empty list, so the hero still has its data but no Super.
            item.customData = item.customData.substr(0, from) + "\"superpower\":[]}";
        }
    }
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(catalog));
    // An untouched hero shows the normal result: the config id becomes the last part of the path.
    EXPECT_EQ(StorefrontPackInfoButton::SuperVideoPath("h_alien"), "Videos/Superpowers/super_flying_saucer");
    EXPECT_EQ(StorefrontPackInfoButton::SuperVideoPath("h_axolotl"), "") << "a config id reaching outside";
    EXPECT_EQ(StorefrontPackInfoButton::SuperVideoPath("h_bunny"), "") << "a hero without a Super";
    // An id missing from the catalogue gives an empty path too, the same answer as a hero without
    // a usable Super.
    EXPECT_EQ(StorefrontPackInfoButton::SuperVideoPath("h_nobody"), "");
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
