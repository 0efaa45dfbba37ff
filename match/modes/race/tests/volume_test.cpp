// A checkpoint passed by a hero walking into its presence volume on the authority.

#include "RaceWorld.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {
namespace {

using Character::Hero;

class CheckpointVolume : public RaceWorld {
protected:
    void SetUp() override {
        RaceWorld::SetUp();
        InstallNetplayHooks();
        StartHub();
        checkpoint = Checkpoint(1, false);
        checkpoint->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        Hero_VolumeTrigger* volume = checkpoint->volume2.Get();
        volume->volume.localSpace = true;
        volume->volume.box.min = {-1.0f, -1.0f, -5.0f};
        volume->volume.box.max = {1.0f, 3.0f, 5.0f};
        // Every frame of the test.
        volume->updateFrequency = 100;
    }
    /// A stand-in hero of the authority with its record, its pelvis at x.
    static Hero* HeroAt(float x, std::uint8_t controller, PlayerData* player) {
        Engine::GameObject* object = Engine::GameObject::Create("hero");
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject::Create("pelvis_bone", bones->transform());
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* hero = object->AddComponent<Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        player->SetControllerID(controller);
        // The authority's hero joins the live heroes once its record is ready.
        player->SetIsReady(true);
        return hero;
    }

    RaceCheckpoint* checkpoint = nullptr;
};

TEST_F(CheckpointVolume, AHeroWalkingInPassesTheCheckpointForItsPlayerOnce) {
    PlayerData* player = Player("runner");
    Hero* hero = HeroAt(0.0f, 4, player);
    ASSERT_TRUE(StepUntil([hero] { return hero->IsReady(); }, 20));
    EXPECT_FALSE(checkpoint->HasPassed(*player));
    hero->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(checkpoint->HasPassed(*player));
    EXPECT_EQ(player->Score(), 3.0f);
    // Out and back in: still the one pass.
    hero->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    hero->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(player->Score(), 3.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
