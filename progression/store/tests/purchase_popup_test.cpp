// The purchase popup's priced buttons (price text, colour, accept or the shop offer) and the priced button
// confirming through it.
#include "StoreFixture.h"
#include "menu/UIPurchaseButton.h"
#include "progression/store/UIPurchasePopupButton.h"

#include <gmock/gmock.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::StoreCurrency;
using ::testing::ElementsAre;
using UI::UIPopup;

// Opens the purchase popup over known balances, 1500 coins and 29 gems, and follows a tap on its
// priced button. A price within the balance runs the accept callback; otherwise the general popup
// opens and offers the shop. The last test enters through UIPurchaseButton, which confirms in the
// same popup and has the price deducted before its own callback runs. GoToShop is a static hook,
// so it is cleared before and after each test.
class PurchasePopupTest : public Testing::StoreFixture {
protected:
    PurchasePopupTest() {
        manager->Inventory.Coins.UpdateValue(1500);
        manager->Inventory.Gems.UpdateValue(29);
        UIPurchasePopupButton::GoToShop = nullptr;
    }
    ~PurchasePopupTest() override { UIPurchasePopupButton::GoToShop = nullptr; }

    // Searches the spawned objects at each call and gives null when none is a priced button. Call
    // it again after each Offer, since an earlier pointer belongs to the popup's former content.
    UIPurchasePopupButton* Priced() const {
        for (const auto& spawned : UIPurchasePopup::Main()->spawnedObjects) {
            if (auto* button = dynamic_cast<UIPurchasePopupButton*>(spawned.Get())) {
                return button;
            }
        }
        return nullptr;
    }

    // The callback only counts, so accepting here leaves the balances as they were.
    void Offer(StoreCurrency currency, float amount, UI::ButtonStyle style = UI::ButtonStyle::Yellow) {
        UIPurchasePopup::Main()
            ->AddCloseButtons({})
            .AddText(UI::LocalizedKey("Please Confirm"))
            .AddPurchaseButton(UI::LocalizedKey("Purchase"), currency, amount,
                               Engine::Action<>([this] { ++accepted; }), style);
        UIPurchasePopup::Main()->Open();
    }

    int accepted = 0;
};

TEST_F(PurchasePopupTest, PriceTextColourAndTapFollowTheBalance) {
    struct Case {
        const char* name;
        StoreCurrency currency;
        float amount;
        const char* text;
        bool affordable;
    };
    // A price equal to the balance can be paid: 29 of 29 gems passes, 30 doesn't. Adverts get no
    // sprite, are refused at any balance shown here, and end in the coins message.
    const Case cases[] = {
        {"gems short", StoreCurrency::GE, 30, "<sprite name=gem>30", false},
        {"gems equal", StoreCurrency::GE, 29, "<sprite name=gem>29", true},
        {"coins", StoreCurrency::CO, 1500, "<sprite name=coin>1500", true},
        {"half coins", StoreCurrency::CO, 2.5f, "<sprite name=coin>2.5", true},
        {"adverts are not paid here", StoreCurrency::AD, 2, "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        accepted = 0;
        // A refused case leaves this popup open, which would spoil the next case's check that it
        // stayed closed.
        UIPopup::Main()->Close();
        Offer(c.currency, c.amount);
        UIPurchasePopupButton* button = Priced();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->currencyText->GetTextValue(), c.text);
        const Engine::Color colour = button->currencyText->TextColor();
        if (c.affordable) {
            EXPECT_EQ(colour, button->defaultColor);
        } else {
            EXPECT_EQ(colour, Engine::Color(0.83f, 0, 0, 1));
        }
        button->Press();
        // The purchase popup closes on either outcome; only what follows differs.
        EXPECT_FALSE(UIPurchasePopup::Main()->IsOpen());
        EXPECT_EQ(accepted, c.affordable ? 1 : 0);
        EXPECT_EQ(UIPopup::Main()->IsOpen(), !c.affordable);
        if (!c.affordable) {
            EXPECT_THAT(Lines(UIPopup::Main()),
                        ElementsAre(c.currency == StoreCurrency::GE ? "#OutOfGems" : "#OutOfCoins"));
            EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Go to shop"));
        }
    }
}

TEST_F(PurchasePopupTest, TheBalanceIsReadAgainAtTheTapButAGrowingOneChangesNothing) {
    Offer(StoreCurrency::GE, 29);
    // The button was built as affordable at 29 gems, so the refusal must come from reading the
    // balance at the tap.
    manager->Inventory.Gems.UpdateValue(10);
    Priced()->Press();
    EXPECT_EQ(accepted, 0) << "spent while the popup was open";
    EXPECT_TRUE(UIPopup::Main()->IsOpen());

    UIPopup::Main()->Close();
    manager->Inventory.Gems.UpdateValue(29);
    Offer(StoreCurrency::GE, 30);
    // The other way round, a button built as too dear at 29 gems stays refused, though 100 would
    // now cover the 30.
    manager->Inventory.Gems.UpdateValue(100);
    Priced()->Press();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(UIPopup::Main()->IsOpen());
}

TEST_F(PurchasePopupTest, GoToShopGoesThroughTheHookOrOnlyCloses) {
    // With no hook set, the shop button just closes the popup.
    Offer(StoreCurrency::GE, 30);
    Priced()->Press();
    ASSERT_TRUE(PressLabel(UIPopup::Main(), "Go to shop"));
    EXPECT_FALSE(UIPopup::Main()->IsOpen());

    std::vector<StoreCurrency> shelves;
    UIPurchasePopupButton::GoToShop = [&](StoreCurrency currency) { shelves.push_back(currency); };
    for (StoreCurrency currency : {StoreCurrency::GE, StoreCurrency::CO}) {
        // More than either balance, so both currencies lead to the shop offer, and the hook
        // receives the one that was short.
        Offer(currency, 100000);
        Priced()->Press();
        ASSERT_TRUE(PressLabel(UIPopup::Main(), "Go to shop"));
    }
    EXPECT_THAT(shelves, ElementsAre(StoreCurrency::GE, StoreCurrency::CO));
}

TEST_F(PurchasePopupTest, AStyleWithoutATemplateTakesTheFirst) {
    Offer(StoreCurrency::CO, 10, UI::ButtonStyle::Red);
    ASSERT_NE(Priced(), nullptr);
    // The fallback is the yellow template, and the substitution is logged. The button still works,
    // as 10 coins are within the 1500.
    EXPECT_EQ(Priced()->style, UI::ButtonStyle::Yellow);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("no purchase button of style")));
    Priced()->Press();
    EXPECT_EQ(accepted, 1);
}

TEST_F(PurchasePopupTest, ThePricedButtonConfirmsHereAndChargesOnAccept) {
    auto* button = Engine::GameObject::Create("Buy")->AddComponent<UIPurchaseButton>();
    int calls = 0;
    // No real balance is negative, so the value shows whether the callback ran.
    int gemsSeen = -1;
    button->confirmQuestion = UI::LocalizedKey("Please Confirm");
    button->confirmButton = UI::LocalizedKey("Purchase");
    button->SetCallback(Engine::Action<>([&] {
        ++calls;
        gemsSeen = manager->Inventory.Gems.Value;
    }));
    // 29 - 20 leaves 9, enough for one purchase but not for a second.
    button->SetCurrency(StoreCurrency::GE).SetPrice(20);
    button->Press();
    ASSERT_TRUE(UIPurchasePopup::Main()->IsOpen());
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    // Pressing only asks; nothing runs until the popup's button is accepted.
    EXPECT_EQ(calls, 0);
    Priced()->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gemsSeen, 9) << "deducted before the callback";
    EXPECT_EQ(manager->Inventory.Gems.Value, 9);

    // The second round has 9 gems against a price of 20, so it ends in the shop offer with no
    // callback and no charge.
    button->Press();
    Priced()->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Lines(UIPopup::Main()), ElementsAre("#OutOfGems"));
    EXPECT_EQ(manager->Inventory.Gems.Value, 9);
}

} // namespace
} // namespace Vorn::Game::Menu
