// The match's vibrations on the host's phone, whose player is "a": hits "a" takes (and not those it
// deals), points in the modes whose points are rare, knock-outs and kills either way, and the switch.

#include "engine/core/Testing.h"
#include "foundation/storage/Haptics.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "presentation/sound/tests/SoundMatchWorld.h"
#include "ui/UIVibration.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::DamageFlags;
using Character::DamageType;
using Game::HapticPattern;
using Patterns = std::vector<HapticPattern>;

// A sound match world whose haptics are replaced by a recorder. Tests cause something in the match
// and compare the patterns played, in order.
class FeedbackVibrationsWorld : public Testing::SoundMatchWorld {
protected:
    void SetUp() override {
        SoundMatchWorld::SetUp();
        // The haptics are process-wide, so the recorder is uninstalled again in TearDown, after
        // the match world has been taken down.
        Game::Haptics::Install(haptics);
    }
    void TearDown() override {
        SoundMatchWorld::TearDown();
        Game::Haptics::Install(nullptr);
    }
    void Started(const std::string& scene = "BrawlArena", GameplayMode mode = GameplayMode::Brawl) {
        StartMode(scene, mode);
        HostPlaysLocal();
        // The test hero is not in the catalog, which would give it its hit points.
        for (PlayerData* record : {local, other}) {
            // Each hit in these tests carries 1.0f, so a health of 100 keeps the hero standing and
            // no knock-out adds its own vibration to the hit's.
            HeroOf(record)->Status()->maxHealth = 100;
            HeroOf(record)->Status()->SetHealth(100.0f);
        }
        Step();
        // Drops whatever the start of the match played, so the tests compare only what they cause.
        haptics->played.clear();
    }
    /// A hit as a hero deals it, then the frames that bring it to the host's client.
    void Hit(PlayerData* aggressor, PlayerData* victim, DamageType type, DamageFlags flags) {
        HeroOf(victim)->Status()->AddDamage(Character::DamageInfo(HeroOf(aggressor), type, flags, 1.0f));
        for (int i = 0; i < 3; ++i) {
            Step();
        }
    }

    std::shared_ptr<Game::HeadlessHaptics> haptics = std::make_shared<Game::HeadlessHaptics>();
};

// One kind of hit and the patterns the victim should feel; an empty list means the phone stays
// still.
struct HitCase {
    const char* name;
    DamageType type;
    DamageFlags flags;
    Patterns felt;
};

class HitVibrationTest : public FeedbackVibrationsWorld, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitVibrationTest, OnlyTheVictimsPhoneVibratesWithThePreset) {
    const HitCase& c = GetParam();
    Started();
    // The local player deals the hit first. As nothing may be played for it, the list compared
    // after the second hit holds that hit alone.
    Hit(local, other, c.type, c.flags);
    EXPECT_TRUE(haptics->played.empty()) << "the dealer's phone stays still";
    Hit(other, local, c.type, c.flags);
    EXPECT_EQ(haptics->played, c.felt);
}

// Paint and plain projectiles are felt only as head shots, and a critical head shot stays at
// medium. A plain punch is medium, a power punch or critical kick is heavy, and a thrown object is
// heavy without any flag. The names contain only letters because GoogleTest builds test names from
// them.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitVibrationTest,
    ::testing::Values(
        HitCase{"PaintShotToTheBody", DamageType::PaintProjectile, DamageFlags::None, {}},
        HitCase{"PaintHeadShot",
                DamageType::PaintProjectile,
                DamageFlags::Headshot,
                {HapticPattern::MediumImpact}},
        HitCase{"CriticalPaintHeadShot",
                DamageType::PaintProjectile,
                DamageFlags::Headshot | DamageFlags::Critical,
                {HapticPattern::MediumImpact}},
        HitCase{"CriticalProjectileToTheBody", DamageType::Projectile, DamageFlags::Critical, {}},
        HitCase{"PaintMeleeHeadShot",
                DamageType::PaintMelee,
                DamageFlags::Headshot,
                {HapticPattern::MediumImpact}},
        HitCase{"PlainPunch", DamageType::LeftPunch, DamageFlags::None, {HapticPattern::MediumImpact}},
        HitCase{"PowerPunch", DamageType::RightPunch, DamageFlags::PowerPunch, {HapticPattern::HeavyImpact}},
        HitCase{"CriticalKick", DamageType::LeftKick, DamageFlags::Critical, {HapticPattern::HeavyImpact}},
        HitCase{"ThrownObject", DamageType::ThrownObject, DamageFlags::None, {HapticPattern::HeavyImpact}}),
    [](const ::testing::TestParamInfo<HitCase>& row) { return std::string(row.param.name); });

// The first argument is the dealer, the second the victim. Five events give four patterns: a null
// dealer still means failure when the local player is knocked out, while the last event, somebody
// else killed by no one, plays nothing.
TEST_F(FeedbackVibrationsWorld, KnockOutsAndKillsAreSuccessForTheDealerAndFailureForTheDealt) {
    Started();
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, local, other, 3, 0);
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, other, local, 3, 0);
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, nullptr, local, 0, 0);
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKilled, local, other, 3, 0);
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKilled, nullptr, other, 0, 0);
    EXPECT_EQ(haptics->played, (Patterns{HapticPattern::Success, HapticPattern::Failure,
                                         HapticPattern::Failure, HapticPattern::Success}));
}

// Goes through the hero's status instead of raising the event by hand, with no aggressor. Exactly
// one pattern is expected, so the knock-out must not be felt twice.
TEST_F(FeedbackVibrationsWorld, AHazardKnockingOutTheLocalHeroIsFailure) {
    Started();
    HeroOf(local)->Status()->KnockOut(
        Character::DamageInfo(nullptr, DamageType::DeadlyCollider, DamageFlags::None, 100.0f));
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(haptics->played, Patterns{HapticPattern::Failure});
}

// A mode with its scene, and what the local player's score should play there.
struct ScoreCase {
    const char* name;
    const char* scene;
    GameplayMode mode;
    Patterns felt;
};

class ScoreVibrationTest : public FeedbackVibrationsWorld, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreVibrationTest, APointOfTheLocalPlayerIsSuccessWhereIsRare) {
    const ScoreCase& c = GetParam();
    Started(c.scene, c.mode);
    ModeEventsBase::RaiseOnPlayerScoreChange(local, 1.0f, 0.0f);
    ModeEventsBase::RaiseOnPlayerScoreChange(local, 1.5f, 1.0f);
    ModeEventsBase::RaiseOnPlayerScoreChange(other, 1.0f, 0.0f);
    EXPECT_EQ(haptics->played, c.felt) << "only the local player's whole point";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScoreVibrationTest,
    ::testing::Values(ScoreCase{"Brawl", "BrawlArena", GameplayMode::Brawl, {}},
                      ScoreCase{"Crown", "CrownArena", GameplayMode::Crown, {HapticPattern::Success}},
                      ScoreCase{
                          "Football", "FootballArena", GameplayMode::Football, {HapticPattern::Success}}),
    [](const ::testing::TestParamInfo<ScoreCase>& row) { return std::string(row.param.name); });

TEST_F(FeedbackVibrationsWorld, WithTheSwitchOffNothingVibrates) {
    Started();
    // The switch is static and is turned on again at the end, as the other tests rely on
    // vibrations being enabled.
    UI::UIVibration::SetIsEnabled(false);
    // Both a punch and a knock-out are tried, since each would be felt with the switch on.
    Hit(other, local, DamageType::LeftPunch, DamageFlags::PowerPunch);
    SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, other, local, 3, 0);
    EXPECT_TRUE(haptics->played.empty());
    UI::UIVibration::SetIsEnabled(true);
}

} // namespace
} // namespace Vorn::Gameplay
