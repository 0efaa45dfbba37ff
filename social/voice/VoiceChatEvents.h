#pragma once
// The voice chat's event hub: what the menu's voice parts listen to. Raised through Tools::SafeInvoke on
// the main thread; the test scope clears the listeners.

#include "engine/core/ClassEvent.h"
#include "services/voice/VoiceClient.h"

#include <string>

namespace Vorn::Game::Social {

class VoiceChannel;

class VoiceChatEvents {
public:
    VoiceChatEvents() = delete;

    static Engine::ClassEvent<Services::Voice::LoginState> OnLogInStateChange;
    static Engine::ClassEvent<VoiceChannel*> OnShouldConnectChanged;
    static Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> OnParticipantAdded;
    /// The participant is still listed by its channel while this runs.
    static Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> OnParticipantRemoved;
    static Engine::ClassEvent<VoiceChannel*, Services::Voice::Participant*> OnParticipantUpdated;
    /// (user id, muted): the game changed a user's mute.
    static Engine::ClassEvent<std::string, bool> OnMuteChanged;
    static Engine::ClassEvent<bool> OnMicrophonePermissionChanged;
};

/// The game's user id of a voice account: its name when that is 1 to 24 characters, else its display
/// name; empty for no account.
std::string GetUserId(const Services::Voice::AccountId* account);
std::string GetUserId(const Services::Voice::Participant* participant);

} // namespace Vorn::Game::Social
