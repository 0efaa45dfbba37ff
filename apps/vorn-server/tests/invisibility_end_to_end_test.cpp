// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero invisibility that landed and taken blows pay
// for quickly: the player holds "super", the dedicated server hides the hero, this client fades its own
// copy to the faint silhouette its owner sees, and once the energy runs out and the hero shows again the
// client lets go of the held Super button.

#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Shader.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSteeringAssist.h"
#include "supers/held/Invisibility.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

/// The game's backend content with the new player's hero given the cat's invisibility: every blow landed
/// or taken gives half a bar.
void WriteInvisibilityContent(const std::filesystem::path& to) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json invisibility;
    for (const auto& item : catalog) {
        if (item.at("id") == "h_ginger_cat") {
            invisibility =
                nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(invisibility.is_null());
    auto& energy = invisibility["config"]["energy"];
    energy["punchValue"] = 50;
    energy["headbuttValue"] = 50;
    energy["kickValue"] = 50;
    energy["damageReceivedValue"] = 50;
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({invisibility});
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

class InvisibilityEndToEndTest : public ServerClientFixture {
protected:
    std::filesystem::path ContentDir() override {
        WriteInvisibilityContent(folder / "content");
        return folder / "content";
    }

    // This client's copy of its own hero, and of its Super once that has started.
    static Character::Hero* OwnCat() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        Networking::NetworkCharacter* character =
            player != nullptr ? Networking::NetworkCharacter::OfRecord(player->Data()) : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static Gameplay::Super::Invisibility* OwnInvisibility() {
        Character::Hero* hero = OwnCat();
        Character::Superpower* super =
            hero != nullptr && hero->Status() != nullptr ? hero->Status()->superpower.Get() : nullptr;
        return dynamic_cast<Gameplay::Super::Invisibility*>(super);
    }
};

TEST_F(InvisibilityEndToEndTest, TheOwnersClientFadesItsHiddenHeroAndLetsGoOfTheButtonWhenItShows) {
    using State = Gameplay::Super::Invisibility::InvisibleState;
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("invisible-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(
        Play([&] { return OwnInvisibility() != nullptr && OwnInvisibility()->IsReady(); }, Allowance(60)))
        << server->err;
    EXPECT_TRUE(OwnInvisibility()->IsInLocalTeam()) << "its own player";
    EXPECT_FLOAT_EQ(OwnInvisibility()->InvisibleAlpha(), 0.35f);

    // The player walks at the nearest hero tapping Hit until most of a bar is in: enough for the whole
    // fade out and a while hidden. The camera looks along +Z.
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
        const Character::Hero* self = OwnCat();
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
    const auto charged = [] {
        const Character::Hero* self = OwnCat();
        const Gameplay::Super::Invisibility* invisibility = OwnInvisibility();
        return self != nullptr && invisibility != nullptr && invisibility->UIReadyToUse() &&
               self->Status()->Energy() >= 80.0f;
    };
    ASSERT_TRUE(Play(charged, Allowance(60), tapHit)) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);

    // Held: the server hides the hero and this client fades its copy to its owner's silhouette.
    Engine::VirtualInput::SetButtonDown("super");
    ASSERT_TRUE(
        Play([] { return OwnInvisibility() != nullptr && OwnInvisibility()->State() == State::Invisible; },
             Allowance(10)))
        << server->err;
    const Gameplay::Super::Invisibility* invisibility = OwnInvisibility();
    EXPECT_TRUE(invisibility->IsInvisible());
    ASSERT_NE(invisibility->CurrentShader(), nullptr);
    EXPECT_EQ(invisibility->CurrentShader()->name(), invisibility->characterInvisibleSilhouette);
    EXPECT_TRUE(Engine::VirtualInput::GetButton("super")) << "still held while hidden";

    // Still held, the energy runs out: the hero shows again and the client lets go of the button.
    ASSERT_TRUE(Play([] { return OwnInvisibility() != nullptr && OwnInvisibility()->State() == State::Idle; },
                     Allowance(20)))
        << server->err;
    EXPECT_FALSE(OwnInvisibility()->IsInvisible());
    EXPECT_EQ(OwnInvisibility()->CurrentShader(), nullptr);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("super")) << "holding must start anew";

    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
