/*
 * Checks which object a hero's aim driver picks, what a strike at that pick would hit, and how the
 * shared ignore set reports changes. Each test starts with one hero of team 1 as the searcher and
 * places heroes or props around its search centre. Most tests then call FindTargets directly, so
 * no frame passes between placement and choice; the timing test lets the clock reach the scheduled
 * search instead. The ignore set and its event are static, so teardown empties them before the
 * next test. Loops over candidates destroy theirs and run a frame, or they would compete in the
 * next case.
 */
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/tests/HeroSandbox.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Character::Testing {
namespace {

using PhysicsUtility::InteractableObject;

class AimTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        owner = SpawnHero(1, 1);
        // A fatal failure here makes gtest skip the test body, which would otherwise dereference a
        // null driver through Aim().
        ASSERT_NE(owner->Targeting, nullptr);
    }
    void TearDown() override {
        AimDriver::IgnoredHeroes.clear();
        // Listeners capture locals of their test by reference, so they go before the base teardown
        // can cause any further change to the set.
        AimDriver::OnIgnoreChanged.Clear();
        HeroSandbox::TearDown();
    }

    static Engine::Vector3 Pelvis(const Hero* hero) { return hero->Body.Pelvis.trans->position(); }
    /// The search centre of a hero without move input.
    Engine::Vector3 Centre() const { return Pelvis(owner) + Engine::Vector3{0.0f, 0.9f, 0.0f}; }
    /// Moves the whole hero so that its pelvis is at position.
    static void PlacePelvis(Hero* hero, const Engine::Vector3& position) {
        // Shifts the root by the pelvis's error and so keeps the offset between them: with the
        // pelvis at (0, 1, 0) and (2, 1.5, 0) wanted, the root moves by (2, 0.5, 0) wherever it
        // stands.
        Engine::Transform* root = hero->transform();
        root->SetPosition(root->position() + (position - Pelvis(hero)));
    }
    static InteractableObject* Prop(const Engine::Vector3& position, float radius,
                                    InteractableObject::Priority priority = InteractableObject::Priority::Empty,
                                    InteractableObject::Category category = InteractableObject::Category::Prop) {
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->transform()->SetPosition(position);
        auto* prop = object->AddComponent<InteractableObject>();
        prop->category = category;
        prop->priority = priority;
        prop->radius = radius;
        // Runs after the fields are set, because the registries sort an object by its category at
        // this call.
        prop->Initialize();
        return prop;
    }
    // Null for no target and for a prop alike, so comparing the result with a hero also fails
    // cleanly when nothing was picked.
    static Hero* OwnerOf(const InteractableObject* target) {
        const auto* part = dynamic_cast<const BodyPartController*>(target);
        return part != nullptr ? part->hero.Get() : nullptr;
    }
    AimDriver& Aim() { return *owner->Targeting; }

    Hero* owner = nullptr;
};

TEST_F(AimTest, TheDriverLivesUnderItsHeroAndGoesWithIt) {
    // A Ref rather than a raw pointer, since the test asks after the destruction whether the
    // driver is gone.
    Engine::Ref<AimDriver> driver = owner->Targeting;
    EXPECT_EQ(driver->gameObject()->name(), "interactable_searcher");
    EXPECT_EQ(driver->transform()->parent(), owner->transform());
    EXPECT_EQ(driver->rootInstanceId, owner->transform()->GetInstanceID());
    EXPECT_EQ(driver->teamId, 1);

    Hero* other = SpawnHero(2, 2);
    // The second hero is ignored so that its destruction has an entry to take out of the set.
    AimDriver::AddToIgnored(other);
    Engine::Object::Destroy(owner->gameObject());
    Engine::Object::Destroy(other->gameObject());
    Frame();
    EXPECT_EQ(driver.Get(), nullptr);
    EXPECT_TRUE(AimDriver::IgnoredHeroes.empty());
}

TEST_F(AimTest, ATeamChangeIsFollowed) {
    auto* record = static_cast<SandboxRecord*>(owner->Character()->Data());
    ASSERT_NE(record, nullptr);
    record->teamId = 4;
    // Raised by hand after the record is written, with 4 in both, so the driver may take the team
    // from either one.
    SandboxMatch::OnPlayerTeamChanged.Invoke(record, 4);
    EXPECT_EQ(Aim().teamId, 4);
}

TEST_F(AimTest, TheFirstSearchComesOneToTwoSecondsAfterSetUpThenFiveTimesASecond) {
    Hero* enemy = SpawnHero(2, 2);
    const float firstSearch = Aim().nextTargetingTime;
    EXPECT_GE(firstSearch - Engine::Time::time(), 0.5f);
    EXPECT_LE(firstSearch - Engine::Time::time(), 2.0f);
    PlacePelvis(enemy, Centre() + Engine::Vector3{2.0f, 0.0f, 0.0f});
    // The first search is due at most 2.0 s ahead, so 2.2 s covers it whatever delay was drawn.
    Run(2.2f);
    EXPECT_EQ(OwnerOf(Aim().Target()), enemy);
    EXPECT_TRUE(Aim().HasTarget());
    const float untilNext = Aim().nextTargetingTime - Engine::Time::time();
    EXPECT_GE(untilNext, 0.0f);
    // The search has rescheduled itself, so the next one lies at most one interval ahead; the
    // small margin absorbs float rounding of the clock.
    EXPECT_LE(untilNext, AimDriver::SearchInterval + 1e-4f);
}

TEST_F(AimTest, AnEnemyIsAimedAtOnlyWithinTheRadiusAndOutsideItsTeam) {
    struct Case {
        const char* name;
        float distance;
        std::uint8_t team;
        bool ignored;
        bool chosen;
    };
    // The first two cases bracket the search radius between 4.9 and 5.1 m. The last two stand well
    // inside it, so team or ignore set alone must rule them out.
    const Case cases[] = {
        {"enemy inside", 4.9f, 2, false, true},
        {"enemy just outside", 5.1f, 2, false, false},
        {"teammate inside", 2.0f, 1, false, false},
        {"ignored enemy inside", 2.0f, 2, true, false},
    };
    std::uint8_t id = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* other = SpawnHero(id++, c.team);
        if (c.ignored) {
            AimDriver::AddToIgnored(other);
        }
        PlacePelvis(other, Centre() + Engine::Vector3{c.distance, 0.0f, 0.0f});
        Aim().FindTargets();
        EXPECT_EQ(OwnerOf(Aim().Target()) == other, c.chosen);
        // The case's hero is the sole candidate, so a rejected one must leave the driver with no
        // target at all.
        EXPECT_EQ(Aim().HasTarget(), c.chosen);
        Engine::Object::Destroy(other->gameObject());
        Frame();
    }
}

TEST_F(AimTest, APropCountsItsRadiusAndMustNotLieFarBelow) {
    struct Case {
        const char* name;
        Engine::Vector3 offset;
        float radius;
        InteractableObject::Category category;
        bool chosen;
    };
    using Category = InteractableObject::Category;
    // The first pair straddles 5 squared when the radius comes off the squared distance: 26.01 -
    // 1.1 = 24.91 is under 25, 26.01 - 1 = 25.01 over it. The last pair is offset from the search
    // centre but named from the searcher, 0.4 m lower: -2.3 is 1.9 m below it and -2.5 is 2.1 m.
    // Both are near enough, so height decides.
    const Case cases[] = {
        {"5.1 m with radius 1.1", {5.1f, 0.0f, 0.0f}, 1.1f, Category::Prop, true},
        {"5.1 m with radius 1", {5.1f, 0.0f, 0.0f}, 1.0f, Category::Prop, false},
        {"an other object", {2.0f, 0.0f, 0.0f}, 0.1f, Category::Other, true},
        {"a category that is no target", {2.0f, 0.0f, 0.0f}, 0.1f, Category::Empty, false},
        {"1.9 m below the searcher", {0.0f, -2.3f, 0.0f}, 0.1f, Category::Prop, true},
        {"2.1 m below the searcher", {0.0f, -2.5f, 0.0f}, 0.1f, Category::Prop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractableObject* prop = Prop(Centre() + c.offset, c.radius, InteractableObject::Priority::Empty, c.category);
        Aim().FindTargets();
        EXPECT_EQ(Aim().Target() == prop, c.chosen);
        Engine::Object::Destroy(prop->gameObject());
        Frame();
        // A destroyed target must read as none without a new search.
        EXPECT_EQ(Aim().Target(), nullptr);
    }
}

TEST_F(AimTest, ALowPriorityPropLosesATieWhicheverComesFirst) {
    using Priority = InteractableObject::Priority;
    // Both orders are needed: a driver that kept the first or the last of two equals would pass
    // one of them by luck.
    for (bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst ? "low first" : "low last");
        const Engine::Vector3 a = Centre() + Engine::Vector3{3.0f, 0.0f, 0.0f};
        const Engine::Vector3 b = Centre() + Engine::Vector3{-3.0f, 0.0f, 0.0f};
        InteractableObject* first = Prop(a, 0.5f, lowFirst ? Priority::Low : Priority::Medium);
        InteractableObject* second = Prop(b, 0.5f, lowFirst ? Priority::Medium : Priority::Low);
        Aim().FindTargets();
        EXPECT_EQ(Aim().Target(), lowFirst ? second : first);
        Engine::Object::Destroy(first->gameObject());
        Engine::Object::Destroy(second->gameObject());
        Frame();
    }
}

TEST_F(AimTest, TheChoiceBetweenTwoEqualEnemiesVariesOverSearches) {
    Hero* left = SpawnHero(2, 2);
    Hero* right = SpawnHero(3, 3);
    // Puts the searcher over the origin at its own height, where small coordinates lose less to
    // rounding.
    PlacePelvis(owner, {0.0f, Pelvis(owner).y, 0.0f});
    // The tie must hold to the last bit, which a placement through the transforms does not always give:
    // try spots a millimetre apart until both pelvises round to the same point.
    for (int i = 0; i < 64; ++i) {
        const Engine::Vector3 spot =
            Centre() + Engine::Vector3{2.0f + 0.001f * static_cast<float>(i), 0.0f, 0.0f};
        PlacePelvis(left, spot);
        PlacePelvis(right, spot);
        if ((Pelvis(left) - Centre()).SqrMagnitude() == (Pelvis(right) - Centre()).SqrMagnitude()) {
            break;
        }
    }
    // The loop may run out of spots without finding a tie; the test would then prove nothing, so
    // it stops here.
    ASSERT_EQ((Pelvis(left) - Centre()).SqrMagnitude(), (Pelvis(right) - Centre()).SqrMagnitude());
    std::set<Hero*> chosen;
    // No frame runs in between, so physics cannot push the overlapping heroes apart and break the
    // tie. Were each pick an even draw, 40 searches would miss one hero about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        Aim().FindTargets();
        chosen.insert(OwnerOf(Aim().Target()));
    }
    EXPECT_EQ(chosen, (std::set<Hero*>{left, right}));
}

TEST_F(AimTest, AStrikingPartOutranksTheOthersOfItsHero) {
    Hero* enemy = SpawnHero(2, 2);
    PlacePelvis(enemy, Centre() + Engine::Vector3{2.0f, 0.0f, 0.0f});
    // The first aimable part would lose every tie to a later one of the same priority.
    BodyPartController* striking = nullptr;
    for (const Engine::Ref<BodyPartController>& entry : enemy->Body.Controllers) {
        BodyPartController* part = entry.Get();
        if (!part->HasProperty(InteractableObject::Property::TargetingIgnore)) {
            part->priority = InteractableObject::Priority::Medium;
            // Keeps the first aimable part found while the loop goes on to level the priority of
            // the rest.
            striking = striking != nullptr ? striking : part;
        }
    }
    ASSERT_NE(striking, nullptr);
    Aim().FindTargets();
    // Shows the part losing first, so the win below can come from the added property alone.
    EXPECT_NE(Aim().Target(), striking);
    striking->AddProperty(InteractableObject::Property::Harmfull);
    Aim().FindTargets();
    EXPECT_EQ(Aim().Target(), striking);
}

class HitTargetTest : public AimTest {};

TEST_F(HitTargetTest, AStrikeAtADownedEnemyMovesToAStandingOneNearby) {
    struct Case {
        const char* name;
        bool targetDown;
        float standingDistance;
        bool ignoreStanding;
        bool ignoreOwner;
        bool cantHit;
        const char* expected; ///< "target", "standing" or "none"
    };
    const Case cases[] = {
        {"standing target", false, 2.0f, false, false, false, "target"},
        {"unhittable target", false, 2.0f, false, false, true, "none"},
        {"downed target, standing enemy near", true, 2.0f, false, false, false, "standing"},
        {"downed target, standing enemy too far", true, 2.6f, false, false, false, "none"},
        {"downed target, near enemy ignored", true, 2.0f, true, false, false, "none"},
        {"downed target, striker ignored", true, 2.0f, false, true, false, "none"},
    };
    Hero* target = SpawnHero(2, 2);
    Hero* standing = SpawnHero(3, 2);
    // Far from the striker, so the other enemy is the one candidate for a redirected strike. The
    // target is set by hand, so the search radius does not matter.
    PlacePelvis(target, Pelvis(owner) + Engine::Vector3{0.0f, 0.0f, 8.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->Status()->SetHealthState(c.targetDown ? HealthState::Unconscious : HealthState::Healthy);
        PlacePelvis(standing, Pelvis(owner) + Engine::Vector3{c.standingDistance, 0.0f, 0.0f});
        if (c.ignoreStanding) {
            AimDriver::AddToIgnored(standing);
        }
        if (c.ignoreOwner) {
            AimDriver::AddToIgnored(owner);
        }
        BodyPartController* aimed = target->Body.Breast.controller.Get();
        if (c.cantHit) {
            aimed->AddProperty(InteractableObject::Property::CantHit);
        }
        // No frame runs inside the loop, so no scheduled search can replace this target before the
        // strike is resolved.
        Aim().SetTarget(aimed);

        InteractableObject* hit = nullptr;
        const bool found = Aim().FindHitTarget(hit);
        const std::string expected = c.expected;
        EXPECT_EQ(found, expected != "none");
        // A redirected strike goes to the head of the standing enemy, although the breast of the
        // downed one was aimed at.
        EXPECT_EQ(hit, expected == "target"     ? aimed
                       : expected == "standing" ? standing->Body.Head.controller.Get()
                                                : nullptr);

        // The heroes serve all cases, so each undoes its marks; removing one that was not set
        // changes nothing.
        aimed->RemoveProperty(InteractableObject::Property::CantHit);
        AimDriver::RemoveFromIgnored(standing);
        AimDriver::RemoveFromIgnored(owner);
    }
}

TEST_F(HitTargetTest, NoTargetNothingToHit) {
    Aim().SetTarget(nullptr);
    // Starts as a real part, so the null below proves that a failed call clears the output.
    InteractableObject* hit = owner->Body.Head.controller.Get();
    EXPECT_FALSE(Aim().FindHitTarget(hit));
    EXPECT_EQ(hit, nullptr);
}

TEST_F(AimTest, TheIgnoreSetReportsEachChangeOnce) {
    Hero* other = SpawnHero(2, 2);
    std::vector<std::pair<Hero*, bool>> changes;
    AimDriver::OnIgnoreChanged.Add([&](Hero* hero, bool ignored) { changes.emplace_back(hero, ignored); });
    EXPECT_FALSE(AimDriver::AddToIgnored(nullptr));
    EXPECT_TRUE(AimDriver::AddToIgnored(other));
    EXPECT_FALSE(AimDriver::AddToIgnored(other));
    EXPECT_TRUE(AimDriver::RemoveFromIgnored(other));
    EXPECT_FALSE(AimDriver::RemoveFromIgnored(other));
    EXPECT_FALSE(AimDriver::RemoveFromIgnored(nullptr));
    // Two of the six calls change the set and report; the null and repeated ones return false and
    // must stay silent.
    EXPECT_EQ(changes, (std::vector<std::pair<Hero*, bool>>{{other, true}, {other, false}}));
}

} // namespace
} // namespace Vorn::Character::Testing
