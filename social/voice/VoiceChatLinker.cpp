/*
 * Reacts to the voice login state by lowering the mixer parameters listed in SetVolumeLimit at
 * login and reloading their stored values at logout. The login state arrives through
 * VoiceChatEvents, which Start subscribes to and OnDestroy leaves.
 */
#include "social/voice/VoiceChatLinker.h"

#include "foundation/storage/GameSettings.h"
#include "social/voice/VoiceChatEvents.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Social {

using Services::Voice::LoginState;

const Engine::FieldTable& VoiceChatLinker::VolumeValue::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("exposedParam", &VolumeValue::exposedParam)
                                  .Field("volume", &VolumeValue::volume);
    return table;
}

const Engine::FieldTable& VoiceChatLinker::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("SetVolumeLimit", &VoiceChatLinker::SetVolumeLimit);
    return table;
}

void VoiceChatLinker::Start() {
    onState_ = Engine::Action<LoginState>::Bind<&VoiceChatLinker::OnLogInStateChange>(this);
    VoiceChatEvents::OnLogInStateChange.Add(onState_);
    listening_ = true;
}

void VoiceChatLinker::OnDestroy() {
    // OnDestroy can come without Start having run; the flag keeps the removal paired with the add.
    if (listening_) {
        VoiceChatEvents::OnLogInStateChange.Remove(onState_);
        listening_ = false;
    }
}

void VoiceChatLinker::OnLogInStateChange(LoginState state) {
    GameSettings* settings = GameSettings::Inst();
    // The states between login and logout change no volume.
    if (settings == nullptr || (state != LoginState::LoggedIn && state != LoginState::LoggedOut)) {
        return;
    }
    const SoundSettings& sound = settings->Sound();
    for (const VolumeValue& entry : SetVolumeLimit) {
        // Loading the stored value also applies it: that alone is the logout's work.
        const float stored = sound.LoadFromDisk(entry.exposedParam, 0);
        if (state == LoginState::LoggedIn) {
            // Turns the ratio into decibels: 0.1 gives -10. A stored -4 is then lowered to -10,
            // while a stored -20 is already under the limit and stays.
            const float limit = 10.0f * std::log10(entry.volume);
            sound.SetFloat(entry.exposedParam, std::min(limit, stored), false);
        }
    }
}

} // namespace Vorn::Game::Social
