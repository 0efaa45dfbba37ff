#pragma once
// The information and "try" buttons of a pack card: the Super video of a hero in the pack, the picture of a
// costume, or the videos of its emotes; and a trip to the practice room with the hero or costume, back to the
// store afterwards. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIButton.h"

#include <string>

namespace Vorn::Game::Menu {

class StorefrontPackInfoButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.StorefrontPackInfoButton")
public:
    /// Where the Supers' clips are, by config id.
    static constexpr const char* SuperVideoFolder = "Videos/Superpowers/";

    Engine::Ref<StorefrontPackVisualizer> packVisualizer;
    Engine::Ref<UI::UIButton> infoButton;
    Engine::Ref<UI::UIButton> tryButton;

    StorefrontPackInfoButton() = default;
    StorefrontPackInfoButton& operator=(const StorefrontPackInfoButton& other);

    void OnVisualizationUpdated();
    void OnInfoClick();
    void OnTryClick();
    /// The clip of a hero's first Super; empty without a Super, or for a config id that is not made of
    /// letters, digits, "_" and "-" (it could reach outside the videos' folder).
    static std::string SuperVideoPath(const std::string& heroId);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Menu
