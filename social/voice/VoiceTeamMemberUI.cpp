/*
 * Ties a team slot's icon and mute button to the slot's member and the player's team. Awake binds
 * the actions, Start subscribes to the team events, and OnDestroy removes what was added.
 */
#include "social/voice/VoiceTeamMemberUI.h"

#include "engine/core/GameObject.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

void VoiceTeamMemberUI::Awake() {
    VoiceMemberUI::Awake();
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&VoiceTeamMemberUI::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&VoiceTeamMemberUI::OnLeft>(this);
    onMemberChanged_ = Engine::Action<>::Bind<&VoiceTeamMemberUI::UpdateUI>(this);
    // Comes after the binding, since FindVisualizer hands onMemberChanged_ to the slot's event.
    FindVisualizer();
}

// At creation; again at start for a slot whose visualizer was added after this component.
void VoiceTeamMemberUI::FindVisualizer() {
    // Keeps the second call from subscribing to the same slot twice.
    if (visualizer) {
        return;
    }
    visualizer = gameObject()->GetComponent<Menu::TeamMemberVisualizer>();
    if (visualizer) {
        visualizer->OnMemberChanged.Add(onMemberChanged_);
    }
}

void VoiceTeamMemberUI::Start() {
    VoiceMemberUI::Start();
    FindVisualizer();
    if (muteButton) {
        muteButton->gameObject()->SetActive(false);
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    manager->Teams.OnJoined.Add(onJoined_);
    manager->Teams.OnLeft.Add(onLeft_);
    bound_ = true;
    // A team joined before this point raises no further OnJoined, so the handler is called by
    // hand.
    if (manager->Teams.Current) {
        OnJoined(manager->Teams.Current);
    }
}

void VoiceTeamMemberUI::OnDestroy() {
    VoiceMemberUI::OnDestroy();
    if (visualizer) {
        visualizer->OnMemberChanged.Remove(onMemberChanged_);
    }
    // bound_ tells whether Start got as far as subscribing; the manager may be gone by now, so its
    // existence is checked before its events are used.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager* manager = LumioManager::Inst();
        manager->Teams.OnJoined.Remove(onJoined_);
        manager->Teams.OnLeft.Remove(onLeft_);
    }
    bound_ = false;
}

void VoiceTeamMemberUI::OnJoined(const GroupPtr&) {
    if (muteButton) {
        muteButton->gameObject()->SetActive(true);
    }
    UpdateUI();
}

void VoiceTeamMemberUI::OnLeft(const GroupPtr&) {
    if (muteButton) {
        muteButton->gameObject()->SetActive(false);
    }
}

} // namespace Vorn::Game::Social
