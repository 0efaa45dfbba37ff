// The match sound manager: hearing distance and volume of others' hits, pitch by size, the spacing of
// pickups appearing together, the music near the end and the crowd's last seconds.

#include "engine/math/Random.h"
#include "hero/DamageInfo.h"
#include "match/ModeEventsBase.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "presentation/sound/tests/SfxManagerWorld.h"
#include "ui/sound/SoundSource.h"
#include "ui/sound/SoundTypes.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Sound {
namespace {

using Character::DamageFlags;
using Character::DamageType;

// Clip volumes of the authored match clips.
constexpr float kHeavyHitVolume = 0.8f;
constexpr float kMusicVolume = 0.3f;

// One hero scale and the inclusive range each drawn pitch must fall in. Equal bounds demand
// exactly that value.
struct PitchCase {
    const char* name;
    float scale;
    float low;
    float high;
};

class PitchBySizeTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchBySizeTest, BigHeroesSoundLowAndSmallOnesHigh) {
    Engine::Testing::EngineScope engine;
    // The pitch is partly random, so one draw proves little. The bounds are checked over 200
    // draws, and ASSERT stops at the first one outside.
    for (int draw = 0; draw < 200; ++draw) {
        const float pitch = GameplaySfxManager::PitchBySize(GetParam().scale, 0.5f, 1.6f);
        ASSERT_GE(pitch, GetParam().low);
        ASSERT_LE(pitch, GetParam().high);
    }
}

// With 0.5 and 1.6 passed as the low and high pitch, a scale of 1.3 must stay within 0.05 of 0.5,
// and 0.8 within 0.1 of 1.6. Scales 1.0 and 1.1 must both return the kOwnPitch marker unchanged,
// so 1.1 itself does not yet count as big.
INSTANTIATE_TEST_SUITE_P(
    Scales, PitchBySizeTest,
    ::testing::Values(PitchCase{"Big", 1.3f, 0.45f, 0.55f}, PitchCase{"Small", 0.8f, 1.5f, 1.7f},
                      PitchCase{"UsualKeepsTheClips", 1.0f, UI::kOwnPitch, UI::kOwnPitch},
                      PitchCase{"EdgeIsUsual", 1.1f, UI::kOwnPitch, UI::kOwnPitch}),
    [](const ::testing::TestParamInfo<PitchCase>& row) { return std::string(row.param.name); });

// Adds access to two things the tests alter or inspect: the brawl mode's seconds-left setting,
// which lives in shared settings and has to be put back, and the music source.
class SfxManager : public Testing::SfxManagerWorld {
protected:
    // NotifySeconds() looks the setting up through SceneData::Inst() again, so the value is put
    // back before the base class takes its world down.
    void TearDown() override {
        if (restoreNotify_) {
            NotifySeconds() = savedNotify_;
        }
        SfxManagerWorld::TearDown();
    }

    /// The running mode's seconds-left notice, kept for the test's end.
    int& NotifySeconds() {
        // Iterates by reference because the caller gets a reference into the shared settings and
        // writes through it. A copy of the mode would swallow the change.
        for (GameMode& mode : SceneData::Inst()->gameplaySettings->allModes) {
            if (mode.m_Settings.mode == GameplayMode::Brawl) {
                // The value is saved on the first call only. A later call, such as the one in
                // TearDown, would otherwise save the test's own number over the original.
                if (!restoreNotify_) {
                    restoreNotify_ = true;
                    savedNotify_ = mode.m_Settings.notifyOnSecondsLeft;
                }
                return mode.m_Settings.notifyOnSecondsLeft;
            }
        }
        // Fails the test but still has to return a reference, so it hands out a static int that
        // outlives the call. Nothing is marked for restoring on this path.
        ADD_FAILURE() << "no brawl settings";
        static int none = 0;
        return none;
    }

    /// The music playing on the music source.
    Engine::AudioSource* StartMusic() {
        // Plays by identity and then asks the manager which source took the music. The result is
        // null when there is no music player, so callers assert on it before use.
        sounds->Play(202, std::nullopt);
        UI::SoundSource* player = sfx->MusicPlayer();
        return player != nullptr ? player->Source() : nullptr;
    }

    // True once savedNotify_ holds the original value. TearDown leaves the settings alone while it
    // is false.
    bool restoreNotify_ = false;
    int savedNotify_ = 0;
};

// The distance is measured from the camera to the hero who is hit, not between the two heroes.
struct HearingCase {
    const char* name;
    float metres;
    bool heard;
};

class SfxHearing : public SfxManager, public ::testing::WithParamInterface<HearingCase> {};

TEST_P(SfxHearing, AKickBetweenRemoteHeroesSoundsInTheBackgroundWithinRange) {
    StartWithSounds();
    Character::Hero* victim = HeroOf(other);
    ASSERT_NE(victim, nullptr);
    CameraAt(*victim, GetParam().metres);
    // A precondition of the case: if the attacker were controlled here, the hit would not be one
    // between remote heroes and the background volume would not be the right expectation.
    ASSERT_FALSE(local->IsControlledLocally());
    ModeEventsBase::RaiseOnPlayerTookDamage(local, other, 12, static_cast<std::uint8_t>(DamageType::LeftKick),
                                            0);
    const auto playing = Playing("HeavyHit");
    if (!GetParam().heard) {
        EXPECT_TRUE(playing.empty());
        return;
    }
    // One hit must give exactly one sound. The ASSERT also guards the indexing of playing[0]
    // below.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FLOAT_EQ(playing[0]->volume(), kHeavyHitVolume * GameplaySfxManager::BACKGROUND_VOLUME_MULTIPLIER);
    // The sound has to come from the victim's chest, within a millimetre, and not from the camera
    // or the attacker.
    EXPECT_LT((playing[0]->position() - *victim->BreastPosition()).Magnitude(), 1e-3f);
}

// These rows place the hearing limit somewhere between 19.9 and 25 metres. Changing the limit
// within that gap would not fail a case.
INSTANTIATE_TEST_SUITE_P(Distances, SfxHearing,
                         ::testing::Values(HearingCase{"Near", 15.0f, true},
                                           HearingCase{"AtTheLimit", 19.9f, true},
                                           HearingCase{"Far", 25.0f, false}),
                         [](const ::testing::TestParamInfo<HearingCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SfxManager, HitsChooseTheirSoundByTypeAndFlags) {
    StartWithSounds();
    Character::Hero* victim = HeroOf(other);
    ASSERT_NE(victim, nullptr);
    // Two metres is well inside the hearing range, so a count of zero below comes from the type or
    // flags and not from distance.
    CameraAt(*victim, 2.0f);
    struct Row {
        DamageType type;
        DamageFlags flags;
        int punch;
        int heavy;
    };
    // The last two columns are the expected plays of the plain and the heavy clip. A critical or
    // power-punch flag moves a blow from the first to the second, a thrown object is heavy without
    // a flag, and fire stays silent even when critical.
    const Row rows[] = {{DamageType::LeftPunch, DamageFlags::None, 1, 0},
                        {DamageType::RightPunch, DamageFlags::Critical, 0, 1},
                        {DamageType::Headbutt, DamageFlags::PowerPunch, 0, 1},
                        {DamageType::ThrownObject, DamageFlags::None, 0, 1},
                        {DamageType::Fire, DamageFlags::Critical, 0, 0},
                        {DamageType::PaintProjectile, DamageFlags::None, 0, 0}};
    for (const Row& row : rows) {
        // Plays() counts over the whole log, so it is emptied for each row to keep one row's hits
        // out of the next row's counts.
        Engine::NullAudioLog::Clear();
        ModeEventsBase::RaiseOnPlayerTookDamage(local, other, 5, static_cast<std::uint8_t>(row.type),
                                                static_cast<std::uint8_t>(row.flags));
        EXPECT_EQ(Plays("Hit"), row.punch) << static_cast<int>(row.type);
        EXPECT_EQ(Plays("HeavyHit"), row.heavy) << static_cast<int>(row.type);
    }
}

TEST_F(SfxManager, TenPickupsAppearingTogetherAreSpacedAndTheBacklogIsCapped) {
    StartWithSounds();
    std::vector<BrawlPointObject*> coins;
    for (int i = 0; i < 10; ++i) {
        coins.push_back(Engine::GameObject::Create("coin")->AddComponent<BrawlPointObject>());
    }
    // Taken before the pickups are activated, since the expected times are offsets from the moment
    // they appear.
    const float start = Engine::Time::time();
    for (BrawlPointObject* coin : coins) {
        coin->SetIsActive(true);
    }
    // Sounds already played during activation, before any frame has passed, are entered with time
    // zero.
    std::vector<float> heard(static_cast<std::size_t>(Plays("PointSpawn")), 0.0f);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // A while and not an if, so several plays within one frame would each get an entry and
        // show up as a spacing failure.
        while (static_cast<int>(heard.size()) < Plays("PointSpawn")) {
            heard.push_back(Engine::Time::time() - start);
        }
    }
    // Ten pickups give six sounds, due at about 0, 0.1, 0.2, 0.3, 0.4 and 0.5 seconds. The other
    // four are dropped from the backlog and stay unheard for all 40 frames.
    ASSERT_EQ(heard.size(), 6u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A play is noticed only after a whole step, so its time may be off by up to one frame.
        EXPECT_NEAR(heard[i], 0.1f * static_cast<float>(i), Frame + 1e-3f) << i;
    }
}

TEST_F(SfxManager, ACancelledTargetCountdownRestoresThePitchOnlyBeforeTheFinalSeconds) {
    StartWithSounds();
    // Sets the boundary the rows are built around: 20 seconds left is before the final stretch, 5
    // seconds left is inside it.
    NotifySeconds() = 10;
    Engine::AudioSource* music = StartMusic();
    ASSERT_NE(music, nullptr);
    struct Row {
        double left;
        float pitch;
    };
    // Each row starts the target countdown, which raises the pitch to 1.1, then cancels it with
    // the largest double. At 20 seconds the pitch returns to 1.0; at 5 it stays at 1.1 because the
    // match's own ending already calls for it.
    for (const Row row : {Row{20.0, 1.0f}, Row{5.0, 1.1f}}) {
        SetTimeLeft(row.left);
        ModeEventsBase::RaiseOnTargetScoreCountdownChange(1000.0);
        EXPECT_FLOAT_EQ(music->pitch(), 1.1f);
        ModeEventsBase::RaiseOnTargetScoreCountdownChange(std::numeric_limits<double>::max());
        EXPECT_FLOAT_EQ(music->pitch(), row.pitch) << row.left;
    }
}

TEST_F(SfxManager, TheEndSeeksTheMusicSoItRunsOutWithTheMatch) {
    StartWithSounds();
    Engine::AudioSource* music = StartMusic();
    ASSERT_NE(music, nullptr);
    ASSERT_FLOAT_EQ(music->volume(), kMusicVolume);
    SetTimeLeft(8.0);
    sfx->EndGameStarted();
    // At pitch 1.1 the remaining 8 seconds use up 8 * 1.1 = 8.8 seconds of clip, and 51.2 + 8.8 =
    // 60, where the clip ends.
    EXPECT_NEAR(music->time(), 51.2f, 1e-3f);
    EXPECT_FLOAT_EQ(music->pitch(), 1.1f);
    EXPECT_NEAR(music->volume(), 0.9f, 1e-5f);
}

TEST_F(SfxManager, AClipShorterThanTheRestOfTheMatchStartsOver) {
    StartWithSounds();
    Engine::AudioSource* music = StartMusic();
    ASSERT_NE(music, nullptr);
    // 100 seconds at pitch 1.1 would need 110 seconds of music, more than the clip has, so no seek
    // position fits and playback begins at zero.
    SetTimeLeft(100.0);
    sfx->EndGameStarted();
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    EXPECT_FLOAT_EQ(music->pitch(), 1.1f);
}

TEST_F(SfxManager, MissingScorerLaughOrMusicSourcePlayNothing) {
    StartWithSounds();
    // A goal without a scorer has no side to cheer for, so neither goal clip nor the whistle may
    // sound.
    sfx->FootballEvent(FootballEventType::Goal, nullptr);
    // The designer listed no laugh for this hero.
    std::erase_if(sfx->laughs,
                  [&](const HeroSFXReference& laugh) { return laugh.heroId == local->HeroId(); });
    sfx->PlayLaugh(local->Character());
    // No music was started in this test, so the countdown has no source whose pitch it could raise
    // and must cope with that.
    ModeEventsBase::RaiseOnTargetScoreCountdownChange(1000.0);
    StepFor(5.0f);
    // Counts cannot be negative, so a sum of zero proves that each of the four clips stayed
    // silent.
    EXPECT_EQ(Plays("GoalScored") + Plays("EnemyGoal") + Plays("Whistle") + Plays("Laugh"), 0);
    EXPECT_EQ(sfx->MusicPlayer(), nullptr);
}

// Scores for team 1 and team 2, the clip that must play at the end and the one that must not.
struct CheerCase {
    const char* name;
    float ours;
    float theirs;
    const char* cheer;
    const char* silent;
};

class SfxCrowd : public SfxManager, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(SfxCrowd, TheLastSecondsCountDownAndCheerByTheStanding) {
    StartWithSounds();
    HostPlaysLocal();
    Teams::GetTeam(1)->AddToTotalScore(GetParam().ours);
    Teams::GetTeam(2)->AddToTotalScore(GetParam().theirs);
    SetTimeLeft(4.0);
    // The countdown clip has to come first; the cheer is awaited only after it, so a wrong order
    // or a missing clip runs out of steps and fails.
    ASSERT_TRUE(StepUntil([&] { return Plays("CrowdCountdown") == 1; }, 40));
    ASSERT_TRUE(StepUntil([&] { return Plays(GetParam().cheer) == 1; }, 100));
    // The cheer belongs to the last second. One frame is allowed because the time is read after
    // the step that played it.
    EXPECT_LE(manager->MatchTimeLeft(), 1.0 + Frame);
    // Another second passes so that a late opposite cheer or a repeated countdown would still be
    // caught.
    StepFor(1.0f);
    EXPECT_EQ(Plays(GetParam().silent), 0);
    EXPECT_EQ(Plays("CrowdCountdown"), 1);
}

// A tie is cheered like a win: only a team 1 score below team 2's gives the losing clip.
INSTANTIATE_TEST_SUITE_P(Standings, SfxCrowd,
                         ::testing::Values(CheerCase{"Tie", 0.0f, 0.0f, "CrowdWon", "CrowdLost"},
                                           CheerCase{"Ahead", 3.0f, 1.0f, "CrowdWon", "CrowdLost"},
                                           CheerCase{"Behind", 1.0f, 3.0f, "CrowdLost", "CrowdWon"}),
                         [](const ::testing::TestParamInfo<CheerCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SfxManager, TheMatchObjectsNamedSoundsComeFromTheManager) {
    StartWithSounds();
    // Stands behind the sound presentation and counts the particle calls that are passed on to it.
    struct Recorder : NoMatchPresentation {
        int particles = 0;
        void PlayParticle(const std::string&, const Engine::Vector3&) override { ++particles; }
    } next;
    SfxMatchPresentation presentation(next);
    presentation.PlaySound("punch", Engine::Vector3(1.0f, 2.0f, 3.0f));
    // An unknown set name must be tolerated and must not add to the count of "Hit", which stays at
    // the one play from "punch".
    presentation.PlaySound("noSuchSet", Engine::Vector3());
    presentation.PlayParticle("blueHit", Engine::Vector3());
    EXPECT_EQ(Plays("Hit"), 1);
    EXPECT_EQ(next.particles, 1);
}

} // namespace
} // namespace Vorn::Gameplay::Sound
