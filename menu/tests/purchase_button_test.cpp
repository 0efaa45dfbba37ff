// The priced button's tap: the reason popup, the confirmation, the local charge rounded half to even,
// and the not-enough popup.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/MenuRegistration.h"
#include "menu/UIPurchaseButton.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UIPopupButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::StoreCurrency;
using ::testing::ElementsAre;
using UI::UIPopup;

class PurchaseButtonTest : public Networking::Testing::ScreenFixture {
protected:
    PurchaseButtonTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups();
        manager = MakeManager();
        // Both balances start at 10, so an expected balance shows the charge directly: 8 means
        // that 2 was taken.
        manager->Inventory.Coins.UpdateValue(10);
        manager->Inventory.Gems.UpdateValue(10);
        button = Engine::GameObject::Create("Buy")->AddComponent<UIPurchaseButton>();
        // The callback stands for handing the item out. Counting it lets a test tell a completed
        // purchase from a press that was refused.
        button->SetCallback(Engine::Action<>([this] { ++calls; }));
    }

    static void PressLabel(UIPopup* popup, const std::string& label) {
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* b = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
                b && b->labelText && b->labelText->GetTextValue() == label) {
                // Leaves the loop right after the press, since the handler may close or refill the
                // popup whose list is being walked.
                b->Press();
                return;
            }
        }
        // A missing label is recorded as a failure without ending the test, so the checks after
        // the call still run.
        ADD_FAILURE() << "no button " << label;
    }

    Networking::LumioManager* manager = nullptr;
    UIPurchaseButton* button = nullptr;
    int calls = 0;
};

TEST_F(PurchaseButtonTest, WithoutConfirmationThePriceIsRoundedHalfToEvenAndCharged) {
    struct Case {
        StoreCurrency currency;
        float price;
        int coins;
        int gems;
        int calls;
    };
    // Ties go to the even number: 2.5 costs 2 and leaves 8, 3.5 costs 4 and leaves 6. 10.5 becomes
    // 10, which the balance just covers, while 11 is refused. A price of 0 charges nothing but
    // still calls back.
    const Case cases[] = {
        {StoreCurrency::CO, 2.5f, 8, 10, 1},   {StoreCurrency::CO, 3.5f, 6, 10, 1},
        {StoreCurrency::GE, 10.0f, 10, 0, 1},  {StoreCurrency::GE, 10.5f, 10, 0, 1},
        {StoreCurrency::GE, 11.0f, 10, 10, 0}, {StoreCurrency::CO, 0.0f, 10, 10, 1},
    };
    button->confirmPurchase = false;
    for (const Case& c : cases) {
        // Balances and count are set back in each round, because the same button and inventory
        // serve all the cases.
        manager->Inventory.Coins.UpdateValue(10);
        manager->Inventory.Gems.UpdateValue(10);
        calls = 0;
        button->SetCurrency(c.currency).SetPrice(c.price);
        button->Press();
        SCOPED_TRACE(c.price);
        EXPECT_EQ(manager->Inventory.Coins.Value, c.coins);
        EXPECT_EQ(manager->Inventory.Gems.Value, c.gems);
        EXPECT_EQ(calls, c.calls);
        // The notification is open exactly when the callback did not run. It is closed afterwards
        // so that it cannot answer for the next case.
        EXPECT_EQ(UIPopup::Notification()->IsOpen(), c.calls == 0);
        UIPopup::Notification()->Close();
    }
}

TEST_F(PurchaseButtonTest, NotEnoughShowsTheOutOfCurrencyPopupAndChargesNothing) {
    button->confirmPurchase = false;
    button->SetCurrency(StoreCurrency::CO).SetPrice(11.0f);
    button->Press();
    ASSERT_TRUE(UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UIPopup::Notification()), "Not enough currency");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->Inventory.Coins.Value, 10);
}

TEST_F(PurchaseButtonTest, APriceAboveZeroAsksFirstAndChargesOnConfirm) {
    // confirmPurchase is left as the button is created, and the popup below shows that asking is
    // the default.
    button->SetCurrency(StoreCurrency::GE).SetPrice(4.0f);
    button->Press();
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_EQ(manager->Inventory.Gems.Value, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Cancel", "Confirm"));
    PressLabel(UIPopup::Main(), "Confirm");
    EXPECT_EQ(manager->Inventory.Gems.Value, 6);
    EXPECT_EQ(calls, 1);
}

TEST_F(PurchaseButtonTest, CancelChargesNothing) {
    button->SetCurrency(StoreCurrency::GE).SetPrice(4.0f);
    button->Press();
    PressLabel(UIPopup::Main(), "Cancel");
    EXPECT_EQ(manager->Inventory.Gems.Value, 10);
    EXPECT_EQ(calls, 0);
}

TEST_F(PurchaseButtonTest, AReasonIsShownInsteadOfCharging) {
    button->SetCurrency(StoreCurrency::CO)
        .SetPrice(2.0f)
        .SetClickable(false, UI::LocalizedKey("#OutOfCards"));
    button->Press();
    ASSERT_TRUE(UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UIPopup::Notification()), "Not enough cards");
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->Inventory.Coins.Value, 10);

    UIPopup::Notification()->Close();
    // Making the button clickable also clears the stored reason. If the reason stayed, the next
    // press would show it again instead of buying.
    button->SetClickable(true);
    button->confirmPurchase = false;
    button->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(button->unclickableReasonKey.key.empty());
}

TEST_F(PurchaseButtonTest, NotClickableWithoutAReasonOnlyGreysTheButton) {
    button->confirmPurchase = false;
    button->SetCurrency(StoreCurrency::CO).SetPrice(1.0f).SetClickable(false);
    // Without a reason key, false does not block the press: the button still reports itself
    // clickable, and the press takes 1 coin.
    EXPECT_TRUE(button->IsClickable());
    button->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->Inventory.Coins.Value, 9);
}

TEST_F(PurchaseButtonTest, ThePriceIsStoredWholeAndLabelled) {
    auto* object = Engine::GameObject::Create("Price");
    auto* text = object->AddComponent<Engine::UI::Text>();
    auto* label = object->AddComponent<UI::LocalizedTextMesh>();
    label->textMesh = text;
    button->priceText = label;
    struct Case {
        StoreCurrency currency;
        float price;
        float stored;
        const char* text;
    };
    // The rounded price is what gets stored, not just shown. 7.0000004f is a float slightly above
    // 7 and must come back as exactly 7. Thousands get a comma, and a price of 0 reads FREE with
    // no currency icon.
    const Case cases[] = {
        {StoreCurrency::GE, 2.5f, 2, "<sprite name=gem>2"},
        {StoreCurrency::GE, 3.5f, 4, "<sprite name=gem>4"},
        {StoreCurrency::GE, 7.0000004f, 7, "<sprite name=gem>7"},
        {StoreCurrency::CO, 12500, 12500, "<sprite name=coin>12,500"},
        {StoreCurrency::CO, 0, 0, "FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        button->SetCurrency(c.currency).SetPrice(c.price);
        EXPECT_EQ(button->Price(), c.stored);
        EXPECT_EQ(label->GetTextValue(), c.text);
    }
}

TEST_F(PurchaseButtonTest, AFreePriceAsksNothingAndChargesNothing) {
    int gemsSeen = -1;
    button->SetCallback(Engine::Action<>([&] {
        ++calls;
        // Reads the balance at the moment of the callback, which shows whether the charge came
        // before it.
        gemsSeen = manager->Inventory.Gems.Value;
    }));
    button->SetCurrency(StoreCurrency::GE).SetPrice(0);
    button->Press();
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gemsSeen, 10);

    // Without confirmation the charge comes before the callback.
    button->confirmPurchase = false;
    // The price takes the full balance, so a charge made before the callback shows as 0 and one
    // made after it would show as 10.
    button->SetPrice(10);
    button->Press();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(gemsSeen, 0);
}

TEST_F(PurchaseButtonTest, NoPriceOrAnUnpaidCurrencyNeverHandsTheItemOut) {
    struct Case {
        const char* name;
        StoreCurrency currency;
        std::optional<float> price; // none: never set
        bool confirm;
    };
    // A press must end without a callback, a confirmation or a charge, whether the price is
    // missing, negative, or in a currency that the button cannot charge.
    const Case cases[] = {
        {"never priced", StoreCurrency::GE, std::nullopt, false},
        {"negative price", StoreCurrency::CO, -1.0f, false},
        {"negative price, confirming", StoreCurrency::CO, -5.0f, true},
        {"adverts, confirming", StoreCurrency::AD, 2.0f, true},
        {"no currency, confirming", StoreCurrency::None, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new button, because a price set earlier would hide the never-priced
        // state.
        auto* fresh = Engine::GameObject::Create("Fresh")->AddComponent<UIPurchaseButton>();
        fresh->SetCallback(Engine::Action<>([this] { ++calls; }));
        fresh->confirmPurchase = c.confirm;
        fresh->SetCurrency(c.currency);
        if (c.price) {
            fresh->SetPrice(*c.price);
        }
        fresh->Press();
        // The count is not reset between cases, so it has to stay 0 over the whole loop.
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(UIPopup::Main()->IsOpen());
        EXPECT_EQ(manager->Inventory.Coins.Value, 10);
        EXPECT_EQ(manager->Inventory.Gems.Value, 10);
        UIPopup::Notification()->Close();
    }
}

TEST_F(PurchaseButtonTest, TheConfirmationChecksTheBalanceAgainAtAccept) {
    button->SetCurrency(StoreCurrency::GE).SetPrice(4.0f);
    button->Press();
    // The balance was 10 when the popup opened and is 3 when Confirm is pressed, below the price
    // of 4. Only a second check at that moment refuses the purchase and leaves the 3 gems alone.
    manager->Inventory.Gems.UpdateValue(3);
    PressLabel(UIPopup::Main(), "Confirm");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->Inventory.Gems.Value, 3);
    EXPECT_TRUE(UIPopup::Notification()->IsOpen());
}

} // namespace
} // namespace Vorn::Game::Menu
