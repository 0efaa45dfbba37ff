/*
 * Start and OnDestroy bracket two subscriptions: the menu's ready value, which drives the button's
 * visibility, and the button's click. Both handlers read the community address afresh from the
 * title settings, so a click acts on the value held at that moment and not on the one that made
 * the button appear.
 */
#include "social/matchmaking/ArenaSidePanelUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"

#include <string>

namespace Vorn::Game::Social {

namespace {

std::string CommunityUrl() {
    return Networking::Title::Settings::Other().Value.joinDiscordUrl;
}

} // namespace

ArenaSidePanelUI& ArenaSidePanelUI::operator=(const ArenaSidePanelUI& other) {
    // onReady_, onClick_ and started_ are left out: the actions are bound to one object, and the
    // flag tells whether that same object has subscribed.
    Engine::Behaviour::operator=(other);
    joinDiscordButton = other.joinDiscordButton;
    return *this;
}

const Engine::FieldTable& ArenaSidePanelUI::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("joinDiscordButton", &ArenaSidePanelUI::joinDiscordButton);
    return table;
}

void ArenaSidePanelUI::Start() {
    onReady_ = Engine::Action<const bool&>::Bind<&ArenaSidePanelUI::OnMenuReady>(this);
    Menu::MenuManager::IsReady().AddListener(onReady_, Networking::ShouldRaise::IfNonDefaultValue);
    if (joinDiscordButton) {
        onClick_ = Engine::Action<>::Bind<&ArenaSidePanelUI::OnJoinDiscordClicked>(this);
        joinDiscordButton->onClickEvent.Add(onClick_);
    }
    started_ = true;
}

void ArenaSidePanelUI::OnDestroy() {
    // Without a Start nothing was added, so there is nothing to remove.
    if (!started_) {
        return;
    }
    Menu::MenuManager::IsReady().RemoveListener(onReady_);
    if (joinDiscordButton) {
        joinDiscordButton->onClickEvent.Remove(onClick_);
    }
}

void ArenaSidePanelUI::OnMenuReady(const bool& ready) {
    // A false value changes nothing: the button keeps the state it has and is not hidden again.
    if (ready && joinDiscordButton) {
        joinDiscordButton->gameObject()->SetActive(!CommunityUrl().empty());
    }
}

void ArenaSidePanelUI::OnJoinDiscordClicked() {
    const std::string url = CommunityUrl();
    if (url.empty()) {
        return;
    }
    // The address comes from the backend's title data: only a web address goes to the system's opener.
    if (!url.starts_with("https://")) {
        Engine::Debug::LogWarning("Community link is not an https address; not opened");
        return;
    }
    Engine::Application::OpenURL(url);
}

} // namespace Vorn::Game::Social
