#pragma once
// The game-mode dropdown: a mode id shows the mode's icon tag, two blanks and its translated name.
// Main thread.

#include "engine/core/Ref.h"
#include "match/GameplaySettings.h"
#include "social/widgets/DropdownStringUI.h"

namespace Vorn::Game::Social {

class DropdownEventUI : public DropdownStringUI {
    ENGINE_TYPE("Vorn.Game.Social.DropdownEventUI")
public:
    Engine::Ref<Gameplay::GameplaySettings> gameplaySettings;

    DropdownEventUI() = default;
    DropdownEventUI& operator=(const DropdownEventUI& other);
    std::string GetTextValue(const std::string& value) const override;
    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Social
