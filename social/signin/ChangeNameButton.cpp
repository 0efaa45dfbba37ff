/*
 * Shows the player's display name on a button and lets the player change it through a popup. User
 * data updates feed the label, while a click opens the dialog with the current name, whose input
 * field hands the text to OnSaveName. A refused name reopens the dialog with a toast giving the
 * reason; an accepted one is announced and then posted. The dialog and save steps are static, so
 * they do not depend on a living button.
 */
#include "social/signin/ChangeNameButton.h"

#include "foundation/core/GameEvents.h"
#include "foundation/storage/GameSettings.h"
#include "online/LumioManager.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

namespace {

using UserData = std::shared_ptr<Lumio::Shared::Models::UserDataModel>;

// Characters as 16-bit text units, as the name limits count them.
int TextUnits(const std::string& utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes are skipped, so each character counts once, at its lead byte.
        // Four-byte characters need two 16-bit units: C3 A9 counts 1, F0 9F 98 80 counts 2. The
        // unsigned cast matters, as a signed char would never reach 0xF0.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

std::string FormatFirst(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

void RefuseName(const std::string& playerName, const std::string& reason) {
    // The dialog comes back with the refused text, so the player can correct it instead of typing
    // it again.
    ChangeNameButton::ChangeNameDialog(playerName, std::nullopt);
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(reason).Open();
    }
}

} // namespace

ChangeNameButton& ChangeNameButton::operator=(const ChangeNameButton& other) {
    UI::UIButton::operator=(other);
    // The listener and its flag are not copied. They belong to the object that registered, and a
    // copied flag would make OnDestroy remove a listener this button never added.
    nameText = other.nameText;
    return *this;
}

const Engine::FieldTable& ChangeNameButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&UI::UIButton::DesignerFields()).Field("nameText", &ChangeNameButton::nameText);
    return table;
}

void ChangeNameButton::Awake() {
    UI::UIButton::Awake();
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        onData_ = Engine::Action<const UserData&>::Bind<&ChangeNameButton::UpdateButton>(this);
        manager->User.Data.AddListener(onData_, Networking::ShouldRaise::IfNonDefaultValue);
        listening_ = true;
    }
    onClickEvent.Add(Engine::Action<>::Bind<&ChangeNameButton::OnClick>(this));
}

void ChangeNameButton::OnDestroy() {
    // The manager may be gone before the button at teardown, so its presence is checked before it
    // is used.
    if (listening_ && Networking::LumioManager::HasInstanceCheck()) {
        Networking::LumioManager::Inst()->User.Data.RemoveListener(onData_);
    }
    listening_ = false;
    UI::UIButton::OnDestroy();
}

void ChangeNameButton::UpdateButton(const UserData& data) {
    if (data && nameText) {
        nameText->SetTextValue(data->displayName);
    }
}

void ChangeNameButton::OnClick() {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    const UserData data = manager != nullptr ? manager->User.Data.Value : nullptr;
    ChangeNameDialog(data ? data->displayName : std::string(), std::nullopt);
}

void ChangeNameButton::ChangeNameDialog(const std::string& currentName,
                                        const std::optional<std::string>& popUpTitleText) {
    UI::UIPopup* popup = UI::UIPopup::Dark();
    if (popup == nullptr) {
        Engine::Debug::LogError("The name popup has no dark popup to open");
        return;
    }
    popup->Clear()
        .SetTitleValue(popUpTitleText.value_or(UI::LoKeys::ChangeName.Value().value_or(std::string())))
        .AddText(std::string("#possible_to_change_name_later"))
        .AddButton(UI::LoKeys::Save, {}, UI::ButtonStyle::Green, true);
    if (UI::UIPopUpInputFieldBase* field = popup->AddInputField(true)) {
        field->SetText(currentName);
        field->SetPlaceholderText(UI::Localization::Translate("Enter Text"));
        field->SetCharacterLimit(MaxNameLength);
        // The lambda captures nothing, so the popup can outlive the button that opened it.
        const Engine::Action<std::string> save([](std::string name) { OnSaveName(name); });
        field->SetOnCloseCallback(save);
        field->SetOnClickCallback(save);
    }
    popup->Open();
}

void ChangeNameButton::OnSaveName(const std::string& playerName) {
    if (TextUnits(playerName) < MinNameLength) {
        RefuseName(playerName, FormatFirst(UI::Localization::Translate(useXOrMoreCharacters),
                                           std::to_string(MinNameLength)));
        return;
    }
    // Without a loaded filter the profanity check is skipped and the name goes on to be posted.
    const auto& filter = GameSettings::BadWordFilter();
    if (filter && filter->ContainsProfanity(playerName)) {
        RefuseName(playerName, UI::Localization::Translate(thisNameIsNotAllowed));
        return;
    }
    GameEvents::OnDisplayNameChanged.Invoke();
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->User.PostDisplayName(playerName);
    }
}

} // namespace Vorn::Game::Social
