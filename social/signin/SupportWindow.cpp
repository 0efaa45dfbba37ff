/*
 * Runs the support form from filling its controls to sending the message. Start hooks up the
 * language event, the send button and the e-mail field, then Refresh fills in the section names
 * and the stored address. A click checks the lengths, answers with a toast, and passes a message
 * whose hash differs from the stored one to LumioAnalytics and then to
 * GameEvents::OnSupportMessageSent. The control references are tested before use, so a form may
 * lack some of them.
 */
#include "social/signin/SupportWindow.h"

#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsWeb.h"
#include "menu/MenuNavigation.h"
#include "social/signin/LumioAnalytics.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationEvents.h"

#include <vector>

namespace Vorn::Game::Social {

namespace {

void Toast(const char* key) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitle(std::string(key)).Open();
    }
}

} // namespace

// Copies the base and the five control references only. The language delegate is bound to its own
// instance, and started_ tells whether that instance subscribed, so neither is taken from other.
SupportWindow& SupportWindow::operator=(const SupportWindow& other) {
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    sectionDropdown = other.sectionDropdown;
    emailField = other.emailField;
    messageField = other.messageField;
    sendButton = other.sendButton;
    return *this;
}

const Engine::FieldTable& SupportWindow::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &SupportWindow::uiElement)
                                  .Field("sectionDropdown", &SupportWindow::sectionDropdown)
                                  .Field("emailField", &SupportWindow::emailField)
                                  .Field("messageField", &SupportWindow::messageField)
                                  .Field("sendButton", &SupportWindow::sendButton);
    return table;
}

std::int32_t SupportWindow::MessageHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Going through unsigned char keeps bytes above 0x7F from being sign-extended where char
        // is signed, which would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// Counts lead bytes only: "é" (C3 A9) gives 1, and an emoji whose four bytes start with F0 gives
// 2. The input is taken to be valid UTF-8.
std::size_t SupportWindow::TextUnits(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            continue; // continuation byte
        }
        // A four-byte sequence is a character outside the basic plane: two units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

void SupportWindow::Start() {
    // Kept in a member because OnDestroy has to hand the same delegate to Remove.
    onLanguageChanged_ = Engine::Action<UI::LanguagePreset*>::Bind<&SupportWindow::OnLanguageChanged>(this);
    UI::LocalizationEvents::OnLanguageChanged.Add(onLanguageChanged_);
    if (sendButton) {
        sendButton->onClickEvent.Add(Engine::Action<>::Bind<&SupportWindow::OnSendClicked>(this));
    }
    if (emailField) {
        emailField->onValueChanged().Add(
            Engine::Action<const std::string&>::Bind<&SupportWindow::OnEmailValueChanged>(this));
    }
    started_ = true;
    Refresh();
}

void SupportWindow::OnDestroy() {
    // Without a Start there is no subscription to take back.
    if (started_) {
        UI::LocalizationEvents::OnLanguageChanged.Remove(onLanguageChanged_);
    }
}

void SupportWindow::OnLanguageChanged(UI::LanguagePreset*) {
    Refresh();
}

void SupportWindow::Refresh() {
    if (sectionDropdown) {
        sectionDropdown->ClearOptions();
        std::vector<std::string> texts;
        // The options keep the order of DropdownOptionsLocalized, because OnSendClicked looks the
        // key up in that array by the selected index.
        for (const char* key : DropdownOptionsLocalized) {
            texts.push_back(UI::Localization::Translate(key));
        }
        sectionDropdown->AddOptions(texts);
    }
    if (const std::string email = LocalData::Email.Value(); !email.empty() && emailField) {
        // Set without notifying, so filling in the stored address does not go through
        // OnEmailValueChanged and store it again.
        emailField->SetTextWithoutNotify(email);
    }
}

void SupportWindow::OnEmailValueChanged(const std::string& email) {
    if (SharedUtility::Tools::IsValidEmail(email)) {
        LocalData::Email.SetValue(email);
    }
}

void SupportWindow::OnSendClicked() {
    const std::string email = emailField ? emailField->text() : std::string();
    const std::string message = messageField ? messageField->text() : std::string();
    const std::size_t length = TextUnits(message);
    // The limits are inclusive: 3 and 1500 units pass, 2 and 1501 do not. The e-mail is checked
    // for length alone, so an empty or malformed one goes through. A refusal leaves the typed text
    // in its field.
    if (length < MinMessageLength || length > MaxMessageLength || TextUnits(email) > MaxEmailLength) {
        Toast(InvalidMessage);
        return;
    }
    if (Menu::MenuNavigation* navigation = Menu::MenuNavigation::Inst(); navigation && navigation->arenaUI) {
        navigation->arenaUI->Show();
    }
    Toast(MessageIsSent);

    const int index = sectionDropdown ? sectionDropdown->value() : 0;
    // The untranslated key is sent, so the section reads the same whatever the player's language.
    // A missing dropdown, or an index outside the array such as -1, gives "General".
    const std::string section = DropdownOptionsLocalized[index >= 0 && static_cast<std::size_t>(index) <
                                                                           DropdownOptionsLocalized.size()
                                                             ? static_cast<std::size_t>(index)
                                                             : 0];
    const std::int32_t hash = MessageHash(message);
    if (messageField) {
        messageField->SetText("");
    }
    // The toast has already said "sent": a repeat is dropped without a word.
    if (hash == lastSentMessage.Value()) {
        return;
    }
    // Only the latest hash is kept, so the messages A, B, A all go out, while A, A goes out once.
    lastSentMessage.SetValue(hash);
    LumioAnalytics::Parameters parameters;
    parameters.insert_or_assign("section", Lumio::Utility::JsonValue(Lumio::Utility::Json(section)));
    parameters.insert_or_assign("email", Lumio::Utility::JsonValue(Lumio::Utility::Json(email)));
    parameters.insert_or_assign("message", Lumio::Utility::JsonValue(Lumio::Utility::Json(message)));
    LumioAnalytics::LogEvent("support_message", parameters);
    SharedUtility::Tools::SafeInvoke(GameEvents::OnSupportMessageSent, section, email, message);
}

} // namespace Vorn::Game::Social
