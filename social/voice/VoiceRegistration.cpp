/*
 * Registers the voice component types by naming each in a ComponentType::Of call, all inside the
 * initializer of one function-local static.
 */
#include "social/voice/VoiceRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/voice/RoomVoiceChat.h"
#include "social/voice/TeamVoiceChat.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatLinker.h"
#include "social/voice/VoiceChatManager.h"
#include "social/voice/VoiceMute.h"
#include "social/voice/VoiceMuteUserButton.h"
#include "social/voice/VoiceMuteUserPanel.h"
#include "social/voice/VoiceRoomMemberUI.h"
#include "social/voice/VoiceTeamMemberUI.h"

namespace Vorn::Game::Social {

void RegisterSocialVoiceTypes() {
    // The language runs this initializer once, even if first calls come from several threads
    // together; later calls pass over it. A new voice component needs its own line in the list to
    // be registered by this function.
    static const bool done = [] {
        Engine::ComponentType::Of<VoiceChatManager>();
        Engine::ComponentType::Of<VoiceChannel>();
        Engine::ComponentType::Of<VoiceChatLinker>();
        Engine::ComponentType::Of<VoiceMute>();
        Engine::ComponentType::Of<TeamVoiceChat>();
        Engine::ComponentType::Of<RoomVoiceChat>();
        Engine::ComponentType::Of<VoiceTeamMemberUI>();
        Engine::ComponentType::Of<VoiceRoomMemberUI>();
        Engine::ComponentType::Of<VoiceMuteUserButton>();
        Engine::ComponentType::Of<VoiceMuteUserPanel>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social
