/*
 * Picks the sprites of a room slot's microphone icon by whose slot it is. FindVisualizer finds the
 * slot component, MemberId asks it for the member at each call, and SetMicIco compares that with
 * the player's id.
 */
#include "social/voice/VoiceRoomMemberUI.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"

namespace Vorn::Game::Social {

const Engine::FieldTable& VoiceRoomMemberUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&VoiceMemberUI::DesignerFields())
                                  .Field("localVoiceActiveIco", &VoiceRoomMemberUI::localVoiceActiveIco)
                                  .Field("localLoiceMuteIco", &VoiceRoomMemberUI::localLoiceMuteIco);
    return table;
}

void VoiceRoomMemberUI::Awake() {
    VoiceMemberUI::Awake();
    FindVisualizer();
}

void VoiceRoomMemberUI::Start() {
    VoiceMemberUI::Start();
    // Finds a slot component that was added after this one had its Awake; if the first search
    // succeeded, this does nothing.
    FindVisualizer();
    UpdateUI();
}

void VoiceRoomMemberUI::FindVisualizer() {
    if (visualizer) {
        return;
    }
    for (Engine::Component* component : gameObject()->GetComponents<Engine::Component>()) {
        if (dynamic_cast<const IVoiceMemberSlot*>(component) != nullptr) {
            visualizer = component;
            return;
        }
    }
}

std::string VoiceRoomMemberUI::MemberId() const {
    const auto* slot = dynamic_cast<const IVoiceMemberSlot*>(visualizer.Get());
    return slot != nullptr ? slot->SlotMemberId() : std::string();
}

void VoiceRoomMemberUI::SetMicIco(bool mute) {
    const std::string member = MemberId();
    // A slot without a member counts as someone else's, even while the player's own id is empty.
    if (member.empty() || member != LocalData::PlayerID()) {
        VoiceMemberUI::SetMicIco(mute);
        return;
    }
    for (const auto& image : voiceIco) {
        if (image) {
            image->SetSprite(mute ? localLoiceMuteIco : localVoiceActiveIco);
        }
    }
}

} // namespace Vorn::Game::Social
