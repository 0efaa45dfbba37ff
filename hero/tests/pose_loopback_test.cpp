// A hero's pose over loopback: the client's copy gets the same targets but no ragdoll and no pops of its
// own; its render bones follow the authority's walking hero a little behind and show the authority's
// punch pop; and the authority sends other poses to the hero's player less often the farther they are.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/PunchAction.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/NetworkTransform.h"

#include <deque>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;
using Testing::SandboxRecord;

/// The connection's player object, standing for the match's networked player.
class PosePlayer : public Engine::Behaviour, public Networking::INetworkPlayer {
    ENGINE_TYPE("Tests.PosePlayer")
public:
    Networking::IPlayerData* Data() const override { return nullptr; }
    bool isLocalPlayer() const override { return false; }
    bool HasCharacter() const override { return true; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }
};

// Runs the inherited server and one client in the same process, so a test can set the authority's
// hero and read the client's copy directly, with frames of time between the two. SetUp leaves both
// heroes spawned and their synchers ready, so the tests use authority and shown without null
// checks.
class PoseLoopbackTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        ASSERT_TRUE(ConnectClient(client));
        Engine::GameObject* playerTemplate = Engine::GameObject::CreateTemplate("pose_player");
        playerTemplate->AddComponent<Netcode::NetworkIdentity>();
        playerTemplate->AddComponent<PosePlayer>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("pose_player", playerTemplate));
        senderTemplate = Engine::GameObject::CreateTemplate("sender");
        senderTemplate->AddComponent<Netcode::NetworkIdentity>();
        senderTemplate->AddComponent<Networking::NetworkTransform>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("sender", senderTemplate));

        record = SpawnRecord(1);
        Engine::GameObject* player = Engine::Instantiate(playerTemplate);
        server.Spawn(player, server.Connections()[0]);
        record->player = player->GetComponent<PosePlayer>();
        authority = SpawnHero(record);
        // The copy arrives some frames later, so each pass looks it up again by the net id both
        // sides share. The spawned object alone is not enough: the tests go straight through
        // Syncher() to its bones, so the wait also covers the syncher and its render rig.
        ASSERT_TRUE(FrameUntil([&] {
            Netcode::NetworkIdentity* copy =
                client.FindSpawned(authority->GetComponent<Netcode::NetworkIdentity>()->netId());
            shown = copy != nullptr ? copy->GetComponent<Hero>() : nullptr;
            return shown != nullptr && shown->Syncher() != nullptr && shown->Syncher()->RenderRig.has_value();
        }));
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] { client.Disconnect(); });
        HeroSandbox::TearDown();
    }

    /// Another pose sender whose first target is its own root, placed at `position`.
    Networking::NetworkTransform* SpawnSender(const Engine::Vector3& position, float sendInterval) {
        Engine::GameObject* object = Engine::Instantiate(senderTemplate);
        object->transform()->SetPosition(position);
        auto* sender = object->GetComponent<Networking::NetworkTransform>();
        sender->m_SendInterval = sendInterval;
        // The target list has to be filled before Initialize, and Initialize comes before the
        // spawn, so the sender enters the network with its one target in place.
        sender->targets.emplace_back(object->transform(), Networking::TransformSpace::Global,
                                     Networking::TransformSpace::Global);
        sender->Initialize();
        server.Spawn(object);
        return sender;
    }

    Netcode::NetworkClient client;
    SandboxRecord* record = nullptr;
    Hero* authority = nullptr;
    Hero* shown = nullptr;
    Engine::GameObject* senderTemplate = nullptr;
};

// The missing ragdoll shows in three places: the hero is not active, its body is not built and no
// physics child hangs below it. Without a tween of its own for the punch or headbutt, such a pop
// on the copy has to come from the received pose.
TEST_F(PoseLoopbackTest, TheClientsCopyHasTheTargetsButNoRagdollAndNoPops) {
    HeroTransformSyncher* copy = shown->Syncher();
    EXPECT_FALSE(shown->IsActive());
    EXPECT_FALSE(shown->Body.IsBuilt());
    EXPECT_EQ(shown->transform()->Find("physics"), nullptr);
    EXPECT_FALSE(copy->leftPunchTween.has_value());
    EXPECT_FALSE(copy->headbuttTween.has_value());
    const auto& mine = shown->GetComponent<Networking::NetworkTransform>()->targets;
    const auto& theirs = authority->GetComponent<Networking::NetworkTransform>()->targets;
    ASSERT_EQ(mine.size(), 14u);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        ASSERT_NE(mine[i].target.Get(), nullptr);
        EXPECT_EQ(mine[i].target->gameObject()->name(), theirs[i].target->gameObject()->name());
        // Equal names would also hold if the copy pointed at the authority's bones, as both live
        // in one process; the root tells them apart.
        EXPECT_EQ(mine[i].target->root(), shown->transform()) << "the copy's own bones";
        EXPECT_EQ(mine[i].scaleSynchMode, theirs[i].scaleSynchMode);
    }
}

TEST_F(PoseLoopbackTest, TheClientsBonesFollowTheWalkingHeroAndShowItsPunch) {
    HeroTransformSyncher* source = authority->Syncher();
    HeroTransformSyncher* copy = shown->Syncher();
    authority->Input().move = {0.0f, 1.0f};
    const float interval = authority->GetComponent<Networking::NetworkTransform>()->SendInterval();
    // Pelvis positions the authority passed through lately; the copy is compared with the nearest
    // of them, as its exact delay is not known.
    std::deque<Engine::Vector3> recent;
    float worst = 0.0f;
    for (int frame = 0; frame < 75; ++frame) {
        Frame();
        recent.push_back(source->pelvis->position());
        // Behind the authority by up to a send interval, the interpolation's 0.02 s and a frame each of
        // sending and receiving.
        if (static_cast<float>(recent.size()) * Step > interval + 0.02f + 2.0f * Step) {
            recent.pop_front();
        }
        if (frame < 25) {
            continue; // the first poses arrive and the stride begins
        }
        float nearest = std::numeric_limits<float>::max();
        for (const Engine::Vector3& seen : recent) {
            nearest = std::min(nearest, (copy->pelvis->position() - seen).Magnitude());
        }
        worst = std::max(worst, nearest);
    }
    // Without this check a hero that stood still would pass the distance limit below trivially.
    EXPECT_GT((source->pelvis->position() - Engine::Vector3(0.0f, 0.9f, 0.0f)).Magnitude(), 0.5f)
        << "the hero walked";
    EXPECT_LT(worst, 0.03f);

    PunchAction* punch = authority->Movement.punching;
    punch->side = Side::Left;
    punch->IsPunching.SetValue(true);
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        // The copy shows the pop late and the scale rises and falls again, so the peak over twenty
        // frames is taken and not the value of one frame.
        largest = std::max(largest, copy->leftHand->localScale().x);
    }
    EXPECT_GT(largest, 2.0f) << "the pop travels in the hand's scale byte, eased by the client";
    EXPECT_LE(largest, 2.51f);
    // A byte spread over 0.5 to 5.0 has steps of about 4.5 / 255 = 0.018, so even a resting hand
    // may read slightly off 1.0; the tolerance is just above one step.
    EXPECT_NEAR(copy->rightHand->localScale().x, 1.0f, 0.02f);
}

TEST_F(PoseLoopbackTest, OtherPosesReachThePlayerLessOftenTheFartherTheyAre) {
    struct Case {
        float distance;
        float ownInterval;
        float expected;
    };
    // The expected interval is the larger of the sender's own and the one its distance asks for.
    // At 20 a sender of 0.01 s is slowed to 0.03 s, while one of 0.05 s keeps its 0.05 s; at 40
    // the distance asks for 0.095 s, which a sender of 0.2 s already exceeds.
    const Case cases[] = {
        {5.0f, 0.01f, 0.01f},  {20.0f, 0.01f, 0.03f}, {40.0f, 0.01f, 0.095f},
        {20.0f, 0.05f, 0.05f}, {40.0f, 0.2f, 0.2f},
    };
    const int connection = server.Connections()[0]->connectionId();
    const Engine::Vector3 middle = authority->Syncher()->middle->position();
    std::vector<Networking::NetworkTransform*> senders;
    for (const Case& c : cases) {
        senders.push_back(SpawnSender(middle + Engine::Vector3(0.0f, 0.0f, c.distance), c.ownInterval));
    }
    // Listener can be null until the sender knows the connection; the final loop dereferences it,
    // so the wait covers every sender.
    ASSERT_TRUE(FrameUntil([&] {
        for (Networking::NetworkTransform* sender : senders) {
            if (sender->Listener(connection) == nullptr) {
                return false;
            }
        }
        return true;
    }));
    // The check runs once a second.
    Run(1.1f);
    for (std::size_t i = 0; i < senders.size(); ++i) {
        EXPECT_FLOAT_EQ(senders[i]->Listener(connection)->sendInterval, cases[i].expected)
            << "at " << cases[i].distance << " with " << cases[i].ownInterval;
    }
}

} // namespace
} // namespace Vorn::Character
