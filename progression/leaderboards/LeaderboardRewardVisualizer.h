#pragma once
// One reward tier of the daily or MVP board: the tier's picture (loaded through the sprite catalogue) and
// its top-percentage range. A slot without a tier hides. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "models/LeaderboardSettings.h"
#include "presentation/ISpriteProvider.h"

#include <memory>
#include <optional>

namespace Vorn::UI {
class LocalizedText;
}

namespace Vorn::Game::Menu {

class LeaderboardRewardVisualizer : public Engine::Behaviour, public Gameplay::ISpriteListener {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardRewardVisualizer")
public:
    using Tier = Lumio::Shared::Models::LeaderboardSettings::LeaderboardReward;

    Engine::Ref<Engine::UI::Image> picture;
    Engine::Ref<UI::LocalizedText> topPercentageText;

    LeaderboardRewardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    /// Shows the tier, or hides the slot without one.
    void Visualize(const std::optional<Tier>& reward);
    /// The picture, enabled only when there is one.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    const std::optional<Tier>& Reward() const { return reward_; }

private:
    std::optional<Tier> reward_;
};

} // namespace Vorn::Game::Menu
