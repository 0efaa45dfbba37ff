#pragma once
// The room screen's actions bar: Start with the rule on who may start and when, the match status label,
// the leave and copy-code buttons, the menu's room code labels, the greeting toasts on joining or leading,
// and the answer to another member's request to swap spots. A member left out of a started match leaves.
// A sub-module of the room screen. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MonoModuleBase.h"
#include "online/LumioRooms.h"
#include "ui/UIButton.h"
#include "ui/UISpriteSwapper.h"
#include "ui/localization/LocalizedText.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class RoomUI;

class RoomActionsUI : public SharedUtility::MonoModuleBase<RoomUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomActionsUI")
public:
    using GroupPtr = Networking::LumioRooms::GroupPtr;
    using RoomPtr = Networking::LumioRooms::RoomPtr;

    std::vector<Engine::Ref<UI::UIButton>> copyIdButtons;
    Engine::Ref<UI::UIButton> startMatchButton;
    /// Sprite 0 for the leader, 1 for the others.
    Engine::Ref<UI::UISpriteSwapper> startMatchButtonSprite;
    Engine::Ref<UI::LocalizedText> matchStatusText;

    RoomActionsUI() = default;
    RoomActionsUI& operator=(const RoomActionsUI& other);

    const Engine::Tween& StartMatchButtonYoyoAnimation() const { return startMatchButtonYoyoAnimation_; }

    void OnRoomJoined(const GroupPtr& group);
    void OnRoomLeft(const GroupPtr& group);
    void OnCurrentLeaderChanged(const std::string& leader, const std::string& oldLeader);
    void OnRoomUpdated(const RoomPtr& room);
    void OnSwapSpotsRequest(const Networking::LumioRooms::Info& info,
                            const Lumio::Custom::RoomAskSwapSpotsMessage& msg);
    void OnStartMatchClicked();
    void OnLeaveRoomClicked();
    void OnCopyRoomIdClicked();

    void Destroy() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    template <bool Add>
    void Subscribe();

    Engine::Tween startMatchButtonYoyoAnimation_;
    bool bound_ = false;
};

} // namespace Vorn::Game::Social
