// Whole brawls on the brawl arena played by bots alone: the player hosts and a bot controller takes over
// the player's own hero, so all six heroes are bots'. The match runs from active to finished with a
// result, and on the way bots knock each other out and go to finish the knocked-out off; how many bodies
// they carry to the gap's kill spots and how many scattered points they collect is reported. The clock
// is scripted: nothing waits on real time beyond the loopback's pumping.

#include "LocalMatchFixture.h"
#include "bots/AI_Controller.h"
#include "bots/AI_Relocate.h"
#include "bots/WalkPoint.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {
class BrawlBotsMatchTest : public Testing::LocalMatchFixture {
protected:
    BrawlBotsMatchTest() {
        Engine::Random::InitState(43);
        InstallBotBehaviours();
        Engine::SceneFiles::AddScene("BrawlArena", "assets/Scenes/BrawlArena.json");
        Networking::GameServerConnector::LocalGamePreferredSceneIds = {"BrawlArena"};
        ModeEventsBase::OnPlayerKnockedOut.Add(KnockOutHandler());
        ModeEventsBase::OnPlayerKilled.Add(KillHandler());
        BrawlModeEvents::OnPointActivityChanged.Add(PointHandler());
    }
    ~BrawlBotsMatchTest() override {
        ModeEventsBase::OnPlayerKnockedOut.Remove(KnockOutHandler());
        ModeEventsBase::OnPlayerKilled.Remove(KillHandler());
        BrawlModeEvents::OnPointActivityChanged.Remove(PointHandler());
        BrawlModeManager::BotBehaviourFactory = {};
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
    }

    /// Counts kill phases as they start and the carries in them.
    void Watch() {
        const std::vector<AI_Controller*> bots = Bots();
        killing.resize(bots.size());
        carrying.resize(bots.size());
        for (std::size_t i = 0; i < bots.size(); ++i) {
            const AI_Controller* bot = bots[i];
            const bool kill = bot->Attack.State() == AttackState::Kill;
            killPhases += kill && !killing[i];
            killing[i] = kill;
            const bool carry = kill && bot->Relocate.State == AI_Relocate::RelocateState::Relocating;
            carries += carry && !carrying[i];
            carrying[i] = carry;
        }
        CountRides(bots);
    }
    /// Frames in which a bot's hero stands on the lift while the lift is half-way up or higher.
    void CountRides(const std::vector<AI_Controller*>& bots) {
        const Engine::GameObject* lift = Engine::GameObject::Find("YoyoLift");
        if (lift == nullptr) {
            return;
        }
        const Engine::Vector3 at = lift->transform()->position();
        if (at.y < 1.0f) {
            return;
        }
        for (const AI_Controller* bot : bots) {
            const Character::Hero* hero = bot->hero.Get();
            if (hero == nullptr || hero->Body.Pelvis.trans == nullptr) {
                continue;
            }
            const Engine::Vector3 pelvis = hero->Body.Pelvis.trans->position();
            rideFrames +=
                std::abs(pelvis.x - at.x) < 0.8f && std::abs(pelvis.z - at.z) < 1.3f && pelvis.y > at.y;
        }
    }
    /// A kill whose victim lies within 2 m of a kill spot: carried there and dropped into the gap.
    void OnKilled(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
        Networking::NetworkCharacter* character = victim != nullptr ? victim->Character() : nullptr;
        auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
        if (hero == nullptr || hero->Body.Breast.trans == nullptr) {
            return;
        }
        const Engine::Vector3 body = hero->Body.Breast.trans->position();
        for (const auto& spot : WalkPoint::OfType(WalkTargetType::KillSpot)) {
            const float dx = body.x - spot->position.x;
            const float dz = body.z - spot->position.z;
            killsAtKillSpots += dx * dx + dz * dz < DeliveredWithin * DeliveredWithin;
        }
    }

    void OnKnockOut(PlayerData*, PlayerData*, std::uint8_t, std::uint8_t) { ++knockOuts; }
    void OnPointChanged(BrawlPointObject* point) {
        // A point switched off before it expires was taken.
        pointsTaken +=
            point != nullptr && !point->IsActive() && point->TimeElapsedSinceActiveChanged() < 20.0f;
    }
    Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> KnockOutHandler() {
        return Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                              std::uint8_t>::Bind<&BrawlBotsMatchTest::OnKnockOut>(this);
    }
    Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> KillHandler() {
        return Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                              std::uint8_t>::Bind<&BrawlBotsMatchTest::OnKilled>(this);
    }
    Engine::Action<BrawlPointObject*> PointHandler() {
        return Engine::Action<BrawlPointObject*>::Bind<&BrawlBotsMatchTest::OnPointChanged>(this);
    }

    /// A body dropped from a kill spot's edge lands within this of the spot (the spot is 0.5 m from the
    /// gap's edge, the gap 1.2 m wide).
    static constexpr float DeliveredWithin = 2.0f;

    int knockOuts = 0;
    int pointsTaken = 0;
    int killPhases = 0;
    int carries = 0;
    int rideFrames = 0;
    int killsAtKillSpots = 0;
    std::vector<bool> killing;
    std::vector<bool> carrying;
};

TEST_F(BrawlBotsMatchTest, SixBotsPlayABrawlOnTheArenaFromStartToFinish) {
    MatchEventsHistory::MatchesStarted.SetValue(100);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("brawl-bots-device");
    ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();
    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Human() != nullptr &&
                   Human()->Character() != nullptr && Human()->Character()->Hero() != nullptr;
        },
        2000))
        << Dump();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "BrawlArena");
    auto* manager = dynamic_cast<BrawlModeManager*>(ModeManagerBase::Inst());
    ASSERT_NE(manager, nullptr);

    // A bot takes over the player's hero.
    PlayerData* human = Human();
    auto* takeover = human->gameObject()->AddComponent<AI_Controller>();
    Networking::NetworkCharacter* character = human->Character();
    character->IgnoreNetworkInput = true;
    takeover->hero = dynamic_cast<Character::Hero*>(character->Hero());
    const std::vector<AI_Controller*> bots = Bots();
    ASSERT_EQ(bots.size(), 6u);
    for (const AI_Controller* bot : bots) {
        EXPECT_NE(dynamic_cast<AI_BrawlBehaviour*>(bot->Behaviour.get()), nullptr) << "the brawl's behaviour";
    }
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 3u);
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::KillSpot).size(), 2u);

    const int frames = static_cast<int>((manager->MatchMaxDuration + 20.0) / Delta);
    ASSERT_TRUE(
        Play([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, frames, [&] { Watch(); }))
        << "status " << static_cast<int>(manager->GetMatchStatus());
    const auto result = BuildMatchResult(manager->GetHighestScoredPlayer());
    std::size_t players = 0;
    for (const auto& team : result.teams) {
        players += team.players.size();
    }
    EXPECT_EQ(players, 6u);
    std::printf(
        "knock-outs %d, kill phases %d, carries %d, kills at kill spots %d, points taken %d, frames on the "
        "raised lift %d\n",
        knockOuts, killPhases, carries, killsAtKillSpots, pointsTaken, rideFrames);
    EXPECT_GT(knockOuts, 0);
    EXPECT_GT(killPhases, 0) << "knocked-out enemies drew bots to finish them off";
    // Carries, kills at the gap and the points they scatter happen in most matches but not in every one:
    // a knocked-out hero often gets up again before its finisher has lifted it. They, and rides on the
    // yoyo lift, are reported above, not required.
}

} // namespace
} // namespace Vorn::Gameplay
