/*
 * Runs the whole voice service in the test process. The constructor makes a key, builds the
 * server, client and issuer with it, and installs client, issuer and permission before a manager
 * exists. StartVoice then creates the scene object that AddChannel adds to, so it must come first.
 * Peers bypass the manager: AddVoicePeer and JoinChannel each ask the peer's issuer for a token,
 * step a frame and use the token.
 */
#pragma once
// The social fixture with voice: one stand-in voice server for the test, player A's voice manager and
// mute on an object of the scene with the stand-in client, token issuer (membership from the stand-in
// backend's group store) and microphone permission installed, and other players' voice driven by hand.

#include "backend/groups/GroupStore.h"
#include "engine/core/Object.h"
#include "services/voice/StandInMicrophonePermission.h"
#include "services/voice/StandInTokenIssuer.h"
#include "services/voice/StandInVoiceClient.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "social/voice/VoiceChannel.h"
#include "social/voice/VoiceChatManager.h"
#include "social/voice/VoiceMute.h"

#include <memory>
#include <random>
#include <string>

namespace Vorn::Game::Social::Testing {

namespace Voice = Services::Voice;

// Answers membership from the backend's database, so groups created through the team and room
// calls and rows written by MakeGroup both count. The store is public because MakeGroup writes
// through it.
class BackendMembership final : public Voice::VoiceMembership {
public:
    explicit BackendMembership(Lumio::Backend::Database& db) : store(db) {}
    bool IsMember(const std::string& groupId, const std::string& userId) override {
        return store.IsMember(groupId, userId);
    }
    Lumio::Backend::Groups::GroupStore store;
};

/// Another player's voice: a client of the same server with its own issuer, logged in and joined by hand.
struct VoicePeer {
    VoicePeer(Voice::StandInVoiceServer& server, const std::string& key, const std::string& userId,
              Voice::VoiceMembership* membership)
        : client(server), issuer(
                              key, server.Issuer(), [userId] { return userId; }, membership),
          id(userId) {}

    // The id is both name and display name, so GetUserId returns it whichever of the two it picks.
    Voice::AccountId Account() const { return {"vorn", id, "vorn.local", id}; }
    // Needs login, which AddVoicePeer fills in.
    Voice::ChannelSession& Channel(const std::string& name) {
        return login->GetChannelSession({"vorn", name, "vorn.local", false});
    }

    Voice::StandInVoiceClient client;
    Voice::StandInTokenIssuer issuer;
    std::string id;
    std::shared_ptr<Voice::LoginSession> login;
};

class VoiceFixture : public Menu::Testing::SocialScreenFixture {
protected:
    VoiceFixture() {
        std::random_device random;
        // The server, the player's issuer and the issuers of the peers all get these same 32
        // bytes, one from each draw.
        for (int i = 0; i < 32; ++i) {
            key.push_back(static_cast<char>(random()));
        }
        server = std::make_unique<Voice::StandInVoiceServer>(key);
        client = std::make_unique<Voice::StandInVoiceClient>(*server);
        membership = std::make_unique<BackendMembership>(backend->Host().Db());
        // Copied into the issuer's callback by value, because the callback outlives this
        // constructor.
        const std::string own = Id(*a);
        issuer = std::make_unique<Voice::StandInTokenIssuer>(
            key, server->Issuer(), [own] { return own; }, membership.get());
        Voice::VoiceClient::Install(client.get());
        Voice::VoiceTokenIssuer::Install(issuer.get());
        Voice::MicrophonePermission::Install(&permission);
    }

    ~VoiceFixture() override {
        // The scene object goes first, while the client, issuer and permission are still installed
        // for its components to use as they are torn down.
        if (voiceObject) {
            Engine::Object::DestroyImmediate(voiceObject.Get());
        }
        Voice::VoiceClient::Install(nullptr);
        Voice::VoiceTokenIssuer::Install(nullptr);
        Voice::MicrophonePermission::Install(nullptr);
        peersVoice.clear();
    }

    /// A's voice manager and mute, started and holding a session.
    void StartVoice() {
        voiceObject = Engine::GameObject::Create("VoiceChat");
        mute = voiceObject->AddComponent<VoiceMute>();
        manager = voiceObject->AddComponent<VoiceChatManager>();
        manager->mute = mute;
        // A failed ASSERT here leaves only StartVoice; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return manager->Session != nullptr; }));
    }

    /// Frames of `delta` without pauses, for long stretches of game time.
    void Run(float seconds, float delta = 0.05f) {
        // The small tolerance keeps rounding from adding a frame: 0.1 s at 0.05 s is two frames,
        // even if the sum lands just under 0.1.
        for (float passed = 0; passed < seconds - 1e-4f; passed += delta) {
            Frame(delta);
        }
    }

    VoicePeer& AddVoicePeer(const std::string& userId) {
        // The list owns the peer through a pointer, so the returned reference stays valid when
        // more peers are added.
        auto& peer =
            *peersVoice.emplace_back(std::make_unique<VoicePeer>(*server, key, userId, membership.get()));
        peer.login = peer.client.GetLoginSession(peer.Account());
        std::optional<std::string> token;
        peer.issuer.RequestLoginToken(peer.Account(),
                                      [&](const auto& got, const std::string&) { token = got; });
        Frame(0.02f);
        // EXPECT and not ASSERT, because ASSERT returns no value and this function must return a
        // peer.
        EXPECT_TRUE(token.has_value());
        peer.login->BeginLogin(server->Uri(), token.value_or(""), [](const std::string&) {});
        Frame(0.02f);
        EXPECT_EQ(peer.login->State(), Voice::LoginState::LoggedIn);
        return peer;
    }

    // The peer must be logged in and a member of the channel's group, or no token comes and the
    // first ASSERT ends the join.
    void JoinChannel(VoicePeer& peer, const std::string& name) {
        std::optional<std::string> token;
        auto& session = peer.Channel(name);
        peer.issuer.RequestJoinToken(peer.Account(), session.Channel(),
                                     [&](const auto& got, const std::string&) { token = got; });
        Frame(0.02f);
        ASSERT_TRUE(token.has_value()) << name;
        session.BeginConnect(true, false, true, *token, [](const std::string&) {});
        Frame(0.02f);
        ASSERT_EQ(session.State(), Voice::ConnectionState::Connected) << name;
    }

    /// A group straight in the backend's store, for channels that need no screen.
    void MakeGroup(const std::string& groupId, const std::vector<std::string>& members) {
        // The prefix decides the kind: "R:NEXT" becomes a room, "T:FIRST" a team. The first member
        // leads, so the list must not be empty.
        Lumio::Backend::Groups::GroupRow row;
        row.id = groupId;
        row.kind = groupId.starts_with("R:") ? Lumio::Backend::Groups::GroupKind::Room
                                             : Lumio::Backend::Groups::GroupKind::Team;
        row.leader = members.front();
        membership->store.Insert(row);
        for (const auto& member : members) {
            membership->store.AddMember(groupId, member);
        }
    }

    VoiceChannel* AddChannel(const std::string& name, bool active = true) {
        auto* channel = voiceObject->AddComponent<VoiceChannel>();
        // The id is set before the channel is made active, so it never wants to connect without a
        // name.
        channel->SetChannelId(name);
        channel->SetIsActive(active);
        return channel;
    }

    // Asks the server's own member list, not the player's session, so it shows what really reached
    // the server.
    bool InChannel(const std::string& name, const std::string& userId) const {
        for (const auto& member : server->Members(name)) {
            if (member == userId) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order: the clients go before the server they were built on,
    // and the issuers before the membership they point to.
    std::string key;
    std::unique_ptr<Voice::StandInVoiceServer> server;
    std::unique_ptr<Voice::StandInVoiceClient> client;
    std::unique_ptr<BackendMembership> membership;
    std::unique_ptr<Voice::StandInTokenIssuer> issuer;
    Voice::StandInMicrophonePermission permission;
    std::list<std::unique_ptr<VoicePeer>> peersVoice;
    Engine::Ref<Engine::GameObject> voiceObject;
    Engine::Ref<VoiceChatManager> manager;
    Engine::Ref<VoiceMute> mute;
};

} // namespace Vorn::Game::Social::Testing
