/*
 * Runs a popup that sells one store pack drawn at random. IsAvailable needs the base class's
 * consent and at least one store card that passes IsValid. Show draws an id from Candidates, looks
 * the pack up in the player's storefront, clones the store's card template for its layout and
 * keeps the clone in spawned. The close button, a purchase and go-to-shop go through Hide, which
 * only tells the popup element to hide; the card is released in OnHide. Until then spawned stays
 * set, and a repeated Show keeps the same card.
 */
#include "progression/store/SpecialPackOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/tools/ToolsRandom.h"
#include "models/GD.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/store/SceneTexts.h"
#include "progression/store/ShopManager.h"
#include "progression/store/StorefrontPackInfoButton.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::StorePackFlags;
using Networking::LumioManager;

namespace {

// True when the two values share a bit, so a mask of several flags matches on any one of them and
// a zero flag matches nothing.
bool Has(StorePackFlags flags, StorePackFlags flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace

// Copies the designer fields and leaves spawned out: ClearSpawned destroys the card it points to,
// so a copy holding the same card would destroy the other popup's.
SpecialPackOffer& SpecialPackOffer::operator=(const SpecialPackOffer& other) {
    OfferWithIntervals::operator=(other);
    contentRect = other.contentRect;
    goToShop = other.goToShop;
    closeButton = other.closeButton;
    shopTween = other.shopTween;
    return *this;
}

const Engine::FieldTable& SpecialPackOffer::DesignerFields() {
    // Built on the first call, on top of OfferBase's fields. A new designer field needs an entry
    // here and a line in operator=.
    static const auto table = Engine::FieldTable(&OfferBase::DesignerFields())
                                  .Field("contentRect", &SpecialPackOffer::contentRect)
                                  .Field("goToShop", &SpecialPackOffer::goToShop)
                                  .Field("closeButton", &SpecialPackOffer::closeButton)
                                  .Field("shopTween", &SpecialPackOffer::shopTween);
    return table;
}

std::vector<std::int32_t> SpecialPackOffer::IntervalsInMinutes() const {
    return Networking::Title::Settings::Offers().Value.specialOfferPopUpIntervals;
}

// Candidates reads Target without a check of its own because a card with no Target fails here.
bool SpecialPackOffer::IsValid(const StorefrontPackVisualizer& card) {
    if (!card.Target || Has(card.Target->flags, StorePackFlags::HideFromPopUps)) {
        return false;
    }
    const UIPurchaseButton* buy = card.purchaseButon.Get();
    const UIWatchAdButton* advert = card.watchAdButton.Get();
    // Only the button the card shows for its currency: the other one is hidden and pays for nothing.
    return (buy != nullptr && buy->gameObject()->activeSelf() && buy->IsClickable()) ||
           (advert != nullptr && advert->gameObject()->activeSelf() && advert->IsClickable());
}

// Packs kept out of the store are not looked at here: they widen the draw in Candidates, but a
// valid store card is needed for the offer to come up.
bool SpecialPackOffer::IsAvailable() {
    if (!OfferWithIntervals::IsAvailable()) {
        return false;
    }
    const ShopManager* shop = ShopManager::Current();
    return shop != nullptr && std::any_of(shop->SpawnedPacks.begin(), shop->SpawnedPacks.end(),
                                          [](const auto& card) { return card && IsValid(*card); });
}

void SpecialPackOffer::Init() {
    OfferWithIntervals::Init();
    if (UI::UIButton* button = goToShop.Get()) {
        // Removing first leaves one handler however often Init runs; two would handle one click
        // twice.
        button->onClickEvent.Remove(Engine::Action<>::Bind<&SpecialPackOffer::OnGoToShopClicked>(this));
        button->onClickEvent.Add(Engine::Action<>::Bind<&SpecialPackOffer::OnGoToShopClicked>(this));
    }
    // The close button hides the popup, which moves the schedule on.
    if (UI::UIButton* button = closeButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&SpecialPackOffer::Hide>(this));
        button->onClickEvent.Add(Engine::Action<>::Bind<&SpecialPackOffer::Hide>(this));
    }
    ShopManager* shop = ShopManager::Current();
    // A scroll rect that is already set is kept. Otherwise it is taken from the store's own
    // objects, and the tween is initialised only after it has been assigned.
    if (ScrollRectTween* tween = shopTween.Get(); tween != nullptr && shop != nullptr && !tween->scrollRect) {
        tween->scrollRect = shop->gameObject()->GetComponentInChildren<Engine::UI::ScrollRect>(true);
        tween->Init();
    }
}

void SpecialPackOffer::OnDestroy() {
    // The actions are bound to this object, so they have to leave the buttons before it is gone.
    if (UI::UIButton* button = goToShop.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&SpecialPackOffer::OnGoToShopClicked>(this));
    }
    if (UI::UIButton* button = closeButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&SpecialPackOffer::Hide>(this));
    }
}

// Repeated ids are kept, and each copy takes part in the draw. With valid store cards 11 and 12
// and a storefront pack 20 hidden from the shop, the result is 11, 12, 20.
std::vector<std::int32_t> SpecialPackOffer::Candidates() const {
    std::vector<std::int32_t> ids;
    if (const ShopManager* shop = ShopManager::Current()) {
        for (const auto& card : shop->SpawnedPacks) {
            if (card && IsValid(*card)) {
                ids.push_back(card->Target->storeId);
            }
        }
    }
    if (LumioManager::HasInstanceCheck()) {
        if (const auto& storefront = LumioManager::Inst()->User.ShopStorefront.Value) {
            for (const auto& pack : storefront->specialPacks) {
                // These packs are judged by flags alone, as there is no store card whose button
                // could be checked.
                if (Has(pack.item.flags, StorePackFlags::HideFromShop) &&
                    !Has(pack.item.flags, StorePackFlags::HideFromPopUps)) {
                    ids.push_back(pack.item.storeId);
                }
            }
        }
    }
    return ids;
}

void SpecialPackOffer::Hide() {
    if (UI::UIElementBase* popup = uiElement.Get()) {
        popup->Hide();
    }
}

void SpecialPackOffer::Show() {
    OfferWithIntervals::Show();
    ShopManager* shop = ShopManager::Current();
    if (shop == nullptr || shop->SpawnedPacks.empty()) {
        Engine::Debug::LogError("There is no special offer to show.");
        Hide();
        return;
    }
    // A card is still in place from an earlier Show, so no second pack is drawn over it.
    if (spawned) {
        return;
    }
    const std::vector<std::int32_t> candidates = Candidates();
    // With no candidates the id is 0, which ends in the not-found branch below unless a storefront
    // pack has that id.
    const std::int32_t storeId = candidates.empty() ? 0 : SharedUtility::Tools::GetRandomElement(candidates);
    const Lumio::Shared::Models::TemporaryContainer<Lumio::Shared::Models::SpecialStorefrontPack>* pack =
        nullptr;
    if (LumioManager::HasInstanceCheck()) {
        if (const auto& storefront = LumioManager::Inst()->User.ShopStorefront.Value) {
            const auto found = std::find_if(storefront->specialPacks.begin(), storefront->specialPacks.end(),
                                            [storeId](const auto& p) { return p.item.storeId == storeId; });
            // Points into the storefront's own list, so it must not be kept past this call. An id
            // taken from a store card can fail here if the storefront no longer lists its pack.
            pack = found != storefront->specialPacks.end() ? &*found : nullptr;
        }
    }
    if (pack == nullptr) {
        Engine::Debug::LogError("Unable to find the store pack: " + std::to_string(storeId));
        Hide();
        return;
    }
    // The first template with the pack's layout wins. An unknown layout and a template with an
    // empty visualizer both leave prototype null and close the popup.
    const auto layout = std::find_if(shop->visualizerTemplates.begin(), shop->visualizerTemplates.end(),
                                     [pack](const auto& t) { return t.layoutId == pack->item.layoutId; });
    StorefrontPackVisualizer* prototype =
        layout != shop->visualizerTemplates.end() ? layout->visualizer.Value() : nullptr;
    if (prototype == nullptr) {
        Engine::Debug::LogError("Unable to find special pack prefab with layout: " + pack->item.layoutId);
        Hide();
        return;
    }
    Engine::Transform* parent = contentRect ? contentRect->transform() : transform();
    StorefrontPackVisualizer* card = Engine::Instantiate(prototype, parent, false);
    spawned = card;
    // The expiry sits on the container around the pack, not on the pack itself, so it is handed
    // over separately.
    card->Visualize(std::string(Lumio::Shared::Models::GD::StoreShelves::SPECIAL_PACK), pack->item);
    card->SetValidUntil(pack->validUntil);
    card->OnPurchaseExecuted.Add(Engine::Action<>::Bind<&SpecialPackOffer::OnPurchaseExecuted>(this));
    // The popup has no information button.
    if (auto* info = card->gameObject()->GetComponentInChildren<StorefrontPackInfoButton>(true)) {
        // The button's object goes first because it can only be reached through info, which is
        // destroyed next.
        if (info->infoButton) {
            Engine::Object::DestroyImmediate(info->infoButton->gameObject());
        }
        Engine::Object::DestroyImmediate(info);
    }
    RegisterSceneTexts(*card->gameObject());
    if (UI::UIButton* close = closeButton.Get()) {
        // The clone was added after the existing children, so the close button goes to the end of
        // its siblings, behind the clone when both share a parent.
        close->transform()->SetAsLastSibling();
    }
    if (UI::UIButton* button = goToShop.Get()) {
        // A pack hidden from the shop has no place there to scroll to.
        button->gameObject()->SetActive(!Has(pack->item.flags, StorePackFlags::HideFromShop));
    }
}

void SpecialPackOffer::OnPurchaseExecuted() {
    Hide();
}

void SpecialPackOffer::ClearSpawned() {
    if (StorefrontPackVisualizer* card = spawned.Get()) {
        // Unbinds before destroying, so the card cannot call back into this popup. Resetting
        // spawned lets the next Show draw again.
        card->OnPurchaseExecuted.Remove(Engine::Action<>::Bind<&SpecialPackOffer::OnPurchaseExecuted>(this));
        Engine::Object::Destroy(card->gameObject());
    }
    spawned = nullptr;
}

void SpecialPackOffer::OnHide() {
    Processed(Accepted);
    ClearSpawned();
}

void SpecialPackOffer::OnGoToShopClicked() {
    ShopManager* shop = ShopManager::Current();
    // The store card is looked up before Hide, since hiding can lead to ClearSpawned and the drawn
    // pack's id would be lost. If several cards carry the id, the last one is used.
    StorefrontPackVisualizer* target = nullptr;
    if (shop != nullptr && spawned && spawned->Target) {
        for (const auto& card : shop->SpawnedPacks) {
            if (card && card->Target && card->Target->storeId == spawned->Target->storeId) {
                target = card.Get();
            }
        }
    }
    Hide();
    if (shop == nullptr) {
        return;
    }
    if (UI::UIElementBase* screen = shop->uiElement.Get()) {
        screen->Show();
    }
    // Without the pack's card on the store screen the store is shown as it is.
    if (ScrollRectTween* tween = shopTween.Get(); tween != nullptr && target != nullptr) {
        tween->targetPivot = target->gameObject()->GetComponent<Engine::UI::RectTransform>();
        tween->Tween(GoToShopDelaySeconds);
    }
}

} // namespace Vorn::Game::Menu
