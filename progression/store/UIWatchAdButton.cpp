/*
 * Counts rewarded adverts towards a reward and blocks the button while none can be played. A click
 * has to pass the unclickable reasons, then the count, then the advert's availability, then the
 * token, before the advert is shown; its completion goes through OnAdWatched to SetWatchedValue,
 * which stores the count and runs the callback when it is full. Changes in availability and tokens
 * arrive as events that add or remove a reason, and both lead on to CheckLimit, which drives the
 * countdown. When the countdown stops it calls CheckLimit again, so a token freed by time alone
 * also lifts its reason.
 */
#include "progression/store/UIWatchAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "services/RewardedAdvert.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

namespace {

void ShowAll(const std::vector<Engine::Ref<Engine::UI::RectTransform>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (Engine::UI::RectTransform* rect = object.Get()) {
            rect->gameObject()->SetActive(shown);
        }
    }
}

std::string UpperFree() {
    std::string free = UI::LoKeys::Free.TryGetValue(UI::LoKeys::Free.key);
    // std::toupper is undefined for negative values, which a plain char can hold, hence the
    // unsigned char parameter. The text is changed byte by byte, so in the "C" locale only ASCII
    // letters are raised.
    std::transform(free.begin(), free.end(), free.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return free;
}

} // namespace

// Copies what the designer set. The callback, placement key, watched count and unclickable reasons
// belong to one button in use, so the owner has to set up a copy itself.
UIWatchAdButton& UIWatchAdButton::operator=(const UIWatchAdButton& other) {
    UIButtonBase::operator=(other);
    placement = other.placement;
    count = other.count;
    watchedAds = other.watchedAds;
    materialSwaper = other.materialSwaper;
    adLimitTimer = other.adLimitTimer;
    enableOnAdLimit = other.enableOnAdLimit;
    enableOnAdLoading = other.enableOnAdLoading;
    return *this;
}

const Engine::FieldTable& UIWatchAdButton::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIButtonBase::DesignerFields())
                                  .Field("placement", &UIWatchAdButton::placement)
                                  .Field("count", &UIWatchAdButton::count)
                                  .Field("watchedAds", &UIWatchAdButton::watchedAds)
                                  .Field("materialSwaper", &UIWatchAdButton::materialSwaper)
                                  .Field("adLimitTimer", &UIWatchAdButton::adLimitTimer)
                                  .Field("enableOnAdLimit", &UIWatchAdButton::enableOnAdLimit)
                                  .Field("enableOnAdLoading", &UIWatchAdButton::enableOnAdLoading);
    return table;
}

void UIWatchAdButton::Awake() {
    UIButtonBase::Awake();
    onClickEvent.Add(Engine::Action<>::Bind<&UIWatchAdButton::OnAdClicked>(this));
    if (Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->Inventory.ConsumedAdTokens.AddListener(
            Engine::Action<const std::vector<std::int64_t>&>::Bind<&UIWatchAdButton::OnTokensChanged>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
    }
    Services::RewardedAdvert* advert = Services::RewardedAdvert::Installed();
    if (advert != nullptr) {
        advert->OnAvailabilityChanged.Add(
            Engine::Action<bool>::Bind<&UIWatchAdButton::OnAvailabilityChanged>(this));
    }
    // The event reports changes only, so the state at this moment is fed in by hand. With no
    // advert service installed the button starts out blocked. This call also makes the first
    // CheckLimit, by way of the reason it adds or removes.
    OnAvailabilityChanged(advert != nullptr && advert->IsAvailable());
    if (TimeVisualizer* timer = adLimitTimer.Get()) {
        timer->OnStopped.Add(Engine::Action<>::Bind<&UIWatchAdButton::CheckLimit>(this));
    }
    RefreshLabel();
}

void UIWatchAdButton::OnDestroy() {
    onClickEvent.Remove(Engine::Action<>::Bind<&UIWatchAdButton::OnAdClicked>(this));
    if (Services::RewardedAdvert* advert = Services::RewardedAdvert::Installed()) {
        advert->OnAvailabilityChanged.Remove(
            Engine::Action<bool>::Bind<&UIWatchAdButton::OnAvailabilityChanged>(this));
    }
    if (Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->Inventory.ConsumedAdTokens.RemoveListener(
            Engine::Action<const std::vector<std::int64_t>&>::Bind<&UIWatchAdButton::OnTokensChanged>(this));
    }
    if (TimeVisualizer* timer = adLimitTimer.Get()) {
        timer->OnStopped.Remove(Engine::Action<>::Bind<&UIWatchAdButton::CheckLimit>(this));
    }
    UIButtonBase::OnDestroy();
}

UIWatchAdButton& UIWatchAdButton::SetCallback(Engine::Action<> action) {
    onAdRewardedCallback = std::move(action);
    return *this;
}

UIWatchAdButton& UIWatchAdButton::SetCount(std::int32_t value) {
    if (value < 0) {
        Engine::Debug::LogError("Watch ad count must be greater or equal to 0");
        return *this;
    }
    // A count lowered to or below the adverts already watched grants nothing here; the next click
    // finds Watched() >= count and pays out then.
    count = value;
    RefreshLabel();
    return *this;
}

UIWatchAdButton& UIWatchAdButton::SetPlacementKey(const std::string& key) {
    // The label is redrawn because the new key may hold a different stored count, which Watched()
    // reads in place of the one in memory.
    placementKey = "pl_" + key;
    RefreshLabel();
    return *this;
}

UIWatchAdButton& UIWatchAdButton::SetWatched(std::int32_t value) {
    if (value < 0) {
        Engine::Debug::LogError("Watch ad count must be larger or equal to 0");
        return *this;
    }
    // Goes through the same path as a watched advert, so a value at or above count runs the
    // callback as well.
    SetWatchedValue(value);
    RefreshLabel();
    return *this;
}

std::int32_t UIWatchAdButton::Watched() {
    if (placementKey.empty()) {
        return m_watched;
    }
    m_watched = SharedUtility::SecurePlayerPrefs::GetInt(placementKey, 0);
    return m_watched;
}

void UIWatchAdButton::SetWatchedValue(std::int32_t value) {
    // A full count wraps to 0. With count 3, the values 1 and 2 are kept, while 3 is held as 0,
    // which deletes the stored key below and then runs the callback. With count 0 any value from 0
    // up does the same.
    m_watched = value < count ? value : 0;
    if (!placementKey.empty()) {
        if (m_watched != 0) {
            SharedUtility::SecurePlayerPrefs::SetInt(placementKey, value);
            // Written again at each kept step, so the expiry runs from the latest change and not
            // from the first advert.
            PlayerPrefsExtension::SetKeyTTL(placementKey,
                                            Engine::Time::UtcNowMilliseconds() + WatchedKeyLifetimeMs);
        } else {
            PlayerPrefsExtension::RemoveKeyTTL(placementKey);
            SharedUtility::SecurePlayerPrefs::DeleteKey(placementKey);
        }
        SharedUtility::SecurePlayerPrefs::Save();
    }
    // Tests the value passed in, since m_watched has been reset by now. The reset is saved before
    // the callback runs, so a callback that asks Watched() gets 0 and can start a new round.
    if (value >= count) {
        SharedUtility::Tools::SafeInvoke(onAdRewardedCallback);
    }
}

UIWatchAdButton& UIWatchAdButton::AddUnclickableReason(const std::string& reason) {
    // A reason is held once, however often its event repeats, so a single removal is enough.
    // Different reasons are independent, and the button is clickable again only when the last one
    // is gone.
    if (std::find(unclickableReasons.begin(), unclickableReasons.end(), reason) == unclickableReasons.end()) {
        unclickableReasons.push_back(reason);
    }
    ApplyLook();
    CheckLimit();
    return *this;
}

UIWatchAdButton& UIWatchAdButton::RemoveUnclickableReason(const std::string& reason) {
    std::erase(unclickableReasons, reason);
    ApplyLook();
    CheckLimit();
    return *this;
}

void UIWatchAdButton::OnAdClicked() {
    if (!unclickableReasons.empty()) {
        if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
            popup->Clear().SetTitleValue(unclickableReasons.front()).Open();
        }
        return;
    }
    if (!onAdRewardedCallback) {
        Engine::Debug::LogError("Ad reward callback is null");
    }
    // Reached with a count of 0, or with a stored count that is already full: no advert plays and
    // no token is spent. With count 0, OnAdWatched passes on 1, which is not below 0, so the
    // callback runs at once.
    if (Watched() >= count) {
        OnAdWatched();
        return;
    }
    Services::RewardedAdvert* advert = Services::RewardedAdvert::Installed();
    if (advert == nullptr || !advert->IsAvailable()) {
        Engine::Debug::Log(UI::LoKeys::NoAdToShow.key);
        return;
    }
    // The token comes after the availability check, so none is spent when there is no advert to
    // show, and before Show, so no advert starts without one.
    if (!Networking::LumioManager::HasInstance() ||
        !Networking::LumioManager::Inst()->Inventory.TryConsumeTokenLocally(Lumio::Shared::Models::Token::AD,
                                                                            1)) {
        Engine::Debug::LogError("Unable to consume AD Token");
        return;
    }
    // The advert can outlast the button, for instance when its screen is closed, so the callback
    // holds a Ref and tests it instead of capturing this.
    const Engine::Ref<UIWatchAdButton> self = this;
    advert->Show(Engine::Action<>([self] {
                     if (self) {
                         self->OnAdWatched();
                     }
                 }),
                 placement);
}

void UIWatchAdButton::OnAdWatched() {
    SetWatchedValue(Watched() + 1);
    RefreshLabel();
}

void UIWatchAdButton::OnAvailabilityChanged(bool available) {
    // The translated text is both what the player reads and the value by which the reason is found
    // again for removal.
    const std::string reason = UI::Localization::Translate(UI::LoKeys::NoAdToShow.key);
    if (available) {
        RemoveUnclickableReason(reason);
    } else {
        AddUnclickableReason(reason);
    }
    ShowAll(enableOnAdLoading, !available);
}

// The list itself is not used: whether a token is free is asked of the inventory, so CheckLimit
// can also call this when only time has passed.
void UIWatchAdButton::OnTokensChanged(const std::vector<std::int64_t>&) {
    const std::string reason = UI::Localization::Translate(UI::LoKeys::AdLimitReached.key);
    if (AvailableTokens() < 1) {
        AddUnclickableReason(reason);
    } else {
        RemoveUnclickableReason(reason);
    }
}

std::int32_t UIWatchAdButton::AvailableTokens() {
    if (!Networking::LumioManager::HasInstance()) {
        return 0;
    }
    return Networking::LumioManager::Inst()->Inventory.GetAvailableTokens(Lumio::Shared::Models::Token::AD);
}

void UIWatchAdButton::ApplyLook() {
    if (UI::UIMaterialSwapper* swapper = materialSwaper.Get()) {
        swapper->SwapMaterial(unclickableReasons.empty() ? -1 : 0);
    }
}

void UIWatchAdButton::CheckLimit() {
    const bool reached = AvailableTokens() < 1;
    if (reached == adLimitReached) {
        return;
    }
    // Set before the calls below, because OnTokensChanged comes back into CheckLimit through the
    // reason it adds or removes. The comparison above then finds no change and ends the loop.
    adLimitReached = reached;
    ShowAll(enableOnAdLimit, reached);
    TimeVisualizer* timer = adLimitTimer.Get();
    if (timer == nullptr) {
        return;
    }
    if (!reached) {
        timer->StopTask();
        if (Networking::LumioManager::HasInstance()) {
            // A token that comes back because its time ran out need not change the list, so the
            // limit reason is brought up to date by hand.
            OnTokensChanged(Networking::LumioManager::Inst()->Inventory.ConsumedAdTokens.Value);
        }
        return;
    }
    if (timer->IsStarted) {
        return;
    }
    const std::int64_t now = Networking::LumioTime::ServerUtc();
    // Starting from now means that an empty list gives a wait of one whole window, and a use
    // stamped later than now cannot lengthen it.
    std::int64_t earliest = now;
    if (Networking::LumioManager::HasInstance()) {
        for (const std::int64_t used : Networking::LumioManager::Inst()->Inventory.ConsumedAdTokens.Value) {
            earliest = std::min(earliest, used);
        }
    }
    // Widened before the multiplication, as minutes times 60000 passes the 32-bit range above
    // 35,791 minutes.
    const std::int64_t window =
        static_cast<std::int64_t>(Networking::Title::Settings::Ads().Value.rewardedAdLimitIntervalMinutes) *
        60000;
    // The division drops the part second, and the added 1 keeps the timer from stopping before the
    // token is free. With a window of 3,600,000 ms and the oldest use 1,500,500 ms ago, 2,099,500
    // ms remain, which gives 2099 + 1 = 2100 seconds.
    const auto seconds = static_cast<int>((earliest + window - now) / 1000 + 1);
    timer->SetTimer(seconds).StartTask();
}

void UIWatchAdButton::RefreshLabel() {
    UI::LocalizedTextMesh* label = watchedAds.Get();
    if (label == nullptr) {
        return;
    }
    if (count < 1) {
        label->SetTextValue(UpperFree());
        return;
    }
    label->SetTextValue(std::to_string(Watched()) + "/" + std::to_string(count));
}

} // namespace Vorn::Game::Menu
