#pragma once
// One card of the trophy road: the reward's picture and count, its name, and icons for claimed, for an
// explanation and for ready to claim. The screen sets the states on every refresh; a tap goes to the
// screen's click routing. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "models/TrophyRoadRewardItem.h"
#include "progression/rewards/BasicUniversalVisualizer.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class TrophyRoadItemVisualizer : public BasicUniversalVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadItemVisualizer")
public:
    Engine::Ref<UI::LocalizedText> itemName;
    Engine::Ref<Engine::UI::Image> claimedIcon;
    Engine::Ref<Engine::UI::Image> infoIcon;
    Engine::Ref<UI::UIButton> button;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnReadyToClaim;

    TrophyRoadItemVisualizer() = default;
    TrophyRoadItemVisualizer& operator=(const TrophyRoadItemVisualizer& other);

    const std::optional<Lumio::Shared::Models::TrophyRoadRewardItem>& Target() const { return target_; }
    bool ReadyToClaim() const { return readyToClaim_; }
    /// The claimed icon is the state.
    bool Claimed() const;
    std::optional<std::string> ItemId() const override;

    void SetTarget(const Lumio::Shared::Models::TrophyRoadRewardItem& target);
    /// The kind label ("Hero: ...") with the name the screen's explanation entry gives.
    TrophyRoadItemVisualizer& UpdateItemName();
    TrophyRoadItemVisualizer& SetClaimed(bool claimed);
    TrophyRoadItemVisualizer& SetInfoButtonActive(bool active);
    /// Ready clears the claimed icon; the decorations change only when the state does.
    TrophyRoadItemVisualizer& SetReadyToClaim(bool ready);
    void OnClick();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<Lumio::Shared::Models::TrophyRoadRewardItem> target_;
    bool readyToClaim_ = false;
    Engine::Ref<UI::UIButton> clickButton_;
};

} // namespace Vorn::Game::Menu
