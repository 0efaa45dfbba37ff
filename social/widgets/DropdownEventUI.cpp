/*
 * Turns a mode id into display text in three steps: a translated entry inherited from the string
 * dropdown wins, then the settings' mode list supplies icon tag and name, and failing both the id
 * itself is shown.
 */
#include "social/widgets/DropdownEventUI.h"

#include "match/GameplayConst.h"

namespace Vorn::Game::Social {

DropdownEventUI& DropdownEventUI::operator=(const DropdownEventUI& other) {
    DropdownStringUI::operator=(other);
    gameplaySettings = other.gameplaySettings;
    return *this;
}

const Engine::FieldTable& DropdownEventUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownStringUI::DesignerFields())
                                  .Field("gameplaySettings", &DropdownEventUI::gameplaySettings);
    return table;
}

std::string DropdownEventUI::GetTextValue(const std::string& value) const {
    std::string text;
    if (TranslateLocalized(localizedValues, value, text)) {
        return text;
    }
    if (!gameplaySettings) {
        return value;
    }
    for (const Gameplay::GameMode& mode : gameplaySettings->allModes) {
        if (mode.Settings().Id() == value) {
            // A mode whose name has no translation still shows its tag and the two blanks, with an
            // empty name.
            return Gameplay::GameplayConst::Modes::GetModeSpriteTag(value) + "  " +
                   mode.Settings().modeName.Value().value_or(std::string());
        }
    }
    return value;
}

} // namespace Vorn::Game::Social
