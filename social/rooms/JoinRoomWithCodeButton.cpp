#include "social/rooms/JoinRoomWithCodeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsText.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "social/rooms/RoomUI.h"
#include "ui/UIButton.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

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
    UI::UIPopup* popup = UI::UIPopup::Dark();
    if (popup == nullptr) {
        Engine::Debug::LogError("The join popup has no dark popup to open");
        return;
    }
    popup->Clear()
        .SetTitleValue(UI::Localization::Translate("Join room"))
        .AddTextValue(UI::Localization::Translate("#to_join_room_pop_up"))
        .AddButton(UI::LoKeys::Join, {}, UI::ButtonStyle::Yellow, true)
        .AddCloseButtons({});
    if (UI::UIPopUpInputFieldBase* field = popup->AddInputField(true)) {
        field->SetText(inputText);
        field->SetPlaceholderText(UI::Localization::Translate("Enter room code"));
        Engine::Ref<JoinRoomWithCodeButton> self(this);
        field->SetOnClickCallback(Engine::Action<std::string>([self](std::string text) {
            if (self) {
                self->JoinWithCode(text);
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
    inputText = code;
    if (code.size() >= MinCodeLength && code.size() <= MaxCodeLength) {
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
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(UI::Localization::Translate("Invalid Code")).Open();
    }
    OnClick();
}

} // namespace Vorn::Game::Social
