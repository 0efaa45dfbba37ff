// A chicken match on the chicken arena between an authority and a window-less client over loopback: a
// hero walks up to a chicken, grabs it with both hands through its Lift button, carries it into its own
// side's base by its move input, and its side gains one point, which the client sees on its copies.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "hero/Hero.h"
#include "hero/HeroChickenTarget.h"
#include "hero/InteractableObject.h"
#include "match/Prefabs.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;

class ChickenEndToEndTest : public Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        ChickenModeEvents::ClearAll();
        LoadArena("ChickenArena");
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        ChickenModeEvents::ClearAll();
    }
    /// The chicken mode's manager spawned from its template (the one the gameplay settings name for the
    /// mode); null, with a failure, when the arena did not load.
    ChickenModeManager* SpawnManager() {
        Step();
        EXPECT_TRUE(SceneData::HasInstanceCheck());
        const auto* manager =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Gameplay/Chicken/ModeManager");
        EXPECT_NE(manager, nullptr);
        return SceneData::HasInstanceCheck() && manager != nullptr ? Spawn<ChickenModeManager>(manager)
                                                                   : nullptr;
    }
    /// Steps until the match is active and both records' heroes are ready.
    bool StepUntilPlaying(const ChickenModeManager& manager, PlayerData* one, PlayerData* two, int frames) {
        const auto ready = [](PlayerData* record) {
            Character::Hero* hero = HeroOf(record);
            return hero != nullptr && hero->IsReady();
        };
        return StepUntil(
            [&] { return manager.GetMatchStatus() == MatchStatus::Active && ready(one) && ready(two); },
            frames);
    }
    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }
    static Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }
    /// The point clamped into the floor's inner part, away from its unfenced edge.
    static Vector3 OnFloor(const Vector3& at) {
        return {std::clamp(at.x, -11.0f, 11.0f), at.y, std::clamp(at.z, -11.0f, 11.0f)};
    }
    static Vector3 PelvisOf(const Hero* hero) { return hero->Body.Pelvis.trans->position(); }
    /// Steers the hero's move input at `goal` on the ground; whether it is within `near` of it (then still).
    static bool WalkTowards(Hero* hero, const Vector3& goal, float near) {
        const Vector3 to = Flat(goal - PelvisOf(hero));
        if (to.Magnitude() <= near) {
            hero->Input().move = {};
            return true;
        }
        const Vector3 direction = to.Normalized();
        hero->Input().move = Engine::Vector2(direction.x, direction.z);
        return false;
    }
    static bool HoldsWithBothHands(const Hero* hero, const ChickenObject* chicken) {
        const auto* grabbed = chicken->Body()->GetComponent<PhysicsUtility::InteractableObject>();
        return grabbed != nullptr && hero->Body.leftGrabObject.Get() == grabbed &&
               hero->Body.rightGrabObject.Get() == grabbed;
    }
    /// Walks to a point 2 m short of the chicken, then in along that line, kept centred, until the chicken
    /// stands between both hands, and holds Lift. A hand that catches it alone lifts it out of the other's
    /// reach: then the hero lets go, waits for it to land and reports the miss, as it does when the chicken
    /// wandered off or the hero would leave the floor.
    bool GrabWithBothHands(const Engine::Ref<Hero>& hero, const Engine::Ref<ChickenObject>& chicken) {
        const auto gone = [&] { return !hero || !chicken; };
        const auto offset = [&] { return Flat(chicken->Body()->position() - PelvisOf(hero.Get())); };
        const auto onFloor = [&] {
            const Vector3 at = PelvisOf(hero.Get());
            return std::abs(at.x) < 12.5f && std::abs(at.z) < 12.5f;
        };
        // From the hero's side, unless that would stand it off the floor: then from the middle's.
        const Vector3 at = chicken->Body()->position();
        Vector3 along = Flat(at - PelvisOf(hero.Get())).Normalized();
        const Vector3 staging = at - along * 2.0f;
        if (std::abs(staging.x) > 11.0f || std::abs(staging.z) > 11.0f) {
            along = Flat(at).Normalized();
        }
        const Vector3 side(along.z, 0.0f, -along.x);
        const bool staged = StepUntil(
            [&] {
                if (gone() || !onFloor()) {
                    return true;
                }
                return WalkTowards(hero.Get(), OnFloor(chicken->Body()->position() - along * 2.0f), 0.15f);
            },
            400);
        if (!staged || gone() || !onFloor() ||
            Flat(chicken->Body()->position() - along * 2.0f - PelvisOf(hero.Get())).Magnitude() > 0.15f) {
            return false;
        }
        // 0.5 to 0.8 m ahead and within 0.1 m of the line; backing off when too close.
        const bool inFront = StepUntil(
            [&] {
                if (gone() || !onFloor()) {
                    return true;
                }
                const Vector3 to = offset();
                const float ahead = Vector3::Dot(to, along);
                const float lateral = Vector3::Dot(to, side);
                if (ahead <= 0.8f && ahead >= 0.5f && std::abs(lateral) < 0.1f) {
                    hero->Input().move = {};
                    return true;
                }
                const float forward = ahead < 0.5f ? -1.0f : 1.0f;
                const Vector3 move =
                    (along * forward + side * std::clamp(3.0f * lateral, -0.7f, 0.7f)).Normalized();
                hero->Input().move = Engine::Vector2(move.x, move.z);
                return false;
            },
            200);
        if (!inFront || gone() || !onFloor()) {
            hero->Input().move = {};
            return false;
        }
        hero->Input().Lift.Set(true);
        int alone = 0;
        StepUntil(
            [&] {
                if (gone()) {
                    return true;
                }
                const bool one =
                    hero->Body.leftGrabObject.Get() != nullptr || hero->Body.rightGrabObject.Get() != nullptr;
                alone = one ? alone + 1 : 0;
                return HoldsWithBothHands(hero.Get(), chicken.Get()) || alone > 2;
            },
            40);
        if (gone()) {
            return false;
        }
        if (HoldsWithBothHands(hero.Get(), chicken.Get())) {
            return true;
        }
        hero->Input().Lift.Set(false);
        StepFor(2.0f);
        return false;
    }
};

TEST_F(ChickenEndToEndTest, AHeroGrabsAChickenCarriesItHomeAndItsSideGainsAPoint) {
    ChickenModeManager* manager = SpawnManager();
    ASSERT_NE(manager, nullptr);
    manager->MatchMaxDuration = 1e9;
    // A client process has its own, active hero template; in this one the client's copies come from the
    // authority's, which the spawner leaves inactive.
    Prefabs::GetCharacter<Networking::NetworkCharacter>("h_alien")->gameObject()->SetActive(true);
    Connect(a);
    PlayerData* carrier = Player("carrier", 1, Team::BLUE);
    PlayerData* other = Player("other", 2, Team::RED);
    ASSERT_TRUE(StepUntilPlaying(*manager, carrier, other, 400));
    // From here on, nothing the authority or the client does is an error (the client makes every chicken
    // and every bit of food the authority spawns).
    Engine::Testing::LogCapture log;
    ASSERT_TRUE(StepUntil([] { return !ChickenObject::Spawned.empty(); }, 100));

    Hero* hero = HeroOf(carrier);
    carrier->Character()->IgnoreNetworkInput = true;
    // As a hiding Super does: the chickens stop fleeing the carrier, so it can walk up to one.
    hero->GetComponent<Character::HeroChickenTarget>()->targetType =
        Character::ChickenTarget::TargetType::Ignore;
    // The nearest chicken well inside the floor (the floor has no fence: a chicken may wander off it).
    const auto nearestChicken = [&]() -> ChickenObject* {
        ChickenObject* found = nullptr;
        float nearest = 1e9f;
        for (ChickenObject* candidate : ChickenObject::Spawned) {
            const Vector3 at = candidate->Body()->position();
            const float distance = Flat(at - PelvisOf(hero)).Magnitude();
            // The registry also holds the client's copies in this one process.
            if (candidate->isServer() && std::abs(at.x) < 10.0f && std::abs(at.z) < 10.0f && at.y > 0.0f &&
                distance < nearest) {
                nearest = distance;
                found = candidate;
            }
        }
        return found;
    };
    const Engine::Ref<Hero> heroRef(hero);
    ChickenObject* chicken = nullptr;
    int misses = 0;
    for (; misses < 8 && heroRef; ++misses) {
        chicken = nearestChicken();
        ASSERT_NE(chicken, nullptr);
        if (GrabWithBothHands(heroRef, chicken)) {
            break;
        }
    }
    ASSERT_TRUE(heroRef) << "the hero is gone after " << misses << " misses";
    ASSERT_TRUE(HoldsWithBothHands(hero, chicken)) << "missed " << misses << " times";
    EXPECT_EQ(chicken->LiftedBy.CurrentlyPickedUpBy(), hero);

    // Carried home: the side's base owns it and the side has one point.
    const std::uint8_t side = carrier->TeamID();
    ChickenArenaBase* base = ChickenArenaBase::FindByOwner(side);
    ASSERT_NE(base, nullptr);
    Team* team = Teams::GetTeam(side);
    ASSERT_NE(team, nullptr);
    const float before = team->GetTotalScore();
    // In this one process the authority and its client each raise the event, with their own copy.
    std::vector<std::pair<std::uint32_t, bool>> entered;
    ChickenModeEvents::OnChickenEnteredBase.Add([&entered](PlayerData*, ChickenObject* which,
                                                           ChickenArenaBase*) {
        entered.emplace_back(which != nullptr ? which->netId() : 0u, which != nullptr && which->isServer());
    });
    ASSERT_TRUE(StepUntil(
        [&] {
            WalkTowards(hero, base->transform()->position(), 0.3f);
            EXPECT_TRUE(HoldsWithBothHands(hero, chicken)) << "dropped on the way";
            return chicken->OwnerId() == side || !HoldsWithBothHands(hero, chicken);
        },
        600));
    hero->Input().move = {};
    ASSERT_EQ(chicken->OwnerId(), side);
    EXPECT_NEAR(team->GetTotalScore() - before, 1.0f, 0.01f);
    EXPECT_NEAR(carrier->Score(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(other->Score(), 0.0f);

    // The client's copies follow.
    PlayerData* seenCarrier = CopyOn<PlayerData>(a, carrier->netId());
    ChickenObject* seenChicken = CopyOn<ChickenObject>(a, chicken->netId());
    ASSERT_NE(seenCarrier, nullptr);
    ASSERT_NE(seenChicken, nullptr);
    EXPECT_TRUE(StepUntil(
        [&] { return std::abs(seenCarrier->Score() - 1.0f) < 0.01f && seenChicken->OwnerId() == side; }, 20))
        << "the client sees score " << seenCarrier->Score() << " and owner " << seenChicken->OwnerId();
    EXPECT_EQ(entered, (std::vector<std::pair<std::uint32_t, bool>>{{chicken->netId(), true},
                                                                    {chicken->netId(), false}}));
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace Vorn::Gameplay
