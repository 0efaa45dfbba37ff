// The main-menu carousel: a thumbnail per special pack not flagged HideThumbnail, pages counted round from
// the current one, the advance after each thumbnail's own time, and a tap that opens the store at the pack.
#include "StoreFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "online/containers/Title.h"
#include "progression/store/ShopManager.h"
#include "progression/store/ThumbnailManager.h"
#include "ui/UIAutonomeElement.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Engine::UI::RectTransform;
using Lumio::Shared::Models::ShopStorefront;
using Lumio::Shared::Models::SpecialStorefrontPack;
using Lumio::Shared::Models::StorePackFlags;
using Lumio::Shared::Models::TemporaryContainer;

// Fixture for the carousel tests. A test calls MakeCarousel first, because view, content and
// carousel are null until then and SpawnShown and PackThumbnails dereference carousel. Thumbnails
// then arrive by two routes: SpawnShown puts in a plain one directly, as another menu feature
// would, and ShowPacks publishes a storefront the carousel has to react to. Frame moves time on.
class ThumbnailsTest : public StoreFixture {
protected:
    /// A horizontal carousel, pages 300 apart, with the generic pack thumbnail as its one template.
    void MakeCarousel() {
        view = RectTransform::Create("Thumbnails");
        // The object stays inactive while its components are added and wired, so the carousel is
        // not active before its scroll rect, page offset and template are in place. The activation
        // at the end has to stay last.
        view->gameObject()->SetActive(false);
        content = RectTransform::Create("Content", view);
        content->SetSizeDelta(Engine::Vector2::zero);
        auto* rect = view->gameObject()->AddComponent<Engine::UI::ScrollRect>();
        rect->SetContent(content);
        rect->SetVertical(false);
        auto* pages = view->gameObject()->AddComponent<UIInfiniteScroll>();
        pages->scrollRect = rect;
        pages->itemOffset = {300.0f, 0.0f};
        carousel = view->gameObject()->AddComponent<ThumbnailManager>();
        carousel->storePackTemplates.resize(1);
        carousel->storePackTemplates[0].visualizer.resourcePath = "Prefabs/UI/Store/ThumbnailGeneric";
        view->gameObject()->SetActive(true);
    }

    /// A plain thumbnail template showing for `seconds`.
    ThumbnailVisualizer* Template(float seconds) {
        // Each call builds a separate template object. It is left inactive, so the template itself
        // is not on show and only the copy that Spawn makes from it is.
        auto* page = RectTransform::Create("Thumbnail");
        page->SetSizeDelta({280.0f, 100.0f});
        page->gameObject()->SetActive(false);
        auto* thumbnail = page->gameObject()->AddComponent<ThumbnailVisualizer>();
        thumbnail->duration = seconds;
        return thumbnail;
    }

    ThumbnailVisualizer* SpawnShown(float seconds) {
        auto* copy = carousel->Spawn(Template(seconds));
        // The template was inactive, so its copy is switched on here to count as a page.
        copy->gameObject()->SetActive(true);
        return copy;
    }

    // Packs differ only in id and flags. Price and contents are fixed, so a difference between two
    // thumbnails in a test comes from those two arguments.
    static SpecialStorefrontPack Pack(std::int32_t storeId, StorePackFlags flags = StorePackFlags::None) {
        SpecialStorefrontPack pack;
        pack.storeId = storeId;
        pack.flags = flags;
        pack.storeCurrency = Lumio::Shared::Models::StoreCurrency::GE;
        pack.price = 100;
        pack.items = {{"e_panda_wave", "emote", 1}};
        return pack;
    }

    void ShowPacks(const std::vector<SpecialStorefrontPack>& packs) {
        auto storefront = std::make_shared<ShopStorefront>();
        for (const auto& pack : packs) {
            storefront->specialPacks.push_back(
                TemporaryContainer<SpecialStorefrontPack>(pack, 4102444800000));
        }
        // The new storefront replaces the old one whole. A pack left out of the list is therefore
        // withdrawn, and ShowPacks({}) withdraws them all.
        manager->User.ShopStorefront.UpdateValue(storefront);
    }

    int PackThumbnails() const {
        return static_cast<int>(
            std::count_if(carousel->Spawned.begin(), carousel->Spawned.end(), [](const auto& t) {
                // The cast gives null for a plain ThumbnailVisualizer, which is how the count
                // leaves out thumbnails made by SpawnShown.
                return dynamic_cast<StorePackThumbnailVisualizer*>(t.Get()) != nullptr;
            }));
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ThumbnailManager* carousel = nullptr;
};

TEST_F(ThumbnailsTest, APackFlaggedHideThumbnailGetsNoneAndOtherThumbnailsStay) {
    MakeCarousel();
    SpawnShown(3.5f);
    Frame(0.02f);
    ShowPacks({Pack(1), Pack(2, StorePackFlags::HideThumbnail)});
    // No frame runs between the storefront update and this count, so the thumbnail has to be
    // spawned during the update itself. Of the two packs one is hidden, which leaves one pack
    // thumbnail plus the plain one, two in all.
    EXPECT_EQ(PackThumbnails(), 1);
    EXPECT_EQ(carousel->Spawned.size(), 2u);
    ShowPacks({});
    Frame(0.02f);
    EXPECT_EQ(PackThumbnails(), 0);
    EXPECT_EQ(carousel->Spawned.size(), 1u) << "the other feature's thumbnail stays";
    EXPECT_TRUE(carousel->gameObject()->activeSelf());
}

TEST_F(ThumbnailsTest, PagesCountRoundFromTheCurrentOne) {
    MakeCarousel();
    ThumbnailVisualizer* shown[] = {SpawnShown(3.5f), SpawnShown(5.0f), SpawnShown(2.0f)};
    Frame(0.02f);
    Frame(0.02f);
    // GetVisualizer takes an offset from the current page, so the expectations below hold only
    // while that page is 0. On page 1, offset 0 would give shown[1].
    ASSERT_EQ(carousel->scroll->GetCurrentPage(), 0);
    EXPECT_EQ(carousel->GetVisualizer(0), shown[0]);
    EXPECT_EQ(carousel->GetVisualizer(1), shown[1]);
    EXPECT_EQ(carousel->GetVisualizer(-1), shown[2]) << "page -1 is the last";
    // With three pages, offset -3 is one full round back to page 0, and 4 is one round plus one,
    // page 1. The negative cases matter because % in C++ keeps the sign: -1 % 3 is -1, not 2.
    EXPECT_EQ(carousel->GetVisualizer(-3), shown[0]);
    EXPECT_EQ(carousel->GetVisualizer(4), shown[1]);
}

TEST_F(ThumbnailsTest, EachThumbnailIsShownForItsOwnTime) {
    MakeCarousel();
    SpawnShown(3.5f);
    SpawnShown(5.0f);
    SpawnShown(2.0f);
    // The page each frame, then how long the carousel stayed on each page before it moved.
    std::vector<std::pair<int, float>> stays;
    int page = carousel->scroll->GetCurrentPage();
    float since = Engine::Time::time();
    // 900 frames of 0.02 s make 18 s. The four stays need about 3.5 + 5 + 2 + 3.5 = 14 s, so the
    // limit leaves room for settling yet ends the loop if the carousel stops moving.
    for (int frame = 0; frame < 900 && stays.size() < 4; ++frame) {
        Frame(0.02f);
        const int current = carousel->scroll->GetCurrentPage();
        if (current != page) {
            // The page variable still holds the page being left, so the elapsed time is booked to
            // that one. It must be updated after this line.
            stays.emplace_back(page, Engine::Time::time() - since);
            page = current;
            since = Engine::Time::time();
        }
    }
    // An assertion that stops the test, since the loop below reads up to stays[3].
    ASSERT_GE(stays.size(), 4u);
    // The first stay includes the settling after the pages were laid out; the later ones are each page's own.
    const float expected[] = {5.0f, 2.0f, 3.5f};
    // Stays 1, 2 and 3 are pages 1, 2 and then 0 again, hence 5, 2 and 3.5 s. The tolerance of
    // 0.25 s is far below the smallest gap between two durations, 1.5 s, so a time taken from the
    // wrong thumbnail fails.
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(stays[i].second, expected[i - 1], 0.25f) << "stay " << i << " on page " << stays[i].first;
    }
}

TEST_F(ThumbnailsTest, APackThumbnailIsShownForTheTitlesThumbnailTime) {
    // This is a copy of the current settings. One field is changed and the whole is published
    // again, so the other offer settings keep their values.
    auto offers = Networking::Title::Settings::Offers().Value;
    offers.thumbnailDuration = 6.0f; // the pack template's own field keeps its 3.5
    Networking::Title::Settings::Offers().UpdateValue(offers);
    MakeCarousel();
    SpawnShown(2.0f);
    Frame(0.02f);
    ShowPacks({Pack(1), Pack(2)});
    ASSERT_EQ(PackThumbnails(), 2);
    // The pack thumbnails come from the storefront and not from SpawnShown, so they are switched
    // on here to make all three take their turn.
    for (const auto& spawned : carousel->Spawned) {
        spawned->gameObject()->SetActive(true);
    }
    // How long the carousel stayed on each page, and whether that page was a pack's.
    std::vector<std::pair<bool, float>> stays;
    int page = carousel->scroll->GetCurrentPage();
    // Offset 0 is the page now showing. The answer is kept from the moment the page appears,
    // because by the time its stay is recorded GetVisualizer(0) already gives the next one.
    bool onPack = dynamic_cast<StorePackThumbnailVisualizer*>(carousel->GetVisualizer(0)) != nullptr;
    float since = Engine::Time::time();
    // One round is 6 + 6 + 2 = 14 s, and five stays in a row take at most 6 + 6 + 2 + 6 + 6 = 26
    // s. 1500 frames of 0.02 s give 30 s.
    for (int frame = 0; frame < 1500 && stays.size() < 5; ++frame) {
        Frame(0.02f);
        const int current = carousel->scroll->GetCurrentPage();
        if (current != page) {
            stays.emplace_back(onPack, Engine::Time::time() - since);
            page = current;
            onPack = dynamic_cast<StorePackThumbnailVisualizer*>(carousel->GetVisualizer(0)) != nullptr;
            since = Engine::Time::time();
        }
    }
    ASSERT_GE(stays.size(), 5u);
    int packStays = 0;
    // The first stay includes the settling after the pages were laid out.
    for (std::size_t i = 1; i < stays.size(); ++i) {
        packStays += stays[i].first ? 1 : 0;
        EXPECT_NEAR(stays[i].second, stays[i].first ? 6.0f : 2.0f, 0.25f) << "stay " << i;
    }
    // Any three stays in a row hold both packs, so the four counted hold two or three. Without
    // this check the loop could pass on plain pages alone.
    EXPECT_GE(packStays, 2);
}

TEST_F(ThumbnailsTest, ATapOnAPackThumbnailOpensTheStoreAtThePackUnlessItIsKeptOutOfTheStore) {
    auto* menu = Engine::GameObject::Create("Menu");
    // The menu is activated only after the shop has its uiElement. The screen starts inactive, so
    // the store is not visible until a tap opens it.
    menu->SetActive(false);
    menu->AddComponent<MenuManager>();
    auto* shop = Engine::GameObject::Create("Shop", menu->transform())->AddComponent<ShopManager>();
    auto* screen = Engine::GameObject::Create("Screen", shop->transform());
    screen->SetActive(false);
    shop->uiElement = screen->AddComponent<UI::UIAutonomeElement>();
    menu->SetActive(true);
    MakeCarousel();
    Frame(0.02f);
    ShowPacks({Pack(1, StorePackFlags::HideFromShop)});
    // HideFromShop does not take away the thumbnail, only the tap's effect. This count shows there
    // is something to tap.
    ASSERT_EQ(PackThumbnails(), 1);
    auto* thumbnail = dynamic_cast<StorePackThumbnailVisualizer*>(carousel->Spawned.front().Get());
    thumbnail->OnTapped();
    EXPECT_FALSE(shop->uiElement->IsVisible());
    ShowPacks({Pack(2)});
    // The thumbnail is fetched again because the earlier pointer belongs to pack 1, which the new
    // storefront no longer lists. front() is enough, as no plain thumbnail was spawned in this
    // test.
    thumbnail = dynamic_cast<StorePackThumbnailVisualizer*>(carousel->Spawned.front().Get());
    thumbnail->OnTapped();
    EXPECT_TRUE(shop->uiElement->IsVisible());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
