#pragma once
// The trophy road screen, the menu shell's `trophyRoad` module: one card and one slider mark per road item,
// the player's trophies on the slider, the friends along it, the rank under the label, and the claim of
// the one ready item in road order. Cards and marks are remade only when the road's items change; every
// other refresh sets their states in place. Main thread of the menu scene.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "models/TheoreticalItem.h"
#include "models/TrophyRoad.h"
#include "progression/trophyroad/TrophyRoadClaimGuard.h"
#include "progression/trophyroad/TrophyRoadItemInfo.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {
class LanguagePreset;
}

namespace Lumio::Shared::Queries {
class ClaimTrophyRoadItemResponse;
}

namespace Vorn::Game::Menu {

class TrophyRoadFriend;
class TrophyRoadItemVisualizer;
class TrophyRoadPoint;

class TrophyRoadManager : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadManager")
public:
    static constexpr const char* unlockedKey = "Unlocked";
    /// The processing overlay's time-out of a claim.
    static constexpr float ClaimTimeoutSeconds = 10.0f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<Engine::UI::Slider> progressSlider;
    Engine::Ref<Engine::UI::RectTransform> progressSliderRect;
    Engine::Ref<Engine::UI::Image> rankSliderFill;
    Engine::Ref<ScrollRectTween> scrollRectTween;
    Engine::Ref<UI::LocalizedText> totalTrophyText;
    Engine::Ref<UI::LocalizedText> viewRankLabel;
    Engine::Ref<Engine::UI::Image> viewRankBackground;
    Engine::Ref<TrophyRoadItemVisualizer> smallItemTemplate;
    Engine::Ref<TrophyRoadItemVisualizer> bigItemTemplate;
    Engine::Ref<TrophyRoadFriend> friendTemplate;
    Engine::Ref<TrophyRoadPoint> sliderPointTemplate;
    /// Five entries each, by rank.
    std::vector<std::shared_ptr<Engine::Sprite>> rankPointRankSprites;
    std::vector<std::shared_ptr<Engine::Sprite>> rankProgressSprites;
    std::vector<std::string> rankTextKeys{"Beginner", "Capable", "Skilled", "Expert", "Legend"};
    std::vector<Engine::Color> viewRankColors;
    std::vector<TrophyRoadItemInfo> Infos;
    std::int32_t maxFriendCount = 24;

    std::vector<Engine::Ref<TrophyRoadItemVisualizer>> Visualizers;
    std::vector<Engine::Ref<TrophyRoadPoint>> Points;
    /// Ascending by the friends' trophy totals after each update.
    std::vector<Engine::Ref<TrophyRoadFriend>> Friends;
    std::int32_t currentRank = 0;
    std::int32_t viewRank = -1;

    TrophyRoadManager() = default;
    TrophyRoadManager& operator=(const TrophyRoadManager& other);

    /// The module of the menu scene's shell, or null.
    static TrophyRoadManager* Current();

    const Lumio::Shared::Models::TrophyRoad& TrophyRoad() const;
    /// M: the required trophies of the highest item claimed.
    static std::int32_t MaxClaimedTrophies();
    /// T: the trophies of all the player's heroes.
    static std::int32_t TotalTrophies();

    void OnShow();
    void Refresh();
    /// True when the cards and marks were remade.
    bool RebuildIfRequired();
    float GetSliderPosition(std::int32_t trophies) const;
    void OnScroll(Engine::Vector2 position);
    void OnClicked(TrophyRoadItemVisualizer* card);
    /// Sends nothing while an earlier claim waits for its answer.
    void ClaimTrophyRoadItem();
    void UpdateFriends();
    void OnLanguageChanged(UI::LanguagePreset* language);

    /// The claimable card (the first reached, unclaimed one with the current totals), or null.
    TrophyRoadItemVisualizer* ClaimableCard() const;
    /// The first entry for the id, or null.
    const TrophyRoadItemInfo* FindInfo(const std::string& id) const;
    bool ClaimInFlight() const;

    void Destroy() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnClaimed(const Lumio::Shared::Queries::ClaimTrophyRoadItemResponse& response);
    void OnTheoreticalRewardClaimed(const Lumio::Shared::Models::TheoreticalItem& item);
    void OnRewardClaimed(const Lumio::Shared::Models::TrophyRoadRewardItem& reward);
    void OpenExplanation(TrophyRoadItemVisualizer& card);
    void ScrollToClaimable();
    TrophyRoadItemVisualizer* TemplateFor(const std::string& id) const;

    Engine::Action<UI::LanguagePreset*> languageListener_;
    TrophyRoadClaimGuard claimGuard_{ClaimTimeoutSeconds};
};

} // namespace Vorn::Game::Menu
