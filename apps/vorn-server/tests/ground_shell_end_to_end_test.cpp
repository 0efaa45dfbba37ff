// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero a ground shell that any landed or taken blow
// pays for: the player holds "super" on its button kit and steers its shell at the nearest bot, the
// dedicated server knocks that bot away, and this client hears of the hit and sees the bot's copy fly.

#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSteeringAssist.h"
#include "supers/held/GroundShell.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

/// The game's backend content with the new player's hero given a cheap ground shell: every blow landed
/// or taken gives half a bar and a second in the shell costs one point.
void WriteShellContent(const std::filesystem::path& to) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json shell;
    for (const auto& item : catalog) {
        if (item.at("id") == "h_axolotl") {
            shell = nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(shell.is_null());
    shell["config"]["energy"] = {{"energyConsumption", 1},
                                 {"punchValue", 50},
                                 {"headbuttValue", 50},
                                 {"kickValue", 50},
                                 {"damageReceivedValue", 50}};
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({shell});
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

class GroundShellEndToEndTest : public ServerClientFixture {
protected:
    std::filesystem::path ContentDir() override {
        WriteShellContent(folder / "content");
        return folder / "content";
    }

    static Character::Hero* OwnHero() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static Gameplay::Super::GroundShell* OwnShell() {
        Character::Hero* hero = OwnHero();
        return hero != nullptr && hero->Status() != nullptr
                   ? dynamic_cast<Gameplay::Super::GroundShell*>(hero->Status()->superpower.Get())
                   : nullptr;
    }
    static Character::Hero* HeroOf(Gameplay::PlayerData* record) {
        Networking::NetworkCharacter* character =
            record != nullptr ? Networking::NetworkCharacter::OfRecord(record) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    /// Steers the stick at the nearest other hero (the camera looks along +Z).
    static void SteerAtNearest() {
        const Character::Hero* self = OwnHero();
        const std::optional<Engine::Vector3> own = self != nullptr ? self->PelvisPosition() : std::nullopt;
        std::optional<Engine::Vector3> nearest;
        for (const Character::Hero* other : Character::Hero::Spawned) {
            const std::optional<Engine::Vector3> at = other != self ? other->PelvisPosition() : std::nullopt;
            if (own && at && (!nearest || (*at - *own).SqrMagnitude() < (*nearest - *own).SqrMagnitude())) {
                nearest = at;
            }
        }
        Engine::Vector3 towards = own && nearest ? *nearest - *own : Engine::Vector3();
        towards.y = 0.0f;
        towards = towards.Magnitude() > 0.1f ? towards.Normalized() : Engine::Vector3();
        Engine::VirtualInput::SetAxis("horizontal", towards.x);
        Engine::VirtualInput::SetAxis("vertical", towards.z);
    }
};

TEST_F(GroundShellEndToEndTest, TheClientsShellKnocksABotAwayOnItsServer) {
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("shell-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(Play([&] { return OwnShell() != nullptr && OwnShell()->IsReady(); }, Allowance(60)))
        << server->err;

    auto* input = Networking::NetworkPlayer::Local()->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->steering(), nullptr);
    input->SetSteeringAssist(false);
    input->steering()->cameraTrans = Engine::GameObject::Create("Camera")->transform();

    // Blows landed or taken fill the bar until the Super button shows ready.
    int frame = 0;
    const auto tapHit = [&] {
        if (frame++ % 30 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 30 == 15) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
        SteerAtNearest();
    };
    const auto ready = [] { return OwnShell() != nullptr && OwnShell()->UIReadyToUse(); };
    ASSERT_TRUE(Play(ready, Allowance(60), tapHit)) << server->err;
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
        SteerAtNearest();
        rode = rode || (OwnShell() != nullptr && OwnShell()->IsActive());
    })) << server->err;
    EXPECT_TRUE(rode) << "this client saw its own shell open";
    Engine::VirtualInput::SetButtonUp("super");
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);

    // The bot's copy flies off: its pelvis moves well beyond a walk within half a second.
    ASSERT_TRUE(hitAt.has_value());
    float furthest = 0.0f;
    Play([] { return false; }, std::chrono::milliseconds(500),
         [&] {
             const Character::Hero* bot = HeroOf(victim);
             const std::optional<Engine::Vector3> at = bot != nullptr ? bot->PelvisPosition() : std::nullopt;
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
