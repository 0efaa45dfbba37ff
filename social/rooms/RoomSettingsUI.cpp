/*
 * Mirrors the current room in the dropdowns and sends the leader's edits to the backend. Room
 * updates, leader changes and the show event all end in Visualize, which fills the dropdowns and
 * locks them for anyone but the leader. OnSaveClicked builds a record from the dropdowns, applies
 * it to a copy of the room and skips the send if the hashes agree. Otherwise the copy becomes the
 * shown room until the backend answers, and the error callback restores the old one.
 */
#include "social/rooms/RoomSettingsUI.h"

#include "foundation/storage/LocalData.h"
#include "models/utility/Hashing.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "ui/localization/Localization.h"

#include <chrono>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Vorn::Game::Social {

using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

// Start and OnDestroy both get their action from this helper and the next, so the listener removed
// is the one that was added.
Engine::Action<const LumioRooms::RoomPtr&> VisualizeHandler(RoomSettingsUI* panel) {
    return Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomSettingsUI::Visualize>(panel);
}

Engine::Action<const std::string&, const std::string&> LeaderHandler(RoomSettingsUI* panel) {
    return Engine::Action<const std::string&,
                          const std::string&>::Bind<&RoomSettingsUI::OnRoomsLeaderChanged>(panel);
}

template <class T>
struct IsTimePoint : std::false_type {};
template <class C, class D>
struct IsTimePoint<std::chrono::time_point<C, D>> : std::true_type {};

// The record hash over every field of the room; the modification time, which the hash cannot read and a
// settings change never touches, is left out.
std::int32_t HashOf(const Lumio::Shared::Models::RoomModel& room) {
    std::int32_t h = Lumio::Utility::Hashing::RecursiveHashSeed;
    room.VisitFields([&h](std::string_view, const auto& member) {
        // The test must be if constexpr: a plain if would still compile the hash call for time
        // points. The reference and const are stripped first, because member is a const reference
        // and would not match the specialisation.
        if constexpr (!IsTimePoint<std::remove_cvref_t<decltype(member)>>::value) {
            // Each field's hash seeds the next, so the result depends on the values and on the
            // order of the fields.
            h = Lumio::Utility::Hashing::GetRecursiveHashCode(member, h);
        }
    });
    return h;
}

// Gives the first offered value when there is no room to show: 5 for the list 5, 10, and the
// fallback for an empty list. T is deduced from the list, which lets callers pass {} as the
// fallback.
template <class T>
T FirstOr(const std::vector<T>& list, T fallback) {
    return list.empty() ? fallback : list.front();
}

} // namespace

RoomSettingsUI& RoomSettingsUI::operator=(const RoomSettingsUI& other) {
    RoomSettingsBaseUI::operator=(other);
    saveButton = other.saveButton;
    return *this;
}

const Engine::FieldTable& RoomSettingsUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&RoomSettingsBaseUI::DesignerFields())
                                  .Field("saveButton", &RoomSettingsUI::saveButton);
    return table;
}

void RoomSettingsUI::Start() {
    RoomSettingsBaseUI::Start();
    if (saveButton) {
        saveButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomSettingsUI::OnSaveClicked>(this));
    }
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Rooms.Room.AddListener(VisualizeHandler(this), Networking::ShouldRaise::IfNonDefaultValue);
        manager->Rooms.OnCurrentLeaderChanged.Add(LeaderHandler(this));
    }
}

void RoomSettingsUI::OnDestroy() {
    RoomSettingsBaseUI::OnDestroy();
    if (saveButton) {
        saveButton->onClickEvent.Remove(Engine::Action<>::Bind<&RoomSettingsUI::OnSaveClicked>(this));
    }
    // The manager may already be gone at teardown, so its presence is tested before its events are
    // touched.
    if (LumioManager::HasInstance()) {
        LumioManager* manager = LumioManager::Inst();
        manager->Rooms.Room.RemoveListener(VisualizeHandler(this));
        manager->Rooms.OnCurrentLeaderChanged.Remove(LeaderHandler(this));
    }
}

void RoomSettingsUI::OnShow() {
    RoomSettingsBaseUI::OnShow();
    // The base class has just refreshed the options, so the room's values are selected last and
    // replace any first-row selection made there.
    if (LumioManager* manager = LumioManager::Inst()) {
        Visualize(manager->Rooms.Room.Value);
    }
}

void RoomSettingsUI::OnRoomsLeaderChanged(const std::string& /*leader*/, const std::string& /*oldLeader*/) {
    if (LumioManager* manager = LumioManager::Inst()) {
        Visualize(manager->Rooms.Room.Value);
    }
}

// False without a manager or a current room, which keeps the dropdowns locked and stops a save.
bool RoomSettingsUI::IsLeader() const {
    LumioManager* manager = LumioManager::Inst();
    return manager != nullptr && manager->Rooms.Current &&
           manager->Rooms.Current->Leader() == LocalData::PlayerID();
}

void RoomSettingsUI::Hide() {
    if (uiElement) {
        uiElement->Hide();
    }
}

void RoomSettingsUI::Visualize(const LumioRooms::RoomPtr& room) {
    // Updates that arrive while the panel is hidden are dropped; OnShow calls this again, so
    // nothing is lost.
    if (!uiElement || !uiElement->IsVisible()) {
        return;
    }
    const auto& offers = Networking::Title::Settings::Room().Value;
    // Mode first, so that the arena dropdown has followed it before its own value is chosen.
    if (eventDropdown) {
        eventDropdown->Select(room ? room->mode.value_or(std::string()) : std::string());
    }
    if (sceneDropdown) {
        sceneDropdown->Select(room ? room->scene.value_or(std::string()) : std::string());
    }
    if (heroLevelDropdown) {
        heroLevelDropdown->Select(room ? room->heroMaxLvl : FirstOr(offers.heroLevel, 0));
    }
    if (voiceChatDropdown) {
        voiceChatDropdown->Select(room ? static_cast<int>(room->voiceChat)
                                       : static_cast<int>(FirstOr(offers.voiceChat, {})));
    }
    if (privacyDropdown) {
        privacyDropdown->Select(room ? static_cast<int>(room->privacy)
                                     : static_cast<int>(FirstOr(offers.privacy, {})));
    }
    LumioManager* manager = LumioManager::Inst();
    // There is nothing to edit once the room is gone or has no id, for instance after leaving it,
    // so the panel closes itself.
    if (!room || !room->id || manager == nullptr || !manager->Rooms.Current) {
        Hide();
    }
    if (manager == nullptr) {
        return;
    }
    // The leader gets an empty reason; everyone else gets the translated explanation. It is set on
    // every pass, so a change of leader updates the dropdowns as well.
    const std::string reason = IsLeader() ? std::string() : UI::Localization::Translate(OnlyLeaderKey);
    if (eventDropdown) {
        eventDropdown->SetDisabledReason(reason);
    }
    if (sceneDropdown) {
        sceneDropdown->SetDisabledReason(reason);
    }
    for (DropdownIntegerUI* dropdown :
         {heroLevelDropdown.Get(), voiceChatDropdown.Get(), privacyDropdown.Get()}) {
        if (dropdown != nullptr) {
            dropdown->SetDisabledReason(reason);
        }
    }
}

void RoomSettingsUI::OnSaveClicked() {
    // Comes first so that the panel closes on every path, including those that save nothing.
    Hide();
    LumioManager* manager = LumioManager::Inst();
    // Leadership is checked again here, as it may have passed to someone else since the dropdowns
    // were last updated.
    if (manager == nullptr || !IsLeader()) {
        return;
    }
    const LumioRooms::RoomPtr backendRoom = manager->Rooms.Room.Value;
    if (!backendRoom) {
        return;
    }
    const Lumio::Shared::Queries::UpdateRoomSettings settings = GetUpdateRoomSettings();
    // Edit a copy: the backend's room stays as it was, to be put back if the save is refused.
    auto shown = std::make_shared<Lumio::Shared::Models::RoomModel>(*backendRoom);
    settings.Apply(*shown);
    // The record was applied to the copy alone, so equal hashes mean no hashed field changed and
    // no request is sent.
    if (HashOf(*shown) == HashOf(*backendRoom)) {
        return;
    }
    // Shown before the request goes out, so the error callback finds this copy in place and can
    // undo it.
    manager->Rooms.Room.UpdateValue(shown);
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Rooms.Update(settings, {}, [managerRef, shown, backendRoom](const LumioRooms::ErrorResponse&) {
        // Only while nothing newer from the backend replaced what was shown.
        if (managerRef && managerRef->Rooms.Room.Value == shown) {
            managerRef->Rooms.Room.UpdateValue(backendRoom);
        }
    });
}

} // namespace Vorn::Game::Social
