// Body parts on the authority: a striking part's hits, the pushes and damage a part takes from them, the
// friendly-fire rule and the knock-out impulse; redirects that pass hits to an organ.

#include "BodyWorld.h"
#include "engine/physics/SphereCollider.h"
#include "hero/CollisionEnterListener.h"
#include "hero/DamageInfo.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "hero/RedirectDamageToHeroBodyPart.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;

// Feeds made-up contacts to a striking part of one hero and reads the effect on another, so speed
// and timing are exact and no real collision has to happen.
class BodyPartTest : public Testing::BodyWorld {
protected:
    // The victim stands on the attacker's +x side, the direction in which Touch moves the fist, so
    // a push away from the fist raises x.
    void Pair(std::uint8_t attackerTeam, std::uint8_t victimTeam) {
        attacker = HeroAt(1, attackerTeam, {0.0f, 0.0f, 0.0f});
        victim = HeroAt(2, victimTeam, {1.2f, 0.0f, 0.0f});
        // Counts damage that reached the status; a contact that merely pushes leaves it unchanged.
        // It is never reset, so later checks compare totals or differences.
        victim->Status()->OnDamageReceived.Add([this](Hero*, const DamageInfo&) { ++hits; });
        fist = attacker->Body.RightHand.controller.Get();
        // The fist is made harmful by hand; the punch action would clear it on its own schedule.
        attacker->Movement.RemoveAction(attacker->Movement.punching);
        fist->AddProperty(InteractableObject::Property::Harmfull);
    }

    /// The fist meets the part at `speed` m/s, the part at rest. When the contact is reported the fist moves
    /// at `speedNow` (the solver may have stopped it already); by default it moves on unhindered.
    void Touch(BodyPart& part, float speed = 5.0f, std::optional<float> speedNow = std::nullopt) {
        // The fist's current velocity and the contact's relative velocity are set apart:
        // Touch(part, 9, 0.2) reports a meeting at 9 m/s by a fist now moving at 0.2.
        fist->rigid->SetVelocity({speedNow.value_or(speed), 0.0f, 0.0f});
        part.rigid->SetVelocity(Vector3::zero);
        Engine::Collision contact;
        contact.collider = part.coll.Get();
        contact.rigidbody = part.rigid.Get();
        contact.transform = part.trans.Get();
        contact.gameObject = part.trans->gameObject();
        // The part's velocity minus the fist's, before the step that made the contact.
        contact.relativeVelocity = {-speed, 0.0f, 0.0f};
        fist->TakeDamageCheck(contact);
    }

    // A reference, so a test can set it to 1 and then read what a hit did: 0.1 after a push, 0
    // after a knock-out, 1 if nothing touched it.
    float& AppliedForce() const { return victim->Movement.ragdoll->appliedForce; }
    float Health() const { return victim->Status()->Health(); }

    Hero* attacker = nullptr;
    Hero* victim = nullptr;
    BodyPartController* fist = nullptr;
    int hits = 0;
};

TEST_F(BodyPartTest, OnlyStrikingPartsListenToTheirContacts) {
    Pair(1, 2);
    for (BodyPart* part : attacker->Body.All) {
        SCOPED_TRACE(part->trans->gameObject()->name());
        const bool listens = part->trans->GetComponent<PhysicsUtility::CollisionEnterListener>() != nullptr;
        // Compared both ways: a part with the flag must have the listener, and one without it must
        // not.
        EXPECT_EQ(listens, part->controller->takeDamage);
    }
}

TEST_F(BodyPartTest, AStrikingPartHitsOncePerQuarterSecond) {
    Pair(1, 2);
    Touch(victim->Body.Breast);
    EXPECT_EQ(hits, 1);
    // The touches fall at about 0, 0.06, 0.16 and 0.30 s. The second is inside both locks, the
    // third is past the victim's 0.1 s but inside the fist's 0.25 s, and the fourth is past both.
    // It would still be refused if the third had restarted the fist's lock, being just 0.14 s
    // later.
    Run(0.06f);
    Touch(victim->Body.Head);
    EXPECT_EQ(hits, 1) << "a second part of the same punch";
    Run(0.1f);
    Touch(victim->Body.Head);
    EXPECT_EQ(hits, 1) << "past the victim's own tenth of a second, the fist is still locked";
    Run(0.14f);
    Touch(victim->Body.Head);
    EXPECT_EQ(hits, 2);
}

TEST_F(BodyPartTest, HitsNeedAnAttackAndAnotherBody) {
    Pair(1, 2);
    // No time passes in this test, so if any of the refused touches locked the fist, the last one
    // could not count.
    fist->RemoveProperty(InteractableObject::Property::Harmfull);
    Touch(victim->Body.Breast);
    EXPECT_EQ(hits, 0) << "no attack running";
    fist->AddProperty(InteractableObject::Property::Harmfull);
    const float own = attacker->Status()->Health();
    Touch(attacker->Body.Breast);
    EXPECT_EQ(attacker->Status()->Health(), own) << "the own body";
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->AddComponent<Engine::BoxCollider>();
    // Carries nothing but the wall's transform, which leads to no damageable object.
    Engine::Collision contact;
    contact.transform = wall->transform();
    fist->TakeDamageCheck(contact);
    Touch(victim->Body.Breast);
    EXPECT_EQ(hits, 1) << "touching what cannot be hurt does not lock the fist";
}

TEST_F(BodyPartTest, ASlowTouchPushesWithoutHurting) {
    Pair(1, 2);
    // Set to full so that the drop to 0.1 shows the push, which neither health nor the hit count
    // would reveal.
    AppliedForce() = 1.0f;
    const Vector3 before = victim->Body.Breast.trans->position();
    Touch(victim->Body.Breast, 0.2f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_EQ(AppliedForce(), 0.1f) << "pushed";
    // The push acts on the rigid body; a step has to pass before the position shows it.
    Frame();
    EXPECT_GT(victim->Body.Breast.trans->position().x, before.x) << "away from the fist";
}

TEST_F(BodyPartTest, ASlowTouchIsTheSpeedThePartsMetAt) {
    // Contacts are reported after the step that resolved them: a blow the solver has stopped still hurts,
    // and a slow touch the fist has since sped away from still does not.
    struct Case {
        const char* name;
        float speed;    // at which the fist met the part
        float speedNow; // the fist's when the contact is reported
        bool hurts;
    };
    // The limit of a slow touch lies between 0.2 and 0.3 m/s. The fist's current speed runs
    // against the outcome in the first three cases, so code that judged by it would fail them.
    const Case cases[] = {
        {"a blow stopped by the solver", 9.0f, 0.2f, true},
        {"a blow just above the slow touch", 0.3f, 0.0f, true},
        {"a slow touch, the fist fast now", 0.2f, 5.0f, false},
        {"a slow touch, the fist at rest now", 0.2f, 0.0f, false},
    };
    Pair(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on over the cases, so each one looks at its own increase.
        const int before = hits;
        Touch(victim->Body.Breast, c.speed, c.speedNow);
        EXPECT_EQ(hits - before, c.hurts ? 1 : 0);
        Run(0.3f); // past the fist's quarter second
    }
}

TEST_F(BodyPartTest, TeamsDecideWhetherHitsApply) {
    struct Case {
        const char* name;
        std::uint8_t attackerTeam;
        std::uint8_t victimTeam;
        bool applies;
    };
    // Equal team numbers normally protect, but team 0 stands for no team: its heroes can hurt each
    // other.
    const Case cases[] = {
        {"teammates", 1, 1, false},
        {"enemies", 1, 2, true},
        {"everyone on team 0", 0, 0, true},
    };
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids go 1, 3, 5, so the pairs stand at z = 10, 30 and 50, clear of the earlier
        // heroes, which stay in the world.
        const float row = 10.0f * id;
        attacker = HeroAt(id, c.attackerTeam, {0.0f, 0.0f, row});
        victim = HeroAt(static_cast<std::uint8_t>(id + 1), c.victimTeam, {1.2f, 0.0f, row});
        id = static_cast<std::uint8_t>(id + 2);
        fist = attacker->Body.RightKnee.controller.Get();
        fist->AddProperty(InteractableObject::Property::Harmfull);
        AppliedForce() = 1.0f;
        Touch(victim->Body.Breast);
        // A refused hit must not even push, so the force stays at 1 between teammates.
        EXPECT_EQ(AppliedForce(), c.applies ? 0.1f : 1.0f);
        EXPECT_EQ(Health() < 100.0f, c.applies);
        // For teammates this is what the last damage reads when no hit has been stored.
        EXPECT_EQ(victim->Status()->LastDamage().damageType,
                  c.applies ? DamageType::RightKick : DamageType::DeadlyCollider);
    }
}

TEST_F(BodyPartTest, StrikingOrgansGiveTheirKindOfHit) {
    Pair(1, 2);
    const std::pair<BodyPart*, DamageType> strikes[] = {
        {&attacker->Body.LeftHand, DamageType::LeftPunch},
        {&attacker->Body.RightHand, DamageType::RightPunch},
        {&attacker->Body.LeftKnee, DamageType::LeftKick},
        {&attacker->Body.RightKnee, DamageType::RightKick},
        {&attacker->Body.Head, DamageType::Headbutt},
    };
    for (const auto& [part, type] : strikes) {
        fist = part->controller.Get();
        fist->AddProperty(InteractableObject::Property::Harmfull);
        Touch(victim->Body.Breast);
        EXPECT_EQ(victim->Status()->LastDamage().damageType, type);
        EXPECT_EQ(victim->Status()->LastDamage().aggressorInteractable, fist);
        // Each strike uses another part with its own quarter-second lock, so the wait has to
        // outlast the victim's tenth of a second alone.
        Run(0.12f);
    }
}

TEST_F(BodyPartTest, OtherKindsOfDamageGoStraightToTheStatus) {
    Pair(1, 2);
    AppliedForce() = 1.0f;
    // Enters at the part itself, past the contact check. Magic is no strike of a body part, so the
    // part hands the 20 points on and leaves the ragdoll's force alone.
    victim->Body.Breast.controller->ReceiveDamage(
        DamageInfo(attacker, DamageType::Magic, DamageFlags::None, 20.0f));
    EXPECT_EQ(Health(), 80.0f);
    EXPECT_EQ(AppliedForce(), 1.0f) << "no push";
}

TEST_F(BodyPartTest, TheKnockOutImpulseComesOnlyWithTheKnockingHit) {
    Pair(1, 2);
    // Raises the attacker's strength far enough that one touch takes the victim from full health
    // to unconscious.
    static_cast<Testing::SandboxRecord*>(attacker->Character()->Data())->attack = 200.0f;
    Touch(victim->Body.Breast);
    ASSERT_EQ(victim->Movement.ragdoll->State(), HeroState::Unconscious);
    // Zero and not the 0.1 of a push: the knock-out has the last word on the force.
    EXPECT_EQ(AppliedForce(), 0.0f) << "limp after the knock-out";
    // The impulse shows in the pelvis's velocity once physics has stepped.
    Frame();
    EXPECT_GT(victim->Body.Pelvis.rigid->velocity().y, 5.0f) << "thrown up";

    // Outlasts both the victim's and the fist's lock, so the second touch is refused by neither.
    Run(0.3f);
    AppliedForce() = 1.0f;
    Touch(victim->Body.Breast);
    // A second knock-out would have left 0 here, so 0.1 tells the two paths apart.
    EXPECT_EQ(AppliedForce(), 0.1f) << "an unconscious hero is pushed, not knocked out again";
}

TEST_F(BodyPartTest, ARedirectPassesHitsToItsOrgan) {
    Pair(1, 2);
    // Parented to the victim before the component is added, because the redirect finds its hero
    // through the hierarchy.
    Engine::GameObject* hat = Engine::GameObject::Create("hat", victim->transform());
    hat->AddComponent<Engine::SphereCollider>();
    auto* redirect = hat->AddComponent<RedirectDamageToHeroBodyPart>();
    redirect->organ = BodyOrgan::Head;
    EXPECT_EQ(redirect->hero.Get(), victim);
    redirect->ReceiveDamage(DamageInfo(attacker, DamageType::Magic, DamageFlags::None, 15.0f));
    EXPECT_EQ(Health(), 85.0f);

    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    auto* orphan = loose->AddComponent<RedirectDamageToHeroBodyPart>();
    // Starts right before the call, so the list must hold exactly the one error about the missing
    // hero. The call has to return after logging it.
    Engine::Testing::LogCapture log;
    orphan->ReceiveDamage(DamageInfo(attacker, DamageType::Magic, DamageFlags::None, 15.0f));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RedirectDamageToHeroBodyPart - Hero is null"});
}

// Uses a bare engine without the hero sandbox, so nothing makes this side the authority and the
// redirect has no work here.
TEST(RedirectOnClientTest, RemovesItselfAndTheColliders) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* hat = Engine::GameObject::Create("hat");
    Engine::GameObject* brim = Engine::GameObject::Create("brim", hat->transform());
    brim->AddComponent<Engine::SphereCollider>();
    // Inactive on purpose: the clean-up has to reach colliders on disabled children too, and the
    // check below passes true to include them.
    brim->SetActive(false);
    hat->AddComponent<Engine::SphereCollider>();
    hat->AddComponent<RedirectDamageToHeroBodyPart>();
    // Gives the component a step to start and its requested destructions time to happen.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(hat->GetComponent<RedirectDamageToHeroBodyPart>(), nullptr);
    EXPECT_EQ(hat->GetComponentInChildren<Engine::Collider>(true), nullptr);
    EXPECT_EQ(PhysicsUtility::DamageableObject::Spawned.Find(hat->transform()), nullptr);
}

TEST(InteractableRegistryTest, RegistriesFollowTheComponentsLife) {
    Engine::Testing::EngineScope engine;
    Engine::GameObject* prop = Engine::GameObject::Create("prop");
    auto* interactable = prop->AddComponent<InteractableObject>();
    EXPECT_EQ(InteractableObject::Spawned.Find(prop->transform()), interactable);
    EXPECT_EQ(InteractableObject::SpawnedObjectsOnly.Find(prop->transform()), interactable);
    EXPECT_EQ(interactable->groupId, prop->transform()->GetInstanceID());
    interactable->category = InteractableObject::Category::Body;
    // Changing the category does not move the object by itself; this call sorts it again and takes
    // it off the props list. It stays in the general registry, from which its destruction removes
    // it further down.
    interactable->Initialize();
    EXPECT_EQ(InteractableObject::SpawnedObjectsOnly.Find(prop->transform()), nullptr)
        << "bodies are not props";

    Engine::GameObject* near = Engine::GameObject::Create("near");
    near->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    auto* second = near->AddComponent<InteractableObject>();
    // The point is 0.1 m from the second object and 0.9 m from the first at the origin, so the
    // answer does not depend on list order.
    EXPECT_EQ(InteractableObject::FindNearest(InteractableObject::Spawned.ItemsList, {0.9f, 0.0f, 0.0f}),
              second);
    EXPECT_EQ(InteractableObject::FindNearest(std::vector<InteractableObject*>{}, Vector3::zero), nullptr);

    std::vector<InteractableObject*> destroyed;
    InteractableObject::OnDestroyed.Add([&](InteractableObject* gone) { destroyed.push_back(gone); });
    Engine::Object::DestroyImmediate(prop);
    // The event is static and the listener writes to a local vector, which dies before the engine
    // scope does. Left in place, it would be called for the second object after the vector is
    // gone.
    InteractableObject::OnDestroyed.Clear();
    EXPECT_EQ(destroyed, std::vector<InteractableObject*>{interactable});
    EXPECT_EQ(InteractableObject::Spawned.ItemsList, std::vector<InteractableObject*>{second});
}

// A body set up while inactive (the menu's showcase and pick scenes build theirs so) and destroyed before it
// wakes gets no destroy hook: it must not be in the registries, or they would hold it after it is gone.
TEST(InteractableRegistryTest, APartSetUpBeforeItWakesIsRegisteredOnlyOnceAwake) {
    Engine::Testing::EngineScope engine;
    // The registries are static, so an entry left by the sleeping pass would also show up in the
    // second one.
    for (const bool wakes : {false, true}) {
        SCOPED_TRACE(wakes ? "woken, then destroyed" : "destroyed asleep");
        Engine::GameObject* body = Engine::GameObject::Create("body");
        // Switched off before the part is added, so the part's wake-up is held back until the body
        // is activated.
        body->SetActive(false);
        Engine::GameObject* part = Engine::GameObject::Create("part", body->transform());
        auto* controller = part->AddComponent<BodyPartController>();
        controller->Initialize(); // as a hero's set-up does for each of its parts
        EXPECT_EQ(InteractableObject::Spawned.Find(part->transform()), nullptr);
        EXPECT_EQ(PhysicsUtility::DamageableObject::Spawned.Find(part->transform()), nullptr);
        EXPECT_EQ(BodyPartController::Spawned.Find(part->transform()), nullptr);
        if (wakes) {
            // Activation wakes the part within this call, so all three registries must know it
            // without a frame in between.
            body->SetActive(true);
            EXPECT_EQ(InteractableObject::Spawned.Find(part->transform()), controller);
            EXPECT_EQ(PhysicsUtility::DamageableObject::Spawned.Find(part->transform()), controller);
            EXPECT_EQ(BodyPartController::Spawned.Find(part->transform()), controller);
        }
        // Takes the child part along at once. In the sleeping pass no hook removes anything, so
        // the registries are empty because nothing was ever entered.
        Engine::Object::DestroyImmediate(body);
        EXPECT_TRUE(InteractableObject::Spawned.ItemsList.empty());
        // The lookup by transform and the list are separate containers, and a stale entry could
        // remain in one of them.
        EXPECT_TRUE(InteractableObject::Spawned.Items.empty());
        EXPECT_TRUE(PhysicsUtility::DamageableObject::Spawned.ItemsList.empty());
        EXPECT_TRUE(BodyPartController::Spawned.ItemsList.empty());
    }
}

} // namespace
} // namespace Vorn::Character
