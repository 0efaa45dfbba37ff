#pragma once
// The room's voice channel as the room screen asks for it: join (or switch on or off) the channel of a
// room by its group id, leave it. At most one room channel exists; it lives on the voice manager's object
// beside the team's. Without a voice manager nothing happens. Main thread.

#include <string>

namespace Vorn::Game::Social {

class VoiceChannel;

class RoomVoiceChannels {
public:
    RoomVoiceChannels() = delete;

    /// The registered room channel (named "R_..."), or null.
    static VoiceChannel* Find();
    /// The channel of this room, made when missing (a channel of another room is destroyed first), with
    /// its active flag set; null without a voice manager or for an id that is not a room's.
    static VoiceChannel* Join(const std::string& roomGroupId, bool active);
    /// Destroys the room channel, if any.
    static void Leave();
};

} // namespace Vorn::Game::Social
