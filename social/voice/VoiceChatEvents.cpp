/*
 * Holds the static voice events and reads a user id from a voice account or participant. The
 * events outlive the components that listen, so a listener has to remove its handler when it goes,
 * as VoiceChatLinker does.
 */
#include "social/voice/VoiceChatEvents.h"

namespace Vorn::Game::Social {

Engine::ClassEvent<Services::Voice::LoginState> VoiceChatEvents::OnLogInStateChange;
Engine::ClassEvent<VoiceChannel*> VoiceChatEvents::OnShouldConnectChanged;
Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> VoiceChatEvents::OnParticipantAdded;
Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> VoiceChatEvents::OnParticipantRemoved;
Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> VoiceChatEvents::OnParticipantUpdated;
Engine::ClassEvent<std::string, bool> VoiceChatEvents::OnMuteChanged;
Engine::ClassEvent<bool> VoiceChatEvents::OnMicrophonePermissionChanged;

std::string GetUserId(const Services::Voice::AccountId* account) {
    if (account == nullptr) {
        return std::string();
    }
    // A name of 24 characters is returned as it is; one of 25, or an empty one, falls through to
    // the display name.
    if (!account->name.empty() && account->name.size() <= 24) {
        return account->name;
    }
    return account->displayName;
}

std::string GetUserId(const Services::Voice::Participant* participant) {
    return participant == nullptr ? std::string() : GetUserId(&participant->Account());
}

} // namespace Vorn::Game::Social
