#pragma once
// Writes the contents description of the chest its owning view shows, with the currency, rarity and item
// words in the player's language; redrawn on each update of the view and on a language change. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "progression/rewards/BasicUniversalVisualizer.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <array>

namespace Vorn::Game::Menu {

class VisualizerChildChestDescriptionText : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.VisualizerChildChestDescriptionText")
public:
    /// Replaced in this order, so a translation holding a later word is translated again.
    static const std::array<UI::LocalizedKey, 10>& ReplaceKeys();

    VisualizerChildChestDescriptionText() = default;
    VisualizerChildChestDescriptionText& operator=(const VisualizerChildChestDescriptionText& other);

    void Refresh();

    /// Every occurrence of each key replaced by its translation (a missing one leaves the word).
    static std::string Translate(std::string text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(UI::LanguagePreset* language);

    Engine::Ref<BasicUniversalVisualizer> visualizer_;
    Engine::Ref<UI::LocalizedText> text_;
    Engine::Action<UI::LanguagePreset*> onLanguageChanged_;
};

} // namespace Vorn::Game::Menu
