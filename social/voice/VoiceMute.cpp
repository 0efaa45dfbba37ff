/*
 * Keeps mute choices and pushes them to the voice client. The player's own choice lives in
 * MuteSelf and other users' in MutedParticipants; both setters update the client first, then the
 * stored choice, then raise OnMuteChanged. At startup a coroutine waits for the client before
 * applying the own choice, and OnParticipantAdded applies the stored ones to people who join
 * later.
 */
#include "social/voice/VoiceMute.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceChatManager.h"

namespace Vorn::Game::Social {

using SharedUtility::Tools::SafeInvoke;

const SharedUtility::PersistentBool VoiceMute::MuteSelf("voice_mute_self", true);

Services::Voice::VoiceClient* StartedVoiceClient() {
    Services::Voice::VoiceClient* client = Services::Voice::VoiceClient::Installed();
    return client != nullptr && client->IsStarted() ? client : nullptr;
}

void VoiceMute::Start() {
    StartCoroutine(ApplyWhenStarted());
}

Engine::Routine VoiceMute::ApplyWhenStarted() {
    // The limit is on the game clock, not the time waited: a start at 30 seconds waits about 20
    // more at most. After that the code goes on without a client, and SetMutedSelf still saves and
    // announces the choice.
    while (StartedVoiceClient() == nullptr && Engine::Time::time() <= 50.0f) {
        co_await Engine::NextFrame{};
    }
    onAdded_ =
        Engine::Action<VoiceChannel*, Services::Voice::Participant*>::Bind<&VoiceMute::OnParticipantAdded>(
            this);
    VoiceChatEvents::OnParticipantAdded.Add(onAdded_);
    listening_ = true;
    // Passing false keeps the launch from asking for the permission. With a saved false but no
    // permission the result is true, and that true is saved as well.
    SetMutedSelf(!VoiceChatManager::HasPermissions() || MuteSelf.Value(), false);
}

void VoiceMute::OnDestroy() {
    if (listening_) {
        VoiceChatEvents::OnParticipantAdded.Remove(onAdded_);
        listening_ = false;
    }
}

void VoiceMute::SetMutedSelf(bool mute, bool requestPermissions) {
    if (VoiceChatManager::Verbose) {
        Engine::Debug::Log(std::string("VoiceMute: self muted ") + (mute ? "True" : "False"));
    }
    if (!mute && requestPermissions) {
        VoiceChatManager::RequestPermissions({});
    }
    if (Services::Voice::VoiceClient* client = StartedVoiceClient()) {
        client->SetInputMuted(mute);
    }
    // Saved before the event, so a handler that asks for the state finds the new choice in
    // MuteSelf.
    MuteSelf.SetValue(mute);
    SafeInvoke(VoiceChatEvents::OnMuteChanged, LocalData::PlayerID(), mute);
}

bool VoiceMute::GetMutedSelf() const {
    // Either source is enough to count as muted; without a client the saved choice decides.
    if (MuteSelf.Value()) {
        return true;
    }
    Services::Voice::VoiceClient* client = Services::Voice::VoiceClient::Installed();
    return client != nullptr && client->InputMuted();
}

namespace {

// Every participant with that user id in the registered channels that have a session.
template <class F>
void ForEachParticipant(const std::string& userId, F&& visit) {
    VoiceChatManager* manager = VoiceChatManager::Inst();
    if (manager == nullptr) {
        return;
    }
    for (const auto& channel : manager->Channels) {
        if (!channel || channel->Session() == nullptr) {
            continue;
        }
        for (Services::Voice::Participant* participant : channel->Session()->Participants()) {
            // A visitor returns false to end the whole walk, across the remaining channels too.
            if (GetUserId(participant) == userId && !visit(*participant)) {
                return;
            }
        }
    }
}

} // namespace

void VoiceMute::SetMuted(const std::string& userId, bool mute) {
    if (userId == LocalData::PlayerID()) {
        SetMutedSelf(mute, true);
        return;
    }
    if (VoiceChatManager::Verbose) {
        Engine::Debug::Log("VoiceMute: " + userId + " muted " + (mute ? "True" : "False"));
    }
    ForEachParticipant(userId, [mute](Services::Voice::Participant& participant) {
        participant.SetLocalMute(mute);
        return true;
    });
    // Stored even when no participant matched, so that OnParticipantAdded can apply it later.
    // Unmuting stores false and does not erase the entry.
    MutedParticipants[userId] = mute;
    SafeInvoke(VoiceChatEvents::OnMuteChanged, userId, mute);
}

bool VoiceMute::GetMuted(const std::string& userId) const {
    if (userId == LocalData::PlayerID()) {
        return GetMutedSelf();
    }
    if (const auto found = MutedParticipants.find(userId); found != MutedParticipants.end()) {
        return found->second;
    }
    // With no choice made this run, the first matching participant's state decides; a user found
    // nowhere counts as unmuted.
    bool muted = false;
    ForEachParticipant(userId, [&muted](Services::Voice::Participant& participant) {
        muted = participant.LocalMute();
        return false;
    });
    return muted;
}

void VoiceMute::OnParticipantAdded(VoiceChannel*, Services::Voice::Participant* participant) {
    const auto found = MutedParticipants.find(GetUserId(participant));
    if (participant != nullptr && found != MutedParticipants.end()) {
        participant->SetLocalMute(found->second);
    }
}

} // namespace Vorn::Game::Social
