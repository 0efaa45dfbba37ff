#pragma once
// Holds chosen audio-mixer volumes under a limit while the player is logged in to voice chat, so that
// game sounds do not drown the voices; the stored volumes come back on logout. Designer-placed. Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "services/voice/VoiceTypes.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChatLinker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.VoiceChatLinker")
public:
    struct VolumeValue {
        /// An exposed audio-mixer parameter.
        std::string exposedParam;
        /// The upper limit as a linear ratio; 1 leaves the parameter as it is.
        float volume = 1;

        static const Engine::FieldTable& DesignerFields();
    };

    std::vector<VolumeValue> SetVolumeLimit;

    VoiceChatLinker() = default;
    VoiceChatLinker& operator=(const VoiceChatLinker& other) {
        Engine::Behaviour::operator=(other);
        SetVolumeLimit = other.SetVolumeLimit;
        return *this;
    }

    void OnLogInStateChange(Services::Voice::LoginState state);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
    Engine::Action<Services::Voice::LoginState> onState_;
};

} // namespace Vorn::Game::Social
