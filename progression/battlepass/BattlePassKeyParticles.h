#pragma once
// The flow of a match's keys into the next-reward bars: the bars are held back at the balance minus the
// keys still flying and fill one key per landing, with a sound once, at the landing that fills the first
// bar. The particles head for the value of the first bar on the arena screen. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "progression/battlepass/BattlePassNextItemSlider.h"
#include "progression/battlepass/UICollectItemsParticleFX.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassKeyParticles : public UICollectItemsParticleFX {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassKeyParticles")
public:
    std::vector<Engine::Ref<BattlePassNextItemSlider>> sliders;
    UI::SoundClipAction readyToClaimSfx;
    bool readyToClaimSfxTriggered = false;
    /// The value text of the bar the keys fly into; none when the arena screen has no bar.
    Engine::Ref<Engine::UI::RectTransform> keysFlowEndPosition;

    BattlePassKeyParticles() = default;
    BattlePassKeyParticles& operator=(const BattlePassKeyParticles& other);

    /// Every bar shows the key balance plus `deltaKeyValue`.
    void UpdateSliders(std::int32_t deltaKeyValue) override;

    void Stop() override;
    void OnPlay() override;
    void OnFinished() override;
    void OnParticleFinished() override;
    bool TryGetOverrideEndPosition(Engine::Vector3& position) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    std::int32_t Flying() const { return static_cast<std::int32_t>(Scheduled.size() + Playing.size()); }
    bool FirstBarFull() const;
};

} // namespace Vorn::Game::Menu
