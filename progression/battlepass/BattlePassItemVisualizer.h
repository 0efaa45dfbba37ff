#pragma once
// One reward slot of one tier on the free or premium track. Its icons are its state: the lock while the
// premium track is inactive, the check mark once claimed, the ready decoration while it can be claimed.
// The screen sets the states on every re-evaluation. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "models/BattlePass.h"
#include "progression/rewards/BasicUniversalVisualizer.h"
#include "ui/TweenSequences.h"
#include "ui/UIButton.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassItemVisualizer : public BasicUniversalVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassItemVisualizer")
public:
    Engine::Ref<UI::UIButton> button;
    Engine::Ref<Engine::UI::Image> lockIcon;
    Engine::Ref<Engine::UI::Image> checkIcon;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnReadyToClaim;
    std::vector<Engine::Ref<UI::ScaleTweenSequence>> onClaimable;
    float highlightScale = 1.3f;

    BattlePassItemVisualizer() = default;
    BattlePassItemVisualizer& operator=(const BattlePassItemVisualizer& other);

    /// Null for an empty slot.
    const std::optional<Lumio::Shared::Models::BattlePassRewardItem>& Target() const { return target_; }
    bool Locked() const;
    bool Claimed() const;
    bool ReadyToClaim() const { return readyToClaim_; }
    std::optional<std::string> ItemId() const override;

    void SetTarget(std::optional<Lumio::Shared::Models::BattlePassRewardItem> target);
    void SetHighlighted(bool highlighted);
    /// Locking also clears the check mark and the ready decoration.
    BattlePassItemVisualizer& SetLocked(bool locked);
    BattlePassItemVisualizer& SetClaimed(bool claimed);
    /// The decoration and its animations change only when the state does, so a repeat does not restart them.
    BattlePassItemVisualizer& SetReadyToClaim(bool ready);

    static const Engine::FieldTable& DesignerFields();

private:
    std::optional<Lumio::Shared::Models::BattlePassRewardItem> target_;
    bool readyToClaim_ = false;
};

} // namespace Vorn::Game::Menu
