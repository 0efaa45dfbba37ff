#pragma once
// A bubble at one edge of the scrolling track: shown, with the reward's picture, while the nearest slot
// that is ready to claim lies beyond that edge; hidden once it is scrolled into view. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"

#include <vector>

namespace Vorn::Game::Menu {

class BattlePassManager;

class OffscreenClaimableBattlePassItemIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.OffscreenClaimableBattlePassItemIndicator")
public:
    Engine::Ref<Engine::UI::Image> picture;
    bool showWhenClaimableOnLeft = false;
    bool showWhenClaimableOnRight = false;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<BattlePassItemVisualizer>> claimable;
    Engine::Ref<BattlePassItemVisualizer> target;

    OffscreenClaimableBattlePassItemIndicator() = default;
    OffscreenClaimableBattlePassItemIndicator&
    operator=(const OffscreenClaimableBattlePassItemIndicator& other);

    /// Collects the ready slots of both tracks, then refreshes.
    void OnUpdated();
    void Refresh();
    /// The scroll view's form; the position is not used.
    void Refresh(Engine::Vector2) { Refresh(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScrolled(const Engine::Vector2& position) { Refresh(position); }

    Engine::Ref<BattlePassManager> module_;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect_;
};

} // namespace Vorn::Game::Menu
