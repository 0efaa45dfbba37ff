// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here: the player's own hero walks and punches on the input this client sends, and the
// client's copy of it follows, pops its hand and wears the skins and costume of the player's record.
// That the headless server builds none of that presentation is left to the hero folder's headless tests.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "backend/economy/Grants.h"
#include "backend/server/LumioBackend.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Costume.h"
#include "hero/Hero.h"
#include "hero/HeroSkinTarget.h"
#include "hero/HeroTransformSyncher.h"
#include "netcode/NetworkClient.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSteeringAssist.h"
#include "netplay/NetworkTransform.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace Vorn::Server::Testing {
namespace {

constexpr const char* kHero = "h_panda";
constexpr const char* kSkin = "s_top_hat";
constexpr const char* kCostume = "cs_panda_kungfu";

// One pelvis pose as it arrived, stamped with the authority's clock.
struct Arrived {
    double time;
    Engine::Vector3 position;
};

// Distance from `point` to the segment a-b.
float ToSegment(const Engine::Vector3& point, const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 along = b - a;
    const float length = along.SqrMagnitude();
    const float t =
        length > 0.0f ? std::clamp(Engine::Vector3::Dot(point - a, along) / length, 0.0f, 1.0f) : 0.0f;
    return (point - (a + along * t)).Magnitude();
}

class HeroPresentationTest : public ServerClientFixture {
protected:
    // The player owns the skin and the costume on the backend, and has chosen them for its hero.
    void Dress(const std::string& player) {
        auto& host = backend->Host();
        auto record = host.Players().Load(player);
        ASSERT_TRUE(record.has_value());
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        ASSERT_TRUE(Lumio::Backend::Economy::Grant(
            *record, Lumio::Shared::Models::TheoreticalItem(kSkin, "skin", 1), host.GetContent(), now));
        ASSERT_TRUE(Lumio::Backend::Economy::Grant(
            *record, Lumio::Shared::Models::TheoreticalItem(kCostume, "costume", 1), host.GetContent(), now));
        host.Players().Save(*record);
        SharedUtility::SecurePlayerPrefs::SetString("hero", kHero);
        Game::LocalData::SetSkins(kHero, {kSkin});
        Game::LocalData::SetCostume(kHero, kCostume);
    }

    // This client's copy of its own hero, once it renders.
    static Character::Hero* OwnHero() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
        return hero != nullptr && hero->Syncher() != nullptr && hero->Syncher()->RenderRig.has_value()
                   ? hero
                   : nullptr;
    }
};

TEST_F(HeroPresentationTest, TheClientsCopyOfItsHeroFollowsItsWalkPopsItsPunchAndWearsItsRecordsLook) {
    if (AddressSanitized) {
        // Played in real time and judged by how far the shown pose lags the received one: sanitized, the
        // server and this client run several times slower and a loaded run lags by whole seconds. The main
        // run plays it.
        GTEST_SKIP() << "a real-time match judged by its lag, too slow under the address sanitizer";
    }
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("presentation-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    Dress(player);
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    Character::Hero* hero = nullptr;
    ASSERT_TRUE(Play([&] { return (hero = OwnHero()) != nullptr; }, Allowance(60))) << server->err;

    // The look comes from the record the authority checked against the backend's inventory.
    Character::HeroSkinTarget* skins = nullptr;
    ASSERT_TRUE(Play(
        [&] {
            hero = OwnHero();
            skins = hero != nullptr
                        ? hero->gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true)
                        : nullptr;
            if (skins == nullptr || skins->AppliedIds() != std::vector<std::string>{kSkin}) {
                return false;
            }
            const auto costumes = hero->gameObject()->GetComponentsInChildren<Character::Costume>(true);
            return costumes.size() == 1 && costumes.front()->gameObject()->name() == kCostume;
        },
        Allowance(20)))
        << "skins " << (skins != nullptr ? skins->AppliedIds().size() : 0) << "\n"
        << server->err;

    // The stick pushed forward, as the player's own input sends it; the client's camera looks along +Z.
    Networking::NetworkPlayer* own = Networking::NetworkPlayer::Local();
    auto* input = own->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->steering(), nullptr);
    input->SetSteeringAssist(false);
    auto* camera = Engine::GameObject::Create("Camera");
    input->steering()->cameraTrans = camera->transform();
    Engine::VirtualInput::SetAxis("vertical", 1.0f);

    Character::HeroTransformSyncher* copy = hero->Syncher();
    const Character::HeroRig& rig = *copy->RenderRig;
    auto* replicator = hero->GetComponent<Networking::NetworkTransform>();
    ASSERT_FALSE(replicator->Processors.empty());
    const float window =
        replicator->targets.front().interpolationBackTime + 2.0f * replicator->SendInterval() + 6.0f * kDelta;
    std::vector<Arrived> arrived;
    const auto record = [&] {
        const auto& buffer = replicator->Processors.front().Buffer;
        for (int i = buffer.Size() - 1; i >= 0; --i) {
            if (arrived.empty() || buffer[i].timeStamp > arrived.back().time) {
                arrived.push_back({buffer[i].timeStamp, buffer[i].position});
            }
        }
    };
    const Engine::Vector3 start = rig.pelvis->position();
    int checked = 0;
    float farthest = 0.0f; // from the received path
    double latest = 0.0;   // the most the shown pose was behind the newest received one, in seconds
    const auto follow = [&] {
        record();
        if (arrived.size() < 2 || (arrived.back().position - arrived.front().position).Magnitude() < 0.3f) {
            return; // the stride has not begun
        }
        // Where on the received path the render pelvis is, and how long ago the authority was there. Poses
        // come a send interval apart, so between them the client runs on along the last one's velocity.
        const Arrived& newest = arrived.back();
        const Arrived& before = arrived[arrived.size() - 2];
        const Engine::Vector3 velocity =
            (newest.position - before.position) / static_cast<float>(newest.time - before.time);
        float nearest =
            ToSegment(rig.pelvis->position(), newest.position, newest.position + velocity * window);
        double when = newest.time;
        for (std::size_t i = 1; i < arrived.size(); ++i) {
            const float distance =
                ToSegment(rig.pelvis->position(), arrived[i - 1].position, arrived[i].position);
            if (distance < nearest) {
                nearest = distance;
                when = arrived[i].time;
            }
        }
        farthest = std::max(farthest, nearest);
        latest = std::max(latest, arrived.back().time - when);
        ++checked;
    };
    ASSERT_TRUE(Play([&] { return (rig.pelvis->position() - start).Magnitude() > 2.0f && checked > 30; },
                     Allowance(20), follow))
        << "the hero walked " << (rig.pelvis->position() - start).Magnitude() << "\n"
        << server->err;
    EXPECT_LT(farthest, 0.05f) << "over " << checked << " frames";
    EXPECT_LE(latest, window) << "over " << checked << " frames";

    // Then the stick released and Hit tapped, as a player does until a punch lands: each press punches
    // once stamina and the punch interval allow, and a pop lasts a few pose messages.
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
    float largest = 0.0f;
    float received = 0.0f; // the largest hand scale the pose messages carried
    int frame = 0;
    EXPECT_TRUE(
        Play([&] { return largest > 2.0f; }, Allowance(10),
             [&] {
                 if (frame++ % 40 == 0) {
                     Engine::VirtualInput::SetButtonDown("hit");
                 } else if (frame % 40 == 20) {
                     Engine::VirtualInput::SetButtonUp("hit");
                 }
                 largest = std::max({largest, rig.leftHand->localScale().x, rig.rightHand->localScale().x});
                 for (std::size_t i = 0; i < replicator->targets.size(); ++i) {
                     const auto* node = replicator->targets[i].target.Get();
                     if (node == rig.leftHand.Get() || node == rig.rightHand.Get()) {
                         const auto& buffer = replicator->Processors[i].Buffer;
                         for (int k = 0; k < buffer.Size(); ++k) {
                             received = std::max(received, buffer[k].scale.x);
                         }
                     }
                 }
             }))
        << "largest hand scale " << largest << ", received " << received << ", after " << frame << " frames";
    EXPECT_LE(largest, 2.51f);
    Engine::VirtualInput::SetButtonUp("hit");

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
