#pragma once
// The trophy flow played in the menu after a match: while the trophies fly, every next-item bar of its
// hierarchy is held back at the total before the match and rises one trophy per landing; the ready sound
// plays once, when the first bar fills during the flow. The menu keeps one. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "progression/battlepass/UICollectItemsParticleFX.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class TrophyRoadNextItemSlider;

class TrophyRoadTrophyParticles : public UICollectItemsParticleFX {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadTrophyParticles")
public:
    UI::SoundClipAction readyToClaimSfx;
    bool readyToClaimSfxTriggered = false;
    /// Found at start: every bar under the root of this hierarchy, inactive ones included.
    std::vector<Engine::Ref<TrophyRoadNextItemSlider>> sliders;

    TrophyRoadTrophyParticles() = default;
    TrophyRoadTrophyParticles& operator=(const TrophyRoadTrophyParticles& other);

    /// Every bar drawn for the player's total plus `delta`.
    void UpdateSliders(std::int32_t delta) override;

    void Stop() override;
    void OnPlay() override;
    void OnFinished() override;
    void OnParticleFinished() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    /// Plays the ready sound.
    virtual void PlayReadyToClaimSfx();

private:
    /// The trophies still in the air.
    std::int32_t InFlight() const;
    bool FirstSliderFull() const;
};

} // namespace Vorn::Game::Menu
