// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero an ice ball that any landed or taken blow
// pays for: the player presses "super" on its button kit, the dedicated server freezes the nearest bot,
// and this client sees that bot's copy frozen once.

#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSteeringAssist.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

/// The game's backend content with the new player's hero given a cheap ice ball: every blow landed or
/// taken gives half a bar and a freeze costs one point.
void WriteContent(const std::filesystem::path& to) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json iceBall;
    for (const auto& item : catalog) {
        if (item.at("id") == "h_penguin") {
            iceBall = nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(iceBall.is_null());
    auto& energy = iceBall["config"]["energy"];
    energy = {{"energyConsumption", 1},
              {"punchValue", 50},
              {"headbuttValue", 50},
              {"kickValue", 50},
              {"damageReceivedValue", 50}};
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({iceBall});
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

class SuperEndToEndTest : public ServerClientFixture {
protected:
    std::filesystem::path ContentDir() override {
        WriteContent(folder / "content");
        return folder / "content";
    }

    // This client's copy of its own hero, and of its Super once that has started.
    static Character::Hero* OwnHero() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static Character::Superpower* OwnSuper() {
        Character::Hero* hero = OwnHero();
        return hero != nullptr && hero->Status() != nullptr ? hero->Status()->superpower.Get() : nullptr;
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

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(Play([&] { return OwnSuper() != nullptr && OwnSuper()->IsReady(); }, Allowance(60)))
        << server->err;

    // The player walks at the nearest bot tapping Hit until a blow lands or one is taken: the energy
    // arrives as the replicated whole number, and the Super button shows ready. The camera looks along +Z.
    auto* input = Networking::NetworkPlayer::Local()->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->steering(), nullptr);
    input->SetSteeringAssist(false);
    input->steering()->cameraTrans = Engine::GameObject::Create("Camera")->transform();
    int frame = 0;
    const auto tapHit = [&] {
        if (frame++ % 30 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 30 == 15) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
        // The player's hero may be between a knock-out and its next spawn.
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
        towards = towards.Magnitude() > 1.0f ? towards.Normalized() : Engine::Vector3();
        Engine::VirtualInput::SetAxis("horizontal", towards.x);
        Engine::VirtualInput::SetAxis("vertical", towards.z);
    };
    const auto ready = [] {
        const Character::Superpower* super = OwnSuper();
        return super != nullptr && super->UIReadyToUse();
    };
    ASSERT_TRUE(Play(ready, Allowance(60), tapHit)) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
    EXPECT_EQ(FrozenBots(), 0);

    // The button shows what this client knows; the authority also refuses a hero it has just dazed or
    // knocked down, so the player presses again, as players do, until a freeze shows, and then stops.
    const auto frozen = [] { return FrozenBots() > 0; };
    for (int press = 0; press < 20 && !frozen(); ++press) {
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
