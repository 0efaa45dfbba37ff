#pragma once
// A member slot's microphone icon: open or muted as the player's mute choice for that member, with a fill
// that rises with the member's speaking level and decays between updates, and an optional button that
// toggles the mute. The slot owner calls UpdateUI when the slot's member changes. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "services/voice/VoiceClient.h"
#include "ui/UIButton.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChannel;
class VoiceMute;

class VoiceMemberUI : public Engine::Behaviour {
public:
    Engine::Ref<UI::UIButton> muteButton;
    std::vector<Engine::Ref<Engine::UI::Image>> voiceIco;
    Engine::Ref<Engine::UI::Image> voiceIcoFill;
    std::shared_ptr<Engine::Sprite> voiceActiveIco;
    std::shared_ptr<Engine::Sprite> voiceMuteIco;
    float fillDeclineSpeed = 2;
    float fillYoyoSpeed = 5;
    float fillEnergyMultiplier = 3;
    float audioEnergy = 0;

    VoiceMemberUI& operator=(const VoiceMemberUI& other);

    /// The slot's member, or empty.
    virtual std::string MemberId() const = 0;
    virtual void SetMicIco(bool mute);
    virtual void OnMuteClick();
    virtual void UpdateUI();
    void OnParticipantUpdated(VoiceChannel* channel, Services::Voice::Participant* participant);
    void OnMuteChanged(const std::string& userId, bool mute);

    static const Engine::FieldTable& DesignerFields();
    /// The voice manager's mute state, or null.
    static VoiceMute* Mute();

protected:
    VoiceMemberUI() = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckPermissionAndUnmute();

    bool listeningEnergy_ = false;
    bool listeningMute_ = false;
    Engine::Action<> onClick_;
    Engine::Action<VoiceChannel*, Services::Voice::Participant*> onUpdated_;
    Engine::Action<std::string, bool> onMuteChanged_;
    Engine::Action<> check_;
};

} // namespace Vorn::Game::Social
