// The umbrella: its canopy's synchronised bytes and the client copy's events, the hits the canopy takes
// (a rifle's among them, in place of its hero), when it is open, its breaking and mending on the
// authority, its sounds and look, and the game's umbrella template.

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "hero/DamageInfo.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"
#include "paint/kinds/WeaponUmbrellaCanopyDamageableObject.h"
#include "paint/kinds/WeaponUmbrellaCanopyRenderer.h"
#include "paint/kinds/WeaponUmbrellaSfx.h"
#include "paint/kinds/tests/KindsWorld.h"
#include "paint/weapons/Projectile.h"
#include "ui/sound/SoundClipContainer.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {

/// Writes down the sound list each play picks instead of playing it.
class RecordingUmbrellaSfx : public WeaponUmbrellaSfx {
    ENGINE_TYPE("Tests.RecordingUmbrellaSfx")
public:
    std::vector<std::string> played;

protected:
    // Tells the lists apart by address, so what they contain does not matter. The last branch is a
    // catch-all: a list added to the base class later would be recorded as "close" until it gets a
    // branch here.
    void Play(UI::SoundIdentityReferenceArray& sounds) override {
        played.push_back(&sounds == &canopyRestored ? "restored"
                         : &sounds == &canopyBrake  ? "broken"
                         : &sounds == &canopyOpen   ? "open"
                                                    : "close");
    }
};

} // namespace Vorn::Gameplay::Weapons::Testing

namespace Vorn::Gameplay::Weapons {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Character::DamageInfo;
using Character::DamageType;

// Runs the behaviour's own serialisation into a fresh writer: the whole state when `initial` is
// set, otherwise the changes marked dirty. Tests clear the dirty bits first, so that the bytes
// hold just the change they made.
Bytes Serialized(Netcode::NetworkBehaviour& behaviour, bool initial) {
    Netcode::NetworkWriter writer;
    behaviour.OnSerialize(writer, initial);
    return writer.ToArray();
}

// A plain paint bullet's damage. The aggressor may be null, which stands for an unknown shooter.
DamageInfo Hit(Character::Hero* aggressor, float value) {
    return DamageInfo(aggressor, DamageType::PaintProjectile, Character::DamageFlags::None, value);
}

// Builds an umbrella template by hand on top of KindsWorld: the weapon, its shooting status, the
// canopy and a child object that takes the hits. Umbrella() arms a hero from weaponTemplate, so a
// test changes the template before that call.
class UmbrellaTest : public Testing::KindsWorld {
protected:
    void SetUp() override {
        KindsWorld::SetUp();
        // The game's catalog is extended by one umbrella whose canopy also heals while it is
        // merely worn; the healing test picks it by id.
        auto catalog = Super::Testing::GameCatalog();
        Lumio::Shared::Models::CatalogItem healing;
        healing.id = "pw_umbrella_healing";
        healing.itemClass = "paint_weapon";
        // The canopy settings are JSON text held in a string inside the outer JSON, hence the
        // backslashes, which the raw literal keeps. The value 65200 is large on purpose: added to
        // a health of 380 it gives 65580, more than 16 bits can hold.
        healing.customData = R"({"rarity":"Common","settings":{"umbrella_canopy":)"
                             R"("{\"canopyRegenWhenHealthy\":true,\"canopyRegenValue\":65200}"}})";
        catalog.push_back(healing);
        // A fatal failure here makes the test framework skip the test body, so no test runs with
        // untuned weapons.
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        weaponTemplate = Template<UmbrellaPaintWeapon>("Tests/Umbrella");
        weaponTemplate->GetComponent<UmbrellaPaintWeapon>()->id = "pw_umbrella";
        auto* shooting = weaponTemplate->AddComponent<WeaponAssaultStatus>();
        auto* canopy = weaponTemplate->AddComponent<WeaponUmbrellaCanopy>();
        // The canopy watches the shooting status, because a shot from barrel 0 shuts it for a
        // while.
        canopy->status = shooting;
        // The collider and the object that takes damage sit on the same child, so a bullet
        // striking the collider can be led to the canopy and not to the hero.
        Engine::GameObject* shield =
            Engine::GameObject::CreateTemplate("canopy", weaponTemplate->transform());
        auto* collider = shield->AddComponent<Engine::BoxCollider>();
        canopy->canopyColliders.emplace_back(collider);
        canopy->canopyDamageableObject = shield->AddComponent<WeaponUmbrellaCanopyDamageableObject>();
    }

    UmbrellaPaintWeapon* Umbrella(Character::Hero* hero) {
        // Gives null when weaponTemplate is not an umbrella, as it is for a while in the rifle
        // test, so the template has to be right at the moment of the call.
        return dynamic_cast<UmbrellaPaintWeapon*>(ReadyWeapon(hero));
    }
    static WeaponUmbrellaCanopy* Canopy(UmbrellaPaintWeapon* umbrella) {
        return umbrella->GetController<WeaponUmbrellaCanopy>();
    }
    static WeaponUmbrellaCanopyDamageableObject* Damageable(UmbrellaPaintWeapon* umbrella) {
        return Canopy(umbrella)->canopyDamageableObject.Get();
    }
    /// Steps until `seconds` of engine time have passed since `from`.
    void StepTo(float from, float seconds) {
        // Stops as soon as one more Frame would reach the target, so it ends up to a Frame short
        // and does not overshoot. To get past a moment, callers add a Frame to `seconds` and then
        // take another Step.
        while (Engine::Time::time() + Frame < from + seconds) {
            Step();
        }
    }
};

TEST_F(UmbrellaTest, TheCanopyFieldsShareTheBitsOfTheStateAndTheInk) {
    // A bare instance that is not spawned: the setters and the serialisation are exercised
    // directly, with no connection.
    auto* umbrella = Engine::Instantiate(weaponTemplate)->GetComponent<UmbrellaPaintWeapon>();
    umbrella->SetCharacterNetId(5);
    umbrella->SetCanopyHealth(500);
    EXPECT_EQ(Serialized(*umbrella, true), (Bytes{0x05, 0x01, 0x00, 0xfe, 0xf4, 0x01, 0x00}))
        << "id 5, Active, ink 100, health 500, healthy";

    umbrella->ClearAllDirtyBits();
    // Just the health changes here, yet the state goes out too, because both hang on the same
    // dirty bit. A reader has to take both fields in the same order or the rest of the message
    // shifts.
    umbrella->SetCanopyHealth(380);
    EXPECT_EQ(Serialized(*umbrella, false), (Bytes{0x00, 0x02, 0x01, 0x00, 0x02, 0x02, 0x7c, 0x01}))
        << "the health carries the state";

    umbrella->ClearAllDirtyBits();
    umbrella->SetCanopyHealthState(UmbrellaPaintWeapon::UnhealthyCanopy);
    EXPECT_EQ(Serialized(*umbrella, false), (Bytes{0x00, 0x04, 0x04, 0xfe, 0x04, 0x01}))
        << "the health state carries the ink";

    umbrella->ClearAllDirtyBits();
    // The health is already 380, so the setter must compare before it marks the field dirty.
    umbrella->SetCanopyHealth(380);
    EXPECT_EQ(umbrella->syncVarDirtyBits(), 0U) << "an unchanged value sends nothing";
}

TEST_F(UmbrellaTest, AHitOnTheAuthorityReachesTheClientCopyAsItsEvents) {
    Connect(a);
    Character::Hero* holder = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Character::Hero* rival = Fighter(2, 2, {4.0f, 0.0f, 0.0f});
    UmbrellaPaintWeapon* umbrella = Umbrella(holder);
    ASSERT_NE(umbrella, nullptr);
    EXPECT_EQ(umbrella->CanopyHealth(), 500);
    UmbrellaPaintWeapon* copy = nullptr;
    // Waits until the copy exists and already shows 500. Listeners added before that could also
    // record the arrival of the starting health and spoil the exact lists below.
    ASSERT_TRUE(StepUntil([&] {
        copy = CopyOn<UmbrellaPaintWeapon>(a, umbrella->netId());
        return copy != nullptr && copy->CanopyHealth() == 500;
    }));
    // Both listeners write into one list, so the test checks the order of health and state events
    // as well as their values.
    std::vector<std::string> events;
    copy->OnCanopyHealthChanged.Add([&](std::uint16_t was, std::uint16_t now) {
        events.push_back("health " + std::to_string(was) + " " + std::to_string(now));
    });
    copy->OnCanopyHealthStateChanged.Add([&](std::uint8_t was, std::uint8_t now) {
        events.push_back("state " + std::to_string(was) + " " + std::to_string(now));
    });

    // Cleared right before the hit and serialised before any step, so the bytes below show the hit
    // alone. Serialising by hand leaves the change pending, and the client still receives it in
    // the steps that follow.
    umbrella->ClearAllDirtyBits();
    Damageable(umbrella)->ReceiveDamage(Hit(rival, 120.9f));
    EXPECT_EQ(umbrella->CanopyHealth(), 380);
    EXPECT_EQ(Serialized(*umbrella, false), (Bytes{0x00, 0x02, 0x01, 0x00, 0x02, 0x02, 0x7c, 0x01}))
        << "Active, health 380";
    ASSERT_TRUE(StepUntil([&] { return copy->CanopyHealth() == 380; }));
    EXPECT_EQ(events, (std::vector<std::string>{"health 500 380"}));

    Damageable(umbrella)->ReceiveDamage(Hit(rival, 380.0f));
    // Waits for the state and not for the health, because the state event is the later of the two
    // and the list is compared straight afterwards.
    ASSERT_TRUE(StepUntil([&] { return copy->CanopyHealthState() == UmbrellaPaintWeapon::UnhealthyCanopy; }));
    EXPECT_EQ(events, (std::vector<std::string>{"health 500 380", "health 380 0", "state 0 1"}));
    EXPECT_FALSE(copy->IsCanopyAvailable());
}

TEST_F(UmbrellaTest, AHitTakesItsWholePointsAndNeverMoreThanTheHealth) {
    struct Case {
        std::uint16_t health;
        float damage;
        std::uint16_t left;
    };
    // The damage is cut to whole points before it is subtracted: 120.9 takes 120 and leaves 380,
    // 379.99 takes 379 and leaves 1, and 0.5 takes nothing. Damage above the health stops at 0
    // instead of wrapping the unsigned value, and negative damage does not heal.
    for (const Case& c :
         {Case{500, 120.9f, 380}, Case{380, 380.0f, 0}, Case{380, 379.99f, 1}, Case{380, 1000.0f, 0},
          Case{380, 0.5f, 380}, Case{380, -5.0f, 380}, Case{0, 1.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.health) + " hit by " + std::to_string(c.damage));
        EXPECT_EQ(WeaponUmbrellaCanopyDamageableObject::HealthAfter(c.health, c.damage), c.left);
    }
}

TEST_F(UmbrellaTest, TheHeroesOwnTeamIsIgnoredAndAnUnknownAggressorCounts) {
    struct Case {
        const char* name;
        std::uint8_t team; // of the aggressor; 0 for none
        std::uint16_t left;
    };
    // An opponent's 120.9 takes 120 of the 500 points. A missing aggressor has no team to compare,
    // and its damage is taken like an opponent's.
    const Case cases[] = {{"opponent", 2, 380}, {"teammate", 1, 500}, {"unknown", 0, 380}};
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Character::Hero* holder = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        Character::Hero* aggressor =
            row.team != 0 ? Fighter(controller + 1, row.team, {6.0f * controller, 0.0f, 3.0f}) : nullptr;
        // Advances by two even when the row has no aggressor, so holder and aggressor ids stay
        // unique: 1 and 2, 3 and 4, then 5.
        controller += 2;
        UmbrellaPaintWeapon* umbrella = Umbrella(holder);
        Damageable(umbrella)->ReceiveDamage(Hit(aggressor, 120.9f));
        EXPECT_EQ(umbrella->CanopyHealth(), row.left);
    }
}

TEST_F(UmbrellaTest, TheCanopyAbsorbsARiflesHitsInsteadOfItsHero) {
    // ReadyWeapon arms from whatever weaponTemplate points to, so the test swaps that pointer to
    // give one hero an umbrella and the other a rifle. The umbrella's template is kept here so it
    // can be put back.
    Engine::GameObject* umbrellaTemplate = weaponTemplate;
    Engine::GameObject* rifle = Template<PaintWeapon>("Tests/Rifle");
    rifle->GetComponent<PaintWeapon>()->id = "pw_test";
    // The rifle gets the damage dealer but no trigger, so the hits fed in by hand below are the
    // only ones.
    rifle->AddComponent<WeaponAssaultProjectileDamageDealer>();
    struct Case {
        const char* name;
        std::uint8_t rivalTeam;
        int hits;
        std::uint16_t left; // the rifle deals 2 x 25 a hit
    };
    // At 50 points a hit, 500 falls to 450 after one and 300 after four, and ten use it up
    // exactly. A teammate's three hits leave it at 500.
    const Case cases[] = {{"one hit", 2, 1, 450},
                          {"four hits", 2, 4, 300},
                          {"ten hits", 2, 10, 0},
                          {"a teammate's", 1, 3, 500}};
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Character::Hero* holder = Fighter(controller, 1, {8.0f * controller, 0.0f, 0.0f});
        Character::Hero* rival = Fighter(controller + 1, row.rivalTeam, {8.0f * controller, 0.0f, 4.0f});
        controller += 2;
        weaponTemplate = umbrellaTemplate;
        UmbrellaPaintWeapon* umbrella = Umbrella(holder);
        weaponTemplate = rifle;
        auto* dealer = ReadyWeapon(rival)->GetController<WeaponAssaultProjectileDamageDealer>();
        ASSERT_NE(dealer, nullptr);
        // A shut canopy has its collider off, so the hits have to wait until it is open to stand
        // for ones that could really happen.
        ASSERT_TRUE(StepUntil([&] { return Canopy(umbrella)->IsOpen.Value; }, 20));
        Testing::DamageLog log;
        log.Watch(holder);
        Engine::Collider* canopy = Canopy(umbrella)->canopyColliders.front().Get();
        BulletProjectile bullet;
        for (int i = 0; i < row.hits; ++i) {
            Engine::RaycastHit hit;
            // The collider decides who is hit. It belongs to the canopy, so the dealer has to find
            // the canopy's damageable object through it and not the hero holding the umbrella.
            hit.collider = canopy;
            hit.point = canopy->transform()->position();
            hit.normal = {0.0f, 0.0f, 1.0f};
            dealer->OnProjectileHit(bullet, hit);
        }
        EXPECT_EQ(umbrella->CanopyHealth(), row.left);
        EXPECT_TRUE(log.hits.empty()) << "the hero behind the canopy takes nothing";
        // The canopy works out whether it is open during the frame, so a break shows in IsOpen
        // after the next step.
        Step();
        EXPECT_EQ(Canopy(umbrella)->IsOpen.Value, row.left != 0);
    }
    weaponTemplate = umbrellaTemplate;
}

TEST_F(UmbrellaTest, TheCanopyCountsAsPartOfItsHero) {
    Character::Hero* holder = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    UmbrellaPaintWeapon* umbrella = Umbrella(holder);
    // Checked apart from the equality, because two ids left at 0 would also be equal.
    EXPECT_NE(Damageable(umbrella)->groupId, 0);
    EXPECT_EQ(Damageable(umbrella)->groupId, WeaponTargets::BodyGroupId(*holder));
}

TEST_F(UmbrellaTest, TheCanopyOpensOnlyWhileActiveHealthyAndPastTheShutOut) {
    Character::Hero* holder = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    UmbrellaPaintWeapon* umbrella = Umbrella(holder);
    WeaponUmbrellaCanopy* canopy = Canopy(umbrella);
    Engine::Collider* collider = canopy->canopyColliders.front().Get();
    // The collider must follow IsOpen from the first moment, or a shut canopy would still stop
    // bullets.
    EXPECT_EQ(collider->enabled(), canopy->IsOpen.Value) << "from the start";
    ASSERT_TRUE(StepUntil([&] { return canopy->IsOpen.Value; }, 20)) << "Active and healthy";
    EXPECT_TRUE(collider->enabled());

    // A barrel-0 shot shuts it for 0.4 s; a shot of another barrel does not.
    auto* shooting = umbrella->GetController<WeaponAssaultStatus>();
    // Writes the message as if it had arrived and calls the handler by hand, so the test chooses
    // the barrel without firing a real shot.
    shooting->ReceivedMessage.UnsetAllBits().SetWeaponBit(1);
    canopy->OnWeaponStatusUpdated();
    Step();
    EXPECT_TRUE(canopy->IsOpen.Value) << "barrel 1";
    shooting->ReceivedMessage.UnsetAllBits().SetWeaponBit(0);
    canopy->OnWeaponStatusUpdated();
    // The bit is taken away once the handler has seen it, so that no later update counts as
    // another shot and extends the 0.4 s.
    shooting->ReceivedMessage.UnsetAllBits();
    const float shot = Engine::Time::time();
    Step();
    EXPECT_FALSE(canopy->IsOpen.Value);
    EXPECT_FALSE(collider->enabled());
    // Ends more than one frame before the 0.4 s are up, so rounding in the summed time cannot open
    // the canopy early.
    StepTo(shot, 0.4f - Frame);
    EXPECT_FALSE(canopy->IsOpen.Value) << "still within 0.4 s of the shot";
    StepTo(shot, 0.4f + Frame);
    Step();
    EXPECT_TRUE(canopy->IsOpen.Value);

    struct Case {
        const char* name;
        std::uint16_t state;
        Character::HealthState health;
        bool leftActive; // then it stays shut for 0.4 s after
    };
    // Leaving Active starts the same 0.4 s wait as a shot. Being knocked out does not, since the
    // weapon stays Active throughout, so that canopy opens on the first step after recovery.
    const Case shut[] = {{"idle", Weapon::Idle, Character::HealthState::Healthy, true},
                         {"swimming", PaintWeapon::Swim, Character::HealthState::Healthy, true},
                         {"knocked out", Weapon::Active, Character::HealthState::Unconscious, false}};
    for (const Case& row : shut) {
        SCOPED_TRACE(row.name);
        umbrella->SetState(row.state);
        holder->Character()->SetHealthState(row.health);
        Step();
        EXPECT_FALSE(canopy->IsOpen.Value);
        umbrella->SetState(Weapon::Active);
        holder->Character()->SetHealthState(Character::HealthState::Healthy);
        // Read after the state is Active again, with no step in between, so it marks the last
        // moment at which the weapon was seen out of Active.
        const float back = Engine::Time::time();
        if (row.leftActive) {
            StepTo(back, 0.4f - 2 * Frame);
            EXPECT_FALSE(canopy->IsOpen.Value) << "within 0.4 s of leaving Active";
            StepTo(back, 0.4f + Frame);
        }
        // For the knocked-out row this is the one step between recovering and the check; for the
        // others it carries them past the 0.4 s.
        Step();
        EXPECT_TRUE(canopy->IsOpen.Value);
    }
}

TEST_F(UmbrellaTest, ABrokenCanopyIsBackFifteenSecondsLaterOverFrameLengths) {
    std::uint8_t controller = 1;
    // Mending is timed by the engine clock and acted on once a frame, so the same 15 s have to
    // come out with short and long frames.
    for (const float frame : {0.02f, 0.05f, 0.1f}) {
        SCOPED_TRACE(frame);
        Character::Hero* holder = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        ++controller;
        UmbrellaPaintWeapon* umbrella = Umbrella(holder);
        WeaponUmbrellaCanopy* canopy = Canopy(umbrella);
        ASSERT_TRUE(StepUntil([&] { return canopy->IsOpen.Value; }, 20));
        // Exactly the full health, from no aggressor, breaks the canopy in one hit.
        Damageable(umbrella)->ReceiveDamage(Hit(nullptr, 500.0f));
        StepFor(frame, frame);
        const float broke = Engine::Time::time();
        EXPECT_EQ(umbrella->CanopyHealthState(), UmbrellaPaintWeapon::UnhealthyCanopy);
        EXPECT_FALSE(canopy->IsOpen.Value);
        std::vector<std::uint16_t> steps;
        // Added after the break, so the list starts with the first mending step and not with the
        // drop to 0.
        umbrella->OnCanopyHealthChanged.Add([&](std::uint16_t, std::uint16_t now) { steps.push_back(now); });
        // Half a frame is taken off so that rounding in the summed time cannot push the loop one
        // frame too far, where the canopy may rightly be open.
        while (Engine::Time::time() < broke + 15.0f - frame * 0.5f) {
            StepFor(frame, frame);
            ASSERT_FALSE(canopy->IsOpen.Value) << "shut while it mends, at " << Engine::Time::time() - broke;
        }
        // Each step waits for the first frame past its time, so five steps may each come a frame late.
        for (int late = 0; late < 7 && !canopy->IsOpen.Value; ++late) {
            StepFor(frame, frame);
        }
        // Health comes back in hundreds while the canopy stays shut. It counts as healthy again at
        // the full 500, not at the first points regained.
        EXPECT_EQ(steps, (std::vector<std::uint16_t>{100, 200, 300, 400, 500}));
        EXPECT_EQ(umbrella->CanopyHealthState(), UmbrellaPaintWeapon::HealthyCanopy);
        EXPECT_TRUE(canopy->IsOpen.Value);
        // The listener holds a reference to `steps`, which ends with this pass of the loop while
        // the umbrella lives on, so it has to go first.
        umbrella->OnCanopyHealthChanged.Clear();
    }
}

TEST_F(UmbrellaTest, AWornCanopyHealsOnlyWhenSetToAndTheSumNeverWraps) {
    struct Case {
        const char* weaponId;
        std::uint16_t after;
    };
    std::uint8_t controller = 1;
    for (const Case& row : {Case{"pw_umbrella", 380}, Case{"pw_umbrella_healing", 500}}) {
        SCOPED_TRACE(row.weaponId);
        // Set on the template before the umbrella is made, because the weapon's id selects the
        // catalog item its canopy settings come from.
        weaponTemplate->GetComponent<UmbrellaPaintWeapon>()->id = row.weaponId;
        Character::Hero* holder = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        ++controller;
        UmbrellaPaintWeapon* umbrella = Umbrella(holder);
        // Leaves 380 points: worn but not broken, so the mending of a broken canopy does not start
        // and any gain comes from the healing setting.
        Damageable(umbrella)->ReceiveDamage(Hit(nullptr, 120.9f));
        StepFor(10.0f, Frame);
        // The sum 380 + 65200 is 65580, which is capped to the full 500. Kept in 16 bits it would
        // be 65580 - 65536 = 44, below the cap, and the canopy would lose health by healing.
        EXPECT_EQ(umbrella->CanopyHealth(), row.after) << "a 16-bit sum would have wrapped to 44";
        EXPECT_EQ(umbrella->CanopyHealthState(), UmbrellaPaintWeapon::HealthyCanopy);
    }
    // Checks the sum before the cap: the result has to be wider than 16 bits for the cap to see
    // the true value.
    EXPECT_EQ(WeaponUmbrellaCanopy::Regenerated(380, 65200), 65580U);
}

TEST_F(UmbrellaTest, TheGamesUmbrellaIsARifleWithACanopy) {
    // Reads the game's own prefab without spawning it, so a reference lost in the asset fails here
    // and not first in a match.
    const auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Paint/Weapons/pw_umbrella");
    ASSERT_NE(original, nullptr);
    const auto* umbrella = original->GetComponent<UmbrellaPaintWeapon>();
    ASSERT_NE(umbrella, nullptr);
    EXPECT_EQ(umbrella->id, "pw_umbrella");
    const auto* canopy = original->GetComponent<WeaponUmbrellaCanopy>();
    ASSERT_NE(canopy, nullptr);
    // The canopy has to watch the status on its own weapon, or the shots would not shut it.
    EXPECT_EQ(canopy->status.Get(), original->GetComponent<WeaponAssaultStatus>());
    ASSERT_NE(canopy->canopyDamageableObject.Get(), nullptr);
    ASSERT_EQ(canopy->canopyColliders.size(), 1U);
    ASSERT_NE(canopy->canopyColliders.front().Get(), nullptr);
    EXPECT_NE(original->GetComponent<AssaultPaintWeaponProjectileShooter>(), nullptr);
    EXPECT_NE(original->GetComponent<WeaponAssaultProjectileDamageDealer>(), nullptr);
    // Each canopy sound names a clip the match's sounds answer.
    UI::RegisterSoundTypes();
    auto* clips = Engine::Resources::Load<UI::SoundClipContainer>("Sounds/MatchClips");
    ASSERT_NE(clips, nullptr);
    const auto* sounds = original->GetComponentInChildren<WeaponUmbrellaSfx>(true);
    ASSERT_NE(sounds, nullptr);
    for (const auto* list :
         {&sounds->canopyRestored, &sounds->canopyBrake, &sounds->canopyOpen, &sounds->canopyClose}) {
        ASSERT_EQ(list->sounds.size(), 1U);
        EXPECT_NE(clips->GetClip(list->sounds.front().identityId), nullptr);
    }
}

TEST_F(UmbrellaTest, TheCanopySoundsOpenCloseBreakAndRestoreNearTheCamera) {
    // Makes the test's component type known to the engine before the template and its copies use
    // it.
    Engine::ComponentType::Of<Testing::RecordingUmbrellaSfx>();
    struct Case {
        const char* name;
        float cameraDistance;
        bool localPlayerOnly;
        bool heard;
    };
    // The two far rows differ just in localPlayerOnly: with it set, the holder's own player hears
    // the canopy at 25 m, where the distance would otherwise silence it.
    const Case cases[] = {
        {"near", 5.0f, false, true}, {"far", 25.0f, false, false}, {"far, own hero", 25.0f, true, true}};
    Engine::GameObject* eye = Engine::GameObject::Create("camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    // A child of the weapon's template, so every umbrella made from it carries its own recorder.
    Engine::GameObject* speaker = Engine::GameObject::CreateTemplate("speaker", weaponTemplate->transform());
    auto* sounds = speaker->AddComponent<Testing::RecordingUmbrellaSfx>();
    for (auto* list :
         {&sounds->canopyRestored, &sounds->canopyBrake, &sounds->canopyOpen, &sounds->canopyClose}) {
        // One blank entry is enough, since the recorder compares the address of the list and does
        // not look inside.
        list->sounds.emplace_back();
    }
    BecomeHost();
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // `sounds` is the recorder on the template, so the flag has to be set before Umbrella()
        // copies it.
        sounds->localPlayerOnly = row.localPlayerOnly;
        Character::Hero* holder = Fighter(controller, 1, {10.0f * controller, 0.0f, 0.0f});
        ++controller;
        // Gives the local player the holder's player id, which makes the holder the player's own
        // hero in every row. What changes between rows is the flag and the distance.
        Networking::NetworkPlayer::Local()->SetPlayerID(WeaponTargets::RecordOf(*holder)->PlayerID());
        // The camera is placed straight above the holder before the weapon is made, because the
        // canopy can open, and sound, while the weapon is getting ready.
        eye->transform()->SetPosition(holder->transform()->position() +
                                      Engine::Vector3{0.0f, row.cameraDistance, 0.0f});
        UmbrellaPaintWeapon* umbrella = Umbrella(holder);
        // The copy on the spawned umbrella does the recording; the one on the template stays
        // empty.
        auto* heard = umbrella->GetComponentInChildren<Testing::RecordingUmbrellaSfx>();
        ASSERT_NE(heard, nullptr);
        ASSERT_TRUE(StepUntil([&] { return Canopy(umbrella)->IsOpen.Value; }, 20));
        Damageable(umbrella)->ReceiveDamage(Hit(nullptr, 500.0f));
        // Long enough for the 15 s of mending with a second to spare, so the canopy is whole and
        // open again at the end.
        StepFor(16.0f, Frame);
        // The order matters: the break sounds before the closing it causes, and the restoring
        // before the opening that follows.
        EXPECT_EQ(heard->played,
                  row.heard ? (std::vector<std::string>{"open", "broken", "close", "restored", "open"})
                            : std::vector<std::string>{});
    }
}

TEST_F(UmbrellaTest, TheCanopyLookGoesOutsideAMatch) {
    Engine::GameObject* look = Engine::GameObject::CreateTemplate("look", weaponTemplate->transform());
    look->AddComponent<WeaponUmbrellaCanopyRenderer>();
    UmbrellaPaintWeapon* umbrella = Umbrella(Fighter(1, 1, {0.0f, 0.0f, 0.0f}));
    // The look is checked after a full step, which gives its removal a frame to take effect.
    Step();
    EXPECT_EQ(umbrella->GetComponentInChildren<WeaponUmbrellaCanopyRenderer>(true), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
