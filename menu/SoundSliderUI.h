#pragma once
// A volume slider of the settings screen: 0..1 on screen, decibels in the store (10 · log10 of the value,
// so the floor is -80 dB), with the muted icon below 1e-4. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/core/SceneListeners.h"

#include <memory>
#include <string>

namespace Vorn::Game::Menu {

class SoundSliderUI : public Engine::Behaviour,
                      public Components::ISceneStartListener,
                      public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.SoundSliderUI")
public:
    /// Below this the muted icon shows.
    static constexpr float MutedBelow = 1e-4f;
    /// The least value taken, so the level stays finite.
    static constexpr float Floor = 1e-8f;

    std::string exposedParam;
    Engine::Ref<Engine::UI::Image> icon;
    std::shared_ptr<Engine::Sprite> enabledIcon;
    std::shared_ptr<Engine::Sprite> disabledIcon;

    SoundSliderUI() = default;
    SoundSliderUI& operator=(const SoundSliderUI& other);

    /// Finds the slider among the children, shows the stored level and follows the slider.
    void OnSceneStart() override;
    void OnSceneDestroy() override;

    Engine::UI::Slider* Slider() const { return slider.Get(); }

    static const Engine::FieldTable& DesignerFields();

private:
    void OnValueChanged(float value);

    Engine::Ref<Engine::UI::Slider> slider;
};

} // namespace Vorn::Game::Menu
