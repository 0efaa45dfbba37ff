#pragma once
// The friends screen's list of friends: one row per friend profile of the friends module, sorted, with its
// place and an online or last-seen label; tapping a row opens the options beside it, from which a friend is
// removed after a confirmation. Main thread.

#include "online/FriendState.h"
#include "social/friends/FriendProfileVisualizer.h"
#include "social/friends/ListVisualizerBase.h"
#include "ui/GestureEvent.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedKey.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class FriendList : public ListVisualizerBase<FriendProfileVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.FriendList")
public:
    enum class SortBy : std::int32_t {
        None = 0,
        DescendingTotalTrophies = 1,
        AscendingTotalTrophies = 2,
        AlphabeticalNames = 3
    };
    using ProfileList = std::vector<Lumio::Shared::Models::PlayerProfileModel>;

    static inline const UI::LocalizedKey removeFriendConfirmation{"#removeFriendConfirmation"};

    Engine::Ref<UI::UIElement> friendOptions;
    Engine::Ref<UI::UIButton> removeFriendButton;
    SortBy sorting = SortBy::None;
    Engine::Ref<FriendProfileVisualizer> selected;

    FriendList() = default;
    FriendList& operator=(const FriendList& other);

    void UpdateVisualization();
    void AddOrUpdate(const ProfileList& profiles);
    void Remove(const ProfileList& profiles);
    void UpdateState(const Networking::FriendState& state);
    FriendProfileVisualizer* Create(const std::string& playerId) override;
    void OnSelect(FriendProfileVisualizer* row);
    void OnGestureEvent(UI::GestureEvent gesture);
    void OnRemoveFriendClick();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Rebuild();
    void RemoveFriend(const std::string& friendId);

    bool bound_ = false;
    float optionsShownAt_ = 0.0f;
    Engine::Action<UI::GestureEvent> onGesture_;
    Engine::Action<const ProfileList&> onAddOrUpdate_, onRemove_;
    Engine::Action<const Networking::FriendState&> onState_;
    Engine::Action<> onShow_, onRemoveClick_;
};

const Engine::EnumTable& DescribeEnum(FriendList::SortBy);

} // namespace Vorn::Game::Menu
