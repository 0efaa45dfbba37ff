#pragma once
// A button that pays for an action with rewarded adverts. Each click plays one advert (one token of the
// player's rolling allowance is spent first); once `count` adverts were watched under the owner's key the
// callback runs and the count starts again. The count is kept in the secure store under "pl_" + key for
// 72 hours after the last advert. While no advert is loaded or the allowance is used up the button is
// unclickable, shows why on a click, and counts down to the next free token. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menu/collection/TimeVisualizer.h"
#include "progression/rewards/IRewardedAdvertButton.h"
#include "ui/UIButtonBase.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class UIWatchAdButton : public UI::UIButtonBase, public IRewardedAdvertButton {
    ENGINE_TYPE("Vorn.Game.Menu.UIWatchAdButton")
public:
    /// How long a watched count is kept after the last advert.
    static constexpr std::int64_t WatchedKeyLifetimeMs = 259'200'000;

    std::string placement;
    /// Adverts per reward; 0 is free.
    std::int32_t count = 1;
    Engine::Ref<UI::LocalizedTextMesh> watchedAds;
    Engine::Ref<UI::UIMaterialSwapper> materialSwaper;
    Engine::Ref<TimeVisualizer> adLimitTimer;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnAdLimit;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnAdLoading;

    UIWatchAdButton() = default;
    UIWatchAdButton& operator=(const UIWatchAdButton& other);

    UIWatchAdButton& SetCallback(Engine::Action<> action);
    void SetRewardedCallback(Engine::Action<> action) override { SetCallback(std::move(action)); }
    UIWatchAdButton& SetCount(std::int32_t value);
    UIWatchAdButton& SetPlacementKey(const std::string& key);
    UIWatchAdButton& SetWatched(std::int32_t value);
    UIWatchAdButton& AddUnclickableReason(const std::string& reason);
    UIWatchAdButton& RemoveUnclickableReason(const std::string& reason);

    /// The stored count under the key (refreshing the one in memory), or the one in memory without a key.
    std::int32_t Watched();
    /// Below `count`: kept (stored with a fresh expiry, or deleted at 0); at `count` or more: reset, and the
    /// callback runs.
    void SetWatchedValue(std::int32_t value);

    bool IsClickable() const { return unclickableReasons.empty(); }
    const std::vector<std::string>& UnclickableReasons() const { return unclickableReasons; }
    const std::string& PlacementKey() const { return placementKey; }
    bool AdLimitReached() const { return adLimitReached; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdClicked();
    void OnAdWatched();
    void OnAvailabilityChanged(bool available);
    void OnTokensChanged(const std::vector<std::int64_t>& tokens);
    void ApplyLook();
    void CheckLimit();
    void RefreshLabel();
    static std::int32_t AvailableTokens();

    Engine::Action<> onAdRewardedCallback;
    std::vector<std::string> unclickableReasons;
    std::int32_t m_watched = 0;
    std::string placementKey;
    bool adLimitReached = false;
};

} // namespace Vorn::Game::Menu
