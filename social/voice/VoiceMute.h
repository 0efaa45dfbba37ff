#pragma once
// The player's mute choices: their own microphone (remembered across runs, muted on a first run and while
// the microphone permission is missing) and, for this run, other users, whose choice follows them into
// every channel joined later. Applied to the voice client. The voice manager's `mute` points here. Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "foundation/storage/PersistentBool.h"
#include "services/voice/VoiceClient.h"

#include <map>
#include <string>

namespace Vorn::Game::Social {

class VoiceChannel;

class VoiceMute : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.VoiceMute")
public:
    static const SharedUtility::PersistentBool MuteSelf;
    std::map<std::string, bool> MutedParticipants;

    VoiceMute() = default;
    VoiceMute& operator=(const VoiceMute& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    bool GetMuted(const std::string& userId) const;
    void SetMuted(const std::string& userId, bool mute);
    bool GetMutedSelf() const;
    void SetMutedSelf(bool mute, bool requestPermissions);
    void OnParticipantAdded(VoiceChannel* channel, Services::Voice::Participant* participant);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ApplyWhenStarted();

    bool listening_ = false;
    Engine::Action<VoiceChannel*, Services::Voice::Participant*> onAdded_;
};

/// The installed voice client once it has started, else null.
Services::Voice::VoiceClient* StartedVoiceClient();

} // namespace Vorn::Game::Social
