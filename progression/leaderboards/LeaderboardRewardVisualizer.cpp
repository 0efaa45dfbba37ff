/*
 * Fills one reward slot from an optional tier: Visualize keeps the tier, switches the object on or
 * off, then either hands the slot to the sprite provider as its listener or clears the picture
 * through SetSprite.
 */
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"

#include "engine/core/GameObject.h"
#include "menu/SpriteProvider.h"
#include "progression/leaderboards/PeriodRewards.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& LeaderboardRewardVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("picture", &LeaderboardRewardVisualizer::picture)
            .Field("topPercentageText", &LeaderboardRewardVisualizer::topPercentageText);
    return table;
}

void LeaderboardRewardVisualizer::Visualize(const std::optional<Tier>& reward) {
    reward_ = reward;
    if (!reward) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const std::string id = PeriodRewards::PictureOf(*reward);
    // A missing provider or an empty picture id takes the other branch, which disables the image
    // while the percentage text is still set.
    if (SpriteProvider* provider = SpriteProvider::Inst(); provider != nullptr && !id.empty()) {
        provider->SetSprite(*this, id, "LOADING_MED");
    } else {
        SetSprite(nullptr);
    }
    if (UI::LocalizedText* text = topPercentageText.Get()) {
        text->SetTextValue(PeriodRewards::TierText(*reward));
    }
}

void LeaderboardRewardVisualizer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = picture.Get()) {
        image->SetEnabled(sprite != nullptr);
        // A null sprite only disables the image, which keeps the sprite it had.
        if (sprite) {
            image->SetSprite(std::move(sprite));
        }
    }
}

} // namespace Vorn::Game::Menu
