/*
 * Turns clicks, mute events and speaking levels into the look of one member's icon. Awake binds
 * the handlers, Start subscribes them to the shared voice events, and OnDestroy takes them off
 * again. A click changes the state held by VoiceMute, whose event then reaches the slots showing
 * that member. Levels arrive in OnParticipantUpdated, which stores them in audioEnergy for Update
 * to fade and draw.
 */
#include "social/voice/VoiceMemberUI.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/Time.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceChatManager.h"
#include "social/voice/VoiceMute.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Social {

// Copies only the designer's fields. The bound actions and listening flags belong to each object:
// a copied onClick_ would still call the other slot.
VoiceMemberUI& VoiceMemberUI::operator=(const VoiceMemberUI& other) {
    Engine::Behaviour::operator=(other);
    muteButton = other.muteButton;
    voiceIco = other.voiceIco;
    voiceIcoFill = other.voiceIcoFill;
    voiceActiveIco = other.voiceActiveIco;
    voiceMuteIco = other.voiceMuteIco;
    fillDeclineSpeed = other.fillDeclineSpeed;
    fillYoyoSpeed = other.fillYoyoSpeed;
    fillEnergyMultiplier = other.fillEnergyMultiplier;
    return *this;
}

// Holds the same eight fields operator= copies, so a new designer field belongs in both places.
const Engine::FieldTable& VoiceMemberUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("muteButton", &VoiceMemberUI::muteButton)
                                  .Field("voiceIco", &VoiceMemberUI::voiceIco)
                                  .Field("voiceIcoFill", &VoiceMemberUI::voiceIcoFill)
                                  .Field("voiceActiveIco", &VoiceMemberUI::voiceActiveIco)
                                  .Field("voiceMuteIco", &VoiceMemberUI::voiceMuteIco)
                                  .Field("fillDeclineSpeed", &VoiceMemberUI::fillDeclineSpeed)
                                  .Field("fillYoyoSpeed", &VoiceMemberUI::fillYoyoSpeed)
                                  .Field("fillEnergyMultiplier", &VoiceMemberUI::fillEnergyMultiplier);
    return table;
}

VoiceMute* VoiceMemberUI::Mute() {
    VoiceChatManager* manager = VoiceChatManager::Inst();
    return manager == nullptr ? nullptr : manager->mute.Get();
}

void VoiceMemberUI::Awake() {
    onClick_ = Engine::Action<>::Bind<&VoiceMemberUI::OnMuteClick>(this);
    onUpdated_ =
        Engine::Action<VoiceChannel*,
                       Services::Voice::Participant*>::Bind<&VoiceMemberUI::OnParticipantUpdated>(this);
    onMuteChanged_ = Engine::Action<std::string, bool>(
        [this](const std::string& userId, bool mute) { OnMuteChanged(userId, mute); });
    check_ = Engine::Action<>::Bind<&VoiceMemberUI::CheckPermissionAndUnmute>(this);
    if (muteButton) {
        muteButton->onClickEvent.Add(onClick_);
    }
}

void VoiceMemberUI::Start() {
    // Slots without a fill image skip the level event. The flag remembers the subscription, so
    // OnDestroy undoes it even if the image is gone by then.
    if (voiceIcoFill) {
        VoiceChatEvents::OnParticipantUpdated.Add(onUpdated_);
        listeningEnergy_ = true;
    }
    VoiceChatEvents::OnMuteChanged.Add(onMuteChanged_);
    listeningMute_ = true;
}

void VoiceMemberUI::OnDestroy() {
    if (listeningEnergy_) {
        VoiceChatEvents::OnParticipantUpdated.Remove(onUpdated_);
        listeningEnergy_ = false;
    }
    if (listeningMute_) {
        VoiceChatEvents::OnMuteChanged.Remove(onMuteChanged_);
        listeningMute_ = false;
    }
    if (muteButton) {
        muteButton->onClickEvent.Remove(onClick_);
    }
    // OnMuteClick may have queued check_, which is bound to this object and must not run after it
    // is destroyed.
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Actions.Remove(check_);
    }
}

void VoiceMemberUI::SetMicIco(bool mute) {
    for (const auto& image : voiceIco) {
        if (image) {
            image->SetSprite(mute ? voiceMuteIco : voiceActiveIco);
        }
    }
}

void VoiceMemberUI::UpdateUI() {
    const std::string member = MemberId();
    VoiceMute* mute = Mute();
    if (member.empty() || mute == nullptr) {
        return;
    }
    SetMicIco(member == LocalData::PlayerID() ? mute->GetMutedSelf() : mute->GetMuted(member));
}

void VoiceMemberUI::OnMuteClick() {
    const std::string member = MemberId();
    VoiceMute* mute = Mute();
    if (member.empty() || mute == nullptr) {
        return;
    }
    if (member != LocalData::PlayerID()) {
        const bool muted = !mute->GetMuted(member);
        mute->SetMuted(member, muted);
        SetMicIco(muted);
        return;
    }
    const bool muted = !mute->GetMutedSelf();
    // Muting needs no permission, but unmuting without it changes nothing yet: the request goes
    // out and check_ is queued for 0.5 seconds after the callback. The callback's answer is
    // ignored in favour of a new check then. A player still deciding stays muted and has to click
    // again.
    if (!muted && !VoiceChatManager::HasPermissions()) {
        VoiceChatManager::RequestPermissions(
            Engine::Action<bool>([this](bool) { SharedUtility::TaskMaster::AddDelayed(check_, 0.5f); }));
        return;
    }
    mute->SetMutedSelf(muted, true);
    SetMicIco(muted);
}

// Half a second after the question: unmute only if the player said yes by then.
void VoiceMemberUI::CheckPermissionAndUnmute() {
    VoiceMute* mute = Mute();
    if (mute == nullptr || !VoiceChatManager::HasPermissions()) {
        return;
    }
    mute->SetMutedSelf(false, true);
    SetMicIco(false);
}

void VoiceMemberUI::OnMuteChanged(const std::string& userId, bool mute) {
    // An empty id is refused first, since it would otherwise match a slot that has no member.
    if (!userId.empty() && userId == MemberId()) {
        SetMicIco(mute);
    }
}

void VoiceMemberUI::OnParticipantUpdated(VoiceChannel*, Services::Voice::Participant* participant) {
    const std::string member = MemberId();
    if (participant != nullptr && !member.empty() && GetUserId(participant) == member) {
        // Each report replaces the level. With the multiplier at 3, an energy of 0.2 gives 0.6,
        // while 0.5 gives 1.5 and is held at 1.
        audioEnergy =
            std::clamp(fillEnergyMultiplier * static_cast<float>(participant->AudioEnergy()), 0.0f, 1.0f);
    }
}

void VoiceMemberUI::Update() {
    if (!voiceIcoFill) {
        return;
    }
    if (audioEnergy > 0) {
        // At the default speed of 2 a full level fades to zero in half a second, unless a new
        // report raises it.
        audioEnergy = std::max(0.0f, audioEnergy - Engine::Time::deltaTime() * fillDeclineSpeed);
    }
    // The sine makes the fill pulse: at the default speed of 5 one cycle takes about 1.26 seconds.
    voiceIcoFill->SetFillAmount(audioEnergy * std::sin(Engine::Time::time() * fillYoyoSpeed));
}

} // namespace Vorn::Game::Social
