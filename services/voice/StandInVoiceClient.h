/*
 * Forms a tree of ownership: the client holds logins by account name, a login holds channel
 * sessions by channel name, and a channel session holds its participants. The way back up is by
 * plain reference: a participant reports through its channel session, which reads the account and
 * the mute switch through its login. Both kinds of session are shared objects, so that queued work
 * and the server can refer to them weakly. Requests come in through the interface, and the server
 * answers by calling Added, Removed and Spoke.
 */
#pragma once
// A voice client of the stand-in server: the sessions of the interface, kept in this process. Operations
// change the state at once and report it, with their completion, in the next frame.

#include "services/voice/StandInVoiceServer.h"
#include "services/voice/VoiceClient.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Services::Voice {

// Declared ahead because a channel session keeps a reference to its login, which is defined after
// it.
class StandInLoginSession;

// One account as seen from one channel session. The same account in two sessions has two of these,
// each with its own mute flag and energy.
class StandInParticipant final : public Participant {
public:
    StandInParticipant(AccountId account, bool self, ChannelSession& session)
        : account_(std::move(account)), self_(self), session_(session) {}
    const AccountId& Account() const override { return account_; }
    double AudioEnergy() const override { return energy_; }
    bool LocalMute() const override { return localMute_; }
    void SetLocalMute(bool mute) override;
    bool IsSelf() const override { return self_; }
    void SetEnergy(double energy);

private:
    AccountId account_;
    bool self_;
    // The session that owns this participant; its OnParticipantUpdated carries the changes.
    ChannelSession& session_;
    double energy_ = 0;
    bool localMute_ = false;
};

// Must be owned by a shared_ptr: otherwise weak_from_this is empty, and the queued part of a
// connect or disconnect would stop without doing anything.
class StandInChannelSession final : public ChannelSession,
                                    public std::enable_shared_from_this<StandInChannelSession> {
public:
    StandInChannelSession(StandInVoiceServer& server, StandInLoginSession& login, ChannelId channel);
    const ChannelId& Channel() const override { return channel_; }
    ConnectionState State() const override { return state_; }
    std::vector<Participant*> Participants() const override;
    void BeginConnect(bool audio, bool text, bool switchTransmission, const std::string& joinToken,
                      Completion completion) override;
    void BeginDisconnect(Completion completion) override;

    const AccountId& Self() const;
    bool InputMuted() const;
    /// Server side: someone entered, left or spoke in the channel.
    void Added(const AccountId& account);
    void Removed(const std::string& account);
    void Spoke(const std::string& account, double energy);
    /// Leaves at once (the login ended).
    void Drop();
    /// Leaves at once without reports (the client shut down).
    void Silence();

private:
    // For changes that are reported at once; BeginConnect and BeginDisconnect assign state_
    // themselves and leave the report to their queued step.
    void SetState(ConnectionState state);

    StandInVoiceServer& server_;
    StandInLoginSession& login_;
    ChannelId channel_;
    ConnectionState state_ = ConnectionState::Disconnected;
    // Held by pointer so that the addresses given out by Participants stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<StandInParticipant>> participants_;
};

class StandInLoginSession final : public LoginSession,
                                  public std::enable_shared_from_this<StandInLoginSession> {
public:
    StandInLoginSession(StandInVoiceServer& server, StandInVoiceClient& client, AccountId account)
        : server_(server), client_(client), account_(std::move(account)) {}
    const AccountId& Account() const override { return account_; }
    LoginState State() const override { return state_; }
    void BeginLogin(const std::string& serverUri, const std::string& loginToken,
                    Completion completion) override;
    void Logout() override;
    ChannelSession& GetChannelSession(const ChannelId& channel) override;
    void DeleteChannelSession(const ChannelId& channel) override;

    StandInVoiceClient& Client() { return client_; }
    std::size_t ChannelSessionCount() const { return channels_.size(); }
    /// Ends at once, without reports (the client shut down).
    void Drop();

private:
    void SetState(LoginState state);

    StandInVoiceServer& server_;
    StandInVoiceClient& client_;
    AccountId account_;
    LoginState state_ = LoginState::LoggedOut;
    // An entry is made on the first request and outlasts disconnects and logouts, until
    // DeleteChannelSession or the end of the login object.
    std::map<std::string, std::shared_ptr<StandInChannelSession>> channels_;
};

class StandInVoiceClient final : public VoiceClient {
public:
    explicit StandInVoiceClient(StandInVoiceServer& server);
    ~StandInVoiceClient() override;

    void BeginInitialize(const Credentials& credentials, Completion completion) override;
    bool IsInitialized() const override { return initialized_; }
    // Has no effect until BeginInitialize has succeeded.
    void StartClient() override { started_ = initialized_; }
    bool IsStarted() const override { return started_; }
    std::shared_ptr<LoginSession> GetLoginSession(const AccountId& account) override;
    bool InputMuted() const override { return inputMuted_; }
    // Raises no event; the server reads the flag during Speak.
    void SetInputMuted(bool muted) override { inputMuted_ = muted; }
    void Uninitialize() override;

    /// The account's login session when one was asked for.
    StandInLoginSession* Login(const std::string& account) const;
    int UninitializeCount() const { return uninitializeCount_; }

private:
    StandInVoiceServer& server_;
    bool initialized_ = false;
    bool started_ = false;
    // Kept through Uninitialize, which resets the two flags above.
    bool inputMuted_ = false;
    int uninitializeCount_ = 0;
    std::map<std::string, std::shared_ptr<StandInLoginSession>> logins_;
};

} // namespace Services::Voice
