/*
 * Adds colours and an icon to the integer dropdown. Both overrides let the base do its work first,
 * then tint what it produced: the row texts after the options are set, the icon and the collapsed
 * text after each selection change.
 */
#include "social/widgets/DropdownVoiceChatUI.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"

namespace Vorn::Game::Social {

DropdownVoiceChatUI& DropdownVoiceChatUI::operator=(const DropdownVoiceChatUI& other) {
    DropdownIntegerUI::operator=(other);
    selectedIcon = other.selectedIcon;
    enabledSprite = other.enabledSprite;
    disabledSprite = other.disabledSprite;
    enabledColor = other.enabledColor;
    disabledColor = other.disabledColor;
    enabledTextColor = other.enabledTextColor;
    disabledTextColor = other.disabledTextColor;
    return *this;
}

const Engine::FieldTable& DropdownVoiceChatUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownIntegerUI::DesignerFields())
                                  .Field("selectedIcon", &DropdownVoiceChatUI::selectedIcon)
                                  .Field("enabledSprite", &DropdownVoiceChatUI::enabledSprite)
                                  .Field("disabledSprite", &DropdownVoiceChatUI::disabledSprite)
                                  .Field("enabledColor", &DropdownVoiceChatUI::enabledColor)
                                  .Field("disabledColor", &DropdownVoiceChatUI::disabledColor)
                                  .Field("enabledTextColor", &DropdownVoiceChatUI::enabledTextColor)
                                  .Field("disabledTextColor", &DropdownVoiceChatUI::disabledTextColor);
    return table;
}

void DropdownVoiceChatUI::SetOptions(const std::vector<int>& values) {
    DropdownIntegerUI::SetOptions(values);
    // Runs after the base call because the rows must exist before they can be tinted. A row that
    // is neither On nor Off keeps the colour it has.
    for (const auto& entry : Options) {
        if (!entry || !entry->text) {
            continue;
        }
        if (entry->Value() == static_cast<int>(VoiceChatOption::Off)) {
            entry->text->SetTextColor(disabledTextColor);
        } else if (entry->Value() == static_cast<int>(VoiceChatOption::On)) {
            entry->text->SetTextColor(enabledTextColor);
        }
    }
}

void DropdownVoiceChatUI::OnSelectedChanged() {
    DropdownIntegerUI::OnSelectedChanged();
    // Both flags are false for a value such as -1. The sprite is then null and the icon hidden,
    // while icon and text take the disabled colours, since those tests ask only for On.
    const bool on = Selected() == static_cast<int>(VoiceChatOption::On);
    const bool off = Selected() == static_cast<int>(VoiceChatOption::Off);
    if (selectedIcon) {
        std::shared_ptr<Engine::Sprite> sprite = on ? enabledSprite : off ? disabledSprite : nullptr;
        selectedIcon->SetColor(on ? enabledColor : disabledColor);
        // The sprite must be tested before the next line moves it away. A missing enabled or
        // disabled sprite hides the icon too.
        selectedIcon->gameObject()->SetActive(sprite != nullptr);
        selectedIcon->SetSprite(std::move(sprite));
    }
    if (selectedValue) {
        selectedValue->SetTextColor(on ? enabledTextColor : disabledTextColor);
    }
}

} // namespace Vorn::Game::Social
