#pragma once
// What a room slot needs of its member's voice view (VoiceRoomMemberUI, or a stand-in in tests), set as the
// slot's `voiceUI`. Without one the slot simply has no voice icons. Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Vorn::Game::Social {

class IRoomMemberVoice {
public:
    virtual ~IRoomMemberVoice() = default;
    /// The slot's member changed: refresh the icons for it.
    virtual void UpdateUI() = 0;
    /// The member-options panel's mute button.
    virtual void OnMuteClick() = 0;
    /// The voice icons shown beside the member's name.
    virtual std::vector<Engine::Ref<Engine::UI::Image>> VoiceIcons() const = 0;
};

} // namespace Vorn::Game::Social
