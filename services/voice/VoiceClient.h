#pragma once
// The voice-chat client as the game uses it: a login session per account, a channel session per channel
// of a login, participants with their audio energy and the listener's own mute of them, and the muting of
// the audio input. The platform installs one client; without it there is no voice chat. Every event and
// completion arrives on the main thread, never inside the call that caused it.

#include "engine/core/Event.h"
#include "services/voice/VoiceTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Services::Voice {

/// Someone in a joined channel, as this client hears them.
class Participant {
public:
    virtual ~Participant() = default;
    virtual const AccountId& Account() const = 0;
    /// 0..1, the loudness of the last audio heard from them.
    virtual double AudioEnergy() const = 0;
    /// This listener's mute of them; nobody else hears the difference.
    virtual bool LocalMute() const = 0;
    virtual void SetLocalMute(bool mute) = 0;
    /// The participant is this client's own account.
    virtual bool IsSelf() const = 0;
};

class ChannelSession {
public:
    virtual ~ChannelSession() = default;
    virtual const ChannelId& Channel() const = 0;
    virtual ConnectionState State() const = 0;
    /// Includes the own participant while connected.
    virtual std::vector<Participant*> Participants() const = 0;
    /// Joins with the join token issued for this account and channel; `switchTransmission` makes this the
    /// channel the microphone speaks into.
    virtual void BeginConnect(bool audio, bool text, bool switchTransmission, const std::string& joinToken,
                              Completion completion) = 0;
    virtual void BeginDisconnect(Completion completion) = 0;

    Engine::Event<> OnStateChanged;
    Engine::Event<Participant&> OnParticipantAdded;
    /// The participant is still listed while this runs.
    Engine::Event<Participant&> OnBeforeParticipantRemoved;
    Engine::Event<Participant&> OnParticipantUpdated;
};

class LoginSession {
public:
    virtual ~LoginSession() = default;
    virtual const AccountId& Account() const = 0;
    virtual LoginState State() const = 0;
    virtual void BeginLogin(const std::string& serverUri, const std::string& loginToken,
                            Completion completion) = 0;
    virtual void Logout() = 0;
    /// The session of a channel for this login, made on first ask; valid while the login is held and until
    /// deleted.
    virtual ChannelSession& GetChannelSession(const ChannelId& channel) = 0;
    virtual void DeleteChannelSession(const ChannelId& channel) = 0;

    /// The name of the property that changed ("State").
    Engine::Event<const std::string&> OnPropertyChanged;
};

class VoiceClient {
public:
    virtual ~VoiceClient() = default;

    /// Sets the platform up for the service; the completion reports it ready (or why not).
    virtual void BeginInitialize(const Credentials& credentials, Completion completion) = 0;
    virtual bool IsInitialized() const = 0;
    /// The client part, once the platform is ready.
    virtual void StartClient() = 0;
    virtual bool IsStarted() const = 0;
    virtual std::shared_ptr<LoginSession> GetLoginSession(const AccountId& account) = 0;
    virtual bool InputMuted() const = 0;
    virtual void SetInputMuted(bool muted) = 0;
    /// Ends every session and the client; a later BeginInitialize starts afresh.
    virtual void Uninitialize() = 0;

    /// The installed client, or null.
    static VoiceClient* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(VoiceClient* client) { installed_ = client; }

private:
    static inline VoiceClient* installed_ = nullptr;
};

} // namespace Services::Voice
