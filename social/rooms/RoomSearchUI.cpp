/*
 * Turns the filter dropdowns into a room query and keeps the filter badge in step with them. Start
 * attaches the handlers once the base class has set up its own, and OnDestroy removes the same
 * set. A dropdown change goes through OnAnyValueChanged, which rewinds the list and recounts the
 * badge, while the search itself waits for OnSearchClicked. GenerateRequest reads the dropdowns
 * afresh on each call, so no filter state is stored here.
 */
#include "social/rooms/RoomSearchUI.h"

#include "social/rooms/RoomListUI.h"
#include "ui/NotificationTagManager.h"

#include <algorithm>

namespace Vorn::Game::Social {
namespace {

namespace Models = Lumio::Shared::Models;

// The cast picks the string overload of OnAnyValueChanged, since the bare name is ambiguous to
// Bind. Start and OnDestroy both build their action here, so the one removed matches the one
// added.
Engine::Action<std::string> TextHandler(RoomSearchUI* panel) {
    return Engine::Action<std::string>::Bind<static_cast<void (RoomSearchUI::*)(std::string)>(
        &RoomSearchUI::OnAnyValueChanged)>(panel);
}

Engine::Action<int> IntegerHandler(RoomSearchUI* panel) {
    return Engine::Action<int>::Bind<static_cast<void (RoomSearchUI::*)(int)>(
        &RoomSearchUI::OnAnyValueChanged)>(panel);
}

// A dropdown narrows the search only when it exists, has a non-empty selection and is off its
// default row.
template <class TDropdown>
bool IsConcrete(const TDropdown* dropdown) {
    return dropdown != nullptr && !dropdown->Selected().empty() && !dropdown->IsDefaultValueSelected();
}

} // namespace

RoomSearchUI& RoomSearchUI::operator=(const RoomSearchUI& other) {
    // Handlers are attached in Start, not copied here. A new designer field has to be added both
    // here and in DesignerFields.
    RoomSettingsBaseUI::operator=(other);
    listUI = other.listUI;
    resetButton = other.resetButton;
    searchButton = other.searchButton;
    closeButton = other.closeButton;
    return *this;
}

const Engine::FieldTable& RoomSearchUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&RoomSettingsBaseUI::DesignerFields())
                                  .Field("listUI", &RoomSearchUI::listUI)
                                  .Field("resetButton", &RoomSearchUI::resetButton)
                                  .Field("searchButton", &RoomSearchUI::searchButton)
                                  .Field("closeButton", &RoomSearchUI::closeButton);
    return table;
}

void RoomSearchUI::Start() {
    // If the panel is already visible, the base class fills the dropdowns in this call, before the
    // handlers below exist, so those first selections do not reach OnAnyValueChanged.
    RoomSettingsBaseUI::Start();
    if (resetButton) {
        resetButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomSearchUI::OnResetClicked>(this));
    }
    // Closing the panel counts as searching: both buttons run OnSearchClicked.
    for (UI::UIButton* button : {searchButton.Get(), closeButton.Get()}) {
        if (button != nullptr) {
            button->onClickEvent.Add(Engine::Action<>::Bind<&RoomSearchUI::OnSearchClicked>(this));
        }
    }
    if (eventDropdown) {
        eventDropdown->OnSelectedValueChanged.Add(TextHandler(this));
    }
    if (sceneDropdown) {
        sceneDropdown->OnSelectedValueChanged.Add(TextHandler(this));
    }
    for (DropdownIntegerUI* dropdown :
         {heroLevelDropdown.Get(), voiceChatDropdown.Get(), privacyDropdown.Get()}) {
        if (dropdown != nullptr) {
            dropdown->OnSelectedValueChanged.Add(IntegerHandler(this));
        }
    }
}

void RoomSearchUI::OnDestroy() {
    RoomSettingsBaseUI::OnDestroy();
    if (resetButton) {
        resetButton->onClickEvent.Remove(Engine::Action<>::Bind<&RoomSearchUI::OnResetClicked>(this));
    }
    for (UI::UIButton* button : {searchButton.Get(), closeButton.Get()}) {
        if (button != nullptr) {
            button->onClickEvent.Remove(Engine::Action<>::Bind<&RoomSearchUI::OnSearchClicked>(this));
        }
    }
    if (eventDropdown) {
        eventDropdown->OnSelectedValueChanged.Remove(TextHandler(this));
    }
    if (sceneDropdown) {
        sceneDropdown->OnSelectedValueChanged.Remove(TextHandler(this));
    }
    for (DropdownIntegerUI* dropdown :
         {heroLevelDropdown.Get(), voiceChatDropdown.Get(), privacyDropdown.Get()}) {
        if (dropdown != nullptr) {
            dropdown->OnSelectedValueChanged.Remove(IntegerHandler(this));
        }
    }
}

Lumio::Shared::Queries::FetchRoomsRequest RoomSearchUI::GenerateRequest() const {
    Lumio::Shared::Queries::FetchRoomsRequest request;
    request.sort = Models::RoomSorting::Nearest;
    request.privacy = Models::RoomPrivacy::Public;
    request.state = Models::RoomState::Idle;
    if (IsConcrete(eventDropdown.Get())) {
        request.modes = std::vector<std::string>{eventDropdown->Selected()};
    }
    // An arena is considered only under a chosen mode, because the check below reads the first
    // entry of request.modes.
    if (request.modes && IsConcrete(sceneDropdown.Get())) {
        const std::string scene = sceneDropdown->Selected();
        const Gameplay::GameplaySettings* catalogue = sceneDropdown->gameplaySettings.Get();
        const Gameplay::SceneSettings* settings = catalogue != nullptr ? catalogue->GetScene(scene) : nullptr;
        // The arena must be known to the catalogue, allowed in rooms and playable in the chosen
        // mode. With mode "A" chosen and an arena that supports only "B", scenes stays unset and
        // the request filters by mode alone.
        if (settings != nullptr && IsAllowedInRooms(*settings) &&
            std::find(settings->supportedModes.begin(), settings->supportedModes.end(),
                      request.modes->front()) != settings->supportedModes.end()) {
            request.scenes = std::vector<std::string>{scene};
        }
    }
    // A negative selection is no voice-chat choice and leaves the field unset; 0 and above are
    // cast to the enum.
    if (voiceChatDropdown && voiceChatDropdown->Selected() >= 0) {
        request.voiceChat = static_cast<Models::VoiceChatOption>(voiceChatDropdown->Selected());
    }
    return request;
}

void RoomSearchUI::OnResetClicked() {
    // Skips a dropdown that is missing, has no rows or has an empty first row, so a reset before
    // the options arrive does nothing.
    const auto selectFirst = [](auto* dropdown) {
        if (dropdown != nullptr && !dropdown->Options.empty() && dropdown->Options.front()) {
            dropdown->Select(dropdown->Options.front()->Value());
        }
    };
    selectFirst(eventDropdown.Get());
    // The arena goes back to its first default option rather than its first row, and after the
    // mode, which the arena dropdown follows.
    if (sceneDropdown && !sceneDropdown->Options.empty() && !sceneDropdown->defaultOptions.empty()) {
        sceneDropdown->Select(sceneDropdown->defaultOptions.front());
    }
    selectFirst(heroLevelDropdown.Get());
    selectFirst(voiceChatDropdown.Get());
    selectFirst(privacyDropdown.Get());
}

void RoomSearchUI::OnAnyValueChanged(std::string /*value*/) {
    // The value is not used, so both overloads share one body; the literal 0 is an exact match for
    // the int overload.
    OnAnyValueChanged(0);
}

void RoomSearchUI::OnAnyValueChanged(int /*value*/) {
    // A page number reached under the old filters may not exist under the new ones.
    if (listUI) {
        listUI->SetCurrentPage(0);
    }
    // Recounted from scratch on each change, so the badge cannot drift. With a mode and a
    // voice-chat option off their defaults and the rest untouched, the badge gets 2.
    int filters = 0;
    if (eventDropdown && !eventDropdown->IsDefaultValueSelected()) {
        ++filters;
    }
    if (sceneDropdown && !sceneDropdown->IsDefaultValueSelected()) {
        ++filters;
    }
    for (DropdownIntegerUI* dropdown :
         {heroLevelDropdown.Get(), voiceChatDropdown.Get(), privacyDropdown.Get()}) {
        if (dropdown != nullptr && !dropdown->IsDefaultValueSelected()) {
            ++filters;
        }
    }
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::RoomSearchFilters, filters, false);
}

void RoomSearchUI::OnSearchClicked() {
    if (listUI) {
        // The page is rewound before the search starts, so that the search begins at the first
        // page.
        listUI->SetCurrentPage(0);
        listUI->Search(false);
    }
    if (uiElement) {
        uiElement->Hide();
    }
}

} // namespace Vorn::Game::Social
