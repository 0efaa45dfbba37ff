#pragma once
// The friends screen's panel for growing the friend list: the own short player id, copying it, sharing an
// invitation, and the add-by-id popup. AddFriend is the one way any screen sends a friend request: it
// checks the id, the friend limit, an existing friendship and the repeat and per-day limits (stamps kept
// in the enciphered store under "friend_request_timestamps"), then sends the add-friend request and the
// friend-request message. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Vorn::Game::Menu {

class AddFriendsUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.AddFriendsUI")
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* StampsKey = "friend_request_timestamps";
    static inline const UI::LocalizedKey InvalidPlayerId{"Invalid Player ID"};
    static inline const UI::LocalizedKey InviteSent{"Invite Sent"};
    static inline const UI::LocalizedKey XisYourFriendAlready{"{0} is your friend already!"};
    static inline const UI::LocalizedKey MaxFriendsLimitReached{"#max_Friends_Reached"};
    static inline const UI::LocalizedKey MaxRequestLimitReached{"#max_Requests_Reached"};

    Engine::Ref<UI::UIElement> parentElement;
    Engine::Ref<UI::LocalizedText> yourId;
    Engine::Ref<UI::UIButton> inviteButton;
    Engine::Ref<UI::UIButton> copyIdButton;
    Engine::Ref<UI::UIButton> openAddFriendPanel;
    /// The id last typed, refilled when the popup reopens.
    std::string inputText;

    AddFriendsUI() = default;
    AddFriendsUI& operator=(const AddFriendsUI& other);

    static const std::string& ShortPlayerId() { return shortPlayerId_; }
    static void SetShortPlayerId(std::string id) { shortPlayerId_ = std::move(id); }

    static void AddFriend(const std::string& userId, Callback callback);
    /// The callback tells whether the request went out: false at once on a refusal, else on the answer.
    static void AddFriend(const std::string& userId, Lumio::Custom::InviteType inviteType,
                          bool silentNotification, Callback callback);
    /// The stored stamps: user id to the phone's UTC milliseconds of the last request.
    static std::map<std::string, std::int64_t> ReadStamps();

    static void ShareInviteFriendLink();
    void OpenAddFriendPanel();
    void OnAddFriend(const std::string& text);
    void OnCopyId();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShow();
    // ShortPlayerId in lower case, or the full own id while it is unknown.
    static std::string OwnIdForSharing();

    static inline std::string shortPlayerId_;
    Engine::Action<> onShow_;
    Engine::Action<> onInvite_, onCopy_, onOpen_;
};

} // namespace Vorn::Game::Menu
