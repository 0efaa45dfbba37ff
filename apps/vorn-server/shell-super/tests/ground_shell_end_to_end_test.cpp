// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero a ground shell that any landed or taken blow
// pays for: the player holds "super" on its button kit and steers its shell at the nearest bot, the
// dedicated server knocks that bot away, and this client hears of the hit and sees the bot's copy fly.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/held/GroundShell.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

class GroundShellEndToEndTest : public ServerClientFixture {
protected:
    // The axolotl's shell on the panda, cheap: a second in the shell costs one point.
    std::filesystem::path ContentDir() override {
        WriteContentWithPandaSuper(folder / "content", "h_axolotl",
                                   [](nlohmann::json& super) { super["config"]["energy"] = CheapEnergy(); });
        return folder / "content";
    }
    static Gameplay::Super::GroundShell* OwnShell() { return OwnSuper<Gameplay::Super::GroundShell>(); }
};

TEST_F(GroundShellEndToEndTest, TheClientsShellKnocksABotAwayOnItsServer) {
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("shell-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([&] { return OwnShell() != nullptr && OwnShell()->IsReady(); }, Allowance(60)))
        << server->err;

    ASSERT_NE(SteerByHand(), nullptr);

    // Blows landed or taken fill the bar until the Super button shows ready.
    HitTapper tapHit{0.1f};
    const auto ready = [] { return OwnShell() != nullptr && OwnShell()->UIReadyToUse(); };
    ASSERT_TRUE(Play(ready, Allowance(ChargeByFighting), std::ref(tapHit))) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");

    // The hits this client hears of: the shell's are magic, dealt by its own record to a bot.
    Gameplay::PlayerData* victim = nullptr;
    std::optional<Engine::Vector3> hitAt;
    auto onDamage = [&](Gameplay::PlayerData* aggressor, Gameplay::PlayerData* hurt, std::uint16_t,
                        std::uint8_t type, std::uint8_t) {
        const Character::Hero* self = OwnHero();
        const Networking::NetworkCharacter* own = self != nullptr ? self->Character() : nullptr;
        if (victim == nullptr && hurt != nullptr && hurt->IsBot() && own != nullptr &&
            Networking::NetworkCharacter::OfRecord(aggressor) == own &&
            type == static_cast<std::uint8_t>(Character::DamageType::Magic)) {
            victim = hurt;
            if (const Character::Hero* bot = HeroOf(hurt)) {
                hitAt = bot->PelvisPosition();
            }
        }
    };
    Gameplay::ModeEventsBase::OnPlayerTookDamage.Add(onDamage);
    Engine::VirtualInput::SetButtonDown("super");
    bool rode = false;
    const auto hit = [&] { return victim != nullptr; };
    ASSERT_TRUE(Play(hit, Allowance(30), [&] {
        SteerAtNearest(0.1f);
        rode = rode || (OwnShell() != nullptr && OwnShell()->IsActive());
    })) << server->err;
    EXPECT_TRUE(rode) << "this client saw its own shell open";
    Engine::VirtualInput::SetButtonUp("super");
    CentreStick();

    // The bot's copy flies off: its pelvis moves well beyond a walk within half a second. Read from the
    // replicated pose: the client shows the knocked-out bot in slow motion meanwhile.
    ASSERT_TRUE(hitAt.has_value());
    float furthest = 0.0f;
    Play([] { return false; }, std::chrono::milliseconds(500),
         [&] {
             const Character::Hero* bot = HeroOf(victim);
             const Character::HeroTransformSyncher* pose = bot != nullptr ? bot->Syncher() : nullptr;
             const std::optional<Engine::Vector3> at =
                 pose != nullptr && pose->pelvis ? std::optional<Engine::Vector3>(pose->pelvis->position())
                                                 : std::nullopt;
             if (at) {
                 furthest = std::max(furthest, Engine::Vector3::Distance(*at, *hitAt));
             }
         });
    EXPECT_GT(furthest, 1.0f) << "knocked away";
    Gameplay::ModeEventsBase::OnPlayerTookDamage.Clear();

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
