// The item views: counts, expiry, the held amount and a hero's level-up tweens, the inventory-bound view,
// and the child decorations that restyle an image or write a chest's contents.
#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/LumioTime.h"
#include "progression/rewards/AutonomeInventoryItemVisualizer.h"
#include "progression/rewards/TheoreticalHeroVisualizer.h"
#include "progression/rewards/TheoreticalItemVisualizer.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "progression/rewards/VisualizerChildChestDescriptionText.h"
#include "progression/rewards/VisualizerChildImage.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationPreset.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {

/// Records each run instead of counting.
class RecordingTweener : public UI::UINumericalTextTweener {
    ENGINE_TYPE("Tests.RecordingTweener")
public:
    using UI::UINumericalTextTweener::Tween;
    // Start and end of each run in call order. An empty list means that no tween was started,
    // which the last-level hero case relies on.
    std::vector<std::pair<float, float>> runs;
    // The completion action is dropped, so nothing that waits for the end of a tween runs in these
    // tests. The using declaration above keeps the base's other overloads callable, since this
    // override would otherwise hide them by name.
    void Tween(float startValue, float endValue, Engine::Action<>) override {
        runs.emplace_back(startValue, endValue);
    }
};

/// A store card stand-in with a price.
class PricedCard : public Engine::Behaviour, public IShopPricedVisualizer {
    ENGINE_TYPE("Tests.PricedCard")
public:
    // Empty means that the card has no price at all, which is a different case from a price of
    // zero.
    std::optional<float> price;
    std::optional<float> ShopPrice() const override { return price; }
};

namespace {

using Lumio::Shared::Models::TheoreticalItem;

class ItemViewsTest : public RewardsFixture {
protected:
    ItemViewsTest() {
        // The clock reads the member on each call, so a test controls the time through now. With a
        // server offset of zero, an expiry written as now plus some milliseconds is exactly that
        // far away.
        Engine::Time::SetUtcClock([this] { return now; });
        Networking::LumioTime::serverUtcDelta = 0;
    }

    // Wires the count label by hand, as no scene does it here. The object is active before the
    // caller sets any other field, so a test that needs fields in place before activation has to
    // build its own view.
    template <class T>
    T* MakeView() {
        auto* view = Engine::GameObject::Create("View")->AddComponent<T>();
        auto* label = Engine::GameObject::Create("Count", view->transform());
        view->countText = label->template AddComponent<UI::LocalizedTextMesh>();
        view->countText->textMesh = label->template AddComponent<Engine::UI::Text>();
        return view;
    }

    static RecordingTweener* AddTweener(Engine::Component* owner, const std::string& name) {
        return Engine::GameObject::Create(name, owner->transform())->AddComponent<RecordingTweener>();
    }

    static std::string CountText(const BasicUniversalVisualizer* view) {
        return view->countText->GetTextValue();
    }

    // Milliseconds since the Unix epoch, the same unit as an item's expire.
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(ItemViewsTest, ACardsCountTakesTheCardSpriteOnlyWithRichText) {
    struct Case {
        std::string id;
        bool richText;
        std::string expected;
    };
    // All three are built with the class card below, so the last case shows that the id decides:
    // CO gets no sprite even with rich text on.
    const Case cases[] = {
        {"card_alien", true, "<sprite name=card>12"},
        {"card_alien", false, "12"},
        {"CO", true, "12"},
    };
    for (const auto& c : cases) {
        auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
        view->countText->TextMesh()->SetRichText(c.richText);
        // The target is assigned directly and holds a count of 1, so the 12 in the label can come
        // only from the SetCount call.
        view->Target = TheoreticalItem(c.id, "card", 1);
        view->SetCount(12);
        EXPECT_EQ(CountText(view), c.expected) << c.id << " rich text " << c.richText;
    }
}

TEST_F(ItemViewsTest, SetTargetDrawsTheItemAndRaisesTheUpdateOnce) {
    auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
    int updates = 0;
    view->OnVisualizationUpdated().Add(Engine::Action<>([&] { ++updates; }));
    view->SetTarget(TheoreticalItem("CO", "currency", 250));
    EXPECT_EQ(CountText(view), "250");
    EXPECT_EQ(view->ItemId(), std::optional<std::string>("CO"));
    // Checked before the target is cleared, so it covers the first SetTarget alone. A second
    // redraw within that call would make it 2.
    EXPECT_EQ(updates, 1);
    // An empty target is valid input: the count falls to 0 and the id becomes empty rather than
    // keeping CO.
    view->SetTarget(std::nullopt);
    EXPECT_EQ(CountText(view), "0");
    EXPECT_EQ(view->ItemId(), std::nullopt);
}

TEST_F(ItemViewsTest, AnExpiringItemShowsItsExpiryInWholeSeconds) {
    auto* view = MakeView<TheoreticalVisualizer>();
    view->itemClasses = {"emote"};
    auto* marker = Engine::GameObject::Create("Expires", view->transform());
    view->enableOnExpire = {marker};
    view->expireTime =
        Engine::GameObject::Create("Left", view->transform())->AddComponent<UI::UINumericalText>();

    TheoreticalItem expiring("e_panda_wave", "emote", 1);
    // 5,900 ms are 5.9 s, shown as 5: the part second is cut off, not rounded up to 6.
    expiring.expire = now + 5'900;
    view->Visualize(expiring);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(view->expireTime->gameObject()->activeSelf());
    EXPECT_EQ(view->expireTime->Value(), 5.0f);

    // Zero stands for an item that does not expire. Using the same view again proves that the
    // marker and the time are switched off, not merely left in their initial state.
    expiring.expire = 0;
    view->Visualize(expiring);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(view->expireTime->gameObject()->activeSelf());
}

TEST_F(ItemViewsTest, AViewTakesOnlyItsOwnClassesExactly) {
    auto* general = MakeView<TheoreticalVisualizer>();
    general->itemClasses = {"card", "currency"};
    auto* hero = MakeView<TheoreticalHeroVisualizer>();
    // The hero and emote views are given no itemClasses, so they bring their own class. The
    // general view takes what its list holds, compared with case, which is why Currency is
    // refused.
    auto* emote = MakeView<TheoreticalEmoteVisualizer>();
    EXPECT_TRUE(general->CanVisualize(TheoreticalItem("CO", "currency", 1)));
    EXPECT_FALSE(general->CanVisualize(TheoreticalItem("CO", "Currency", 1)));
    EXPECT_FALSE(general->CanVisualize(TheoreticalItem("h_alien", "hero", 1)));
    EXPECT_TRUE(hero->CanVisualize(TheoreticalItem("h_alien", "hero", 1)));
    EXPECT_FALSE(hero->CanVisualize(TheoreticalItem("e_panda_wave", "emote", 1)));
    EXPECT_TRUE(emote->CanVisualize(TheoreticalItem("e_panda_wave", "emote", 1)));
}

TEST_F(ItemViewsTest, TheHeldAmountCountsUpToWhatTheGrantLeaves) {
    // 120 held and 30 in the item give one run from 120 to 150.
    lumio->Inventory.Coins.UpdateValue(120);
    auto* view = MakeView<TheoreticalVisualizer>();
    view->itemClasses = {"currency"};
    auto* held = AddTweener(view, "Held");
    view->youHaveAmount = held;
    view->Visualize(TheoreticalItem("CO", "currency", 30));
    EXPECT_EQ(held->runs, (std::vector<std::pair<float, float>>{{120.0f, 150.0f}}));
    // Shown, not granted: the mirror is untouched.
    EXPECT_EQ(lumio->Inventory.Coins.Value, 120);
}

TEST_F(ItemViewsTest, AHerosLevelUpTweensItsLevelAndStatsToTheNextLevel) {
    const auto properties = lumio->Inventory.Heroes.Find("h_alien")->Properties();
    ASSERT_NE(properties, nullptr);
    // Refers into the properties object, which the shared pointer above keeps alive for the whole
    // test.
    const auto& stats = properties->customData.stats;
    struct Case {
        int level;
        std::vector<std::pair<float, float>> held;
        std::vector<std::pair<float, float>> damage;
        std::vector<std::pair<float, float>> hitpoints;
    };
    const auto f = [](std::int32_t v) { return static_cast<float>(v); };
    // Levels are stored from 0 and shown from 1, while the stat tables use the stored level. Level
    // 3 therefore counts 4 to 5 but reads the stats at 3 and 4, and the locked level -1 counts 0
    // to 1.
    const Case cases[] = {
        {3,
         {{4, 5}},
         {{f(stats.damage[3]), f(stats.damage[4])}},
         {{f(stats.hitpoints[3]), f(stats.hitpoints[4])}}},
        // Locked: the stats of level 0 to those of level 0, as the hero is shown from its first level.
        {-1,
         {{0, 1}},
         {{f(stats.damage[0]), f(stats.damage[0])}},
         {{f(stats.hitpoints[0]), f(stats.hitpoints[0])}}},
        // The last level has no next stat: no stat tween rather than a read past the table.
        {9, {{10, 11}}, {}, {}},
    };
    for (const auto& c : cases) {
        auto hero = lumio->Inventory.Heroes.Find("h_alien");
        hero->lvl = c.level;
        // A new view and new recorders per case, so that runs holds this level's tweens and none
        // from the case before.
        auto* view = MakeView<TheoreticalHeroVisualizer>();
        auto* held = AddTweener(view, "Held");
        auto* damage = AddTweener(view, "Damage");
        auto* hitpoints = AddTweener(view, "Hitpoints");
        view->youHaveAmount = held;
        view->damageTween = damage;
        view->hitpointsTween = hitpoints;
        view->Visualize(TheoreticalItem("h_alien", "hero", 1));
        EXPECT_EQ(held->runs, c.held) << "level " << c.level;
        EXPECT_EQ(damage->runs, c.damage) << "level " << c.level;
        EXPECT_EQ(hitpoints->runs, c.hitpoints) << "level " << c.level;
    }
}

TEST_F(ItemViewsTest, CleanForgetsTheItemAndHidesThePanel) {
    auto* view = MakeView<TheoreticalVisualizer>();
    view->itemClasses = {"currency"};
    auto* panel = Engine::GameObject::Create("Panel", view->transform());
    // The panel starts hidden, so its being visible after Visualize is the view's doing.
    panel->SetActive(false);
    view->uiElement = panel->AddComponent<UI::UIAutonomeElement>();
    view->Visualize(TheoreticalItem("GE", "currency", 5));
    EXPECT_TRUE(view->uiElement->IsVisible());
    view->Clean();
    EXPECT_FALSE(view->uiElement->IsVisible());
    EXPECT_EQ(view->ItemId(), std::nullopt);
}

TEST_F(ItemViewsTest, TheInventoryViewFollowsTheHeldAmountUntilItGoes) {
    lumio->Inventory.Gems.UpdateValue(7);
    auto* view = MakeView<AutonomeInventoryItemVisualizer>();
    // The item's own count of 0 is ignored: the label shows the 7 held in the inventory, and then
    // follows it without another SetTarget.
    view->SetTarget(TheoreticalItem("GE", "currency", 0));
    EXPECT_EQ(CountText(view), "7");
    lumio->Inventory.Gems.UpdateValue(9);
    EXPECT_EQ(CountText(view), "9");
    // Another target: the old balance no longer redraws it.
    view->SetTarget(TheoreticalItem("CO", "currency", 0));
    // Read from the label because this test never sets the coins. What matters is that a change in
    // gems leaves the text as it was.
    const std::string coins = CountText(view);
    lumio->Inventory.Gems.UpdateValue(11);
    EXPECT_EQ(CountText(view), coins);
    Engine::Object::DestroyImmediate(view->gameObject());
    // Passes by not crashing: the destroyed view must have dropped its subscription, or this
    // update would call into freed memory.
    lumio->Inventory.Coins.UpdateValue(99);
}

TEST_F(ItemViewsTest, TheDesignersTargetIsShownAtStart) {
    lumio->Inventory.Gems.UpdateValue(4);
    auto* object = Engine::GameObject::Create("View");
    // MakeView does not fit here, as targetId and targetItemClass must be set before the view
    // becomes active. No SetTarget is called; activation and one frame have to be enough to show
    // the 4 gems.
    object->SetActive(false);
    auto* view = object->AddComponent<AutonomeInventoryItemVisualizer>();
    auto* label = Engine::GameObject::Create("Count", object->transform());
    view->countText = label->AddComponent<UI::LocalizedTextMesh>();
    view->countText->textMesh = label->AddComponent<Engine::UI::Text>();
    view->targetId = "GE";
    view->targetItemClass = "currency";
    object->SetActive(true);
    Frame(0.02f);
    EXPECT_EQ(CountText(view), "4");
}

// Each styling entry gets its own red value, so the red channel of the child's image tells which
// entry was applied last.
class ChildImageTest : public ItemViewsTest {
protected:
    /// A view with a child image restyled by rarity, class and ownership entries.
    VisualizerChildImage* MakeChild(BasicUniversalVisualizer* owner,
                                    VisualizerChildImage* settingsFrom = nullptr) {
        auto* object = Engine::GameObject::Create("Frame", owner->transform());
        // Inactive while the image is added and the settings are copied, so the child already has
        // both when it is activated.
        object->SetActive(false);
        object->AddComponent<Engine::UI::Image>();
        auto* child = object->AddComponent<VisualizerChildImage>();
        // Copies the settings as they are now. Later changes to the source do not reach this
        // child, so a test that alters them has to make another one.
        if (settingsFrom != nullptr) {
            *child = *settingsFrom;
        }
        object->SetActive(true);
        return child;
    }

    static ImageSettings Colour(float r) {
        ImageSettings s;
        // The flag has to be set along with the colour, as the entry carries it to say that its
        // colour is meant to be used.
        s.setColor = true;
        s.color = Engine::Color(r, 0, 0, 1);
        return s;
    }

    static float Red(const VisualizerChildImage* child) {
        return child->gameObject()->GetComponent<Engine::UI::Image>()->color().r;
    }
};

TEST_F(ChildImageTest, LaterStepsOverrideEarlierOnes) {
    // h_alien is Common; card_alien a card of it.
    auto* settings = Engine::GameObject::Create("Settings")->AddComponent<VisualizerChildImage>();
    RarityImageSettings common;
    // The cast assigns the shared image part alone; the field that selects the entry, here the
    // rarity, is set separately.
    static_cast<ImageSettings&>(common) = Colour(0.1f);
    common.rarity = 0;
    settings->settings = {common};
    ItemClassSettings card;
    static_cast<ImageSettings&>(card) = Colour(0.2f);
    card.itemClass = "card";
    settings->classSettings = {card};

    auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
    auto* child = MakeChild(view, settings);
    // The hero matches the rarity entry but not the card class, so 0.1 stays. The card below
    // matches both, and 0.2 shows that the class step comes later.
    view->SetTarget(TheoreticalItem("h_alien", "hero", 1));
    EXPECT_FLOAT_EQ(Red(child), 0.1f) << "rarity entry";
    view->SetTarget(TheoreticalItem("card_alien", "card", 1));
    EXPECT_FLOAT_EQ(Red(child), 0.2f) << "the class entry beats the rarity entry";

    settings->itemIsAvailable = Colour(0.3f);
    settings->itemIsUnavailable = Colour(0.4f);
    // A second child on the same view, since the first one copied the settings before the
    // ownership colours were added.
    auto* owned = MakeChild(view, settings);
    view->SetTarget(TheoreticalItem("h_alien", "hero", 1));
    EXPECT_FLOAT_EQ(Red(owned), 0.4f) << "a locked hero is not held";
    // Level 0 is the first held level. Changing it does not redraw the child by itself here, so
    // the same target is set again; the colour then goes from 0.4 to 0.3, both times over the
    // rarity's 0.1.
    lumio->Inventory.Heroes.Find("h_alien")->lvl = 0;
    view->SetTarget(TheoreticalItem("h_alien", "hero", 1));
    EXPECT_FLOAT_EQ(Red(owned), 0.3f);
}

TEST_F(ChildImageTest, AStoreItemWithoutAPriceCountsAsFree) {
    auto* settings = Engine::GameObject::Create("Settings")->AddComponent<VisualizerChildImage>();
    settings->itemIsFreeInShop = Colour(0.9f);
    struct Case {
        std::optional<float> price;
        bool free;
    };
    // A negative price and a tiny positive one such as 0.0001 count as free just like zero, so the
    // check is not a plain comparison with 0. A missing price does not count as free.
    const Case cases[] = {{-1.0f, true}, {0.0f, true}, {0.0001f, true}, {1.0f, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        auto* card = Engine::GameObject::Create("Card")->AddComponent<PricedCard>();
        card->price = c.price;
        auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
        // The parent link is all that connects the view to the card's price, so it has to exist
        // before SetTarget restyles the child.
        view->transform()->SetParent(card->transform(), false);
        auto* child = MakeChild(view, settings);
        view->SetTarget(TheoreticalItem("c_wooden", "chest", 1));
        // The free colour is the one entry configured, so a red of 0.9 means that it was applied.
        // The -99 merely labels the case without a price in a failure message.
        EXPECT_EQ(Red(child) == 0.9f, c.free) << (c.price ? *c.price : -99.0f);
    }
}

TEST_F(ChildImageTest, AChildWithoutAViewDoesNothingAndAGoneChildIsNotCalled) {
    auto* object = Engine::GameObject::Create("Alone");
    object->AddComponent<Engine::UI::Image>();
    // There is no view among the parents, so Refresh has nothing to draw and must return without
    // touching a null owner.
    object->AddComponent<VisualizerChildImage>()->Refresh();

    auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
    auto* child = MakeChild(view);
    Engine::Object::DestroyImmediate(child->gameObject());
    view->SetTarget(TheoreticalItem("CO", "currency", 1));
    // Zero listeners proves that the child unsubscribed when it was destroyed, which is why the
    // SetTarget above could raise the update without reaching it.
    EXPECT_EQ(view->OnVisualizationUpdated().Count(), 0u);
}

TEST_F(ItemViewsTest, AChestsDescriptionIsWrittenInThePlayersLanguage) {
    MakePopups();
    UI::Localization::Inst()->localization->SetLanguage("de");
    // The expected text is built from the translated words, so the test does not depend on the
    // German wording. It does fix that the numbers, commas and spaces are kept.
    EXPECT_EQ(VisualizerChildChestDescriptionText::Translate("2 Rare, 5 Common"),
              "2 " + UI::Localization::Translate("Rare") + ", 5 " + UI::Localization::Translate("Common"));
    // Without this, the comparison above would also hold if nothing had been translated at all.
    EXPECT_NE(UI::Localization::Translate("Rare"), "Rare");
    // A word whose translation is itself ends the walk.
    UI::Localization::Inst()->localization->SetLanguage("en");
    EXPECT_EQ(VisualizerChildChestDescriptionText::Translate("Rare Rare"), "Rare Rare");

    auto* view = MakeView<UniversalTheoreticalItemVisualizer>();
    auto* object = Engine::GameObject::Create("Description", view->transform());
    // The label and its text are in place before the description component joins them on the same
    // object, and that component writes to this label.
    auto* label = object->AddComponent<UI::LocalizedTextMesh>();
    label->textMesh = object->AddComponent<Engine::UI::Text>();
    object->AddComponent<VisualizerChildChestDescriptionText>();
    view->SetTarget(TheoreticalItem("c_wooden", "chest", 1));
    // The cast gives null if the catalogue entry is not a chest's, so the assertion below guards
    // the read of its description.
    const auto wooden = std::dynamic_pointer_cast<const Lumio::Shared::Models::ChestProperties>(
        Lumio::Shared::Models::SharedCatalog::GetProperties("c_wooden", "chest"));
    ASSERT_NE(wooden, nullptr);
    EXPECT_EQ(label->GetTextValue(),
              VisualizerChildChestDescriptionText::Translate(wooden->customData.descriptionText));
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
