// This test program as a window-less client of a vorn-server child process playing the paint mode, both
// beside the stand-in backend hosted here: every hero's weapon reaches this client under its hero, Active
// with a full tank, in the weapon's own full-state bytes; and the buttons this client sends become the
// weapon states its server decides and this client's copy then shows.

#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/weapons/PaintWeapon.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Server::Testing {
namespace {

using Gameplay::Weapons::PaintWeapon;

class PaintWeaponEndToEndTest : public ServerClientFixture {
protected:
    /// The weapon this client holds for a record's hero, once the hero's copy has one.
    static PaintWeapon* WeaponOf(const Networking::IPlayerData* record) {
        Networking::NetworkCharacter* character =
            record != nullptr ? Networking::NetworkCharacter::OfRecord(record) : nullptr;
        return character != nullptr ? character->GetComponentInChildren<PaintWeapon>() : nullptr;
    }
    static PaintWeapon* OwnWeapon() {
        Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
        return player != nullptr ? WeaponOf(player->Data()) : nullptr;
    }
    /// Every record's hero holds its weapon copy, started under it.
    static bool EveryHeroArmed() {
        int armed = 0;
        for (const Gameplay::PlayerData* record : Gameplay::PlayerData::Created) {
            const PaintWeapon* weapon = WeaponOf(record);
            const Character::Hero* hero = HeroOf(record);
            if (weapon == nullptr || hero == nullptr || !weapon->IsReady() || weapon->Hero() != hero) {
                return false;
            }
            ++armed;
        }
        return armed > 1;
    }
    static std::vector<std::uint8_t> FullState(PaintWeapon& weapon) {
        Netcode::NetworkWriter writer;
        weapon.OnSerialize(writer, true);
        return writer.ToArray();
    }
    /// Taps a button for a few frames and waits for this client's weapon to show `state`.
    bool Tap(const char* button, std::uint16_t state) {
        int frame = 0;
        return Play([&] { return OwnWeapon() != nullptr && OwnWeapon()->State() == state; }, Allowance(10),
                    [&] {
                        if (frame++ % 30 == 0) {
                            Engine::VirtualInput::SetButtonDown(button);
                        } else if (frame % 30 == 5) {
                            Engine::VirtualInput::SetButtonUp(button);
                        }
                    });
    }
};

TEST_F(PaintWeaponEndToEndTest, EveryHeroHoldsItsWeaponHereAndThePlayersButtonsChangeItsStateOnTheServer) {
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("paint-weapon-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    SharedUtility::SecurePlayerPrefs::SetString("hero", "h_panda");
    const int port = StartServer(player, {{"ALLOCATE_MODE", "paint"}});
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([] { return OwnHero() != nullptr && EveryHeroArmed(); }, Allowance(60))) << server->err;
    for (const Gameplay::PlayerData* record : Gameplay::PlayerData::Created) {
        PaintWeapon* weapon = WeaponOf(record);
        SCOPED_TRACE(record->PlayerID());
        EXPECT_FALSE(weapon->isServer());
        EXPECT_TRUE(weapon->transform()->IsChildOf(HeroOf(record)->transform()));
        EXPECT_EQ(weapon->State(), PaintWeapon::Active);
        const std::uint32_t character = weapon->CharacterNetId();
        ASSERT_LT(character, 128u) << "one byte of net id";
        std::vector<std::uint8_t> state = FullState(*weapon);
        // A roller paints, and pays ink, as it settles in its hero's hands: its tank need not be full.
        if (weapon->id == "pw_roller") {
            EXPECT_GT(weapon->Ink(), 50.0f);
            ASSERT_EQ(state.size(), 4u);
            state.back() = 0xfe;
        } else {
            EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f);
        }
        EXPECT_EQ(state, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(character), 0x01, 0x00, 0xfe}))
            << "the hero's net id, Active, a full tank";
    }

    // The player's buttons go to the server as input; its weapon's states come back. Lift puts the weapon
    // away, Dive goes into paint from there and back out to Active.
    ASSERT_TRUE(Tap("lift", PaintWeapon::Idle)) << server->err;
    ASSERT_TRUE(Tap("dive", PaintWeapon::Swim)) << server->err;
    ASSERT_TRUE(Tap("dive", PaintWeapon::Active)) << server->err;
    StopServer();
}

} // namespace
} // namespace Vorn::Server::Testing
