#pragma once
// The panel listing every voice participant with a mute button, opened by a button shown only while the
// panel has rows. One row per user, however many channels they are in; a row goes when its user is in no
// registered channel any more. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "services/voice/VoiceClient.h"
#include "social/voice/VoiceMuteUserButton.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChannel;

class VoiceMuteUserPanel : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.VoiceMuteUserPanel")
public:
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<UI::UIButton> muteButton;
    Engine::Ref<VoiceMuteUserButton> template_;
    std::vector<Engine::Ref<VoiceMuteUserButton>> Spawned;

    VoiceMuteUserPanel() = default;
    VoiceMuteUserPanel& operator=(const VoiceMuteUserPanel& other);

    void Spawn(const std::string& userId);
    void Destroy(const std::string& userId);
    void OnShow();
    void OnParticipantAdded(VoiceChannel* channel, Services::Voice::Participant* participant);
    void OnParticipantRemoved(VoiceChannel* channel, Services::Voice::Participant* participant);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateMuteButton();
    void OpenPanel();
    void HidePanel();

    bool listening_ = false;
    Engine::Action<> onOpen_, onShow_, onHide_;
    Engine::Action<VoiceChannel*, Services::Voice::Participant*> onAdded_, onRemoved_;
};

} // namespace Vorn::Game::Social
