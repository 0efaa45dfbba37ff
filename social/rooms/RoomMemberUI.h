#pragma once
// One slot of the room grid: who holds the spot (a player, a bot placeholder or nobody), their level,
// trophies, name and hero picture, the leader mark, the voice icons and the speech bubble. A member keeps
// the slot while they move between spots; only a new holder makes it punch. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "models/RoomModel.h"
#include "presentation/ISpriteProvider.h"
#include "social/team/GroupChatMessageUI.h"
#include "social/voice/IVoiceMemberSlot.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class IRoomMemberVoice;

/// The voice icon on the slot's object (VoiceRoomMemberUI) reads its member through IVoiceMemberSlot.
class RoomMemberUI : public Engine::Behaviour, public Gameplay::ISpriteListener, public IVoiceMemberSlot {
    ENGINE_TYPE("Vorn.Game.Social.RoomMemberUI")
public:
    using Status = Lumio::Custom::RoomMemberStatusMessage;
    using Groups = std::optional<std::vector<Lumio::Shared::Models::RoomMemberGroup>>;

    /// A component implementing IRoomMemberVoice, or none.
    Engine::Ref<Engine::Behaviour> voiceUI;
    Engine::Ref<Engine::UI::RectTransform> rectTrans;
    Engine::Ref<UI::UIButton> onEmptyButton;
    Engine::Ref<UI::UIButton> onJoinedButton;
    Engine::Ref<Engine::UI::Image> emptyIco;
    Engine::Ref<Engine::UI::Image> botIco;
    Engine::Ref<Engine::UI::Image> heroImage;
    Engine::Ref<Engine::UI::Image> leaderIco;
    Engine::Ref<UI::LocalizedText> lvlText;
    Engine::Ref<UI::LocalizedText> trophyText;
    Engine::Ref<UI::LocalizedText> nameText;
    Engine::Ref<Menu::GroupChatMessageUI> chatMessageUI;
    Engine::Color displayNameColor = Engine::Color::white;
    Engine::Color localDisplayNameColor = Engine::Color::white;
    Engine::Color lvlLimitColor = Engine::Color::white;

    RoomMemberUI() = default;
    RoomMemberUI& operator=(const RoomMemberUI& other);

    const std::optional<std::string>& MemberId() const { return memberId_; }
    std::string SlotMemberId() const override { return memberId_.value_or(std::string()); }
    int GroupIdx() const { return groupIdx_; }
    int MemberIdx() const { return memberIdx_; }
    /// The room last handed over by the grid; none before.
    const std::shared_ptr<Lumio::Shared::Models::RoomModel>& Room() const { return room_; }
    void SetRoom(std::shared_ptr<Lumio::Shared::Models::RoomModel> room) { room_ = std::move(room); }
    Engine::Vector2 DefaultNameTextPos() const { return defaultNameTextPos_; }
    const Engine::Tween& Punch() const { return punch_; }
    IRoomMemberVoice* Voice() const;

    void Init();
    RoomMemberUI& Clear();
    bool IsEmpty() const;
    bool IsBot() const;
    /// The spot is found by identity in `groups`; without either the widget is unplaced and empty.
    RoomMemberUI& SetMember(const Groups* groups, const Lumio::Shared::Models::RoomMember* member);
    void SetMemberId(const std::optional<std::string>& id);
    RoomMemberUI& SetIndexes(int groupIdx, int memberIdx);
    void SetIsEmpty(bool empty);
    RoomMemberUI& SetIsBot(bool bot);
    RoomMemberUI& SetIsLocal(bool local);
    RoomMemberUI& SetIsLeader(bool leader);
    RoomMemberUI& SetVoiceChatIsEnabled(bool enabled);
    /// Nothing without a status (a bot, or a player whose status has not arrived).
    RoomMemberUI& Visualize(const Status* status);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    /// Takes this spot from its holder (swap set); the backend exchanges the two.
    void SwapSpots();
    /// Asks this spot's holder to swap with the player.
    void AskToSwapSpots();
    void OnEmptyClick();
    void OnJoinedClick();

    static bool IsBotId(const std::optional<std::string>& id);
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<std::string> memberId_;
    int groupIdx_ = -1;
    int memberIdx_ = -1;
    std::shared_ptr<Lumio::Shared::Models::RoomModel> room_;
    Engine::Vector2 defaultNameTextPos_{};
    Engine::Tween punch_;
};

} // namespace Vorn::Game::Social
