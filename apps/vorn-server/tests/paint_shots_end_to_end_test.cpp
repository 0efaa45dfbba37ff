// This test program as a window-less client of a vorn-server child process playing the paint mode, over a
// table of weapons: the player holds Hit, its server spends the ink and fires, and this client replays the
// same shots (the same seeded spreads) from the status it receives and paints its own grids with them,
// as many points as the server painted but for those at a paint's border.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponClientProjectileShooter.h"
#include "paint/weapons/WeaponSendLocalClientAim.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Vorn::Server::Testing {
namespace {

using Gameplay::Weapons::PaintWeapon;

class PaintShotsEndToEndTest : public ServerClientFixture, public ::testing::WithParamInterface<const char*> {
protected:
    /// The game's content with the new player's stored paint weapon replaced: the stored one is the
    /// roller, whose template has no trigger or shooter yet, so a held Hit fires nothing with it.
    std::filesystem::path ContentDir() override {
        const std::filesystem::path to = folder / "content";
        std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
        std::ifstream in(to / "new_player.json");
        nlohmann::json player = nlohmann::json::parse(in);
        in.close();
        for (auto& weapon : player.at("paintWeapons")) {
            weapon["id"] = GetParam();
        }
        std::ofstream(to / "new_player.json") << player.dump();
        return to;
    }

    static PaintWeapon* OwnWeapon() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character = player != nullptr && player->Data() != nullptr
                                                      ? Networking::NetworkCharacter::OfRecord(player->Data())
                                                      : nullptr;
        return character != nullptr ? character->GetComponentInChildren<PaintWeapon>() : nullptr;
    }
    static bool Armed() {
        const PaintWeapon* weapon = OwnWeapon();
        return OwnHero() != nullptr && weapon != nullptr && weapon->IsReady() &&
               weapon->State() == PaintWeapon::Active;
    }
    /// Whether a shot this client replays for its own weapon is still flying (every barrel's shooter).
    static bool ShotsInFlight() {
        PaintWeapon* weapon = OwnWeapon();
        if (weapon == nullptr) {
            return false;
        }
        for (const auto* shooter :
             weapon->gameObject()
                 ->GetComponentsInChildren<Gameplay::Weapons::WeaponClientProjectileShooter>()) {
            for (const auto& projectile : shooter->Projectiles) {
                if (projectile->IsStarted) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_P(PaintShotsEndToEndTest, AHeldHitSpendsInkThereAndThisClientsReplayPaintsWhatTheServerPainted) {
    if (AddressSanitized) {
        GTEST_SKIP() << "a real-time match runs too slowly under the address sanitizer";
    }
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("paint-shots-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player, {{"ALLOCATE_MODE", "paint"}});
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play(Armed, Allowance(60))) << server->err;
    ASSERT_EQ(OwnWeapon()->id, GetParam());
    // The shots go to the floor a few metres ahead, where this client's camera is turned, not at a rival:
    // the bots' rollers paint their strips on every machine from the pose each sees, at moments of its own,
    // so a shot into a strip may keep its points on one machine and lose them on the other.
    auto* sender = OwnWeapon()->GetComponent<Gameplay::Weapons::WeaponSendLocalClientAim>();
    ASSERT_NE(sender, nullptr);
    sender->aimAssist = nullptr;
    const Engine::Transform* body = OwnHero()->transform();
    const Engine::Vector3 feet = body->position();
    const Engine::Vector3 ahead = body->forward();
    const Engine::Vector3 aside = body->right();
    const auto* record =
        dynamic_cast<const Gameplay::PlayerData*>(Networking::NetworkPlayer::Local()->Data());
    ASSERT_NE(record, nullptr);
    const auto paintedHere = [&] {
        return static_cast<float>(
            Gameplay::Painting::PaintGridManager::GetTotalNodeCountByControllerId(record->ControllerID()));
    };

    // One burst: Hit held while the camera sweeps from side to side over the floor `distance` ahead, so the
    // shots paint a broad patch; the server spends the ink (its tank comes back here) and sends every shot
    // to this client, which replays them with its own shooters and paints its own grids. Then the server's
    // count of the points this player painted, which comes back as the score, is compared with this client's:
    // the server steps its shots from the unrounded aim, this client from the rounded one it received, so
    // only points at a paint's border may fall differently.
    std::string partings;
    const auto burstMatches = [&](float distance, float inkBelow) {
        const float scoreBefore = record->Score();
        const float hereBefore = paintedHere();
        int frame = 0;
        const auto lookAtFloor = [&] {
            const float sweep = 0.05f * static_cast<float>(frame++);
            const Engine::Vector3 floor =
                feet + ahead * (distance + 1.5f * std::cos(0.7f * sweep)) + aside * (3.0f * std::sin(sweep));
            if (Engine::Camera* camera = Engine::Camera::main()) {
                camera->transform()->SetRotation(
                    Engine::Quaternion::LookRotation(floor - camera->transform()->position()));
            }
        };
        Engine::VirtualInput::SetButtonDown("hit");
        int replayed = 0;
        const bool spent = Play(
            [&] {
                replayed += ShotsInFlight() ? 1 : 0;
                const PaintWeapon* own = OwnWeapon();
                return own != nullptr && own->Ink() < inkBelow && replayed > 10;
            },
            Allowance(10), lookAtFloor);
        Engine::VirtualInput::SetButtonUp("hit");
        EXPECT_TRUE(spent) << "ink " << (OwnWeapon() != nullptr ? OwnWeapon()->Ink() : -1.0f) << ", "
                           << replayed << " frames with replayed shots in flight";
        EXPECT_TRUE(Play([] { return !ShotsInFlight(); }, Allowance(5)));
        const float here = paintedHere() - hereBefore;
        EXPECT_GT(here, 20.0f) << "this client painted its own grids, enough for the border to be a few";
        // The server's score of the burst comes with its records' updates, which a loaded machine delays,
        // and a bot's roller may cross the patch meanwhile, on each machine at a moment of its own: so the
        // two counts are taken in the same frame until they agree and go on agreeing for half a second, which
        // a score still climbing past this client's count does not.
        float byServer = 0.0f;
        float byReplay = 0.0f;
        int agreeingFrames = 0;
        const auto agree = [&] {
            byServer = record->Score() - scoreBefore;
            byReplay = paintedHere() - hereBefore;
            const bool close = std::abs(byServer - byReplay) <= std::max(3.0f, 0.05f * byReplay);
            agreeingFrames = close ? agreeingFrames + 1 : 0;
            return agreeingFrames >= 30;
        };
        if (Play(agree, Allowance(10))) {
            return true;
        }
        partings += " the server painted " + std::to_string(static_cast<int>(byServer)) +
                    " points, this client's replay " + std::to_string(static_cast<int>(byReplay)) + ";";
        return false;
    };
    // The status messages travel on the unreliable channel: one lost under load leaves a shot out of this
    // client's replay. So a parting burst is followed by another over fresh floor farther ahead; a fault
    // parts both.
    const bool matched = burstMatches(5.0f, 80.0f) || burstMatches(10.0f, 55.0f);
    StopServer();
    EXPECT_TRUE(matched) << partings;
}

INSTANTIATE_TEST_SUITE_P(Weapons, PaintShotsEndToEndTest, ::testing::Values("pw_assault", "pw_dual_uzi"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             std::string name = row.param;
                             std::erase(name, '_');
                             return name;
                         });

} // namespace
} // namespace Vorn::Server::Testing
