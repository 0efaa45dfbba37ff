/*
 * Fills the shared dropdowns from the title data and reads them back as one settings record. Start
 * hooks the show event and the language event; each show leads through OnShow to UpdateDropdowns,
 * which hands each list to Offer. GetUpdateRoomSettings goes the other way, settling the mode
 * first and then asking PickScene for an arena that fits it. Derived panels that override Start or
 * OnDestroy must call these versions, or the dropdowns are neither filled on show nor unhooked.
 */
#include "social/rooms/RoomSettingsBaseUI.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsRandom.h"
#include "online/containers/Title.h"
#include "ui/localization/LocalizationEvents.h"

#include <algorithm>

namespace Vorn::Game::Social {
namespace {

using Lumio::Shared::Models::RoomPrivacy;
using Lumio::Shared::Models::VoiceChatOption;

// The privacy and voice-chat dropdowns hold plain integers, so enum values go in as numbers here
// and are cast back in GetUpdateRoomSettings.
template <class E>
std::vector<int> AsIntegers(const std::vector<E>& values) {
    std::vector<int> integers;
    integers.reserve(values.size());
    for (E value : values) {
        integers.push_back(static_cast<int>(value));
    }
    return integers;
}

template <class TDropdown, class TValue>
void Offer(TDropdown* dropdown, const std::vector<TValue>& values) {
    // Equal counts leave the rows and the player's selection alone: with 3 rows spawned and 3
    // values offered, showing the panel again changes nothing. With 3 rows and 4 values, the rows
    // are replaced and the first is selected.
    if (dropdown == nullptr || dropdown->SpawnedCount() == static_cast<int>(values.size())) {
        return;
    }
    dropdown->SetOptions(values);
    // An empty list leaves nothing to select, and reading its front would be undefined.
    if (!dropdown->Options.empty() && dropdown->Options.front()) {
        dropdown->Select(dropdown->Options.front()->Value());
    }
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

RoomSettingsBaseUI& RoomSettingsBaseUI::operator=(const RoomSettingsBaseUI& other) {
    // onShow_ is left out on purpose of the copy: its lambda captures the object that made it, and
    // Start builds a new one for each panel.
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    eventDropdown = other.eventDropdown;
    sceneDropdown = other.sceneDropdown;
    heroLevelDropdown = other.heroLevelDropdown;
    voiceChatDropdown = other.voiceChatDropdown;
    privacyDropdown = other.privacyDropdown;
    return *this;
}

const Engine::FieldTable& RoomSettingsBaseUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomSettingsBaseUI::uiElement)
                                  .Field("eventDropdown", &RoomSettingsBaseUI::eventDropdown)
                                  .Field("sceneDropdown", &RoomSettingsBaseUI::sceneDropdown)
                                  .Field("heroLevelDropdown", &RoomSettingsBaseUI::heroLevelDropdown)
                                  .Field("voiceChatDropdown", &RoomSettingsBaseUI::voiceChatDropdown)
                                  .Field("privacyDropdown", &RoomSettingsBaseUI::privacyDropdown);
    return table;
}

void RoomSettingsBaseUI::Start() {
    // Through the virtual slot, so each kind's own OnShow runs.
    onShow_ = Engine::Action<>([this] { OnShow(); });
    if (uiElement) {
        // The action is kept in a member because it wraps a lambda; OnDestroy has to hand this
        // same action back to Remove.
        uiElement->onShowEvents.Add(onShow_);
        // A panel that is already visible has had its show event before the handler was added, so
        // the work is done here once.
        if (uiElement->IsVisible()) {
            OnShow();
        }
    }
    UI::LocalizationEvents::OnLanguageChanged.Add(
        Engine::Action<UI::LanguagePreset*>::Bind<&RoomSettingsBaseUI::OnLanguageChanged>(this));
}

void RoomSettingsBaseUI::OnDestroy() {
    if (uiElement) {
        uiElement->onShowEvents.Remove(onShow_);
    }
    UI::LocalizationEvents::OnLanguageChanged.Remove(
        Engine::Action<UI::LanguagePreset*>::Bind<&RoomSettingsBaseUI::OnLanguageChanged>(this));
}

void RoomSettingsBaseUI::OnShow() {
    UpdateDropdowns();
}

void RoomSettingsBaseUI::UpdateDropdowns() {
    const auto& settings = Networking::Title::Settings::Room().Value;
    Offer(eventDropdown.Get(), settings.modes);
    Offer(sceneDropdown.Get(), settings.scenes);
    Offer(heroLevelDropdown.Get(), std::vector<int>(settings.heroLevel.begin(), settings.heroLevel.end()));
    Offer(voiceChatDropdown.Get(), AsIntegers(settings.voiceChat));
    Offer(privacyDropdown.Get(), AsIntegers(settings.privacy));
}

void RoomSettingsBaseUI::OnLanguageChanged(UI::LanguagePreset* /*language*/) {
    Engine::Debug::Guarded([this] {
        if (eventDropdown) {
            eventDropdown->RefreshUI();
        }
        if (sceneDropdown) {
            sceneDropdown->RefreshUI();
        }
        for (DropdownIntegerUI* dropdown :
             {heroLevelDropdown.Get(), voiceChatDropdown.Get(), privacyDropdown.Get()}) {
            if (dropdown != nullptr) {
                dropdown->RefreshUI();
            }
        }
    });
}

// An arena is valid when it is allowed in rooms, supports the mode and is in the title data's
// list. If the player picked X and X does not support the mode, X is dropped and one of the valid
// arenas is drawn, so repeated calls may give different results.
std::string RoomSettingsBaseUI::PickScene(const std::string& mode) const {
    const auto& listed = Networking::Title::Settings::Room().Value.scenes;
    const DropdownSceneUI* dropdown = sceneDropdown.Get();
    const Gameplay::GameplaySettings* catalogue =
        dropdown != nullptr ? dropdown->gameplaySettings.Get() : nullptr;
    // Without the catalogue no arena can be checked against the mode, so the result is empty.
    if (catalogue == nullptr) {
        return std::string();
    }
    const auto valid = [&](const Gameplay::SceneSettings& scene) {
        return IsAllowedInRooms(scene) && Contains(scene.supportedModes, mode) && Contains(listed, scene.id);
    };
    const std::string selected = dropdown->Selected();
    // The default row stands for an open choice and falls through to the random draw.
    if (!selected.empty() && !dropdown->IsDefaultValueSelected()) {
        if (const Gameplay::SceneSettings* scene = catalogue->GetScene(selected); scene && valid(*scene)) {
            return selected;
        }
    }
    // Built from the whole catalogue with the same test as the player's pick, so a drawn arena
    // meets the same conditions.
    std::vector<std::string> candidates;
    for (const Gameplay::SceneSettings& scene : catalogue->allScenes) {
        if (valid(scene)) {
            candidates.push_back(scene.id);
        }
    }
    return SharedUtility::Tools::RandomElement(candidates);
}

Lumio::Shared::Queries::UpdateRoomSettings RoomSettingsBaseUI::GetUpdateRoomSettings() const {
    Lumio::Shared::Queries::UpdateRoomSettings settings;
    std::string mode;
    // A missing dropdown, an empty selection and the default row all mean an open mode, which is
    // drawn from the title data.
    if (eventDropdown && !eventDropdown->Selected().empty() && !eventDropdown->IsDefaultValueSelected()) {
        mode = eventDropdown->Selected();
    } else {
        mode = SharedUtility::Tools::RandomElement(Networking::Title::Settings::Room().Value.modes);
    }
    // Has to come before the next line, which moves mode away and leaves it unspecified.
    settings.scene = PickScene(mode);
    settings.mode = std::move(mode);
    // A missing dropdown leaves its field as the record initialised it; this holds for the voice
    // chat and hero level below too.
    if (privacyDropdown) {
        settings.privacy = static_cast<RoomPrivacy>(privacyDropdown->Selected());
    }
    if (voiceChatDropdown) {
        settings.voiceChat = static_cast<VoiceChatOption>(voiceChatDropdown->Selected());
    }
    if (heroLevelDropdown) {
        // The record stores the level in 8 signed bits, so the offered levels have to stay within
        // -128 to 127.
        settings.heroMaxLvl = static_cast<std::int8_t>(heroLevelDropdown->Selected());
    }
    return settings;
}

} // namespace Vorn::Game::Social
