#pragma once
// The microphone icon of a room slot: the member is the slot's (the component on the same object that
// implements IVoiceMemberSlot), with icons of its own when the slot shows the player.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "social/voice/IRoomMemberVoice.h"
#include "social/voice/IVoiceMemberSlot.h"
#include "social/voice/VoiceMemberUI.h"

#include <memory>
#include <string>

namespace Vorn::Game::Social {

class VoiceRoomMemberUI : public VoiceMemberUI, public IRoomMemberVoice {
    ENGINE_TYPE("Vorn.Game.Social.VoiceRoomMemberUI")
public:
    /// Shown instead of the others' icons on the player's own slot.
    std::shared_ptr<Engine::Sprite> localVoiceActiveIco;
    std::shared_ptr<Engine::Sprite> localLoiceMuteIco;
    /// The slot: the component on the same object that implements IVoiceMemberSlot, found at creation (or
    /// at start).
    Engine::Ref<Engine::Component> visualizer;

    VoiceRoomMemberUI() = default;
    VoiceRoomMemberUI& operator=(const VoiceRoomMemberUI& other) {
        VoiceMemberUI::operator=(other);
        localVoiceActiveIco = other.localVoiceActiveIco;
        localLoiceMuteIco = other.localLoiceMuteIco;
        return *this;
    }

    std::string MemberId() const override;
    void SetMicIco(bool mute) override;
    void UpdateUI() override { VoiceMemberUI::UpdateUI(); }
    void OnMuteClick() override { VoiceMemberUI::OnMuteClick(); }
    std::vector<Engine::Ref<Engine::UI::Image>> VoiceIcons() const override { return voiceIco; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;

private:
    void FindVisualizer();
};

} // namespace Vorn::Game::Social
