/*
 * Connects the object's button to the code popup and turns a typed code into a join request. A
 * failed join leads back to OnClick with the code still stored, so the player can correct it;
 * success clears it.
 */
#include "social/team/JoinTeamWithCodeButton.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsText.h"
#include "online/LumioManager.h"
#include "social/friends/JoinWithCodePopup.h"
#include "social/friends/SocialText.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

namespace {
const Menu::JoinWithCodePopup::Texts PopupTexts{"Join team", "#to_join_team_pop_up", "Enter team code"};
} // namespace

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
    Menu::JoinWithCodePopup::Open(*this, PopupTexts);
}

void JoinTeamWithCodeButton::JoinWithCode(const std::string& code) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Both sides of the comparison are upper-cased and the group id loses its prefix, so only the
    // bare codes are compared.
    const std::string upper = SocialText::ToUpperAscii(code);
    // The own team's code, in any case; a part of it is another team's code.
    if (manager->Teams.Current &&
        SocialText::ToUpperAscii(SharedUtility::Tools::RemovePrefix(
            manager->Teams.Current->GroupId, Networking::LumioTeams::TEAM_PREFIX)) == upper) {
        return;
    }
    // Stored as typed and before the length check, so it also survives a refusal. The length is
    // counted in bytes.
    inputText = code;
    if (code.size() >= 3 && code.size() <= 12) {
        // The answer can come after this button is destroyed; both callbacks test the reference
        // before touching it.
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
    Menu::JoinWithCodePopup::Refuse(*this, PopupTexts);
}

} // namespace Vorn::Game::Menu
