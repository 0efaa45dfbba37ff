#include "social/team/JoinTeamWithCodeButton.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsText.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/UIButton.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

void JoinTeamWithCodeButton::Awake() {
    onClick_ = Engine::Action<>::Bind<&JoinTeamWithCodeButton::OnClick>(this);
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Add(onClick_);
    }
}

void JoinTeamWithCodeButton::OnDestroy() {
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Remove(onClick_);
    }
}

void JoinTeamWithCodeButton::OnClick() {
    UI::UIPopup* popup = UI::UIPopup::Dark();
    if (popup == nullptr) {
        Engine::Debug::LogError("The join popup has no dark popup to open");
        return;
    }
    popup->Clear()
        .SetTitleValue(UI::Localization::Translate("Join team"))
        .AddTextValue(UI::Localization::Translate("#to_join_team_pop_up"))
        .AddButton(UI::LoKeys::Join, {}, UI::ButtonStyle::Yellow, true)
        .AddCloseButtons({});
    if (UI::UIPopUpInputFieldBase* field = popup->AddInputField(true)) {
        field->SetText(inputText);
        field->SetPlaceholderText(UI::Localization::Translate("Enter team code"));
        Engine::Ref<JoinTeamWithCodeButton> self(this);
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

void JoinTeamWithCodeButton::JoinWithCode(const std::string& code) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const std::string upper = SocialText::ToUpperAscii(code);
    // The own team's code, in any case; a part of it is another team's code.
    if (manager->Teams.Current &&
        SocialText::ToUpperAscii(SharedUtility::Tools::RemovePrefix(
            manager->Teams.Current->GroupId, Networking::LumioTeams::TEAM_PREFIX)) == upper) {
        return;
    }
    inputText = code;
    if (code.size() >= 3 && code.size() <= 12) {
        Engine::Ref<JoinTeamWithCodeButton> self(this);
        manager->Teams.Join(
            upper,
            [self](const auto&) {
                if (self) {
                    self->inputText.clear();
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

} // namespace Vorn::Game::Menu
