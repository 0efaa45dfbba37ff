// Players join a match over loopback: two clients are admitted and get controller ids from their
// records; a button held on one drives its own hero on the authority only; a third client with the id
// of a live player is kicked and learns why.

#include "JoinTestSupport.h"
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Networking {
namespace {

using Testing::FakeHero;

class JoinLoopback : public Testing::JoinWorld {
protected:
    /// The authority's character of the record, or null.
    static NetworkCharacter* CharacterOf(const Testing::FakeRecord* record) {
        for (NetworkCharacter* character : NetworkCharacter::Spawned) {
            if (character->isServer() && character->ControllerID() == record->controllerId) {
                return character;
            }
        }
        return nullptr;
    }
    static Input::InputState& HeroInput(NetworkCharacter* character) {
        return character->GetComponent<FakeHero>()->input;
    }
};

TEST_F(JoinLoopback, TwoPlayersJoinAndEachDrivesOnlyItsOwnHero) {
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr; }));
    Join(b, "p2");
    ASSERT_TRUE(StepUntil([&] { return RecordOf("p2") != nullptr; }));
    EXPECT_EQ(RecordOf("p1")->controllerId, 1);
    EXPECT_EQ(RecordOf("p2")->controllerId, 2);
    // Each client's input sees its own controller id through its copy of the record.
    ASSERT_TRUE(StepUntil([&] {
        return LocalCopy(a)->Input()->ControllerId() == 1 && LocalCopy(b)->Input()->ControllerId() == 2;
    }));

    // The steering assist finds the player's hero through its record.
    for (NetworkCharacter* character : NetworkCharacter::Spawned) {
        character->GetComponent<FakeHero>()->pelvis = Engine::Vector3(character->ControllerID(), 0.0f, 0.0f);
    }
    ASSERT_TRUE(LocalCopy(b)->PelvisPosition().has_value());
    EXPECT_EQ(LocalCopy(b)->PelvisPosition()->x, 2.0f);

    // Only a's kit is read: b's input stays quiet.
    LocalCopy(b)->Input()->SetEnabled(false);
    Engine::VirtualInput::SetButtonDown("jump");
    NetworkCharacter* first = CharacterOf(RecordOf("p1"));
    NetworkCharacter* second = CharacterOf(RecordOf("p2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepUntil([&] { return HeroInput(first).Jump.State(); }));
    EXPECT_FALSE(HeroInput(second).Jump.State());
    for (NetworkCharacter* character : NetworkCharacter::Spawned) {
        if (!character->isServer()) {
            EXPECT_FALSE(HeroInput(character).Jump.State()) << "a client's copy took input";
        }
    }
    Engine::VirtualInput::SetButtonUp("jump");
    ASSERT_TRUE(StepUntil([&] { return !HeroInput(first).Jump.State(); }));

    Join(c, "p1");
    ASSERT_TRUE(StepUntil([&] { return !c.isConnected(); }));
    EXPECT_NE(c.disconnectReason().find("Kicking player, because unique ID is not provided"),
              std::string::npos)
        << c.disconnectReason();
    EXPECT_TRUE(a.isConnected());
    EXPECT_TRUE(b.isConnected());
}

} // namespace
} // namespace Vorn::Networking
