// This test program as a window-less client of a vorn-server child process, both beside the stand-in
// backend hosted here, whose catalog gives the player's hero invisibility that landed and taken blows pay
// for quickly: the player holds "super", the dedicated server hides the hero, this client fades its own
// copy to the faint silhouette its owner sees, and once the energy runs out and the hero shows again the
// client lets go of the held Super button.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Shader.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/held/Invisibility.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Server::Testing {
namespace {

class InvisibilityEndToEndTest : public ServerClientFixture {
protected:
    // The cat's invisibility on the panda: every blow landed or taken gives half a bar.
    std::filesystem::path ContentDir() override {
        WriteContentWithPandaSuper(folder / "content", "h_ginger_cat", [](nlohmann::json& super) {
            auto& energy = super["config"]["energy"];
            for (const char* gain : {"punchValue", "headbuttValue", "kickValue", "damageReceivedValue"}) {
                energy[gain] = 50;
            }
        });
        return folder / "content";
    }
    static Gameplay::Super::Invisibility* OwnInvisibility() {
        return OwnSuper<Gameplay::Super::Invisibility>();
    }
};

TEST_F(InvisibilityEndToEndTest, TheOwnersClientFadesItsHiddenHeroAndLetsGoOfTheButtonWhenItShows) {
    if (AddressSanitized) {
        // Played in real time: sanitized, the server and this client run several times slower and charging
        // the Super outlasts its allowance under a loaded run. The main run plays it.
        GTEST_SKIP() << "a real-time match, too slow under the address sanitizer";
    }
    using State = Gameplay::Super::Invisibility::InvisibleState;
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("invisible-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player);
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(
        Play([&] { return OwnInvisibility() != nullptr && OwnInvisibility()->IsReady(); }, Allowance(60)))
        << server->err;
    EXPECT_TRUE(OwnInvisibility()->IsInLocalTeam()) << "its own player";
    EXPECT_FLOAT_EQ(OwnInvisibility()->InvisibleAlpha(), 0.35f);

    // The player walks at the nearest hero tapping Hit until most of a bar is in: enough for the whole
    // fade out and a while hidden. The camera looks along +Z.
    ASSERT_NE(SteerByHand(), nullptr);
    HitTapper tapHit;
    const auto charged = [] {
        const Character::Hero* self = OwnHero();
        const Gameplay::Super::Invisibility* invisibility = OwnInvisibility();
        return self != nullptr && invisibility != nullptr && invisibility->UIReadyToUse() &&
               self->Status()->Energy() >= 80.0f;
    };
    ASSERT_TRUE(Play(charged, Allowance(ChargeByFighting), std::ref(tapHit))) << server->err;
    Engine::VirtualInput::SetButtonUp("hit");
    CentreStick();

    // Held: the server hides the hero and this client fades its copy to its owner's silhouette. The bots
    // fight on meanwhile: a press that finds the hero knocked down or short of energy again is let go and
    // made anew once the bar is back, as a player would.
    int frame = 0;
    const auto pressSuper = [&] {
        const Gameplay::Super::Invisibility* own = OwnInvisibility();
        if (own != nullptr && own->State() != State::Idle) {
            // Fading out: held on until hidden.
            if (!Engine::VirtualInput::GetButton("super")) {
                Engine::VirtualInput::SetButtonDown("super");
            }
            return;
        }
        if (own == nullptr || !own->UIReadyToUse()) {
            Engine::VirtualInput::SetButtonUp("super");
            tapHit();
            frame = 0;
            return;
        }
        Engine::VirtualInput::SetButtonUp("hit");
        CentreStick();
        if (frame++ % 60 == 0) {
            Engine::VirtualInput::SetButtonDown("super");
        } else if (frame % 60 == 50) {
            Engine::VirtualInput::SetButtonUp("super");
        }
    };
    ASSERT_TRUE(
        Play([] { return OwnInvisibility() != nullptr && OwnInvisibility()->State() == State::Invisible; },
             Allowance(30), pressSuper))
        << "state " << (OwnInvisibility() != nullptr ? static_cast<int>(OwnInvisibility()->State()) : -1)
        << " ready " << (OwnInvisibility() != nullptr && OwnInvisibility()->UIReadyToUse()) << " energy "
        << (OwnHero() != nullptr ? OwnHero()->Status()->Energy() : -1.0f) << "\n"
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
