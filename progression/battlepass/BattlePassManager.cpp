/*
 * Builds and runs the battle pass screen from two inputs: the player's progress, copied out of the
 * user data, and the key balance. Refresh is the centre: it builds the season's views when the
 * season id changes, updates the visible widgets, then has OnSliderUpdated evaluate every slot. A
 * tap goes through ClaimItem, which checks the slot, to ClaimBattlePassItem, which sends the
 * request. The answer is written back to the user data, whose listener copies the progress and
 * refreshes again. List positions in the two tracks and the number row are tier indexes, so
 * nothing may be inserted out of step.
 */
#include "progression/battlepass/BattlePassManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "menu/MenuNavigation.h"
#include "models/GD.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "progression/battlepass/BattlePassClaimPlan.h"
#include "progression/store/SceneTexts.h"
#include "progression/store/ShopManager.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePassRewardItem;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::StorefrontItem;
using Lumio::Shared::Models::UserDataModel;
using Networking::LumioManager;
using Networking::ShouldRaise;
using Networking::Title;
using UserDataPtr = std::shared_ptr<UserDataModel>;

namespace {

// Finds the premium pass among the storefront's boosters. The result is null without a manager, a
// storefront or a matching entry. It points into the storefront, so use it at once and do not keep
// it.
const StorefrontItem* PremiumPassEntry() {
    if (!LumioManager::HasInstanceCheck()) {
        return nullptr;
    }
    const auto& storefront = LumioManager::Inst()->User.ShopStorefront.Value;
    if (!storefront) {
        return nullptr;
    }
    for (const StorefrontItem& item : storefront->boosters.item) {
        if (item.id == GD::Boosters::PREMIUM_BATTLE_PASS) {
            return &item;
        }
    }
    return nullptr;
}

/// "{0}" replaced by the argument.
std::string FormatOne(const std::string& format, const std::string& value) {
    std::string out = format;
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder cannot loop forever. "Every {0} keys" with "25" becomes "Every 25 keys".
    for (auto at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size())) {
        out.replace(at, 3, value);
    }
    return out;
}

void SetColour(Engine::UI::Image* image, const std::string& html, const Engine::Color& fallback) {
    if (image == nullptr) {
        return;
    }
    Engine::Color colour;
    // The season's colour is used when it is present and parses; an empty or unreadable one gives
    // the fallback, so a colour of the previous season does not linger.
    image->SetColor(!html.empty() && Engine::UI::RichText::ParseColor(html, colour) ? colour : fallback);
}

} // namespace

// Copies the fields set in the designer. The built season, spawned views, listeners and claim
// guard belong to the instance and are not copied. A new designer field goes both here and into
// DesignerFields.
BattlePassManager& BattlePassManager::operator=(const BattlePassManager& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    premiumBackground = other.premiumBackground;
    freeBackground = other.freeBackground;
    rightBanner = other.rightBanner;
    leftBanner = other.leftBanner;
    etalonItemFree = other.etalonItemFree;
    etalonItemFreeEmpty = other.etalonItemFreeEmpty;
    etalonItemPremium = other.etalonItemPremium;
    etalonItemPremiumEmpty = other.etalonItemPremiumEmpty;
    extraItemsVisualizer = other.extraItemsVisualizer;
    progressSlider = other.progressSlider;
    keyCountText = other.keyCountText;
    battlePassExtraText = other.battlePassExtraText;
    sliderNumberEtalon = other.sliderNumberEtalon;
    sliderNumberYellow = other.sliderNumberYellow;
    sliderNumberBlue = other.sliderNumberBlue;
    sliderNumberGray = other.sliderNumberGray;
    boostButton = other.boostButton;
    seasonEndTimeText = other.seasonEndTimeText;
    scrollToPosition = other.scrollToPosition;
    scrollRectMask = other.scrollRectMask;
    purchaseButtons = other.purchaseButtons;
    enableOnPremiumLocked = other.enableOnPremiumLocked;
    enableOnPremiumActive = other.enableOnPremiumActive;
    highlightItemIds = other.highlightItemIds;
    highlightItemClasses = other.highlightItemClasses;
    return *this;
}

const Engine::FieldTable& BattlePassManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &BattlePassManager::uiElement)
                                  .Field("premiumBackground", &BattlePassManager::premiumBackground)
                                  .Field("freeBackground", &BattlePassManager::freeBackground)
                                  .Field("rightBanner", &BattlePassManager::rightBanner)
                                  .Field("leftBanner", &BattlePassManager::leftBanner)
                                  .Field("etalonItemFree", &BattlePassManager::etalonItemFree)
                                  .Field("etalonItemFreeEmpty", &BattlePassManager::etalonItemFreeEmpty)
                                  .Field("etalonItemPremium", &BattlePassManager::etalonItemPremium)
                                  .Field("etalonItemPremiumEmpty", &BattlePassManager::etalonItemPremiumEmpty)
                                  .Field("extraItemsVisualizer", &BattlePassManager::extraItemsVisualizer)
                                  .Field("progressSlider", &BattlePassManager::progressSlider)
                                  .Field("keyCountText", &BattlePassManager::keyCountText)
                                  .Field("battlePassExtraText", &BattlePassManager::battlePassExtraText)
                                  .Field("sliderNumberEtalon", &BattlePassManager::sliderNumberEtalon)
                                  .Field("sliderNumberYellow", &BattlePassManager::sliderNumberYellow)
                                  .Field("sliderNumberBlue", &BattlePassManager::sliderNumberBlue)
                                  .Field("sliderNumberGray", &BattlePassManager::sliderNumberGray)
                                  .Field("boostButton", &BattlePassManager::boostButton)
                                  .Field("seasonEndTimeText", &BattlePassManager::seasonEndTimeText)
                                  .Field("scrollToPosition", &BattlePassManager::scrollToPosition)
                                  .Field("scrollRectMask", &BattlePassManager::scrollRectMask)
                                  .Field("purchaseButtons", &BattlePassManager::purchaseButtons)
                                  .Field("enableOnPremiumLocked", &BattlePassManager::enableOnPremiumLocked)
                                  .Field("enableOnPremiumActive", &BattlePassManager::enableOnPremiumActive)
                                  .Field("highlightItemIds", &BattlePassManager::highlightItemIds)
                                  .Field("highlightItemClasses", &BattlePassManager::highlightItemClasses);
    return table;
}

// Null when there is no menu, and also when the menu's battle pass module is of another type.
BattlePassManager* BattlePassManager::FromMenu() {
    if (!MenuManager::HasInstanceCheck()) {
        return nullptr;
    }
    return dynamic_cast<BattlePassManager*>(MenuManager::Inst()->battlePass.Get());
}

std::int32_t BattlePassManager::PlayerKeys() const {
    return LumioManager::HasInstanceCheck() ? LumioManager::Inst()->Inventory.Keys.Value : 0;
}

float BattlePassManager::ProgressValue() const {
    // Without a built season the result is -1, the same value as the slider's left end.
    return Current ? BattlePassProgress::GetProgressValue(*Current, PlayerKeys()) : -1.0f;
}

void BattlePassManager::OnInitialize() {
    MenuModule::OnInitialize();
    if (Engine::UI::Slider* slider = progressSlider.Get()) {
        slider->onValueChanged().Add(Engine::Action<float>::Bind<&BattlePassManager::OnSliderUpdated>(this));
    }
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&BattlePassManager::OnShow>(this));
    }
    // The templates stay hidden in the scene. Their copies inherit that state, which is why the
    // spawning code activates each one itself.
    for (const auto* etalon :
         {&etalonItemFree, &etalonItemFreeEmpty, &etalonItemPremium, &etalonItemPremiumEmpty}) {
        if (BattlePassItemVisualizer* view = etalon->Get()) {
            view->gameObject()->SetActive(false);
        }
    }
    if (Engine::UI::Image* etalon = sliderNumberEtalon.Get()) {
        etalon->gameObject()->SetActive(false);
    }
    // The lambdas hold their own reference and test it on each call, so the tween does not reach
    // through this object to find the slider.
    Engine::Ref<Engine::UI::Slider> slider = progressSlider;
    sliderTween_ =
        Engine::Tweens::To(Engine::Func<float>([slider] { return slider ? slider->value() : 0.0f; }),
                           Engine::Action<float>([slider](float value) {
                               if (slider) {
                                   slider->SetValue(value);
                               }
                           }),
                           0.0f, SliderSeconds)
            .SetEase(Engine::Ease::InOutCubic)
            .SetDelay(SliderDelaySeconds)
            .SetAutoKill(false);
    sliderTween_.Pause();
    if (UIWatchAdButton* boost = boostButton.Get()) {
        boost->SetCallback(Engine::Action<>::Bind<&BattlePassManager::OnBoostKeyTokensClicked>(this));
    }
    if (BattlePassExtraItemsVisualizer* extra = extraItemsVisualizer.Get()) {
        // The callback lives in another object, so it checks that this screen still exists before
        // claiming.
        Engine::Ref<BattlePassManager> self = this;
        extra->claimBattlePassItem = [self](bool isPremium) {
            if (self) {
                self->ClaimBattlePassItem(isPremium);
            }
        };
    }
    if (LumioManager::HasInstanceCheck()) {
        auto* manager = LumioManager::Inst();
        // Remembers that the listeners were added, so Destroy does not try to remove what was
        // never registered.
        listening_ = true;
        manager->Inventory.Keys.AddListener(Engine::Action<>::Bind<&BattlePassManager::OnKeysUpdated>(this),
                                            ShouldRaise::IfNonDefaultValue);
        manager->User.Data.AddListener(
            Engine::Action<const UserDataPtr&>::Bind<&BattlePassManager::OnInfoUpdated>(this),
            ShouldRaise::IfNonDefaultValue);
    }
    if (premiumBackground) {
        defaultPremiumBgColor = premiumBackground->color();
    }
    if (freeBackground) {
        defaultFreeBgColor = freeBackground->color();
    }
}

void BattlePassManager::Destroy() {
    MenuModule::Destroy();
    sliderTween_.Kill();
    if (listening_ && LumioManager::HasInstanceCheck()) {
        auto* manager = LumioManager::Inst();
        manager->Inventory.Keys.RemoveListener(
            Engine::Action<>::Bind<&BattlePassManager::OnKeysUpdated>(this));
        manager->User.Data.RemoveListener(
            Engine::Action<const UserDataPtr&>::Bind<&BattlePassManager::OnInfoUpdated>(this));
    }
    listening_ = false;
}

void BattlePassManager::OnInfoUpdated(const UserDataPtr& data) {
    if (!data) {
        return;
    }
    // Progress is a copy, so it changes here and not with the user data itself. Null data leaves
    // the last known progress standing.
    Progress = data->playerInfo.battlePass;
    Refresh();
}

// True just for an item that can be owned once and for all and is already in the inventory.
// Consumables give false at any amount, as do an empty id and a missing manager.
bool BattlePassManager::InventoryContainNonConsumable(const std::string& itemId) {
    if (itemId.empty() || !LumioManager::HasInstanceCheck()) {
        return false;
    }
    const std::string_view itemClass = GD::ItemClass::ExtractFromId(itemId);
    return !GD::ItemClass::IsConsumable(itemClass) &&
           LumioManager::Inst()->Inventory.GetItemAmount(itemId, itemClass) > 0;
}

// Removes everything Construct spawned and forgets the season. The lists may hold null entries,
// left where a template was absent, so each is tested.
void BattlePassManager::Destruct() {
    for (const auto& dummy : dummies) {
        if (dummy) {
            Engine::Object::Destroy(dummy.Get());
        }
    }
    for (const auto* views : {&free, &premium}) {
        for (const auto& view : *views) {
            if (view) {
                Engine::Object::Destroy(view->gameObject());
            }
        }
    }
    for (const auto& number : numbers) {
        if (number) {
            Engine::Object::Destroy(number->gameObject());
        }
    }
    dummies.clear();
    free.clear();
    premium.clear();
    numbers.clear();
    if (Engine::UI::Slider* slider = progressSlider.Get()) {
        // Set without notification, so the slider does not run OnSliderUpdated halfway through the
        // teardown.
        slider->SetValueWithoutNotify(0.0f);
    }
    // An empty Current is what lets Construct build again, even for the same season id.
    Current.reset();
}

// Adds a blank cell beside the track's real slots. It is recorded in dummies for Destruct and kept
// out of the track list, where it would shift the tier indexes.
Engine::GameObject* BattlePassManager::SpawnDummy(bool isPremium) {
    BattlePassItemVisualizer* etalon = (isPremium ? etalonItemPremiumEmpty : etalonItemFreeEmpty).Get();
    if (etalon == nullptr) {
        return nullptr;
    }
    Engine::GameObject* dummy = Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
    dummy->SetName("dummy");
    dummy->SetActive(true);
    dummy->transform()->SetAsLastSibling();
    dummies.emplace_back(dummy);
    return dummy;
}

BattlePassItemVisualizer*
BattlePassManager::SpawnItemVisualizer(const std::optional<BattlePassRewardItem>& target, bool isPremium) {
    auto& list = isPremium ? premium : free;
    // Taken before the new view is appended, so it equals the tier's index: the first slot gets 0
    // and the name "item_1".
    const auto index = static_cast<std::int32_t>(list.size());
    const bool empty = !target || target->id.empty();
    BattlePassItemVisualizer* etalon = (isPremium ? (empty ? etalonItemPremiumEmpty : etalonItemPremium)
                                                  : (empty ? etalonItemFreeEmpty : etalonItemFree))
                                           .Get();
    if (etalon == nullptr) {
        // A missing template still takes a place in the list. Otherwise the views after it would
        // stand for the wrong tiers.
        list.emplace_back(nullptr);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
    copy->SetActive(true);
    copy->SetName("item_" + std::to_string(index + 1));
    // The template is itself a BattlePassItemVisualizer, so its copy has the component and needs
    // no null check.
    auto* view = copy->GetComponent<BattlePassItemVisualizer>();
    view->SetTarget(empty ? std::nullopt : target);
    if (!empty) {
        const std::string itemClass(GD::ItemClass::ExtractFromId(target->id));
        // Either list is enough: a match on the item's class or on its exact id enlarges the slot.
        const bool highlighted =
            std::find(highlightItemClasses.begin(), highlightItemClasses.end(), itemClass) !=
                highlightItemClasses.end() ||
            std::find(highlightItemIds.begin(), highlightItemIds.end(), target->id) != highlightItemIds.end();
        view->SetHighlighted(highlighted);
    }
    copy->transform()->SetAsLastSibling();
    if (UI::UIButton* button = view->button.Get()) {
        Engine::Ref<BattlePassManager> self = this;
        // The index is captured by value, so the button keeps claiming its own tier however many
        // slots are spawned later.
        button->onClickEvent.Add(Engine::Action<>([self, isPremium, index] {
            if (self) {
                self->ClaimItem(isPremium, index);
            }
        }));
    }
    RegisterSceneTexts(*copy);
    list.emplace_back(view);
    return view;
}

// Does work only when the season id differs from the one built, so Refresh can call it every time.
// An id with no matching season leaves the screen torn down with Current empty, and the next call
// searches again.
void BattlePassManager::Construct() {
    if (Progress.battlePassId.empty()) {
        return;
    }
    if (Current && Current->id == Progress.battlePassId) {
        return;
    }
    Destruct();
    for (const auto& season : Title::BattlePasses().Value) {
        if (season.id == Progress.battlePassId) {
            Current = season;
            break;
        }
    }
    if (!Current) {
        return;
    }
    // Both tracks open with one blank cell ahead of tier 1, and spawn order is layout order
    // because each copy is made the last sibling.
    SpawnDummy(false);
    SpawnDummy(true);
    for (const auto& tier : Current->tires) {
        // Exactly one entry per tier is appended to each track, empty rewards included, which
        // keeps both lists as long as the tier list.
        SpawnItemVisualizer(tier.free, false);
        SpawnItemVisualizer(tier.premium, true);
    }
    if (Engine::UI::Image* etalon = sliderNumberEtalon.Get()) {
        for (std::size_t i = 0; i < Current->tires.size(); ++i) {
            Engine::GameObject* copy =
                Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
            copy->SetActive(true);
            copy->SetName("num_" + std::to_string(i + 1));
            auto* image = copy->GetComponent<Engine::UI::Image>();
            // All numbers start grey; OnSliderUpdated picks the real colour later in the same
            // Refresh.
            image->SetSprite(sliderNumberGray);
            if (auto* text = copy->GetComponentInChildren<UI::LocalizedText>(true)) {
                text->SetTextValue(UI::LocalizationOrder::FixOrder(static_cast<int>(i + 1)));
            }
            copy->transform()->SetAsLastSibling();
            numbers.emplace_back(image);
        }
    }
    // The slider counts in tier indexes, with -1 as the point before the first tier. Thirty tiers
    // give a range of -1 to 29, and a season with extra rewards extends it to 30.
    const auto count = static_cast<float>(Current->tires.size());
    if (Engine::UI::Slider* slider = progressSlider.Get()) {
        slider->SetMinValue(-1.0f);
        slider->SetMaxValue(count - 1.0f);
        slider->SetValueWithoutNotify(-1.0f);
    }
    if (auto* banner = rightBanner.Get()) {
        banner->multyUrl = SharedUtility::MultyUrl::Create(Current->bannerUrl);
        // Both banners share one address, but the left one stays hidden here because Refresh shows
        // it just to premium players.
        if (leftBanner) {
            leftBanner->multyUrl = banner->multyUrl;
            leftBanner->gameObject()->SetActive(false);
        }
        const auto& url = banner->multyUrl.Url();
        const bool shown = url && !url->empty();
        banner->gameObject()->SetActive(shown);
        if (shown) {
            banner->Fetch();
        } else {
            banner->Clear();
        }
    }
    // The extra rewards get one more blank cell at the end of both tracks and one in the number
    // row, so the three rows stay the same length.
    if (Current->HasExtraTires()) {
        SpawnDummy(false);
        SpawnDummy(true);
        if (Engine::UI::Image* etalon = sliderNumberEtalon.Get()) {
            // A bare object instead of a copied number, since it has no digit to show. It goes
            // into dummies and not numbers, because every entry of numbers is coloured as a tier.
            Engine::GameObject* extra =
                Engine::GameObject::Create("num_extra", etalon->transform()->parent());
            extra->AddComponent<Engine::UI::RectTransform>();
            extra->transform()->SetLocalPosition(Engine::Vector3());
            extra->transform()->SetLocalRotation(Engine::Quaternion::identity);
            extra->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
            extra->transform()->SetAsLastSibling();
            dummies.emplace_back(extra);
        }
        if (Engine::UI::Slider* slider = progressSlider.Get()) {
            slider->SetMaxValue(count);
        }
        if (UI::LocalizedText* text = battlePassExtraText.Get()) {
            text->SetTextValue(
                FormatOne(UI::Localization::Translate("#extra_battle_pass_rewards_description_x"),
                          std::to_string(Current->keysPerExtraTire)));
        }
    }
}

void BattlePassManager::SetUpPurchaseButtons() {
    const StorefrontItem* entry = PremiumPassEntry();
    // Without a storefront entry the buttons keep whatever they showed before.
    if (entry == nullptr) {
        return;
    }
    const float price = entry->GetPrice(&Title::PriceBook().Value);
    for (const auto& ref : purchaseButtons) {
        if (UIPurchaseButton* button = ref.Get()) {
            button->SetCallback(Engine::Action<>::Bind<&BattlePassManager::OnActivateClicked>(this));
            button->SetCurrency(entry->Currency());
            button->SetPrice(price);
            // An active premium pass cannot be bought again, so the buttons stop reacting.
            button->SetClickable(!Progress.isPremium);
        }
    }
}

// Describes each view as plain data for the evaluation functions. A missing or empty view still
// yields a default slot, so position i remains tier i.
std::vector<BattlePassSlot>
BattlePassManager::Slots(const std::vector<Engine::Ref<BattlePassItemVisualizer>>& views) const {
    std::vector<BattlePassSlot> slots;
    slots.reserve(views.size());
    for (const auto& view : views) {
        BattlePassSlot slot;
        if (view && view->Target()) {
            slot.hasPicture = true;
            slot.ownedNonConsumable = InventoryContainNonConsumable(view->Target()->id);
        }
        slots.push_back(slot);
    }
    return slots;
}

// Brings the whole screen in line with the progress and key balance. The widgets in the visible
// block are skipped while the screen is hidden, and OnShow catches up by calling this again. Slot
// states and the notification count are updated either way.
void BattlePassManager::Refresh() {
    Construct();
    SetUpPurchaseButtons();
    if (!Current) {
        return;
    }
    const std::int32_t keys = PlayerKeys();
    const float value = BattlePassProgress::GetProgressValue(*Current, keys);
    const bool visible = uiElement && uiElement->IsVisible();
    if (visible) {
        // Locks are set before OnSliderUpdated runs, because locking clears the check mark and
        // ready state that the evaluation then writes.
        for (const auto& view : premium) {
            if (view) {
                view->SetLocked(!Progress.isPremium);
            }
        }
        if (BattlePassExtraItemsVisualizer* extra = extraItemsVisualizer.Get()) {
            extra->Visualize(*Current);
            // The extra reward becomes ready one step past the last tier. With the last tier at
            // 300 keys and 50 per extra reward, that is from 350 keys on. A season without tiers
            // counts from 0.
            const std::int32_t last = Current->tires.empty() ? 0 : Current->tires.back().keys;
            extra->SetReadyToClaim(Current->HasExtraTires() && keys >= last + Current->keysPerExtraTire);
        }
        if (UI::LocalizedText* text = keyCountText.Get()) {
            text->SetTextValue("<sprite name=key>" +
                               std::to_string(BattlePassProgress::GetKeyCount(*Current, keys)));
        }
        if (UI::UINumericalText* end = seasonEndTimeText.Get()) {
            // The remaining time is taken in milliseconds and shown in seconds, so 90000 left
            // gives 90.
            end->SetValue(static_cast<float>(Progress.utcValidUntil - Engine::Time::UtcNowMilliseconds()) /
                          1000.0f);
        }
        if (progressSlider) {
            // Starts from where the slider stands now, so a refresh during an animation carries on
            // without a jump.
            sliderTween_.ChangeValues(progressSlider->value(), value);
            sliderTween_.Restart();
        }
        if (UIWatchAdButton* boost = boostButton.Get()) {
            // The boost is offered only when it can cover the remaining gap: if it gives 10 keys,
            // the button shows with 10 missing and hides with 11.
            boost->gameObject()->SetActive(BattlePassProgress::KeysToNextTier(*Current, keys) <=
                                           Title::Settings::Progress().Value.battlePassBoostKeysValue);
        }
    }
    // Called directly because the slider raises its event only as it moves, and on a hidden screen
    // this method does not animate it.
    OnSliderUpdated(value);
    UI::NotificationTagManager::UpdateValue(
        UI::NotificationTag::UnlockedBattlePassItems,
        CountUnclaimedRewards(*Current, Progress, keys, Slots(free), Slots(premium)), false);
    for (const auto& object : enableOnPremiumLocked) {
        if (object) {
            object->SetActive(!Progress.isPremium);
        }
    }
    for (const auto& object : enableOnPremiumActive) {
        if (object) {
            object->SetActive(Progress.isPremium);
        }
    }
    if (Engine::UI::RectMask2D* mask = scrollRectMask.Get()) {
        Engine::Vector4 padding = mask->padding();
        const Engine::Transform* bannerParent = rightBanner ? rightBanner->transform()->parent() : nullptr;
        padding.z = bannerParent != nullptr && bannerParent->gameObject()->activeSelf() ? 0.0f : -150.0f;
        mask->SetPadding(padding);
    }
    if (auto* banner = leftBanner.Get()) {
        const auto& url = banner->multyUrl.Url();
        // The left banner needs both an active premium pass and an address.
        const bool shown = Progress.isPremium && url && !url->empty();
        banner->gameObject()->SetActive(shown);
        if (shown) {
            banner->Fetch();
        }
    }
    // OnSliderUpdated raises this event as well, so a listener can run more than once per refresh.
    // A listener must not call Refresh, which would raise it again without end.
    SharedUtility::Tools::SafeInvoke(OnUpdated);
    SetColour(premiumBackground.Get(), Current->premiumBackgroundColor, defaultPremiumBgColor);
    SetColour(freeBackground.Get(), Current->freeBackgroundColor, defaultFreeBgColor);
}

// Re-evaluates every slot and tier number. The slider's value is ignored and the progress
// recomputed from the key balance, so the states follow what the player owns and not how far the
// animation has come.
void BattlePassManager::OnSliderUpdated(float /*value*/) {
    if (!Current || (free.empty() && premium.empty() && numbers.empty())) {
        return;
    }
    const float value = ProgressValue();
    const auto apply = [](const std::vector<Engine::Ref<BattlePassItemVisualizer>>& views,
                          const std::vector<BattlePassSlotState>& states) {
        // Stops at the shorter list, and an untouched state leaves the view exactly as it was.
        for (std::size_t i = 0; i < views.size() && i < states.size(); ++i) {
            BattlePassItemVisualizer* view = views[i].Get();
            if (view == nullptr || !states[i].touched) {
                continue;
            }
            if (states[i].locked) {
                // Locking already clears the other two states, so they are not set again.
                view->SetLocked(true);
            } else {
                // The order matters: a ready slot clears the check mark, so ready wins if both
                // were set.
                view->SetClaimed(states[i].claimed).SetReadyToClaim(states[i].ready);
            }
        }
    };
    // The last argument says whether the track is active. The free track always is, while the
    // premium one depends on the pass.
    apply(free, EvaluateTrack(Slots(free), Progress.claimedFreeIdx, value, true));
    apply(premium, EvaluateTrack(Slots(premium), Progress.claimedPremiumIdx, value, Progress.isPremium));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Engine::UI::Image* number = numbers[i].Get();
        if (number == nullptr) {
            continue;
        }
        switch (GetTierNumberColour(static_cast<std::int32_t>(i), value, Progress)) {
        case TierNumberColour::Grey:
            number->SetSprite(sliderNumberGray);
            break;
        case TierNumberColour::Yellow:
            number->SetSprite(sliderNumberYellow);
            break;
        case TierNumberColour::Blue:
            number->SetSprite(sliderNumberBlue);
            break;
        }
    }
    SharedUtility::Tools::SafeInvoke(OnUpdated);
}

void BattlePassManager::OnShow() {
    // Must come first: it builds the views and sets the check marks that the search below reads.
    Refresh();
    if (!scrollToTarget) {
        return;
    }
    // Cleared before the early returns, so one request to scroll is used up by one showing, even
    // when there is nothing to scroll to.
    scrollToTarget = false;
    BattlePassItemVisualizer* target = nullptr;
    // Aims at the first free slot without a check mark. With tiers 1 to 4 claimed that is tier 5,
    // and with all of them claimed it is the last slot.
    for (const auto& view : free) {
        if (view && !view->Claimed()) {
            target = view.Get();
            break;
        }
    }
    if (target == nullptr && !free.empty()) {
        target = free.back().Get();
    }
    ScrollRectTween* scroll = scrollToPosition.Get();
    if (target == nullptr || scroll == nullptr) {
        return;
    }
    scroll->targetType = ScrollRectTween::TargetType::Pivot;
    scroll->targetPivot = target->GetComponent<Engine::UI::RectTransform>();
    scroll->Tween(ScrollDelaySeconds);
}

// Asks the manager's current user data, not the copy in Progress, so ClaimItem can hand
// ClaimRefusal the latest known state of the pass. Missing data counts as inactive.
bool BattlePassManager::PremiumActiveInUserData() const {
    if (!LumioManager::HasInstanceCheck()) {
        return false;
    }
    const auto& data = LumioManager::Inst()->User.Data.Value;
    return data && data->playerInfo.battlePass.isPremium;
}

void BattlePassManager::ClaimFreeItem(std::int32_t idx) {
    ClaimItem(false, idx);
}

void BattlePassManager::ClaimPremiumItem(std::int32_t idx) {
    ClaimItem(true, idx);
}

// Checks a tapped slot before anything is sent. An index out of range or a missing view is ignored
// silently, while a refusal opens a popup with its text. The index serves this check alone, since
// the request carries just the track.
void BattlePassManager::ClaimItem(bool isPremium, std::int32_t idx) {
    const auto& list = isPremium ? premium : free;
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size() || !list[static_cast<std::size_t>(idx)]) {
        return;
    }
    const BattlePassItemVisualizer& view = *list[static_cast<std::size_t>(idx)];
    BattlePassSlotState slot;
    // The state comes from the view, so the check judges the slot as the player sees it.
    slot.claimed = view.Claimed();
    slot.ready = view.ReadyToClaim();
    const auto refusal = ClaimRefusal(isPremium, PremiumActiveInUserData(), slot, ProgressValue(), idx);
    if (refusal) {
        if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
            popup->Clear().SetTitle(*refusal).Open();
        }
        return;
    }
    ClaimBattlePassItem(isPremium);
}

void BattlePassManager::ShowScreen() {
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
}

// Sends the claim and handles its answer: free the track, store the new player info, announce the
// claim, then present the rewards. The extra reward slot calls this directly, without the checks
// in ClaimItem.
void BattlePassManager::ClaimBattlePassItem(bool isPremium) {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    // The request names only the track: a second one before the answer would claim the next tier.
    if (!claimGuard_.TryBegin(isPremium, Engine::Time::realtimeSinceStartup())) {
        return;
    }
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(ProcessingSeconds);
    }
    Lumio::Shared::Queries::ClaimBattlePassItemRequest request;
    request.premium = isPremium;
    Engine::Ref<BattlePassManager> self = this;
    LumioManager::Inst()->Client.Inventory.ClaimBattlePassItem.Execute(
        std::move(request),
        [self, isPremium](const Lumio::Shared::Queries::ClaimBattlePassItemResponse& response) {
            if (!self) {
                return;
            }
            // Done before any early return below, so an answer without items also frees the track
            // for the next claim.
            self->claimGuard_.End(isPremium);
            self->ShowScreen();
            // Copied now because updating the user data replaces Progress through OnInfoUpdated.
            // ClaimedIndex falls back to this copy when the answer has no player info.
            const auto before = self->Progress;
            if (response.playerInfo && LumioManager::HasInstanceCheck()) {
                auto& data = LumioManager::Inst()->User.Data;
                // A new object is built and swapped in, so anyone holding the old pointer keeps
                // unchanged data. All but the player info is carried over from the old value.
                auto updated = data.Value ? std::make_shared<UserDataModel>(*data.Value)
                                          : std::make_shared<UserDataModel>();
                updated->playerInfo = *response.playerInfo;
                data.UpdateValue(std::move(updated));
            }
            // An answer without items still had its player info applied above.
            if (!response.claimedItems) {
                return;
            }
            SharedUtility::Tools::SafeInvoke(GameEvents::OnBattlePassItemClaimed, isPremium,
                                             ClaimedIndex(response.playerInfo, before, isPremium),
                                             *response.claimedItems);
            // Without a menu there is nowhere to present rewards, so the items are added to the
            // local inventory directly.
            if (!MenuManager::HasInstanceCheck()) {
                if (LumioManager::HasInstanceCheck()) {
                    LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(*response.claimedItems);
                }
                return;
            }
            // Given to every presentation below, so the battle pass screen is shown again after
            // the rewards.
            const Engine::Action<> shown([self] {
                if (self) {
                    self->ShowScreen();
                }
            });
            for (const BattlePassClaimStep& step : PlanClaimPresentation(*response.claimedItems)) {
                if (!step.openChest) {
                    RewardDescription::Create({step.item}).SetSkipSummary(true).SetCallback(shown).Reward();
                    continue;
                }
                // One request per step, which is why the plan splits stacks: two chests of the
                // same id are two requests.
                Lumio::Shared::Queries::OpenChestRequest open;
                open.chestId = step.item.id;
                // The answer arrives after the loop and its steps are gone, so the callback keeps
                // its own copy of the id.
                const std::string chestId = step.item.id;
                LumioManager::Inst()->Client.Inventory.OpenChest.Execute(
                    std::move(open),
                    [chestId, shown](const Lumio::Shared::Queries::OpenChestResponse& opened) {
                        // An answer without items or bonus items is presented with empty lists.
                        RewardDescription::Create(opened.claimedItems.value_or(RewardDescription::Items{}))
                            .SetBonus(opened.bonusItems.value_or(RewardDescription::Items{}))
                            .SetChestId(chestId)
                            .SetCallback(shown)
                            .Reward();
                    });
            }
        });
}

void BattlePassManager::OnBoostKeyTokensClicked() {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::BoostBattlePassRequest request;
    request.currency = std::string(GD::Currency::AD);
    request.amount = 1;
    LumioManager::Inst()->Client.Inventory.BoostBattlePass.Execute(
        std::move(request), [](const Lumio::Shared::Queries::BoostBattlePassResponse& response) {
            if (LumioManager::HasInstanceCheck()) {
                // The new balance is taken from the answer and not added up locally, and the
                // update goes through the same value this screen listens to.
                LumioManager::Inst()->Inventory.Keys.UpdateValue(response.keys);
            }
        });
    // Raised without waiting for the answer, so a listener must not expect the new key balance
    // yet.
    SharedUtility::Tools::SafeInvoke(GameEvents::OnBattlePassBoosted);
}

void BattlePassManager::OnActivateClicked() {
    // Looked up again at the tap, so the request uses the store id of the storefront as it is now
    // and not as it was when the buttons were set up.
    const StorefrontItem* entry = PremiumPassEntry();
    if (entry == nullptr || !LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::PurchaseItemRequest request;
    request.storeShelf = std::string(GD::StoreShelves::BOOSTER);
    request.storeId = entry->storeId;
    LumioManager::Inst()->Client.Inventory.PurchaseItem.Execute(std::move(request),
                                                                &ShopManager::ProcessStorePurchaseResult);
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(ProcessingSeconds);
    }
}

} // namespace Vorn::Game::Menu
