/*
 * Keeps the rows in step with the friends module and handles the options shown for a tapped row.
 * Module events reach AddOrUpdate, Remove and UpdateState; the first two end in Rebuild, which
 * sorts Spawned and renumbers the rows. A tap goes from the row's button to OnSelect, which stores
 * the row in selected, and from there OnRemoveFriendClick asks for confirmation before
 * RemoveFriend calls the backend. Rows are not deleted on that path: they leave when the module
 * reports the removal through OnRemoved.
 */
#include "social/friends/FriendList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsTextCompare.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/UIGestureManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Networking::LumioManager;

// The numbers must match the SortBy enumerators, so a new order needs an entry here, one in the
// enum and a case in Rebuild.
const Engine::EnumTable& DescribeEnum(FriendList::SortBy) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"DescendingTotalTrophies", 1},
                                          {"AscendingTotalTrophies", 2},
                                          {"AlphabeticalNames", 3}}};
    return table;
}

// Copies only the designer-set fields. The delegates, bound_, the selection and its time stamp
// stay as they are, because a delegate is bound to the list that made it and a copied one would
// call the wrong object.
FriendList& FriendList::operator=(const FriendList& other) {
    ListVisualizerBase::operator=(other);
    friendOptions = other.friendOptions;
    removeFriendButton = other.removeFriendButton;
    sorting = other.sorting;
    return *this;
}

const Engine::FieldTable& FriendList::DesignerFields() {
    static const auto table = Engine::FieldTable(&ListVisualizerBase::DesignerFields())
                                  .Field("friendOptions", &FriendList::friendOptions)
                                  .Field("removeFriendButton", &FriendList::removeFriendButton)
                                  .Field("sorting", &FriendList::sorting);
    return table;
}

// Delegates are stored in members before they are added, so OnDestroy can remove the same ones.
// The closing UpdateVisualization picks up friends the module already had before this list
// subscribed.
void FriendList::Start() {
    ListVisualizerBase::Start();
    onGesture_ = Engine::Action<UI::GestureEvent>::Bind<&FriendList::OnGestureEvent>(this);
    onAddOrUpdate_ = Engine::Action<const ProfileList&>::Bind<&FriendList::AddOrUpdate>(this);
    onRemove_ = Engine::Action<const ProfileList&>::Bind<&FriendList::Remove>(this);
    onState_ = Engine::Action<const Networking::FriendState&>::Bind<&FriendList::UpdateState>(this);
    onShow_ = Engine::Action<>::Bind<&FriendList::UpdateVisualization>(this);
    onRemoveClick_ = Engine::Action<>::Bind<&FriendList::OnRemoveFriendClick>(this);
    UI::UIGestureManager::OnAnyEvent.Add(onGesture_);
    if (LumioManager* manager = LumioManager::Inst()) {
        auto& friends = manager->Friends;
        friends.OnAdded.Add(onAddOrUpdate_);
        friends.OnUpdated.Add(onAddOrUpdate_);
        friends.OnRemoved.Add(onRemove_);
        // One handler serves both events, since UpdateState reads the session and the last-seen
        // time from the same state.
        friends.OnFriendSessionStateChanged.Add(onState_);
        friends.OnFriendLastSessionUtcChanged.Add(onState_);
        bound_ = true;
    }
    if (parentElement) {
        // Refreshing on show also renews the last-seen labels, whose age is worked out only when a
        // state is applied.
        parentElement->onShowEvents.Add(onShow_);
    }
    if (removeFriendButton) {
        removeFriendButton->onClickEvent.Add(onRemoveClick_);
    }
    UpdateVisualization();
}

// Mirrors Start. The module's events are released only if they were bound and the manager still
// exists; the gesture event does not depend on the manager and is released regardless.
void FriendList::OnDestroy() {
    UI::UIGestureManager::OnAnyEvent.Remove(onGesture_);
    if (bound_ && LumioManager::HasInstanceCheck()) {
        auto& friends = LumioManager::Inst()->Friends;
        friends.OnAdded.Remove(onAddOrUpdate_);
        friends.OnUpdated.Remove(onAddOrUpdate_);
        friends.OnRemoved.Remove(onRemove_);
        friends.OnFriendSessionStateChanged.Remove(onState_);
        friends.OnFriendLastSessionUtcChanged.Remove(onState_);
    }
    bound_ = false;
    if (parentElement) {
        parentElement->onShowEvents.Remove(onShow_);
    }
    if (removeFriendButton) {
        removeFriendButton->onClickEvent.Remove(onRemoveClick_);
    }
}

void FriendList::UpdateVisualization() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Copies: a handler may change the module's maps.
    const auto profiles = manager->Friends.Profiles;
    for (const auto& [id, profile] : profiles) {
        AddOrUpdate({profile});
    }
    // States come after the profiles because UpdateState fills only rows that exist and never
    // creates one.
    const auto states = manager->Friends.States;
    for (const auto& [id, state] : states) {
        UpdateState(state);
    }
}

// Rebuild is needed for updates as well as additions, since a changed name or trophy count can
// move a row.
void FriendList::AddOrUpdate(const ProfileList& profiles) {
    for (const auto& profile : profiles) {
        if (FriendProfileVisualizer* row = GetOrCreate(profile.id)) {
            row->Visualize(profile);
        }
    }
    Rebuild();
}

void FriendList::Remove(const ProfileList& profiles) {
    for (const auto& profile : profiles) {
        Destroy(profile.id);
    }
    Rebuild();
}

// Dead references go first, because the sort helpers and SetPosition dereference the rows
// unchecked. Rows without a profile count as 0 trophies or an empty name. With descending
// trophies, rows of 300, 1200 and 700 become 1200, 700, 300 and get positions 0, 1, 2. Equal rows
// have no guaranteed order, as std::sort is not stable.
void FriendList::Rebuild() {
    std::erase_if(Spawned, [](const auto& row) { return !row; });
    const auto trophies = [](const Engine::Ref<FriendProfileVisualizer>& row) {
        return row->Profile() ? row->Profile()->stats.totalTrophies : 0;
    };
    const auto name = [](const Engine::Ref<FriendProfileVisualizer>& row) {
        return row->Profile() ? row->Profile()->displayName : std::string();
    };
    switch (sorting) {
    case SortBy::DescendingTotalTrophies:
        std::sort(Spawned.begin(), Spawned.end(),
                  [&](const auto& a, const auto& b) { return trophies(a) > trophies(b); });
        break;
    case SortBy::AscendingTotalTrophies:
        std::sort(Spawned.begin(), Spawned.end(),
                  [&](const auto& a, const auto& b) { return trophies(a) < trophies(b); });
        break;
    case SortBy::AlphabeticalNames:
        std::sort(Spawned.begin(), Spawned.end(), [&](const auto& a, const auto& b) {
            return SharedUtility::Tools::Compare(name(a), name(b),
                                                 SharedUtility::StringComparison::CurrentCulture) < 0;
        });
        break;
    // Leaves the rows in the order Spawned already has; they are still renumbered below.
    case SortBy::None:
        break;
    }
    for (std::size_t i = 0; i < Spawned.size(); ++i) {
        Spawned[i]->SetPosition(static_cast<int>(i));
    }
}

// A state for a player without a row is dropped here; the next UpdateVisualization reads the
// module's states again.
void FriendList::UpdateState(const Networking::FriendState& state) {
    FriendProfileVisualizer* row = Get(state.userId);
    if (row == nullptr) {
        return;
    }
    if (state.session == Lumio::Shared::SessionState::LoggedIn) {
        row->SetSessionOnline();
    } else {
        row->SetLastSessionTimestamp(state.lastSessionUtc);
    }
}

// Selection needs a UIButton on the row's own object; a row without one is still listed but cannot
// be tapped. The handler tests both references because the list or the row may be gone by then.
FriendProfileVisualizer* FriendList::Create(const std::string& playerId) {
    FriendProfileVisualizer* row = ListVisualizerBase::Create(playerId);
    if (row == nullptr) {
        return nullptr;
    }
    if (auto* button = row->gameObject()->GetComponent<UI::UIButton>()) {
        Engine::Ref<FriendList> self(this);
        Engine::Ref<FriendProfileVisualizer> rowRef(row);
        button->onClickEvent.Add(Engine::Action<>([self, rowRef] {
            if (self && rowRef) {
                self->OnSelect(rowRef.Get());
            }
        }));
    }
    return row;
}

// While the options are visible another tap is ignored, so selected cannot change under an open
// menu.
void FriendList::OnSelect(FriendProfileVisualizer* row) {
    if (!friendOptions || friendOptions->IsVisible()) {
        return;
    }
    selected = Engine::Ref<FriendProfileVisualizer>(row);
    Engine::Transform* options = friendOptions->transform();
    Engine::Vector3 position = options->position();
    // Only the height is taken from the row: options at (3, 0, 0) and a row at y = -2 give (3, -2,
    // 0).
    position.y = row->transform()->position().y;
    options->SetPosition(position);
    friendOptions->Show();
    optionsShownAt_ = Engine::Time::realtimeSinceStartup();
}

// Closes the options on a gesture, but not within 0.1 s of opening, or the tap that opened them
// could close them again. Opened at 12.00 s, they ignore a gesture at 12.05 s and hide on one at
// 12.20 s.
void FriendList::OnGestureEvent(UI::GestureEvent) {
    if (friendOptions && friendOptions->State() == UI::ElementState::Visiable &&
        Engine::Time::realtimeSinceStartup() - optionsShownAt_ > 0.1f) {
        friendOptions->Hide();
    }
}

void FriendList::OnRemoveFriendClick() {
    if (!selected || !selected->Profile()) {
        return;
    }
    // Copied, because the row can be destroyed or another one selected while the confirmation is
    // open; the answer must still concern the friend named in the text.
    const auto profile = *selected->Profile();
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    const std::string friendId = profile.id;
    Engine::Ref<FriendList> self(this);
    popup->Clear()
        .AddTextValue(
            SocialText::Format(SocialText::Tr(removeFriendConfirmation),
                               {"<color=#5BA2F5>" + SocialText::Peer(profile.displayName) + "</color>"}))
        .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Yes, Engine::Action<>([self, friendId] {
                       if (self) {
                           self->RemoveFriend(friendId);
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .Open();
}

// The callback holds the manager and not the list, so the message and the event still go out if
// the screen is closed before the backend answers.
void FriendList::RemoveFriend(const std::string& friendId) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Engine::Ref<LumioManager> managerRef(manager);
    // The friend is told, and the removal counted, only once the backend has removed the friendship.
    manager->Friends.RemoveFriend(friendId, [managerRef, friendId] {
        if (!managerRef) {
            return;
        }
        Lumio::Custom::FriendRemovedMessage message;
        if (const auto& data = managerRef->User.Data.Value) {
            message.displayName = data->displayName;
            message.avatarUrl = data->avatarUrl;
        }
        managerRef->Friends.SendFriendRemovedMessage(friendId, std::move(message));
        GameEvents::OnFriendRemoved.Invoke(friendId);
    });
}

} // namespace Vorn::Game::Menu
