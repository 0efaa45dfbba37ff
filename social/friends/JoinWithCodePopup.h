#pragma once
// The dark popup in which a player types a group's code to join it (a team or a room): the field holds the
// code typed last, Join hands the text to the button, closing keeps it for the next opening. A refused code
// shows "Invalid Code" and opens the popup again for correction. Main thread.

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <string>

namespace Vorn::Game::Menu::JoinWithCodePopup {

/// The texts of one kind of group, as localisation keys.
struct Texts {
    const char* title;
    const char* explanation;
    const char* placeholder;
};

/// Opens the popup for `button` (a component with `inputText` and `JoinWithCode(code)`).
template <class Button>
void Open(Button& button, const Texts& texts) {
    UI::UIPopup* popup = UI::UIPopup::Dark();
    if (popup == nullptr) {
        Engine::Debug::LogError("The join popup has no dark popup to open");
        return;
    }
    popup->Clear()
        .SetTitleValue(UI::Localization::Translate(texts.title))
        .AddTextValue(UI::Localization::Translate(texts.explanation))
        .AddButton(UI::LoKeys::Join, {}, UI::ButtonStyle::Yellow, true)
        .AddCloseButtons({});
    if (UI::UIPopUpInputFieldBase* field = popup->AddInputField(true)) {
        field->SetText(button.inputText);
        field->SetPlaceholderText(UI::Localization::Translate(texts.placeholder));
        Engine::Ref<Button> self(&button);
        field->SetOnClickCallback(Engine::Action<std::string>([self](std::string text) {
            if (self) {
                self->JoinWithCode(text);
            }
        }));
        field->SetOnCloseCallback(Engine::Action<std::string>([self](std::string text) {
            if (self) {
                self->inputText = text;
            }
        }));
    }
    popup->Open();
}

/// A code of the wrong length: says so, then opens the popup again.
template <class Button>
void Refuse(Button& button, const Texts& texts) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(UI::Localization::Translate("Invalid Code")).Open();
    }
    Open(button, texts);
}

} // namespace Vorn::Game::Menu::JoinWithCodePopup
