// The authority's reactions to the weapon player's hits and knock-outs: Super energy by damage type and
// flags, the modifiers that leave when they would change nothing, and the paint burst around a hero the
// player knocked out with paint (once, on a dedicated server and on a host).

#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "paint/weapons/PaintExplosionHook.h"
#include "paint/weapons/WeaponEnergyModifiers.h"
#include "paint/weapons/WeaponKnockOutExplosion.h"
#include "paint/weapons/WeaponTargets.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Character::DamageType;

// The mode events carry the damage type as a raw byte, hence the casts. The catalog settings below
// list types as numbers, and the expectations hold with PaintProjectile as 60 and PaintMelee as
// 61.
constexpr auto PaintDamage = static_cast<std::uint8_t>(DamageType::PaintProjectile);
constexpr auto Melee = static_cast<std::uint8_t>(DamageType::PaintMelee);
constexpr auto Punch = static_cast<std::uint8_t>(DamageType::LeftPunch);

// One recorded call of the explosion hook. The members stand in the order of the hook's arguments,
// because the recording lambda fills them by position.
struct Burst {
    PlayerData* aggressor;
    Engine::Vector3 position;
    float radius;
    float duration;
};

// Weapons are spawned from a shared template, so the catalog entries and the three components must
// be in place before a test calls Armed.
class EnergyTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        auto catalog = Super::Testing::GameCatalog();
        // Each pair is an id and the inside of a settings object, without its braces. The setting
        // values are themselves JSON text, which is why their quotes are escaped. The tiny entry
        // lists a type but has a value close to zero; the untyped one has a full value but no
        // types.
        const std::pair<const char*, const char*> entries[] = {
            {"pw_energy", R"("damage_energy":"{\"value\":5,\"flags\":32,\"types\":[60]}",)"
                          R"("ko_energy":"{\"value\":-3,\"types\":[60,61]}")"},
            {"pw_energy_tiny", R"("damage_energy":"{\"value\":0.0005,\"types\":[60]}",)"
                               R"("ko_energy":"{\"value\":0.0005,\"types\":[60]}")"},
            {"pw_energy_untyped", R"("damage_energy":"{\"value\":5}","ko_energy":"{\"value\":5}")"}};
        for (const auto& [id, settings] : entries) {
            Lumio::Shared::Models::CatalogItem entry;
            entry.id = id;
            entry.itemClass = "paint_weapon";
            entry.customData = std::string(R"({"rarity":"Common","settings":{)") + settings + "}}";
            catalog.push_back(entry);
        }
        // The entries are appended to the game's own catalog, so the heroes' items go in with the
        // same update. The local list is moved from and must not be read afterwards.
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        weaponTemplate->AddComponent<WeaponDamageEnergyModifier>();
        weaponTemplate->AddComponent<WeaponKnockOutEnergyModifier>();
        weaponTemplate->AddComponent<WeaponKnockOutExplosion>();
        // The hook is static and the lambda captures this fixture, so it must be replaced before
        // the fixture dies.
        PaintExplosionHook::Explosion = [this](PlayerData* aggressor, const Engine::Vector3& at, float radius,
                                               float duration) {
            bursts.push_back({aggressor, at, radius, duration});
        };
    }
    void TearDown() override {
        // Without this, a burst in a later test would write into the bursts of a destroyed
        // fixture.
        PaintExplosionHook::Explosion = &PaintExplosionHook::ToSplatsManager;
        WeaponWorld::TearDown();
    }
    PaintWeapon* Armed(Character::Hero* hero, const std::string& id = "pw_energy") {
        // The id is written to the template before the weapon is made from it, and it stays there
        // until the next call.
        weaponTemplate->GetComponent<PaintWeapon>()->id = id;
        return ReadyWeapon(hero);
    }

    std::vector<Burst> bursts;
};

TEST_F(EnergyTest, AModifierThatWouldChangeNothingLeaves) {
    struct Case {
        const char* id;
        bool stays;
    };
    const Case cases[] = {{"pw_energy", true}, {"pw_energy_tiny", false}, {"pw_energy_untyped", false}};
    // Every row gets a hero with its own controller number, 1 to 3, so the weapons of earlier rows
    // don't get in the way.
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        PaintWeapon* weapon = Armed(Dragon(controller++), row.id);
        // A modifier that has left is no longer found on the weapon, so null stands for gone. Both
        // are checked because each reads its own setting.
        EXPECT_EQ(weapon->GetController<WeaponDamageEnergyModifier>() != nullptr, row.stays);
        EXPECT_EQ(weapon->GetController<WeaponKnockOutEnergyModifier>() != nullptr, row.stays);
    }
}

TEST_F(EnergyTest, OnlyThePlayersOwnListedHitsWithinTheFlagsChangeItsEnergy) {
    Character::Hero* shooter = Dragon(1);
    Character::Hero* other = Dragon(2);
    // The other hero stays unarmed, so a change in energy can come from one weapon alone.
    Armed(shooter);
    // The hero's own energy rules stay out of it: only the weapon's modifiers change the energy.
    shooter->Status()->collectEnergy = false;
    PlayerData* own = WeaponTargets::RecordOf(*shooter);
    PlayerData* stranger = WeaponTargets::RecordOf(*other);
    struct Case {
        const char* name;
        bool knockOut;
        bool ownHit;
        std::uint8_t type;
        std::uint8_t flags;
        float change;
    };
    // The damage entry allows flags 32: a hit passes when it has no bit outside that mask. So 32
    // and 0 pass, while 34 is 32 + 2 and fails on the 2. The knock-out entry names no flags, and
    // there 34 passes.
    const Case cases[] = {{"headshot", false, true, PaintDamage, 32, 5.0f},
                          {"no flags", false, true, PaintDamage, 0, 5.0f},
                          {"critical headshot", false, true, PaintDamage, 34, 0.0f},
                          {"unlisted type", false, true, Melee, 32, 0.0f},
                          {"someone else's hit", false, false, PaintDamage, 32, 0.0f},
                          {"paint knock-out", true, true, PaintDamage, 0, -3.0f},
                          {"melee knock-out, any flags", true, true, Melee, 34, -3.0f},
                          {"punch knock-out", true, true, Punch, 0, 0.0f},
                          {"someone else's knock-out", true, false, PaintDamage, 0, 0.0f}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Recharging to 50 keeps the rows independent and leaves room for the loss of 3: a
        // headshot must end at 55, a paint knock-out at 47.
        Charge(shooter, 50.0f);
        PlayerData* aggressor = row.ownHit ? own : stranger;
        // In the rows of someone else's hit the weapon's player is the victim, which shows that
        // being hit or knocked out doesn't count either.
        PlayerData* victim = row.ownHit ? stranger : own;
        if (row.knockOut) {
            ModeEventsBase::OnPlayerKnockedOut.Invoke(aggressor, victim, row.type, row.flags);
        } else {
            ModeEventsBase::OnPlayerTookDamage.Invoke(aggressor, victim, 10, row.type, row.flags);
        }
        EXPECT_FLOAT_EQ(Energy(shooter), 50.0f + row.change);
    }
}

class KnockOutBurstTest : public EnergyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KnockOutBurstTest, AHeroKnockedOutByThePlayersPaintBurstsOnceAndAPunchNever) {
    if (GetParam()) {
        // The role is settled before anything is spawned, so the heroes and weapons start under
        // it.
        BecomeHost();
    }
    Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    Character::Hero* shooter = Dragon(1);
    // The heroes stand 4 units apart, so the position check below can't mistake one for another.
    // The bystander carries the same weapon, which must stay quiet about a knock-out that isn't
    // its player's.
    Character::Hero* bystander = HeroAt(2, 2, "h_dragon", {4.0f, 0.0f, 0.0f});
    Character::Hero* painted = HeroAt(3, 2, "h_dragon", {8.0f, 0.0f, 0.0f});
    Character::Hero* punched = HeroAt(4, 2, "h_dragon", {12.0f, 0.0f, 0.0f});
    Armed(shooter);
    Armed(bystander);
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    // The punch comes first: if it burst too, there would be two entries and the first would lie
    // at the wrong hero.
    punched->Status()->KnockOut(
        Character::DamageInfo(shooter, DamageType::LeftPunch, Character::DamageFlags::None, 0));
    painted->Status()->KnockOut(
        Character::DamageInfo(shooter, DamageType::PaintProjectile, Character::DamageFlags::None, 0));
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    // This one is an assertion because the lines below read the first entry.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].aggressor, WeaponTargets::RecordOf(*shooter));
    EXPECT_NEAR((bursts[0].position - *painted->BreastPosition()).Magnitude(), 0.0f, 0.5f);
    // Neither the template nor the catalog entry sets a radius or duration here, so these are the
    // component's own defaults.
    EXPECT_FLOAT_EQ(bursts[0].radius, 5.0f);
    EXPECT_FLOAT_EQ(bursts[0].duration, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Roles, KnockOutBurstTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             // The test framework needs these names to be unique and free of
                             // spaces.
                             return row.param ? "Host" : "DedicatedServer";
                         });

} // namespace
} // namespace Vorn::Gameplay::Weapons
