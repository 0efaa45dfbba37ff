/*
 * Keeps one slot widget in step with a room spot. SetMember finds the spot's indexes and passes
 * the id to SetMemberId, which picks the player, bot or empty look; Visualize then fills in level,
 * trophies, name and picture from a status. The hero picture comes back through SetSprite, as the
 * widget hands itself to the sprite provider as a listener. Init has to run before
 * SetVoiceChatIsEnabled, and SetRoom before Visualize, because the later calls read what the
 * earlier ones store. Clicks are passed on to the room grid.
 */
#include "social/rooms/RoomMemberUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/RoomExtensions.h"
#include "menu/MenuManager.h"
#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomUI.h"
#include "social/voice/IRoomMemberVoice.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <limits>

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;

namespace {

// Reaches the grid through the menu and its room screen at each click, so the slot holds no
// pointer to it. Null at any step makes the click do nothing.
RoomGroupsUI* Grid() {
    Menu::MenuManager* menu = Menu::MenuManager::HasInstanceCheck() ? Menu::MenuManager::Inst() : nullptr;
    auto* room = menu != nullptr ? dynamic_cast<RoomUI*>(menu->roomUI.Get()) : nullptr;
    return room != nullptr ? room->groupsUI.Get() : nullptr;
}

void Show(const Engine::Ref<Engine::UI::Image>& image, bool shown) {
    if (image) {
        image->gameObject()->SetActive(shown);
    }
}

void Show(const Engine::Ref<UI::UIButton>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

} // namespace

// Copies only what the designer sets, the same fields as in DesignerFields. Holder, indexes, room,
// name position and tween belong to the single widget and stay as they were.
RoomMemberUI& RoomMemberUI::operator=(const RoomMemberUI& other) {
    Engine::Behaviour::operator=(other);
    voiceUI = other.voiceUI;
    rectTrans = other.rectTrans;
    onEmptyButton = other.onEmptyButton;
    onJoinedButton = other.onJoinedButton;
    emptyIco = other.emptyIco;
    botIco = other.botIco;
    heroImage = other.heroImage;
    leaderIco = other.leaderIco;
    lvlText = other.lvlText;
    trophyText = other.trophyText;
    nameText = other.nameText;
    chatMessageUI = other.chatMessageUI;
    displayNameColor = other.displayNameColor;
    localDisplayNameColor = other.localDisplayNameColor;
    lvlLimitColor = other.lvlLimitColor;
    return *this;
}

const Engine::FieldTable& RoomMemberUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("voiceUI", &RoomMemberUI::voiceUI)
                                  .Field("rectTrans", &RoomMemberUI::rectTrans)
                                  .Field("onEmptyButton", &RoomMemberUI::onEmptyButton)
                                  .Field("onJoinedButton", &RoomMemberUI::onJoinedButton)
                                  .Field("emptyIco", &RoomMemberUI::emptyIco)
                                  .Field("botIco", &RoomMemberUI::botIco)
                                  .Field("heroImage", &RoomMemberUI::heroImage)
                                  .Field("leaderIco", &RoomMemberUI::leaderIco)
                                  .Field("lvlText", &RoomMemberUI::lvlText)
                                  .Field("trophyText", &RoomMemberUI::trophyText)
                                  .Field("nameText", &RoomMemberUI::nameText)
                                  .Field("chatMessageUI", &RoomMemberUI::chatMessageUI)
                                  .Field("displayNameColor", &RoomMemberUI::displayNameColor)
                                  .Field("localDisplayNameColor", &RoomMemberUI::localDisplayNameColor)
                                  .Field("lvlLimitColor", &RoomMemberUI::lvlLimitColor);
    return table;
}

IRoomMemberVoice* RoomMemberUI::Voice() const {
    return dynamic_cast<IRoomMemberVoice*>(voiceUI.Get());
}

void RoomMemberUI::Start() {
    if (onEmptyButton) {
        onEmptyButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomMemberUI::OnEmptyClick>(this));
    }
    if (onJoinedButton) {
        onJoinedButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomMemberUI::OnJoinedClick>(this));
    }
    // Auto-kill is off so that the one tween can be restarted for each new holder; in return
    // OnDestroy has to kill it.
    punch_ = Engine::Tweens::PunchScale(transform(), Engine::Vector3(0.2f, 0.2f, 0.2f), 0.25f, 10, 1.0f)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetAutoKill(false);
}

void RoomMemberUI::OnDestroy() {
    if (onEmptyButton) {
        onEmptyButton->onClickEvent.Remove(Engine::Action<>::Bind<&RoomMemberUI::OnEmptyClick>(this));
    }
    if (onJoinedButton) {
        onJoinedButton->onClickEvent.Remove(Engine::Action<>::Bind<&RoomMemberUI::OnJoinedClick>(this));
    }
    punch_.Kill();
}

// Records where the designer placed the name. It has to run while the name still stands there:
// after SetVoiceChatIsEnabled(false) has moved it, x would be recorded as 0 and the place beside
// the icons lost.
void RoomMemberUI::Init() {
    if (nameText) {
        if (Engine::UI::RectTransform* rect = nameText->RectTransform()) {
            defaultNameTextPos_ = rect->anchoredPosition();
        }
    }
}

// Tells bots by id prefix alone: "m.7" is a bot, while "m7" and a missing id are not.
bool RoomMemberUI::IsBotId(const std::optional<std::string>& id) {
    return id && (id->starts_with("m.") || id->starts_with("i."));
}

bool RoomMemberUI::IsEmpty() const {
    return !memberId_ || memberId_->empty();
}

bool RoomMemberUI::IsBot() const {
    return IsBotId(memberId_);
}

// Resets the look and the holder but keeps the indexes and the room, so an empty slot still knows
// which spot it stands for and SwapSpots can take it.
RoomMemberUI& RoomMemberUI::Clear() {
    if (heroImage) {
        heroImage->SetSprite(nullptr);
        heroImage->gameObject()->SetActive(false);
    }
    if (lvlText) {
        lvlText->SetTextValue(std::string());
        lvlText->SetTextColor(Engine::Color::white);
    }
    if (trophyText) {
        trophyText->SetTextValue(std::string());
    }
    if (nameText) {
        nameText->SetTextValue(std::string());
    }
    Show(leaderIco, false);
    memberId_.reset();
    SetIsBot(false);
    // Must follow SetIsBot(false), which itself calls SetIsEmpty(false) and would leave the joined
    // button showing on an empty slot.
    SetIsEmpty(true);
    SetIsLocal(false);
    return *this;
}

RoomMemberUI& RoomMemberUI::SetMember(const Groups* groups, const Models::RoomMember* member) {
    if (groups == nullptr || member == nullptr || !groups->has_value()) {
        SetIndexes(-1, -1);
        SetMemberId(std::nullopt);
        return *this;
    }
    int g = -1;
    int m = -1;
    // The outer loop stops once g is set, as the break leaves only the inner one. The second
    // member of the first group gives 0 and 1.
    for (std::size_t gi = 0; gi < (*groups)->size() && g < 0; ++gi) {
        const auto& members = (**groups)[gi].members;
        if (!members) {
            continue;
        }
        for (std::size_t mi = 0; mi < members->size(); ++mi) {
            // Compares addresses, so `member` has to point into `groups` itself. A copy with the
            // same id matches nothing and leaves the indexes at -1, though its id is still applied
            // below.
            if (&(*members)[mi] == member) {
                g = static_cast<int>(gi);
                m = static_cast<int>(mi);
                break;
            }
        }
    }
    SetIndexes(g, m);
    SetMemberId(member->id);
    return *this;
}

void RoomMemberUI::SetMemberId(const std::optional<std::string>& id) {
    // An empty id counts as no id, so going from one to the other is not seen as a change of
    // holder.
    const std::optional<std::string> normal = id && !id->empty() ? id : std::nullopt;
    // Compared before memberId_ is overwritten; afterwards the two would always be equal and no
    // new holder would be noticed.
    const bool changed = normal != memberId_;
    memberId_ = normal;
    if (!memberId_) {
        Clear();
        return;
    }
    SetIsBot(IsBotId(memberId_));
    SetIsLocal(*memberId_ == LocalData::PlayerID());
    // Runs after memberId_ is set, because the voice component reads its member from this slot
    // through SlotMemberId.
    if (IRoomMemberVoice* voice = Voice()) {
        voice->UpdateUI();
    }
    // The same id set again, as on a room update, leaves the speech bubble and the punch alone.
    if (changed) {
        if (chatMessageUI) {
            chatMessageUI->StopTyping();
        }
        punch_.Restart();
    }
}

// Does nothing when the spot is unchanged, which spares formatting and renaming the object on
// repeated updates. The name follows the spot, for example "member_0_1".
RoomMemberUI& RoomMemberUI::SetIndexes(int groupIdx, int memberIdx) {
    if (groupIdx == groupIdx_ && memberIdx == memberIdx_) {
        return *this;
    }
    gameObject()->SetName(
        Menu::SocialText::Format("member_{0}_{1}", {std::to_string(groupIdx), std::to_string(memberIdx)}));
    groupIdx_ = groupIdx;
    memberIdx_ = memberIdx;
    return *this;
}

void RoomMemberUI::SetIsEmpty(bool empty) {
    Show(onEmptyButton, empty);
    Show(onJoinedButton, !empty);
}

RoomMemberUI& RoomMemberUI::SetIsBot(bool bot) {
    Show(botIco, bot);
    Show(emptyIco, !bot);
    // A bot's spot keeps the empty button, so a click on it opens the add-member choice and not
    // the member options.
    SetIsEmpty(bot);
    return *this;
}

RoomMemberUI& RoomMemberUI::SetIsLocal(bool local) {
    const Engine::Color color = local ? localDisplayNameColor : displayNameColor;
    if (nameText) {
        nameText->SetTextColor(color);
    }
    if (leaderIco) {
        leaderIco->SetColor(color);
    }
    return *this;
}

RoomMemberUI& RoomMemberUI::SetIsLeader(bool leader) {
    Show(leaderIco, leader);
    return *this;
}

RoomMemberUI& RoomMemberUI::SetVoiceChatIsEnabled(bool enabled) {
    if (IRoomMemberVoice* voice = Voice()) {
        for (const auto& icon : voice->VoiceIcons()) {
            Show(icon, enabled);
        }
    }
    if (nameText) {
        if (Engine::UI::RectTransform* rect = nameText->RectTransform()) {
            // With voice off the icons are hidden and the name moves to x 0 to use their room; a
            // default of (40, -12) becomes (0, -12). Turning voice on restores the stored x.
            rect->SetAnchoredPosition(
                Engine::Vector2(enabled ? defaultNameTextPos_.x : 0.0f, defaultNameTextPos_.y));
        }
    }
    return *this;
}

RoomMemberUI& RoomMemberUI::Visualize(const Status* status) {
    if (status == nullptr) {
        return *this;
    }
    if (lvlText) {
        // heroLevel counts from zero and the displayed level from one, so a stored 9 is shown as
        // 10.
        const int shown = status->heroLevel + 1;
        std::string text = std::to_string(shown);
        Engine::Color color = Engine::Color::white;
        // A limit of -1 levels everyone down to the lowest hero among the known statuses. With
        // stored levels 4 and 9 both slots show 5, and only the second gets the limit colour. With
        // no status to compare, the lowest is taken as 0.
        if (room_ && room_->heroMaxLvl == -1) {
            int lowest = 0;
            if (LumioManager* manager = LumioManager::Inst()) {
                int found = std::numeric_limits<int>::max();
                for (const auto& [id, entry] : manager->Rooms.Statuses) {
                    if (entry) {
                        found = std::min(found, entry->heroLevel);
                    }
                }
                lowest = found == std::numeric_limits<int>::max() ? 0 : found;
            }
            text = std::to_string(lowest + 1);
            if (lowest < status->heroLevel) {
                color = lvlLimitColor;
            }
        } else if (room_ && room_->heroMaxLvl >= 1 && room_->heroMaxLvl < shown) {
            // A fixed limit is already counted from one, so it is compared with the shown level
            // and printed unchanged: level 10 under a limit of 7 shows 7 in the limit colour,
            // under a limit of 10 it stays white.
            text = std::to_string(room_->heroMaxLvl);
            color = lvlLimitColor;
        }
        lvlText->SetTextValue(text);
        lvlText->SetTextColor(color);
    }
    if (trophyText) {
        trophyText->SetTextValue("<sprite name=trophy>" +
                                 UI::LocalizationOrder::FixOrder(status->heroTrophies));
    }
    if (nameText) {
        nameText->SetTextValue(status->playerName.value_or(std::string()));
    }
    // A chosen costume takes precedence over the hero's own picture; a missing or empty costume id
    // falls back to the hero id.
    const std::string picture = status->costumeId && !status->costumeId->empty()
                                    ? *status->costumeId
                                    : status->heroId.value_or(std::string());
    if (Menu::SpriteProvider* provider = Menu::SpriteProvider::Inst()) {
        provider->SetSprite(*this, picture, "LOADING_MED");
    }
    return *this;
}

void RoomMemberUI::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (!heroImage) {
        return;
    }
    // Read before the move below, which leaves `sprite` null. A null sprite hides the image.
    const bool shown = sprite != nullptr;
    heroImage->SetSprite(std::move(sprite));
    heroImage->gameObject()->SetActive(shown);
}

void RoomMemberUI::SwapSpots() {
    LumioManager* manager = LumioManager::Inst();
    // The index check also protects the casts below: an unplaced slot's -1 would turn into spot
    // 255.
    if (manager == nullptr || !manager->Rooms.Current || groupIdx_ < 0 || memberIdx_ < 0) {
        return;
    }
    Lumio::Shared::Queries::TakeRoomSpotRequest request;
    request.id = manager->Rooms.Current->GroupId;
    request.groupIdx = static_cast<std::uint8_t>(groupIdx_);
    request.memberIdx = static_cast<std::uint8_t>(memberIdx_);
    request.swap = true;
    manager->Client.Rooms.TakeSpot.Execute(std::move(request), {});
}

void RoomMemberUI::AskToSwapSpots() {
    LumioManager* manager = LumioManager::Inst();
    const Models::RoomMember* spot = nullptr;
    if (manager != nullptr && manager->Rooms.Room.Value) {
        spot = Models::RoomExtensions::GetMember(manager->Rooms.Room.Value->groups, groupIdx_, memberIdx_);
    }
    // A spot found here implies a manager, so the call at the end needs no check of its own. An
    // unheld spot has nobody to ask and is only logged.
    if (spot == nullptr || !spot->id) {
        Engine::Debug::LogError(Menu::SocialText::Format(
            "Unable to find the member {0}, {1}", {std::to_string(groupIdx_), std::to_string(memberIdx_)}));
        return;
    }
    manager->Rooms.AskToSwapSpots(*spot->id);
}

void RoomMemberUI::OnEmptyClick() {
    if (RoomGroupsUI* grid = Grid()) {
        grid->OpenAddMember(this);
    }
}

void RoomMemberUI::OnJoinedClick() {
    if (RoomGroupsUI* grid = Grid()) {
        grid->OpenMemberOptions(this);
    }
}

} // namespace Vorn::Game::Social
