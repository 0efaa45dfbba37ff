#pragma once
// One voice channel the game wants to be in: a name and an active flag. It joins while the voice manager
// is logged in and it should connect, leaves otherwise, and forwards the channel's participant events to
// VoiceChatEvents. A join token is asked for just before each join; one join at a time. Added at run time
// to the voice manager's object by the team and room controllers. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "services/voice/VoiceClient.h"

#include <memory>
#include <string>

namespace Vorn::Game::Social {

class VoiceChannel : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.VoiceChannel")
public:
    VoiceChannel() = default;
    VoiceChannel& operator=(const VoiceChannel&) { return *this; }

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active);
    const std::string& ChannelId() const { return channelId_; }
    void SetChannelId(const std::string& id);
    bool ShouldConnect() const { return shouldConnect_; }
    void SetShouldConnect(bool value);
    virtual bool GetShouldConnect() const;

    /// The channel session, made at the first join; null before.
    Services::Voice::ChannelSession* Session() const { return session_; }
    /// The login the session belongs to.
    const std::shared_ptr<Services::Voice::LoginSession>& SessionOwner() const { return owner_; }
    bool JoinPending() const { return joinPending_; }

    void CheckState();
    void Connect();
    void Disconnect();
    /// Leaves, unregisters and destroys the component.
    void Destroy();
    /// Destroy was called (the component goes at the end of the frame).
    bool Destroying() const { return destroying_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Hook(bool add);
    void Forget();

    bool isActive_ = false;
    std::string channelId_;
    bool shouldConnect_ = false;
    bool joinPending_ = false;
    bool destroying_ = false;
    Services::Voice::ChannelSession* session_ = nullptr;
    std::shared_ptr<Services::Voice::LoginSession> owner_;
    Engine::Action<Services::Voice::Participant&> onAdded_, onRemoved_, onUpdated_;
};

} // namespace Vorn::Game::Social
