/*
 * Runs the add-friend panel: it shows the player's own short id, shares or copies it, and sends
 * friend requests. Start hooks the buttons and OnShow fetches the short id, which the class keeps
 * for all its instances. Typed text goes from the popup to OnAddFriend, which turns a short id
 * into a full one, and on to the static AddFriend, which applies the limits and calls the backend.
 * The outcome returns through a callback that either empties the remembered text or opens the
 * popup again. Times of recent requests are kept in the player prefs between calls.
 */
#include "social/friends/AddFriendsUI.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "services/ShareSheet.h"
#include "social/friends/SocialText.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <nlohmann/json.hpp>

namespace Vorn::Game::Menu {

namespace {

using Networking::LumioManager;

// RepeatMs is the wait before asking the same player again; DayMs is how long a request counts
// towards the daily limit.
constexpr std::int64_t RepeatMs = 10'000;
constexpr std::int64_t DayMs = 86'400'000;

void Toast(const std::string& title, float seconds) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetCloseTimer(seconds).SetTitleValue(title).Open();
    }
}

void Refuse(const std::string& title, float seconds, const AddFriendsUI::Callback& callback) {
    Toast(title, seconds);
    // The callback is optional, and calling an empty std::function throws.
    if (callback) {
        callback(false);
    }
}

// Replaces the whole stored map, so the caller must pass every stamp that is to survive. Starting
// from an object makes an empty map "{}" rather than "null".
void WriteStamps(const std::map<std::string, std::int64_t>& stamps) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [user, stamp] : stamps) {
        json[user] = stamp;
    }
    SharedUtility::SecurePlayerPrefs::SetString(AddFriendsUI::StampsKey, json.dump());
    SharedUtility::SecurePlayerPrefs::Save();
}

} // namespace

// Copies the base and the references set in the designer. The handlers are left out because they
// are bound to their own instance, and so is the typed text.
AddFriendsUI& AddFriendsUI::operator=(const AddFriendsUI& other) {
    Engine::Behaviour::operator=(other);
    parentElement = other.parentElement;
    yourId = other.yourId;
    inviteButton = other.inviteButton;
    copyIdButton = other.copyIdButton;
    openAddFriendPanel = other.openAddFriendPanel;
    return *this;
}

const Engine::FieldTable& AddFriendsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("parentElement", &AddFriendsUI::parentElement)
                                  .Field("yourId", &AddFriendsUI::yourId)
                                  .Field("inviteButton", &AddFriendsUI::inviteButton)
                                  .Field("copyIdButton", &AddFriendsUI::copyIdButton)
                                  .Field("openAddFriendPanel", &AddFriendsUI::openAddFriendPanel);
    return table;
}

void AddFriendsUI::Start() {
    // Forgets the id kept by the class, so that the next OnShow asks for it afresh.
    shortPlayerId_.clear();
    // The four actions are kept as members because OnDestroy must remove the very ones added here.
    onInvite_ = Engine::Action<>([] { ShareInviteFriendLink(); });
    onOpen_ = Engine::Action<>::Bind<&AddFriendsUI::OpenAddFriendPanel>(this);
    onCopy_ = Engine::Action<>::Bind<&AddFriendsUI::OnCopyId>(this);
    onShow_ = Engine::Action<>::Bind<&AddFriendsUI::OnShow>(this);
    if (inviteButton) {
        inviteButton->onClickEvent.Add(onInvite_);
    }
    if (openAddFriendPanel) {
        openAddFriendPanel->onClickEvent.Add(onOpen_);
    }
    if (copyIdButton) {
        copyIdButton->onClickEvent.Add(onCopy_);
    }
    if (parentElement) {
        parentElement->onShowEvents.Add(onShow_);
        // The element may have been shown before this handler was added, and that event would be
        // missed, so the first show is made up for here.
        if (parentElement->IsVisible()) {
            OnShow();
        }
    }
}

// Undoes each hook made in Start; a handler left behind would call into a destroyed panel.
void AddFriendsUI::OnDestroy() {
    if (inviteButton) {
        inviteButton->onClickEvent.Remove(onInvite_);
    }
    if (openAddFriendPanel) {
        openAddFriendPanel->onClickEvent.Remove(onOpen_);
    }
    if (copyIdButton) {
        copyIdButton->onClickEvent.Remove(onCopy_);
    }
    if (parentElement) {
        parentElement->onShowEvents.Remove(onShow_);
    }
}

void AddFriendsUI::OnShow() {
    LumioManager* manager = LumioManager::Inst();
    // Asks only while no short id is known. Until the answer arrives the label is set to an empty
    // text, and another show in that time asks again.
    if (shortPlayerId_.empty() && manager != nullptr) {
        Engine::Ref<AddFriendsUI> self(this);
        manager->Client.ShortenString.Shorten(LocalData::PlayerID(), 6, std::nullopt,
                                              [self](const std::string& shortId) {
                                                  // Stored even if the panel is gone by now, since the
                                                  // id belongs to the class; only the label needs a
                                                  // living panel.
                                                  shortPlayerId_ = shortId;
                                                  if (self && self->yourId) {
                                                      self->yourId->SetTextValue(shortId);
                                                  }
                                              });
    }
    if (yourId) {
        yourId->SetTextValue(shortPlayerId_);
    }
}

// Until the short id has arrived, the full player id is shared instead. Lower case does no harm to
// the short one: OnAddFriend converts whatever is typed to upper case.
std::string AddFriendsUI::OwnIdForSharing() {
    return shortPlayerId_.empty() ? LocalData::PlayerID() : SocialText::ToLowerAscii(shortPlayerId_);
}

void AddFriendsUI::ShareInviteFriendLink() {
    const std::string text =
        SocialText::Format(UI::Localization::Translate("#join_game_my_id_x"), {OwnIdForSharing()}) + "\n" +
        Networking::Title::Settings::Other().Value.universalDownloadUrl;
    Services::ShareSheet::Open(text, [](Services::ShareResult result, const std::string& target) {
        if (result == Services::ShareResult::Shared) {
            GameEvents::OnFriendInviteShared.Invoke();
        } else {
            Engine::Debug::Log(
                SocialText::Format("Failed to share: {0}, {1}", {Services::ToString(result), target}));
        }
    });
}

void AddFriendsUI::OnCopyId() {
    Engine::Application::SetClipboard(OwnIdForSharing());
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(UI::Localization::Translate("ID code copied to the clipboard")).Open();
    }
}

void AddFriendsUI::OpenAddFriendPanel() {
    UI::UIPopup* popup = UI::UIPopup::Dark();
    if (popup == nullptr) {
        Engine::Debug::LogError("The add-friend popup has no dark popup to open");
        return;
    }
    popup->Clear()
        .SetTitleValue(UI::Localization::Translate("Add friend"))
        .AddTextValue(UI::Localization::Translate("#to_add_friend_pop_up"))
        .AddButtonWithText(UI::Localization::Translate("Send request"), {}, UI::ButtonStyle::Yellow, true)
        .AddCloseButtons({});
    if (UI::UIPopUpInputFieldBase* field = popup->AddInputField(true)) {
        // Puts back the text of the last attempt, so that a player sent back here after a refusal
        // can correct it rather than type it again.
        field->SetText(inputText);
        field->SetPlaceholderText(UI::Localization::Translate("Enter Player ID"));
        // The popup is not owned by this panel and may still call back once the panel is
        // destroyed, so both callbacks test the reference first.
        Engine::Ref<AddFriendsUI> self(this);
        field->SetOnClickCallback(Engine::Action<std::string>([self](std::string text) {
            if (self) {
                self->OnAddFriend(text);
            }
        }));
        field->SetOnCloseCallback(Engine::Action<std::string>([self](std::string text) {
            if (self) {
                self->inputText = text;
            }
        }));
    }
    popup->Open();
}

// Sorts the input by length: under 3 characters is refused, 3 to 9 is a short id to be expanded,
// and 10 or more is taken as a full id. So "ab12" becomes "AB12" and goes through Unshorten first.
void AddFriendsUI::OnAddFriend(const std::string& text) {
    inputText = text;
    const std::string id = SocialText::ToUpperAscii(text);
    // Without the test for empty, blank input would pass for the player's own id while the short
    // id is still unknown; it falls to the length check instead.
    if (SocialText::ToUpperAscii(shortPlayerId_) == id && !id.empty()) {
        Toast(SocialText::Tr(InvalidPlayerId), -1.0f);
        return;
    }
    if (id.size() < 3) {
        Toast(SocialText::Tr(InvalidPlayerId), 2.0f);
        OpenAddFriendPanel();
        return;
    }
    Engine::Ref<AddFriendsUI> self(this);
    auto result = [self](bool sent) {
        if (!self) {
            return;
        }
        if (sent) {
            self->inputText.clear();
        } else {
            // The typed text was not cleared, so the popup opens with it filled in.
            self->OpenAddFriendPanel();
        }
    };
    if (id.size() > 9) {
        AddFriend(id, result);
        return;
    }
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Client.ShortenString.Unshorten(
            id, std::nullopt, [result](const std::string& longId) { AddFriend(longId, result); });
    }
}

// Text that does not parse, or is not an object, gives an empty map instead of an exception;
// entries whose value is no integer are skipped.
std::map<std::string, std::int64_t> AddFriendsUI::ReadStamps() {
    std::map<std::string, std::int64_t> stamps;
    const auto json =
        nlohmann::json::parse(SharedUtility::SecurePlayerPrefs::GetString(StampsKey, "{}"), nullptr, false);
    if (!json.is_object()) {
        return stamps;
    }
    for (const auto& [user, stamp] : json.items()) {
        if (stamp.is_number_integer()) {
            stamps[user] = stamp.get<std::int64_t>();
        }
    }
    return stamps;
}

void AddFriendsUI::AddFriend(const std::string& userId, Callback callback) {
    AddFriend(userId, Lumio::Custom::InviteType::Default, false, std::move(callback));
}

// Checks in a fixed order, each refusal showing a toast and reporting false: the id, the friend
// limit, an existing friendship, a quick repeat, the daily limit. Only then is the backend called,
// and its answer decides what the callback gets. Being static, it also works with no panel open.
void AddFriendsUI::AddFriend(const std::string& userId, Lumio::Custom::InviteType inviteType,
                             bool silentNotification, Callback callback) {
    const float toastTime = inviteType == Lumio::Custom::InviteType::DeepLink ? 4.5f : 2.5f;
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("No backend manager to send a friend request");
        if (callback) {
            callback(false);
        }
        return;
    }
    auto& friends = manager->Friends;
    if (userId.empty() || userId == LocalData::PlayerID() || userId.size() < 9) {
        Refuse(SocialText::Tr(InvalidPlayerId), toastTime, callback);
        return;
    }
    const auto& other = Networking::Title::Settings::Other().Value;
    // A limit of zero or less switches this check off, as it does for the daily one below.
    if (other.maxFriends > 0 && static_cast<std::int64_t>(friends.Profiles.size()) >= other.maxFriends) {
        Refuse(SocialText::Tr(MaxFriendsLimitReached), toastTime, callback);
        return;
    }
    if (const auto found = friends.Profiles.find(userId); found != friends.Profiles.end()) {
        Refuse(SocialText::Format(
                   SocialText::Tr(XisYourFriendAlready),
                   {"<color=#B0D4FF>" + SocialText::Peer(found->second.displayName) + "</color>"}),
               toastTime, callback);
        return;
    }
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    // Drops stamps a day old or more and those of players who have become friends. What remains is
    // one entry per player asked within the last 24 hours, so asking someone twice counts once.
    std::map<std::string, std::int64_t> kept;
    for (const auto& [user, stamp] : ReadStamps()) {
        if (!friends.Profiles.contains(user) && now - stamp < DayMs) {
            kept[user] = stamp;
        }
    }
    // A refused repeat does not renew the stamp. Asked at 5000 and again at 12000, 7000 ms have
    // passed and it is refused; at 15000 it goes through.
    if (const auto found = kept.find(userId); found != kept.end() && now - found->second < RepeatMs) {
        Refuse(SocialText::Tr(UI::LoKeys::LimitReached), toastTime, callback);
        return;
    }
    kept[userId] = now;
    WriteStamps(kept);
    // The count already includes this request, hence the strict comparison. With a limit of 3, two
    // earlier players make 3 and pass; three make 4 and are refused.
    if (other.maxFriendRequestsPerDay > 0 &&
        static_cast<std::int64_t>(kept.size()) > other.maxFriendRequestsPerDay) {
        Refuse(SocialText::Tr(MaxRequestLimitReached), toastTime, callback);
        return;
    }
    Toast(SocialText::Tr(InviteSent), toastTime);
    // Whoever sent the link is also recorded as this player's referrer; nothing waits for that
    // result.
    if (inviteType == Lumio::Custom::InviteType::DeepLink) {
        Lumio::Shared::Queries::SetReferrerRequest referrer;
        referrer.referrerUserId = userId;
        manager->Client.Data.SetReferrer.Execute(std::move(referrer), {});
    }
    // The manager may be gone when the backend answers, so the lambda holds a reference it can
    // test and not the bare pointer.
    Engine::Ref<LumioManager> managerRef(manager);
    friends.AddFriend(
        userId,
        [managerRef, userId, inviteType, silentNotification, callback](const auto&) {
            // Comes before the manager test, so the caller hears of the success even if the
            // message can no longer be sent.
            if (callback) {
                callback(true);
            }
            if (!managerRef) {
                return;
            }
            Engine::Debug::Log("Sending friend request to " + userId);
            Lumio::Custom::FriendRequestMessage message;
            // The player's own data may not be loaded; the message then goes out without a name or
            // avatar set.
            if (const auto& data = managerRef->User.Data.Value) {
                message.displayName = data->displayName;
                message.avatarUrl = data->avatarUrl;
            }
            message.inviteType = inviteType;
            message.silentNotification = silentNotification;
            managerRef->Friends.SendFriendRequestMessage(userId, std::move(message));
            GameEvents::OnFriendIdRequestSent.Invoke(userId);
        },
        [toastTime, callback](const auto&, const auto&) {
            // Whatever the backend's error was, the player sees the invalid-id text, after the
            // "sent" toast above has already been shown.
            Refuse(SocialText::Tr(InvalidPlayerId), toastTime, callback);
        });
}

} // namespace Vorn::Game::Menu
