/*
 * Builds one toggle per advert network from the enum's name entries and keeps the allowed networks
 * as bits in a single stored number. Ticking a row stores its bit at once, while unticking goes
 * through a popup whose Confirm button clears it. Options and SetOptions are static, so the flags
 * can be read without the screen existing.
 */
#include "telemetry/ads/GDPRConsentOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/storage/PersistentObject.h"
#include "ui/UIPopup.h"
#include "ui/localization/LocalizedText.h"

#include <string>

namespace Vorn::SDK {

namespace {

// Created on first use and shared by all callers, so reads and writes go through the same stored
// object.
const SharedUtility::PersistentObject<std::uint64_t>& Stored() {
    static const SharedUtility::PersistentObject<std::uint64_t> stored(GDPRConsentOptions::Key,
                                                                       GDPRConsentOptions::Default);
    return stored;
}

// Turns an enum name into display text: "Google_Ad_Manager" becomes "Google Ad Manager".
std::string Label(std::string_view name) {
    std::string label(name);
    for (char& c : label) {
        if (c == '_') {
            c = ' ';
        }
    }
    return label;
}

} // namespace

// The rows are not copied; they belong to the source, and a copy makes its own in Start.
GDPRConsentOptions& GDPRConsentOptions::operator=(const GDPRConsentOptions& other) {
    Behaviour::operator=(other);
    optionTemplate = other.optionTemplate;
    notification = other.notification;
    return *this;
}

const Engine::FieldTable& GDPRConsentOptions::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("optionTemplate", &GDPRConsentOptions::optionTemplate)
                                  .Field("notification", &GDPRConsentOptions::notification);
    return table;
}

std::uint64_t GDPRConsentOptions::Options() {
    return Stored().Value();
}

void GDPRConsentOptions::SetOptions(std::uint64_t options) {
    Stored().SetValue(options);
}

void GDPRConsentOptions::Start() {
    Engine::UI::Toggle* source = optionTemplate.Get();
    if (source == nullptr) {
        Engine::Debug::LogError("GDPRConsentOptions: no option template");
        return;
    }
    // The template stays hidden; each clone is switched on only after it has been labelled, set
    // and wired.
    source->gameObject()->SetActive(false);
    const std::uint64_t options = Options();
    for (const auto& entry : Lumio::Utility::EnumNames<GDPROption>::Entries()) {
        // These two are not networks. None would also always appear ticked, because its flag is 0
        // and (options & 0) == 0.
        if (entry.value == GDPROption::None || entry.value == GDPROption::All) {
            continue;
        }
        const auto flag = static_cast<std::uint64_t>(entry.value);
        Engine::UI::Toggle* row = Engine::Instantiate(source, source->transform()->parent());
        row->gameObject()->SetName(std::string(entry.name));
        if (auto* label = row->gameObject()->GetComponentInChildren<UI::LocalizedText>(true)) {
            label->SetTextValue(Label(entry.name));
        }
        // Set without notifying, so that showing the stored state is not taken for a player's
        // change.
        row->SetIsOnWithoutNotify((options & flag) == flag);
        const GDPROption option = entry.value;
        Engine::Ref<GDPRConsentOptions> self(this);
        Engine::Ref<Engine::UI::Toggle> rowRef(row);
        row->onValueChanged().Add(Engine::Action<bool>([self, rowRef, option](bool isOn) {
            if (GDPRConsentOptions* screen = self.Get()) {
                screen->OnRowChanged(rowRef.Get(), option, isOn);
            }
        }));
        row->gameObject()->SetActive(true);
        rows_.push_back(rowRef);
    }
}

// Withdrawing AdColony (flag 2) from the default 0xFFFFFFFF stores 0xFFFFFFFD; ticking it again
// ORs 2 back in and restores the default value.
void GDPRConsentOptions::OnRowChanged(Engine::UI::Toggle* row, GDPROption option, bool isOn) {
    const auto flag = static_cast<std::uint64_t>(option);
    if (isOn) {
        SetOptions(Options() | flag);
        return;
    }
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr || popup->IsOpen()) {
        return;
    }
    Engine::Ref<Engine::UI::Toggle> rowRef(row);
    // The popup's buttons capture these copies and not the screen, so they still work if the
    // screen is destroyed while the popup is open.
    Engine::Ref<UI::UINotification> shown = notification;
    popup->Clear()
        .AddText("Please confirm")
        .AddButton("Cancel", Engine::Action<>([rowRef] {
                       if (Engine::UI::Toggle* toggle = rowRef.Get()) {
                           // The bit was not cleared, so the change this raises only sets a bit
                           // that is already set.
                           toggle->SetIsOn(true);
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .AddButton("Confirm", Engine::Action<>([flag, shown] {
                       // The flags are read again on confirming, so changes stored since the popup
                       // opened are kept.
                       SetOptions(Options() & ~flag);
                       if (UI::UINotification* withdrawn = shown.Get()) {
                           withdrawn->Show(0.0f);
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

} // namespace Vorn::SDK
