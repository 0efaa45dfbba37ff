// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero an ice ball that any landed or taken blow
// pays for: the player presses "super" on its button kit, the dedicated server freezes the nearest bot,
// and this client sees that bot's copy frozen once.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

class SuperEndToEndTest : public ServerClientFixture {
protected:
    // The penguin's ice ball on the panda, cheap: a freeze costs one point.
    std::filesystem::path ContentDir() override {
        WriteContentWithPandaSuper(folder / "content", "h_penguin",
                                   [](nlohmann::json& super) { super["config"]["energy"] = CheapEnergy(); });
        return folder / "content";
    }
    /// The heroes this client sees frozen by its own ice ball (the bots' Supers may freeze others).
    static int FrozenBots() {
        int frozen = 0;
        for (const auto* controller : Gameplay::Super::IceBallTargetController::Spawned) {
            const Character::Superpower* by = controller->Manager();
            frozen += controller->IsFrozen() && by != nullptr && by == OwnSuper() ? 1 : 0;
        }
        return frozen;
    }
};

TEST_F(SuperEndToEndTest, TheClientsIceBallFreezesABotOnItsServerAndItsCopyShowsIt) {
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("super-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([&] { return OwnSuper() != nullptr && OwnSuper()->IsReady(); }, Allowance(60)))
        << server->err;

    // The player walks at the nearest bot tapping Hit until a blow lands or one is taken: the energy
    // arrives as the replicated whole number, and the Super button shows ready. The camera looks along +Z.
    ASSERT_NE(SteerByHand(), nullptr);
    HitTapper tapHit;
    const auto ready = [] {
        const Character::Superpower* super = OwnSuper();
        return super != nullptr && super->UIReadyToUse();
    };
    ASSERT_TRUE(Play(ready, Allowance(60), std::ref(tapHit))) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");
    CentreStick();
    EXPECT_EQ(FrozenBots(), 0);

    // The button shows what this client knows; the authority also refuses a hero it has just dazed or
    // knocked down, so the player presses again, as players do, until a freeze shows, and then stops: a
    // press a second for as long as a loaded machine is allowed (the ball flies and its freeze comes back
    // in real time).
    const auto frozen = [] { return FrozenBots() > 0; };
    const auto pressing = Clock::now() + Allowance(20);
    while (Clock::now() < pressing && !frozen()) {
        Engine::VirtualInput::SetButtonDown("super");
        Play(frozen, std::chrono::milliseconds(200));
        Engine::VirtualInput::SetButtonUp("super");
        Play(frozen, std::chrono::milliseconds(800));
    }
    ASSERT_TRUE(frozen()) << server->err;
    const auto* iceBall = dynamic_cast<const Gameplay::Super::IceBall*>(OwnSuper());
    ASSERT_NE(iceBall, nullptr);
    EXPECT_EQ(FrozenBots(), 1);
    EXPECT_EQ(iceBall->FreezeRuns(), 1) << "the freeze ran once here";

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
