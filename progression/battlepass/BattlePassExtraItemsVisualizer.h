#pragma once
// The slot after the last tier: cycles through every drop the season's extra rewards can pay, one per
// `nextItemInterval`, and claims the extra reward on the free track when tapped while ready. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "models/BattlePass.h"
#include "models/DropItem.h"
#include "progression/rewards/BasicUniversalVisualizer.h"
#include "ui/TweenSequences.h"
#include "ui/UIButton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassExtraItemsVisualizer : public BasicUniversalVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassExtraItemsVisualizer")
public:
    float nextItemInterval = 1.0f;
    Engine::Ref<UI::UIButton> button;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnReadyToClaim;
    std::vector<Engine::Ref<UI::ScaleTweenSequence>> onClaimable;
    /// The screen's claim of a track (false: the free track, which pays the extra rewards).
    std::function<void(bool isPremium)> claimBattlePassItem;

    BattlePassExtraItemsVisualizer() = default;
    BattlePassExtraItemsVisualizer& operator=(const BattlePassExtraItemsVisualizer& other);

    const std::string& TargetId() const { return targetId_; }
    const std::vector<Lumio::Shared::Models::DropItem>& Items() const { return items_; }
    bool ReadyToClaim() const { return readyToClaim_; }
    std::optional<std::string> ItemId() const override { return targetId_; }

    /// Every drop of every extra bucket, in list order; hidden when the season has none.
    void Visualize(const Lumio::Shared::Models::BattlePass& battlePass);
    void NextItem();
    void SetTarget(const std::string& targetId, int count);
    /// Runs in full on every call, restarting the animations.
    BattlePassExtraItemsVisualizer& SetReadyToClaim(bool ready);
    void OnClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string targetId_;
    std::vector<Lumio::Shared::Models::DropItem> items_;
    bool readyToClaim_ = false;
    int index_ = -1;
    float nextItemTime_ = 0;
    Engine::Tween setTargetTween_;
};

} // namespace Vorn::Game::Menu
