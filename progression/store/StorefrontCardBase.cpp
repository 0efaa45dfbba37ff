/*
 * Keeps a store card's buttons, price and discount in step with the item that StoreItem returns,
 * and sends the purchase when a button is pressed. OnUpdated works everything out again from the
 * item, the price book and the player's purchase records, then raises onVisualizationUpdated.
 * ExecutePurchase sends the request and raises OnPurchaseExecuted, while the reply goes to
 * ShopManager. Without an item, the getters return an empty value or -1, OnUpdated changes nothing
 * and ExecutePurchase logs an error.
 */
#include "progression/store/StorefrontCardBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuNavigation.h"
#include "models/EnumNames.h"
#include "online/CloudExtensions.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "progression/store/ShopManager.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LoKeys.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::StoreCurrency;
using Networking::LumioManager;

namespace {

std::string Upper(std::string text) {
    // Works byte by byte. The unsigned char parameter matters because toupper is undefined for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Translated(const UI::LocalizedKey& key) {
    return key.TryGetValue(key.key);
}

} // namespace

// Copies the designer fields only; boughtLook_ and the event listeners stay with the card they
// belong to.
StorefrontCardBase& StorefrontCardBase::operator=(const StorefrontCardBase& other) {
    Engine::Behaviour::operator=(other);
    purchaseButon = other.purchaseButon;
    watchAdButton = other.watchAdButton;
    discountValueText = other.discountValueText;
    discountLabelFixedSize = other.discountLabelFixedSize;
    discountLabelSeparator = other.discountLabelSeparator;
    return *this;
}

const Engine::FieldTable& StorefrontCardBase::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("purchaseButon", &StorefrontCardBase::purchaseButon)
            .Field("watchAdButton", &StorefrontCardBase::watchAdButton)
            .Field("discountValueText", &StorefrontCardBase::discountValueText)
            .Field("discountLabelFixedSize", &StorefrontCardBase::discountLabelFixedSize)
            .Field("discountLabelSeparator", &StorefrontCardBase::discountLabelSeparator);
    return table;
}

void StorefrontCardBase::Awake() {
    // Both buttons lead to the same purchase: the request names the shelf and the slot, not the
    // button that was pressed.
    if (UIPurchaseButton* button = purchaseButon.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&StorefrontCardBase::ExecutePurchase>(this));
    }
    if (UIWatchAdButton* button = watchAdButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&StorefrontCardBase::ExecutePurchase>(this));
    }
}

std::optional<std::string> StorefrontCardBase::ItemId() const {
    const auto* item = StoreItem();
    return item != nullptr ? std::optional<std::string>(std::string(item->Id())) : std::nullopt;
}

// Empty means there is no item. An item the price book does not price gives a negative number
// instead, so callers have two cases to tell apart.
std::optional<float> StorefrontCardBase::ShopPrice() const {
    const auto* item = StoreItem();
    if (item == nullptr) {
        return std::nullopt;
    }
    return item->GetPrice(&Networking::Title::PriceBook().Value);
}

std::int64_t StorefrontCardBase::CooldownSecondsLeft() const {
    const auto* item = StoreItem();
    if (item == nullptr || !LumioManager::HasInstanceCheck()) {
        return -1;
    }
    const auto& data = LumioManager::Inst()->User.Data.Value;
    if (!data) {
        return -1;
    }
    const auto& records = data->latestPurchases;
    // Searches from the back, so of several purchases of the same slot the one recorded last
    // counts.
    const auto last = std::find_if(records.rbegin(), records.rend(),
                                   [item](const auto& record) { return record.storeId == item->StoreId(); });
    if (last == records.rend()) {
        return -1;
    }
    // Times are in milliseconds. A cooldown of 60000 on a purchase at 1000000 gives 30 when the
    // server time is 1030000. The division drops the fraction, so 999 ms left already reads as 0,
    // and an ended cooldown goes negative.
    return (item->Cooldown() + last->utc - Networking::LumioTime::ServerUtc()) / 1000;
}

// A card with neither button passes, as it is for display only. A card that has just the wrong one
// is logged and switched off, and nothing in this class switches it on again.
bool StorefrontCardBase::HasButtonFor(StoreCurrency currency) {
    if (!purchaseButon && !watchAdButton) {
        return true;
    }
    if (currency == StoreCurrency::AD) {
        if (!watchAdButton) {
            Engine::Debug::LogError("The store visualizer does not have Ad Button " + gameObject()->name());
            gameObject()->SetActive(false);
            return false;
        }
        return true;
    }
    if (!purchaseButon) {
        Engine::Debug::LogError("The store visualizer does not have a Purchase Button " +
                                gameObject()->name() + " " + std::string(Lumio::Utility::NameOf(currency)));
        gameObject()->SetActive(false);
        return false;
    }
    return true;
}

void StorefrontCardBase::OnUpdated() {
    const auto* item = StoreItem();
    if (item == nullptr) {
        return;
    }
    const StoreCurrency currency = item->Currency();
    const float price = item->GetPrice(&Networking::Title::PriceBook().Value);
    const std::int64_t left = CooldownSecondsLeft();
    // Strictly greater, so a remaining time equal to the constant already counts as over.
    const bool onCooldown = left > CooldownShownAboveSeconds;
    const UI::LocalizedKey& label =
        !onCooldown ? UI::LoKeys::EmptyKey : (price > 0 ? UI::LoKeys::Purchased : UI::LoKeys::Claimed);
    // A card whose cooldown ended goes back to its own look: the bought look is not kept for good.
    if (auto* swapper = gameObject()->GetComponent<UI::UIMaterialSwapper>();
        swapper != nullptr && (onCooldown || boughtLook_)) {
        swapper->SwapMaterial(onCooldown ? 0 : -1);
        // Remembers that the look was swapped, so it is put back once and cards that were never on
        // cooldown are left alone. This runs before the button check, so it also applies to a card
        // that check switches off.
        boughtLook_ = onCooldown;
    }
    // Leaving here also skips the discount text and the onVisualizationUpdated event.
    if (!HasButtonFor(currency)) {
        return;
    }
    if (UIPurchaseButton* button = purchaseButon.Get()) {
        // Exactly one of two present buttons ends up active, which is what
        // SpecialPackOffer::IsValid relies on to find the one that counts.
        button->gameObject()->SetActive(currency != StoreCurrency::AD);
        if (currency != StoreCurrency::AD) {
            button->SetCurrency(currency);
            button->SetPrice(price);
            // Written after SetPrice, so that the label and not the number is what stays in the
            // price text during a cooldown.
            if (UI::LocalizedTextMesh* amount = button->priceText.Get(); amount != nullptr && onCooldown) {
                amount->SetTextValue(Translated(label));
            }
            if (onCooldown) {
                button->SetClickable(false, label);
            }
        }
    }
    if (UIWatchAdButton* button = watchAdButton.Get()) {
        button->gameObject()->SetActive(currency == StoreCurrency::AD);
        if (currency == StoreCurrency::AD) {
            // For an advert slot the price is the number of adverts, rounded to a whole number.
            button->SetCount(Engine::Mathf::RoundToInt(price));
            button->SetPlacementKey(std::to_string(item->StoreId()));
            // A slot whose cooldown ran out takes adverts again.
            button->RemoveUnclickableReason(Translated(UI::LoKeys::Purchased));
            // Both labels are taken off because the price may have changed since the last update,
            // and with it which of the two was added.
            button->RemoveUnclickableReason(Translated(UI::LoKeys::Claimed));
            if (onCooldown) {
                button->AddUnclickableReason(Translated(label));
            }
        }
    }
    if (UI::LocalizedText* discount = discountValueText.Get()) {
        discount->SetTextValue(currency == StoreCurrency::AD
                                   ? Upper(Translated(UI::LoKeys::Free))
                                   : Networking::CloudExtensions::DiscountToText(
                                         item->Discount(), discountLabelFixedSize, discountLabelSeparator));
    }
    // Comes last, so listeners see the card with its buttons and texts already updated.
    SharedUtility::Tools::SafeInvoke(onVisualizationUpdated);
}

void StorefrontCardBase::ExecutePurchase() {
    const auto* item = StoreItem();
    if (item == nullptr || !LumioManager::HasInstanceCheck()) {
        Engine::Debug::LogError("StorefrontCardBase: nothing to purchase on " + gameObject()->name());
        return;
    }
    // A slot the price book has no price for is not for sale.
    if (item->GetPrice(&Networking::Title::PriceBook().Value) < 0.0f) {
        Engine::Debug::LogError("StorefrontCardBase: store slot " + std::to_string(item->StoreId()) +
                                " has no price");
        return;
    }
    Lumio::Shared::Queries::PurchaseItemRequest request;
    request.storeShelf = StoreShelf;
    request.storeId = item->StoreId();
    // The reply goes to ShopManager and not to this card, which may be destroyed before it
    // arrives.
    LumioManager::Inst()->Client.Inventory.PurchaseItem.Execute(std::move(request),
                                                                &ShopManager::ProcessStorePurchaseResult);
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(ProcessingSeconds);
    }
    // Raised once the request is sent, whatever its outcome. SpecialPackOffer answers by hiding
    // its popup, which can release this card, so nothing that uses the card should follow.
    SharedUtility::Tools::SafeInvoke(OnPurchaseExecuted);
}

} // namespace Vorn::Game::Menu
