#pragma once
// The reveal stage: one granted item per tap on the first view that takes its class, with the background
// and sound of its rarity and a badge counting the items still to come. A hero still locked is revealed by
// the present-box scene instead, after which the stage goes on by itself. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/Rarity.h"
#include "models/TheoreticalItem.h"
#include "progression/rewards/RewardStage.h"
#include "progression/rewards/TheoreticalItemVisualizer.h"
#include "ui/localization/LocalizedText.h"
#include "ui/sound/SoundClipAction.h"

#include <vector>

namespace Vorn::Game::Menu {

class RewardItemAnimation : public RewardStage {
    ENGINE_TYPE("Vorn.Game.Menu.RewardItemAnimation")
public:
    /// A level-up of an owned hero keeps the continue tap locked this long, for its stat tweens.
    static constexpr float HeroLevelUpLockSeconds = 2.5f;

    std::vector<Engine::Ref<TheoreticalItemVisualizer>> theoreticalVisualizers;
    /// Its parent object is the counter badge.
    Engine::Ref<UI::LocalizedText> remainingItemsCount;
    UI::SoundClipAction rarityUnsetSfx;
    UI::SoundClipAction commonSfx;
    UI::SoundClipAction rareSfx;
    UI::SoundClipAction epicSfx;
    UI::SoundClipAction legendarySfx;
    /// The next item to reveal; 0 between presentations.
    int itemIndex = 0;

    RewardItemAnimation() = default;
    RewardItemAnimation& operator=(const RewardItemAnimation& other);

    void Next() override;
    void Visualize(const Lumio::Shared::Models::TheoreticalItem& item);
    void PlayRaritySound(Lumio::Shared::Models::Rarity rarity);
    /// The sound of a rarity; null for a value without one.
    UI::SoundClipAction* RaritySound(Lumio::Shared::Models::Rarity rarity);
    /// Below 1 hides the badge.
    RewardItemAnimation& SetRemainingItems(int count);
    void Clean();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
