#pragma once
// The panel a player's slot opens: ask to swap places (across teams), add as friend, make leader and kick
// (leader only), mute their voice, and on one's own slot change hero. A sub-module of the room grid.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/core/MonoModuleBase.h"
#include "social/rooms/RoomGroupsUI.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Social {

class RoomMemberOptionsUI : public SharedUtility::MonoModuleBase<RoomGroupsUI>, public IRoomSlotPanel {
    ENGINE_TYPE("Vorn.Game.Social.RoomMemberOptionsUI")
public:
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<UI::LocalizedText> headerText;
    Engine::Ref<UI::UIButton> muteButton;
    Engine::Ref<UI::UIButton> changeHero;
    Engine::Ref<UI::UIButton> swapPlaces;
    Engine::Ref<UI::UIButton> addFriendButton;
    Engine::Ref<UI::UIButton> setLeaderButton;
    Engine::Ref<UI::UIButton> kickButton;
    /// Mirrors the member's voice icon.
    Engine::Ref<Engine::UI::Image> voiceIco;
    /// The slot the panel was opened for; none while hidden.
    Engine::Ref<RoomMemberUI> memberUI;

    RoomMemberOptionsUI() = default;
    RoomMemberOptionsUI& operator=(const RoomMemberOptionsUI& other);

    void Open(RoomMemberUI* widget) override;
    void Refresh() override;
    bool IsPanelVisible() const override;
    void Hide() override;
    const Lumio::Shared::Models::RoomMember* GetMember() const;

    void OnSwapPlacesClicked();
    void OnAddFriendClicked();
    void OnSetLeaderClicked();
    void OnMuteClicked();
    void OnKickClicked();
    void OnChangeHeroClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void OnHide();
    std::string MemberId() const;
};

} // namespace Vorn::Game::Social
