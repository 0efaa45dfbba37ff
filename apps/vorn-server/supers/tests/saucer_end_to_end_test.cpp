// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero a cheap flying saucer that lifts only
// knocked-out heroes: the player fights the bots until its energy is up and one of them is down, then
// holds "super" and "lift" on its button kit over it, and this client sees that bot's copy rise while it
// is still out.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/saucer/UFO.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace Vorn::Server::Testing {
namespace {

class SaucerEndToEndTest : public ServerClientFixture {
protected:
    // The alien's saucer on the panda from level 0, cheap (one point a second), lifting only the knocked
    // out, team mates among them.
    std::filesystem::path ContentDir() override {
        WriteContentWithPandaSuper(
            folder / "content", "h_alien",
            [](nlohmann::json& super) {
                super["requiredLvl"] = 0;
                super["config"]["energy"] = CheapEnergy();
                auto properties =
                    nlohmann::json::parse(super["config"]["data"]["properties"].get<std::string>());
                properties["pickUpHealthyPlayers"] = false;
                properties["pickUpTeammates"] = true;
                super["config"]["data"]["properties"] = properties.dump();
            },
            // A blow of the player's knocks a bot out at once: the test need not wait for the bots to.
            [](nlohmann::json& panda) { panda["stats"]["damage"] = std::vector<int>(10, 5000); });
        return folder / "content";
    }
    static Gameplay::Super::UFO* OwnSaucer() { return OwnSuper<Gameplay::Super::UFO>(); }
    /// A hero of another team, as this client sees it.
    static bool Enemy(const Character::Hero* hero) {
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        const Character::Hero* self = OwnHero();
        Networking::NetworkCharacter* own = self != nullptr ? self->Character() : nullptr;
        return character != nullptr && own != nullptr && character->TeamID() != own->TeamID();
    }
    /// Another hero, knocked out (of either team: the bots of both knock each other down).
    static bool Down(const Character::Hero* hero) {
        const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        return hero != OwnHero() && character != nullptr &&
               character->GetHealthState() == Character::HealthState::Unconscious;
    }
    /// The nearest other hero to `from` that passes `wanted`, as this client sees them.
    template <class Wanted>
    static const Character::Hero* Nearest(const Engine::Vector3& from, Wanted wanted) {
        const Character::Hero* self = OwnHero();
        const Character::Hero* best = nullptr;
        float bestDistance = 0.0f;
        for (const Character::Hero* other : Character::Hero::Spawned) {
            const std::optional<Engine::Vector3> at = other != self ? other->PelvisPosition() : std::nullopt;
            if (!at || !wanted(other)) {
                continue;
            }
            Engine::Vector3 flat = *at - from;
            flat.y = 0.0f;
            if (best == nullptr || flat.SqrMagnitude() < bestDistance) {
                best = other;
                bestDistance = flat.SqrMagnitude();
            }
        }
        return best;
    }
    /// Steers the stick from `from` towards the hero.
    static void SteerAt(const Engine::Vector3& from, const Character::Hero* target) {
        SteerTowards(from, target != nullptr ? target->PelvisPosition() : std::nullopt, 0.3f);
    }
};

TEST_F(SaucerEndToEndTest, TheClientsSaucerLiftsAKnockedOutBotAndItsCopyRises) {
    if (AddressSanitized) {
        // Played in real time: sanitized, the server and this client run several times slower and the fight
        // and flight outlast the test's time limit. The main run plays it.
        GTEST_SKIP() << "a real-time match, too slow under the address sanitizer";
    }
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("saucer-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([&] { return OwnSaucer() != nullptr && OwnSaucer()->IsReady(); }, Allowance(60)))
        << server->err;

    ASSERT_NE(SteerByHand(), nullptr);

    // The player walks at the nearest standing enemy tapping Hit until it can fly and a bot is down.
    int frame = 0;
    const auto fight = [&] {
        if (frame++ % 20 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 20 == 10) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
        const Character::Hero* self = OwnHero();
        const std::optional<Engine::Vector3> own = self != nullptr ? self->PelvisPosition() : std::nullopt;
        if (own) {
            SteerAt(*own,
                    Nearest(*own, [](const Character::Hero* other) { return Enemy(other) && !Down(other); }));
        }
    };
    const auto someoneDown = [&] {
        const Character::Hero* self = OwnHero();
        const std::optional<Engine::Vector3> own = self != nullptr ? self->PelvisPosition() : std::nullopt;
        return own && Nearest(*own, Down) != nullptr && OwnSaucer() != nullptr && OwnSaucer()->UIReadyToUse();
    };
    ASSERT_TRUE(Play(someoneDown, Allowance(ChargeByFighting), fight)) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");

    // Up about 5 m on Jump (the lift point hangs 1.5 below the saucer), then over the downed bot with Lift
    // held: its copy rises while still out.
    Engine::VirtualInput::SetButtonDown("super");
    Engine::VirtualInput::SetButtonDown("jump");
    Engine::VirtualInput::SetButtonDown("lift");
    float climbed = 0.0f;
    const Character::Hero* lifted = nullptr;
    const auto ride = [&] {
        climbed += kDelta;
        if (climbed > 1.0f) {
            Engine::VirtualInput::SetButtonUp("jump");
        }
        const Gameplay::Super::UFO* saucer = OwnSaucer();
        if (saucer == nullptr || !saucer->IsActive()) {
            return;
        }
        const Engine::Vector3 at = saucer->transform()->position();
        SteerAt(at, Nearest(at, Down));
    };
    const auto rises = [&] {
        const Gameplay::Super::UFO* saucer = OwnSaucer();
        if (saucer == nullptr || !saucer->IsActive()) {
            return false;
        }
        const Engine::Vector3 at = saucer->transform()->position();
        const Character::Hero* down = Nearest(at, Down);
        const std::optional<Engine::Vector3> pelvis = down != nullptr ? down->PelvisPosition() : std::nullopt;
        if (pelvis && pelvis->y > 1.5f && saucer->IsLifting()) {
            lifted = down;
        }
        return lifted != nullptr;
    };
    ASSERT_TRUE(Play(rises, Allowance(40), ride)) << server->err;
    EXPECT_TRUE(Down(lifted)) << "only the knocked out rise";
    Engine::VirtualInput::SetButtonUp("lift");
    Engine::VirtualInput::SetButtonUp("super");
    CentreStick();
    ASSERT_TRUE(Play([&] { return !OwnSaucer()->IsActive(); }, Allowance(5))) << "it lands on release";

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
