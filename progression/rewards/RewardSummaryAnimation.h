#pragma once
// The summary stage: every granted item, and the claimed bonus in a container of its own, each view entering
// with a delay growing along the row. The second tap on it ends the presentation; a single item without a
// bonus gets no summary. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "progression/rewards/RewardStage.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "ui/UIElementBase.h"

namespace Vorn::Game::Menu {

class RewardSummaryAnimation : public RewardStage {
    ENGINE_TYPE("Vorn.Game.Menu.RewardSummaryAnimation")
public:
    /// The continue tap waits this long once the summary shows.
    static constexpr float TapLockSeconds = 0.5f;

    Engine::Ref<UI::UIElementBase> uiElement;
    UniversalTheoreticalItemVisualizerPool itemsPool;
    UniversalTheoreticalItemVisualizerPool bonusPool;
    /// The pools' templates (designer-set); the bonus template's parent is the bonus container.
    Engine::Ref<UniversalTheoreticalItemVisualizer> itemsTemplate;
    Engine::Ref<UniversalTheoreticalItemVisualizer> bonusTemplate;
    float initialTweenDelay = 0.2f;
    float delayBetweenEachTween = 0.2f;

    RewardSummaryAnimation() = default;
    RewardSummaryAnimation& operator=(const RewardSummaryAnimation& other);

    void Next() override;
    /// Returns every view and hides the panel.
    void Hide();
    void HideStage() override { Hide(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void Fill(UniversalTheoreticalItemVisualizerPool& pool,
              const std::vector<Lumio::Shared::Models::TheoreticalItem>& items);
};

} // namespace Vorn::Game::Menu
