#pragma once
// The support form: a section, a contact e-mail and a message, sent as the analytics event
// "support_message". The last sent message's hash is kept in "last_support_message", so the same message
// is not sent twice in a row, also across restarts. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "foundation/storage/PersistentInt.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LanguagePreset.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn::Game::Social {

class SupportWindow : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.SupportWindow")
public:
    static constexpr std::array<const char*, 3> DropdownOptionsLocalized{"General", "Suggestions", "Issues"};
    static constexpr const char* InvalidMessage = "Invalid message";
    static constexpr const char* MessageIsSent = "Message is sent";
    static constexpr std::size_t MinMessageLength = 3;
    static constexpr std::size_t MaxMessageLength = 1500;
    static constexpr std::size_t MaxEmailLength = 200;

    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<Engine::UI::Dropdown> sectionDropdown;
    Engine::Ref<Engine::UI::InputField> emailField;
    Engine::Ref<Engine::UI::InputField> messageField;
    Engine::Ref<UI::UIButton> sendButton;
    SharedUtility::PersistentInt lastSentMessage{"last_support_message"};

    SupportWindow() = default;
    SupportWindow& operator=(const SupportWindow& other);

    void OnSendClicked();
    void OnEmailValueChanged(const std::string& email);
    /// The section names in the active language and the stored e-mail address.
    void Refresh();

    /// A 32-bit hash of the text that is the same in every run (FNV-1a over its bytes).
    static std::int32_t MessageHash(std::string_view text);
    /// The length in 16-bit text units, as the limits count it.
    static std::size_t TextUnits(std::string_view utf8);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(UI::LanguagePreset* language);

    Engine::Action<UI::LanguagePreset*> onLanguageChanged_;
    bool started_ = false;
};

} // namespace Vorn::Game::Social
