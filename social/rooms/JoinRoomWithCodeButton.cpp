/*
 * Opens a code-entry popup on a click and turns the submitted code into a room join. JoinWithCode
 * ignores the code of the room the player is already in, refuses a code of the wrong length
 * without a join request, and otherwise asks the room service, whose failure callback opens the
 * popup again. inputText links these rounds: it keeps the code until a join succeeds.
 */
#include "social/rooms/JoinRoomWithCodeButton.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsText.h"
#include "online/LumioManager.h"
#include "social/friends/JoinWithCodePopup.h"
#include "social/friends/SocialText.h"
#include "social/rooms/RoomUI.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

namespace {
const Menu::JoinWithCodePopup::Texts PopupTexts{"Join room", "#to_join_room_pop_up", "Enter room code"};
} // namespace

// onClick_ is left out because it is bound to one instance; Awake binds the copy's own.
JoinRoomWithCodeButton& JoinRoomWithCodeButton::operator=(const JoinRoomWithCodeButton& other) {
    Engine::Behaviour::operator=(other);
    inputText = other.inputText;
    return *this;
}

const Engine::FieldTable& JoinRoomWithCodeButton::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("inputText", &JoinRoomWithCodeButton::inputText);
    return table;
}

void JoinRoomWithCodeButton::Awake() {
    onClick_ = Engine::Action<>::Bind<&JoinRoomWithCodeButton::OnClick>(this);
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Add(onClick_);
    }
}

void JoinRoomWithCodeButton::OnDestroy() {
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Remove(onClick_);
    }
}

void JoinRoomWithCodeButton::OnClick() {
    Menu::JoinWithCodePopup::Open(*this, PopupTexts);
}

void JoinRoomWithCodeButton::JoinWithCode(const std::string& code) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const std::string upper = Menu::SocialText::ToUpperAscii(code);
    // The own room's code, in any case; a part of it is another room's code.
    if (manager->Rooms.Current && Menu::SocialText::ToUpperAscii(SharedUtility::Tools::RemovePrefix(
                                      manager->Rooms.Current->GroupId, "R:")) == upper) {
        return;
    }
    // Stored as typed and before the length test, so a refused code is still there to correct:
    // "abC1" is kept while "ABC1" is sent.
    inputText = code;
    // Both ends are allowed, so 3 and 12 characters pass while 2 and 13 go to Refuse.
    if (code.size() >= MinCodeLength && code.size() <= MaxCodeLength) {
        // The callbacks may run after this button is destroyed, so they hold a Ref and test it.
        Engine::Ref<JoinRoomWithCodeButton> self(this);
        manager->Rooms.Join(
            upper,
            [self](const auto&) {
                if (self) {
                    self->inputText.clear();
                }
                if (RoomUI* screen = RoomUI::OfMenu(); screen != nullptr && screen->uiElement) {
                    screen->uiElement->Show();
                }
            },
            [self](const auto&, const auto&) {
                if (self) {
                    self->OnClick();
                }
            });
        return;
    }
    Menu::JoinWithCodePopup::Refuse(*this, PopupTexts);
}

} // namespace Vorn::Game::Social
