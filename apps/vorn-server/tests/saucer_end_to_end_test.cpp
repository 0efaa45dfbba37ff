// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero a cheap flying saucer that lifts only
// knocked-out heroes: the player fights the bots until its energy is up and one of them is down, then
// holds "super" and "lift" on its button kit over it, and this client sees that bot's copy rise while it
// is still out.

#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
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
#include "supers/saucer/UFO.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

/// The game's backend content with the new player's hero given the alien's saucer from level 0, paid for
/// by every blow landed or taken (half a bar each) at one point a second, lifting only the knocked out,
/// team mates among them.
void WriteSaucerContent(const std::filesystem::path& to) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json saucer;
    for (const auto& item : catalog) {
        if (item.at("id") == "h_alien") {
            saucer = nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(saucer.is_null());
    saucer["requiredLvl"] = 0;
    saucer["config"]["energy"] = {{"energyConsumption", 1},
                                  {"punchValue", 50},
                                  {"headbuttValue", 50},
                                  {"kickValue", 50},
                                  {"damageReceivedValue", 50}};
    auto properties = nlohmann::json::parse(saucer["config"]["data"]["properties"].get<std::string>());
    properties["pickUpHealthyPlayers"] = false;
    properties["pickUpTeammates"] = true;
    saucer["config"]["data"]["properties"] = properties.dump();
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({saucer});
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

class SaucerEndToEndTest : public ServerClientFixture {
protected:
    std::filesystem::path ContentDir() override {
        WriteSaucerContent(folder / "content");
        return folder / "content";
    }

    static Character::Hero* OwnHero() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static Gameplay::Super::UFO* OwnSaucer() {
        Character::Hero* hero = OwnHero();
        return hero != nullptr && hero->Status() != nullptr
                   ? dynamic_cast<Gameplay::Super::UFO*>(hero->Status()->superpower.Get())
                   : nullptr;
    }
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
    /// Steers the stick from `from` towards the hero (the camera looks along +Z).
    static void SteerTowards(const Engine::Vector3& from, const Character::Hero* target) {
        const std::optional<Engine::Vector3> at = target != nullptr ? target->PelvisPosition() : std::nullopt;
        Engine::Vector3 towards = at ? *at - from : Engine::Vector3();
        towards.y = 0.0f;
        towards = towards.Magnitude() > 0.3f ? towards.Normalized() : Engine::Vector3();
        Engine::VirtualInput::SetAxis("horizontal", towards.x);
        Engine::VirtualInput::SetAxis("vertical", towards.z);
    }
};

TEST_F(SaucerEndToEndTest, TheClientsSaucerLiftsAKnockedOutBotAndItsCopyRises) {
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("saucer-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(Play([&] { return OwnSaucer() != nullptr && OwnSaucer()->IsReady(); }, Allowance(60)))
        << server->err;

    auto* input = Networking::NetworkPlayer::Local()->GetComponent<Networking::NetworkInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->steering(), nullptr);
    input->SetSteeringAssist(false);
    input->steering()->cameraTrans = Engine::GameObject::Create("Camera")->transform();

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
            SteerTowards(*own, Nearest(*own, [](const Character::Hero* other) {
                return Enemy(other) && !Down(other);
            }));
        }
    };
    const auto someoneDown = [&] {
        const Character::Hero* self = OwnHero();
        const std::optional<Engine::Vector3> own = self != nullptr ? self->PelvisPosition() : std::nullopt;
        return own && Nearest(*own, Down) != nullptr && OwnSaucer() != nullptr && OwnSaucer()->UIReadyToUse();
    };
    ASSERT_TRUE(Play(someoneDown, Allowance(120), fight)) << server->err;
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
        SteerTowards(at, Nearest(at, Down));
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
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
    ASSERT_TRUE(Play([&] { return !OwnSaucer()->IsActive(); }, Allowance(5))) << "it lands on release";

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
