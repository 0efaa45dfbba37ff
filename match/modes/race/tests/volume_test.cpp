// The hero presence volume on the authority, and a checkpoint passed through it.

#include "RaceWorld.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {
namespace {

using Character::Hero;

class HeroVolume : public RaceWorld {
protected:
    void SetUp() override {
        RaceWorld::SetUp();
        InstallNetplayHooks();
        heroTemplate = Template<Hero, Networking::NetworkCharacter>("hero");
        Engine::GameObject* bones = Engine::GameObject::Create("bones", heroTemplate->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        Engine::GameObject::Create("breast_bone", pelvis->transform());
        Engine::GameObject* object = Engine::GameObject::Create("gate");
        object->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        volume = object->AddComponent<Hero_VolumeTrigger>();
        volume->volume.min = {-1.0f, -1.0f, -5.0f};
        volume->volume.max = {1.0f, 3.0f, 5.0f};
        volume->OnEnter.Add([this](Hero* hero) { events.push_back({'+', hero}); });
        volume->OnExit.Add([this](Hero* hero) { events.push_back({'-', hero}); });
    }
    /// A hero of a ready player record, registered once its start-up has run.
    Hero* HeroAt(float x, std::uint8_t controller, PlayerData* player = nullptr) {
        if (player == nullptr) {
            player = Player("player " + std::to_string(controller));
        }
        player->SetTicketID("");
        player->SetControllerID(controller);
        player->CheckIfPlayerIsReady();
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        object->GetComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        server.Spawn(object);
        Hero* hero = object->GetComponent<Hero>();
        EXPECT_TRUE(StepUntil([hero] { return hero->IsReady(); }, 20));
        return hero;
    }
    static void MoveTo(Hero* hero, float x) { hero->transform()->SetPosition({x, 0.0f, 0.0f}); }

    struct Seen {
        char kind;
        Hero* hero;
        bool operator==(const Seen&) const = default;
    };
    Engine::GameObject* heroTemplate = nullptr;
    Hero_VolumeTrigger* volume = nullptr;
    std::vector<Seen> events;
};

TEST_F(HeroVolume, ArrivalsAndDeparturesAreReportedOnceEach) {
    Hero* runner = HeroAt(0.0f, 1);
    Hero* other = HeroAt(10.0f, 2);
    Step();
    ASSERT_TRUE(runner->IsActive());
    EXPECT_EQ(events, (std::vector<Seen>{{'+', other}}));
    MoveTo(runner, 10.5f);
    Step();
    Step();
    MoveTo(other, 20.0f);
    Step();
    EXPECT_EQ(events, (std::vector<Seen>{{'+', other}, {'+', runner}, {'-', other}}));

    // Disabled, it forgets who is inside: enabled again, the runner is new to it.
    volume->SetEnabled(false);
    Step();
    EXPECT_TRUE(volume->InsideVolume.empty());
    volume->SetEnabled(true);
    Step();
    EXPECT_EQ(events.back(), (Seen{'+', runner}));
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(HeroVolume, OnlyTheAuthorityPolls) {
    HeroAt(0.0f, 1);
    MoveTo(Hero::Spawned.back(), 10.0f);
    server.Shutdown();
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(HeroVolume, AHeroThroughACheckpointsVolumePassesItForItsPlayer) {
    StartHub();
    Engine::GameObject* object = volume->gameObject();
    auto* checkpoint = object->AddComponent<RaceCheckpoint>();
    PlayerData* player = Player("runner");
    Hero* hero = HeroAt(0.0f, 4, player);
    Step();
    EXPECT_FALSE(checkpoint->HasPassed(*player));
    MoveTo(hero, 10.0f);
    Step();
    EXPECT_TRUE(checkpoint->HasPassed(*player));
    EXPECT_EQ(player->Score(), 3.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
