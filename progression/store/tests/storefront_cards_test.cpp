// The store cards and shelves: price, adverts, discount label and the bought state on cooldown; cards made
// from the template and kept; the purchase request, and the handling of its answer.
#include "StoreFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameEvents.h"
#include "models/UserDataModel.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "progression/store/ClaimFreeItemButton.h"
#include "progression/store/ShopManager.h"
#include "progression/store/StoreShelfHandler.h"
#include "progression/store/StorefrontDailyItemVisualizer.h"
#include "progression/store/StorefrontItemVisualizer.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::PriceBook;
using Lumio::Shared::Models::PurchaseRecord;
using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::StorefrontItem;
using Lumio::Shared::Models::UserDataModel;

// Puts the store cards under a clock, price book and purchase history that the tests control.
// Entry describes a slot, Bought adds a purchase record for it by store id, and MakeCard builds
// the card that Visualize fills. Time moves by changing now, which the clock reads at each call; a
// card already showing picks the change up at its next OnUpdated.
class StorefrontCardsTest : public StoreFixture {
protected:
    StorefrontCardsTest() {
        Engine::Time::SetUtcClock([this] { return now; });
        // With no offset the server time equals the test clock, so ends and records can be written
        // relative to now.
        Networking::LumioTime::serverUtcDelta = 0;
        PriceBook book;
        // An item at 0 is free, while one missing from the book, such as c_steel, has no price at
        // all; the tests use both.
        book.coin = {{"c_wooden", 500.0f}, {"b_free", 0.0f}};
        book.gem = {{"CO", 0.2f}};
        book.ad = {{"e_panda_wave", 2.5f}, {"e_shark_laugh", 3.5f}};
        Networking::Title::PriceBook().UpdateValue(book);
        manager->Inventory.Coins.UpdateValue(1000);
        manager->Inventory.Gems.UpdateValue(50);
        manager->User.Data.UpdateValue(std::make_shared<UserDataModel>());
    }
    // The price book is reached through a static call and would otherwise keep its value after the
    // fixture is gone.
    ~StorefrontCardsTest() override { Networking::Title::PriceBook().Destroy(); }

    static UI::LocalizedTextMesh* Label(Engine::GameObject* parent, const std::string& name) {
        auto* object = Engine::GameObject::Create(name, parent->transform());
        auto* label = object->AddComponent<UI::LocalizedTextMesh>();
        label->textMesh = object->AddComponent<Engine::UI::Text>();
        return label;
    }

    /// A card with both buttons and a discount label, woken after its fields are set.
    StorefrontItemVisualizer* MakeCard(Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create("Card", parent != nullptr ? parent->transform() : nullptr);
        object->SetActive(false);
        auto* card = object->AddComponent<StorefrontItemVisualizer>();
        auto* buy = Engine::GameObject::Create("Buy", object->transform());
        card->purchaseButon = buy->AddComponent<UIPurchaseButton>();
        card->purchaseButon->priceText = Label(buy, "Price");
        card->watchAdButton =
            Engine::GameObject::Create("Advert", object->transform())->AddComponent<UIWatchAdButton>();
        card->discountValueText = Label(object, "Discount");
        object->SetActive(true);
        return card;
    }

    static StorefrontItem Entry(const std::string& id, const std::string& itemClass, StoreCurrency currency,
                                std::int32_t storeId = 7, float discount = 0.0f) {
        // Slots are told apart by storeId, the key that purchase records carry, so entries left at
        // the default 7 share one cooldown.
        StorefrontItem entry;
        entry.id = id;
        entry.itemClass = itemClass;
        entry.amount = 1;
        entry.storeId = storeId;
        entry.storeCurrency = currency;
        entry.discount = discount;
        // One minute in milliseconds. Tests get a wanted remainder by dating the purchase back: 60
        // 000 - 6 000 = 54 000 ms ago leaves 6 s.
        entry.cooldown = 60'000;
        return entry;
    }

    /// Records a purchase of the slot `ago` milliseconds before now.
    void Bought(std::int32_t storeId, std::int64_t ago) {
        // The user data is copied, extended and published again, so that the change goes out
        // through UpdateValue. Earlier records stay, and repeated calls build up a history in call
        // order.
        auto data = std::make_shared<UserDataModel>(*manager->User.Data.Value);
        PurchaseRecord record;
        record.storeId = storeId;
        record.utc = now - ago;
        data->latestPurchases.push_back(record);
        manager->User.Data.UpdateValue(data);
    }

    static std::string PriceText(const StorefrontItemVisualizer* card) {
        return card->purchaseButon->priceText->GetTextValue();
    }

    std::int64_t now = 1'700'000'000'000;
};

TEST_F(StorefrontCardsTest, ASlotIsShownAsBoughtOnlyWithMoreThanFiveSecondsOfCooldownLeft) {
    // An empty secondsLeft stands for no purchase record, for which CooldownSecondsLeft gives -1.
    struct Case {
        const char* name;
        std::string id;
        std::optional<std::int64_t> secondsLeft;
        std::int64_t expectedLeft;
        bool bought;
        std::string label;
    };
    // The 6 s and 5 s rows sit on both sides of the limit: exactly 5 s left no longer counts as
    // bought, though the cooldown itself still reads 5.
    const Case cases[] = {
        {"never bought", "c_wooden", std::nullopt, -1, false, ""},
        {"6 s left", "c_wooden", 6, 6, true, "Purchased"},
        {"5 s left", "c_wooden", 5, 5, false, ""},
        {"free, 6 s left", "b_free", 6, 6, true, "Claimed"},
    };
    for (const auto& c : cases) {
        // The cases share store id 7, so the history is cleared before each; a record from the
        // last round would put the next one on cooldown.
        manager->User.Data.UpdateValue(std::make_shared<UserDataModel>());
        auto* card = MakeCard();
        const auto entry = Entry(c.id, "chest", StoreCurrency::CO);
        if (c.secondsLeft) {
            Bought(entry.storeId, entry.cooldown - *c.secondsLeft * 1000);
        }
        card->Visualize("CHESTS", entry);
        EXPECT_EQ(card->CooldownSecondsLeft(), c.expectedLeft) << c.name;
        EXPECT_EQ(card->purchaseButon->IsClickable(), !c.bought) << c.name;
        if (c.bought) {
            EXPECT_EQ(PriceText(card), UI::Localization::Translate(c.label)) << c.name;
        }
        EXPECT_TRUE(card->purchaseButon->gameObject()->activeSelf()) << c.name;
        EXPECT_FALSE(card->watchAdButton->gameObject()->activeSelf()) << c.name;
    }
}

TEST_F(StorefrontCardsTest, TheLaterOfTwoRecordsDecidesTheCooldown) {
    auto* card = MakeCard();
    const auto entry = Entry("c_wooden", "chest", StoreCurrency::CO);
    // Later means later in the list, not newer in time. The first record is made now and alone
    // would leave 60 s; the second is dated 58 s back, and its 60 - 58 = 2 s is what the card
    // reports.
    Bought(entry.storeId, 0);
    Bought(entry.storeId, entry.cooldown - 2'000);
    card->Visualize("CHESTS", entry);
    EXPECT_EQ(card->CooldownSecondsLeft(), 2);
}

TEST_F(StorefrontCardsTest, AnAdvertSlotAsksForItsPriceInAdvertsRoundedHalfToEven) {
    // 2.5 goes to 2 and 3.5 to 4, the even neighbour in both; rounding halves up would give 3 and
    // 4.
    const std::pair<const char*, int> cases[] = {{"e_panda_wave", 2}, {"e_shark_laugh", 4}};
    for (const auto& [id, adverts] : cases) {
        auto* card = MakeCard();
        card->Visualize("DAILY_ITEMS", Entry(id, "emote", StoreCurrency::AD, 9));
        EXPECT_EQ(card->watchAdButton->count, adverts) << id;
        EXPECT_EQ(card->watchAdButton->PlacementKey(), "pl_9") << id;
        EXPECT_TRUE(card->watchAdButton->gameObject()->activeSelf()) << id;
        EXPECT_FALSE(card->purchaseButon->gameObject()->activeSelf()) << id;
        std::string free = UI::Localization::Translate("Free");
        std::transform(free.begin(), free.end(), free.begin(),
                       [](unsigned char ch) { return std::toupper(ch); });
        EXPECT_EQ(card->discountValueText->GetTextValue(), free) << id;
    }
}

TEST_F(StorefrontCardsTest, AnAdvertSlotTakesAdvertsAgainOnceItsCooldownRanOut) {
    auto* card = MakeCard();
    const auto entry = Entry("e_panda_wave", "emote", StoreCurrency::AD);
    Bought(entry.storeId, 0);
    card->Visualize("DAILY_ITEMS", entry);
    EXPECT_FALSE(card->watchAdButton->IsClickable());
    // The full 60 s pass, and OnUpdated must free the button without another Visualize.
    now += entry.cooldown;
    card->OnUpdated();
    EXPECT_TRUE(card->watchAdButton->IsClickable());
}

TEST_F(StorefrontCardsTest, TheBoughtLookLastsOnlyWhileTheCooldownIsShown) {
    const std::pair<const char*, StoreCurrency> cases[] = {{"c_wooden", StoreCurrency::CO},
                                                           {"e_panda_wave", StoreCurrency::AD}};
    const auto shader = Engine::Shader::Find("UI/Default");
    for (const auto& [id, currency] : cases) {
        SCOPED_TRACE(id);
        manager->User.Data.UpdateValue(std::make_shared<UserDataModel>());
        auto* card = MakeCard();
        auto* background = card->gameObject()->AddComponent<Engine::UI::Image>();
        auto* swapper = card->gameObject()->AddComponent<UI::UIMaterialSwapper>();
        swapper->swapGraphics = {background};
        swapper->materials = {Engine::Material::Create("Bought", shader)};
        const auto own = Engine::Material::Create("Own", shader);
        background->SetMaterial(own);
        const auto entry = Entry(id, "chest", currency);
        card->Visualize("DAILY_ITEMS", entry);
        EXPECT_EQ(background->material(), own) << "never bought: the designer's look stays";
        Bought(entry.storeId, 0);
        card->OnUpdated();
        EXPECT_EQ(background->material(), swapper->materials[0]);
        // 60 - 6 = 54 s pass here and one more below, which takes the remainder from 6 s to 5 s,
        // across the same limit as the button's bought state.
        now += entry.cooldown - 6'000; // 6 s left: still shown as bought
        card->OnUpdated();
        EXPECT_EQ(background->material(), swapper->materials[0]);
        now += 1'000;
        card->OnUpdated();
        // The bought material is taken off by leaving none set; the Own material from the start is
        // not put back.
        EXPECT_EQ(background->material(), nullptr) << "5 s left: the card's own look again";
        Bought(entry.storeId, 0);
        card->OnUpdated();
        EXPECT_EQ(background->material(), swapper->materials[0]) << "bought again";
    }
}

TEST_F(StorefrontCardsTest, TheDiscountLabelShowsTheAddedValue) {
    auto* card = MakeCard();
    card->discountLabelFixedSize = -1;
    // A discount of 0.25 means paying 0.75 for 1, so the same money buys 1 / 0.75 = 1.333 times as
    // much, shown as 33% more.
    card->Visualize("GEMS", Entry("CO", "currency", StoreCurrency::GE, 3, 0.25f));
    EXPECT_EQ(card->discountValueText->GetTextValue(), "+33%");
}

TEST_F(StorefrontCardsTest, ACardWithoutTheButtonItsCurrencyNeedsHidesItself) {
    auto* card = MakeCard();
    // The advert button is destroyed and not just hidden. The purchase button is still there, but
    // it must not stand in for the missing one.
    Engine::Object::DestroyImmediate(card->watchAdButton->gameObject());
    int updates = 0;
    card->OnVisualizationUpdated().Add(Engine::Action<>([&] { ++updates; }));
    card->Visualize("DAILY_ITEMS", Entry("e_panda_wave", "emote", StoreCurrency::AD));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"The store visualizer does not have Ad Button Card"});
}

TEST_F(StorefrontCardsTest, ASlotWithoutAPriceIsNotBought) {
    auto* card = MakeCard();
    card->Visualize("CHESTS", Entry("c_steel", "chest", StoreCurrency::CO));
    // A missing price comes back as -1 inside the optional, not as an empty optional, so a caller
    // has to check the value as well.
    EXPECT_EQ(card->ShopPrice(), std::optional<float>(-1.0f));
    int sent = 0;
    card->OnPurchaseExecuted.Add(Engine::Action<>([&] { ++sent; }));
    card->ExecutePurchase();
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(manager->Inventory.Coins.Value, 1000);
}

TEST_F(StorefrontCardsTest, AShelfKeepsEveryCardItMadeAndHidesTheUnused) {
    auto* shelfObject = Engine::GameObject::Create("Shelf");
    shelfObject->SetActive(false);
    auto* shelf = shelfObject->AddComponent<StoreShelfHandler>();
    // The template is itself a child of the shelf. It has to be hidden once SetUp is done, or it
    // would show as one more card beside those made from it.
    shelf->visualizerTemplate = MakeCard(shelfObject);
    shelfObject->SetActive(true);
    shelf->SetUp(nullptr);
    EXPECT_FALSE(shelf->visualizerTemplate->gameObject()->activeSelf());

    const auto entries = [](int n) {
        std::vector<StorefrontItem> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(Entry("c_wooden", "chest", StoreCurrency::CO, 100 + i));
        }
        return list;
    };
    shelf->UpdateShelf("CHESTS", entries(6), now + 60'000);
    ASSERT_EQ(shelf->visualizers.size(), 6u);
    // Going from six entries to four hides the cards at index 4 and 5 instead of removing them, so
    // a longer list can use them again. Cards follow the list by position, which is why index 3
    // carries store id 103 below.
    shelf->UpdateShelf("CHESTS", entries(4), now + 60'000);
    ASSERT_EQ(shelf->visualizers.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(shelf->visualizers[i]->gameObject()->activeSelf(), i < 4) << i;
    }
    EXPECT_EQ(shelf->visualizers[3]->Target->storeId, 103);
    EXPECT_EQ(shelf->visualizers[3]->StoreShelf, "CHESTS");
    EXPECT_TRUE(shelfObject->activeSelf());
    shelf->UpdateShelf("CHESTS", {}, now);
    EXPECT_FALSE(shelfObject->activeSelf());
}

TEST_F(StorefrontCardsTest, TheStorefrontIsValidForWholeSecondsUntilItsEarliestShelfEnds) {
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    EXPECT_EQ(shop->GetValidSeconds(), std::numeric_limits<float>::max()) << "no storefront yet";
    auto storefront = std::make_shared<Lumio::Shared::Models::ShopStorefront>();
    const std::int64_t noon = now;
    // The earliest end decides, so the five shelves first get an end an hour away and the daily
    // one alone is then brought forward.
    for (auto* shelf : {&storefront->dailyItems, &storefront->chests, &storefront->gems, &storefront->coins,
                        &storefront->boosters}) {
        shelf->validUntil = noon + 3'600'000;
    }
    storefront->dailyItems.validUntil = noon + 400;
    manager->User.ShopStorefront.UpdateValue(storefront);
    // Fractions are cut towards zero. After 1 399 ms the end is 999 ms past and still gives 0; at
    // 1 400 ms it is 1 000 ms past and gives -1; at 11 000 ms it is 10 600 ms past and gives -10.
    const std::pair<std::int64_t, float> cases[] = {
        {0, 0.0f}, {1'000, 0.0f}, {1'399, 0.0f}, {1'400, -1.0f}, {11'000, -10.0f}};
    for (const auto& [after, seconds] : cases) {
        now = noon + after;
        EXPECT_EQ(shop->GetValidSeconds(), seconds) << after << " ms after noon";
    }
    // A pack's end counts too.
    storefront->specialPacks.push_back({{}, noon - 5'000});
    // The pack went into the storefront object already published, with no second UpdateValue, so
    // the result must be worked out from the current contents at each call.
    now = noon;
    EXPECT_EQ(shop->GetValidSeconds(), -5.0f);
}

TEST_F(StorefrontCardsTest, TheBadgeCountsFreeDailyItemsNotOnCooldown) {
    auto* menu = Engine::GameObject::Create("Menu");
    menu->SetActive(false);
    menu->AddComponent<MenuManager>();
    auto* shopObject = Engine::GameObject::Create("Shop", menu->transform());
    auto* shop = shopObject->AddComponent<ShopManager>();
    auto* shelfObject = Engine::GameObject::Create("Daily", shopObject->transform());
    shop->dailyItemsShelf = shelfObject->AddComponent<StoreShelfHandler>();
    shop->dailyItemsShelf->visualizerTemplate = MakeCard(shelfObject);
    auto* badge = Engine::GameObject::Create("Badge")->AddComponent<ClaimFreeItemButton>();
    menu->SetActive(true);
    // Comes before the storefront is published, so that the badge is in place when it arrives;
    // OnSceneDestroy closes the pair at the end.
    badge->OnSceneStart();

    auto storefront = std::make_shared<Lumio::Shared::Models::ShopStorefront>();
    storefront->dailyItems.item = {Entry("b_free", "booster", StoreCurrency::CO, 1),
                                   Entry("b_free", "booster", StoreCurrency::CO, 2),
                                   Entry("c_wooden", "chest", StoreCurrency::CO, 3)};
    storefront->dailyItems.validUntil = now + 3'600'000;
    // Slot 1 has 3 s left, short enough to count as available again, and slot 2 has 10 s. With the
    // priced slot 3 left out, one free item remains to count.
    Bought(1, 60'000 - 3'000);
    Bought(2, 60'000 - 10'000);
    manager->User.ShopStorefront.UpdateValue(storefront);
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::FreeShopItem), 1);
    EXPECT_TRUE(badge->freeItemsAreShown);
    UI::NotificationTagManager::RaiseOnClicked(UI::NotificationTag::FreeShopItem);
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::FreeShopItem), 0);
    // Once per scene: later updates leave the badge alone.
    manager->User.ShopStorefront.UpdateValue(
        std::make_shared<Lumio::Shared::Models::ShopStorefront>(*storefront));
    // The republished copy still holds a free item, so a badge that counted again would show 1
    // here.
    EXPECT_EQ(UI::NotificationTagManager::GetValue(UI::NotificationTag::FreeShopItem), 0);
    badge->OnSceneDestroy();
}

TEST_F(StorefrontCardsTest, APurchaseRecordRedrawsTheShelvesAndAnnouncesTheUpdate) {
    auto* menu = Engine::GameObject::Create("Menu");
    menu->SetActive(false);
    menu->AddComponent<MenuManager>();
    auto* shopObject = Engine::GameObject::Create("Shop", menu->transform());
    auto* shop = shopObject->AddComponent<ShopManager>();
    auto* shelfObject = Engine::GameObject::Create("Chests", shopObject->transform());
    shop->chestsShelf = shelfObject->AddComponent<StoreShelfHandler>();
    shop->chestsShelf->visualizerTemplate = MakeCard(shelfObject);
    menu->SetActive(true);
    int updates = 0;
    shop->OnUpdated.Add(Engine::Action<>([&] { ++updates; }));
    auto storefront = std::make_shared<Lumio::Shared::Models::ShopStorefront>();
    storefront->chests.item = {Entry("c_wooden", "chest", StoreCurrency::CO, 10)};
    manager->User.ShopStorefront.UpdateValue(storefront);
    ASSERT_EQ(shop->chestsShelf->visualizers.size(), 1u);
    StorefrontItemVisualizer* card = shop->chestsShelf->visualizers[0].Get();
    EXPECT_TRUE(card->purchaseButon->IsClickable());
    // Publishing the record is the sole trigger: nothing here calls the shop or the card. The
    // pointer taken earlier still serves, because the shelf redraws the card it has.
    Bought(10, 0);
    EXPECT_FALSE(card->purchaseButon->IsClickable());
    // One update for the storefront and one for the purchase record.
    EXPECT_EQ(updates, 2);
}

TEST_F(StorefrontCardsTest, TheDailyCardsSecondAdvertButtonIsOfferedBesideAFreeItemOffCooldown) {
    struct Case {
        const char* name;
        std::string id;
        std::optional<std::int64_t> secondsLeft;
        bool shown;
    };
    // At exactly 5 s left the second advert button is still withheld, and at 4 s it is offered.
    // The plain card's buy button is already usable at 5 s, so the two limits differ at that edge.
    const Case cases[] = {
        {"free, never bought", "b_free", std::nullopt, true},
        {"free, 4 s left", "b_free", 4, true},
        {"free, 5 s left", "b_free", 5, false},
        {"priced", "c_wooden", std::nullopt, false},
    };
    for (const auto& c : cases) {
        manager->User.Data.UpdateValue(std::make_shared<UserDataModel>());
        auto* object = Engine::GameObject::Create("Daily");
        object->SetActive(false);
        auto* card = object->AddComponent<StorefrontDailyItemVisualizer>();
        auto* buy = Engine::GameObject::Create("Buy", object->transform());
        card->purchaseButon = buy->AddComponent<UIPurchaseButton>();
        // watchAdButon is the daily card's extra button and a different field from watchAdButton,
        // which stays unset here; the spelling is the difference to watch.
        card->watchAdButon =
            Engine::GameObject::Create("Extra", object->transform())->AddComponent<UIWatchAdButton>();
        object->SetActive(true);
        const auto entry = Entry(c.id, "booster", StoreCurrency::CO, 70);
        if (c.secondsLeft) {
            Bought(entry.storeId, entry.cooldown - *c.secondsLeft * 1000);
        }
        card->Visualize("DAILY_ITEMS", entry);
        EXPECT_EQ(card->watchAdButon->gameObject()->activeSelf(), c.shown) << c.name;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
