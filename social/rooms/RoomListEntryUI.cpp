/*
 * Shows one RoomModel in a row's widgets and starts a join when the row's button is clicked.
 * Visualize stores the room and fills whichever widgets are set, and OnJoinClicked later works
 * from that stored copy. CountNonMutable supplies both the displayed player count and the check
 * for a full room, so the two agree. The join lock is static and thus shared by all rows, and
 * either callback of the join releases it.
 */
#include "social/rooms/RoomListEntryUI.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsText.h"
#include "lumio/schema/RoomExtensions.h"
#include "menu/SpriteProvider.h"
#include "menu/toolkit/SimpleSpriteContainer.h"
#include "models/CountryCode.h"
#include "models/EnumNames.h"
#include "online/LumioManager.h"
#include "social/rooms/RoomListUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Social {
namespace {

namespace Models = Lumio::Shared::Models;

// Stays null when there is no provider or no id, which leaves the image without a picture.
std::shared_ptr<Engine::Sprite> ProvidedSprite(const std::optional<std::string>& id) {
    std::shared_ptr<Engine::Sprite> sprite;
    if (Menu::SpriteProvider* provider = Menu::SpriteProvider::Inst(); provider && id) {
        provider->TryGetSprite(*id, sprite);
    }
    return sprite;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Copies the designer's references, sprites and colours but not room_, so the target keeps the
// room it had.
RoomListEntryUI& RoomListEntryUI::operator=(const RoomListEntryUI& other) {
    Engine::Behaviour::operator=(other);
    roomListUI = other.roomListUI;
    altColor = other.altColor;
    flagImage = other.flagImage;
    modeImage = other.modeImage;
    sceneImage = other.sceneImage;
    voiceChatImage = other.voiceChatImage;
    codeText = other.codeText;
    playerCountText = other.playerCountText;
    joinButon = other.joinButon;
    voiceChatOff = other.voiceChatOff;
    voiceChatOn = other.voiceChatOn;
    oddColor = other.oddColor;
    evenColor = other.evenColor;
    return *this;
}

const Engine::FieldTable& RoomListEntryUI::DesignerFields() {
    // Built on the first call and shared by all rows. A new designer field has to be added both
    // here and in the assignment operator.
    static const auto table = Engine::FieldTable()
                                  .Field("roomListUI", &RoomListEntryUI::roomListUI)
                                  .Field("altColor", &RoomListEntryUI::altColor)
                                  .Field("flagImage", &RoomListEntryUI::flagImage)
                                  .Field("modeImage", &RoomListEntryUI::modeImage)
                                  .Field("sceneImage", &RoomListEntryUI::sceneImage)
                                  .Field("voiceChatImage", &RoomListEntryUI::voiceChatImage)
                                  .Field("codeText", &RoomListEntryUI::codeText)
                                  .Field("playerCountText", &RoomListEntryUI::playerCountText)
                                  .Field("joinButon", &RoomListEntryUI::joinButon)
                                  .Field("voiceChatOff", &RoomListEntryUI::voiceChatOff)
                                  .Field("voiceChatOn", &RoomListEntryUI::voiceChatOn)
                                  .Field("oddColor", &RoomListEntryUI::oddColor)
                                  .Field("evenColor", &RoomListEntryUI::evenColor);
    return table;
}

void RoomListEntryUI::Awake() {
    if (joinButon) {
        joinButon->onClickEvent.Add(Engine::Action<>::Bind<&RoomListEntryUI::OnJoinClicked>(this));
    }
}

void RoomListEntryUI::OnDestroy() {
    if (joinButon) {
        // Builds the same binding as Awake, so the handler added there is the one removed.
        joinButon->onClickEvent.Remove(Engine::Action<>::Bind<&RoomListEntryUI::OnJoinClicked>(this));
    }
}

// Missing groups or member lists count as zero. For example, groups holding two fixed members and
// one mutable, then one fixed and two mutable, give 3.
int RoomListEntryUI::CountNonMutable(const Models::RoomModel& room) {
    int count = 0;
    if (room.groups) {
        for (const Models::RoomMemberGroup& group : *room.groups) {
            if (!group.members) {
                continue;
            }
            for (const Models::RoomMember& member : *group.members) {
                if (!Models::RoomExtensions::IsMutable(member)) {
                    ++count;
                }
            }
        }
    }
    return count;
}

void RoomListEntryUI::Visualize(const std::optional<Models::RoomModel>& room) {
    // Stored before the empty check, so visualizing no room also takes away the target of the join
    // button.
    room_ = room;
    if (!room) {
        Clear();
        return;
    }
    if (flagImage) {
        RoomListUI* owner = roomListUI.Get();
        Menu::SimpleSpriteContainer* flags = owner != nullptr ? owner->flagSprites.Get() : nullptr;
        // The sprite is looked up by the lower-case country name; without an owner or its flag
        // container the flag is blanked, so a reused row keeps no old one.
        flagImage->SetSprite(flags != nullptr
                                 ? flags->Get(Lower(std::string(Lumio::Utility::NameOf(room->country))))
                                 : nullptr);
    }
    if (codeText) {
        // Only the displayed code loses the prefix, so an id of "R:AB12" reads "AB12"; joining
        // uses the full id.
        codeText->SetTextValue(SharedUtility::Tools::RemovePrefix(room->id.value_or(std::string()), "R:"));
    }
    if (modeImage) {
        modeImage->SetSprite(ProvidedSprite(room->mode));
    }
    if (sceneImage) {
        sceneImage->SetSprite(ProvidedSprite(room->scene));
    }
    if (playerCountText) {
        // Four non-mutable members in a room of at most six read "4/6".
        playerCountText->SetTextValue(std::to_string(CountNonMutable(*room)) + "/" +
                                      std::to_string(Models::RoomExtensions::GetMaxMembers(room->groups)));
    }
    if (voiceChatImage) {
        // Any option other than On shows the off picture.
        voiceChatImage->SetSprite(room->voiceChat == Models::VoiceChatOption::On ? voiceChatOn
                                                                                 : voiceChatOff);
    }
}

// Blanks the widgets but keeps room_; use Visualize with no room to drop both.
void RoomListEntryUI::Clear() {
    for (Engine::UI::Image* image :
         {flagImage.Get(), modeImage.Get(), sceneImage.Get(), voiceChatImage.Get()}) {
        if (image != nullptr) {
            image->SetSprite(nullptr);
        }
    }
    for (UI::LocalizedText* text : {codeText.Get(), playerCountText.Get()}) {
        if (text != nullptr) {
            text->SetTextValue(std::string());
        }
    }
}

void RoomListEntryUI::UpdateAltColor() {
    if (altColor) {
        // The colour follows the position among siblings, counted from 0: index 0 takes evenColor,
        // index 1 oddColor. Call it only after the rows are in their final order.
        altColor->SetColor(transform()->GetSiblingIndex() % 2 == 1 ? oddColor : evenColor);
    }
}

void RoomListEntryUI::OnJoinClicked() {
    if (!room_) {
        return;
    }
    // Judged from the listed data, which may be older than the room's real state, so the join
    // itself can still fail.
    if (CountNonMutable(*room_) >= Models::RoomExtensions::GetMaxMembers(room_->groups)) {
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear().SetTitleValue(UI::Localization::Translate(RoomIsFullKey)).Open();
        }
        return;
    }
    const float now = Engine::Time::time();
    // A click at time 100 sets the lock to 125; further clicks on any row are ignored before 125
    // and pass from then on, even if no callback ever came.
    if (lockJoinUntilTime > now) {
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Set only after all early returns, so a click that starts no join does not block the next
    // one.
    lockJoinUntilTime = now + JoinLockSeconds;
    Engine::Ref<RoomListUI> owner = roomListUI;
    // The callbacks touch only the static lock and the captured list reference, never this row,
    // which may be reused or destroyed before the reply.
    manager->Rooms.Join(
        room_->id.value_or(std::string()), [](const auto&) { lockJoinUntilTime = 0.0f; },
        [owner](const auto&, const auto&) {
            lockJoinUntilTime = 0.0f;
            if (owner) {
                // Passing true discards the cached result, so the list is fetched anew instead of
                // showing the same entry again.
                owner->Search(true);
            }
        });
}

} // namespace Vorn::Game::Social
