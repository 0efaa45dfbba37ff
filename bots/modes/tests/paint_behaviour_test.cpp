// The paint bots on stand-in weapons and grids: the painted-spot scores and their sorting, the grid
// search's margin, swimming to refill and the swim-only walls, the aim controllers' lead and fall-backs,
// and the behaviour's choices, counter-attacks, presses and failures.

#include "PaintBotWorld.h"
#include "bots/modes/AI_Paint_AimController.h"
#include "bots/modes/AI_SwimUnderTheWall.h"
#include "bots/modes/AI_WalkPointsPaintedInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/ControlState.h"
#include "match/ModeEventsBase.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using Info = AI_WalkPointsPaintedInfo::Info;

// Index 0 of teamValues holds the unpainted points and index n those of team n. For team 1, {10,
// 4, 7} gives 10 unpainted plus 7 at one and a half, 10.5, truncated to 20 in all; its own 4 add
// nothing. The arithmetic stays in integers, so an expectation must be written truncated.
TEST(PaintedSpotScore, OtherTeamsCountOneAndAHalfAndUnpaintedOne) {
    struct Case {
        std::vector<std::int32_t> teamValues;
        std::uint8_t team;
        std::int32_t score;
    };
    // The team 0 row comes to 16 whether the halves are cut per team (6 + 10) or from the sum
    // (16.5), so these rows do not settle which is done. The {3} row asks for a team past the end
    // of the vector, which must be harmless.
    const Case cases[] = {
        {{10, 4, 7}, 1, 10 + 7 * 15 / 10}, // 20
        {{10, 4, 7}, 0, 6 + 10},           // unpainted points do not count for team 0
        {{10, 4, 7}, 2, 10 + 6},
        {{0, 1, 1}, 1, 1}, // 1.5 truncated
        {{3}, 1, 3},
    };
    for (const Case& c : cases) {
        Info info;
        info.teamValues = c.teamValues;
        EXPECT_EQ(info.GetUnpaintedScore(c.team), c.score) << "team " << int(c.team);
    }
}

// The list runs in ascending order of score and holds a score once, so going over maxCount costs
// the entry at its front. In {5, 9, 9, 12} with room for two, the second 9 adds nothing and 12
// pushes out 5, leaving {9, 12}. The answer is the number kept, not the number offered.
TEST(PaintedSpotSort, KeepsTheHighestDistinctScoresUpToTheCount) {
    struct Case {
        std::vector<std::int32_t> scores;
        int maxCount;
        std::vector<std::int32_t> kept;
        int answer;
    };
    const Case cases[] = {
        {{5, 9, 9, 3}, 2, {5, 9}, 2}, // 3 comes in and goes at once
        {{5, 9, 9, 12}, 2, {9, 12}, 2},
        {{4, 4}, 3, {4}, 1},
        {{}, 2, {}, 0},
    };
    for (const Case& c : cases) {
        // Ranking goes by the number alone, so the info half of the result can stay null while a
        // fresh walk point stands in for the spot.
        std::vector<std::pair<std::int32_t, AI_WalkPointsPaintedInfo::Result>> scored;
        for (std::int32_t score : c.scores) {
            scored.emplace_back(score,
                                AI_WalkPointsPaintedInfo::Result{std::make_shared<WalkPoint>(), nullptr});
        }
        AI_WalkPointsPaintedInfo::SortedList list;
        EXPECT_EQ(AI_WalkPointsPaintedInfo::KeepHighestScores(scored, c.maxCount, list), c.answer);
        std::vector<std::int32_t> kept;
        // Reading the list front to back checks the order as well as the contents, since the
        // vectors are compared element by element.
        for (const auto& entry : list) {
            kept.push_back(entry.first);
        }
        EXPECT_EQ(kept, c.kept);
    }
}

// Under drag a bullet covers at most speed ÷ drag, here 100 ÷ 0.5 = 200 m. At or beyond that reach
// the logarithm has no finite answer, so the straight-flight time must come back instead of an
// infinity or NaN that would spoil the aim.
TEST(PaintAimFlightTime, DragShortensTheReachAndFallsBackToStraightFlight) {
    struct Case {
        float velocity, drag, distance, expected;
    };
    // Distance under drag is (v ÷ k)(1 − e^(−kt)); solved for t this is the expression below. For
    // 50 m it gives 2 × ln(200 ÷ 150), about 0.575 s against 0.5 s without drag.
    const double dragged = (1.0 / 0.5) * std::log((100.0 / 0.5) / (100.0 / 0.5 - 50.0));
    const Case cases[] = {
        {100.0f, 0.0f, 50.0f, 0.5f}, // no drag: distance ÷ speed
        {100.0f, 0.5f, 50.0f, static_cast<float>(dragged)},
        {100.0f, 0.5f, 250.0f, 2.5f}, // beyond speed ÷ drag (200 m): distance ÷ speed
        {100.0f, 0.5f, 200.0f, 2.0f}, // exactly at it, where the formula is infinite
        {20.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AI_Paint_AssaultAimController::CalculateTimeToReachTarget(c.velocity, c.drag, c.distance),
                    c.expected, 1e-5f)
            << c.velocity << " " << c.drag << " " << c.distance;
    }
}

class PaintBotTest : public PaintBotWorld {
protected:
    // Catches what an aim controller writes. It starts at -1 on each axis, a place none of the
    // tests aims at, so an aim that was never written cannot pass for a right one.
    struct Status : IBotAimStatus {
        void SetAimPosition(const Engine::Vector3& position) override { written = position; }
        Engine::Vector3 written{-1.0f, -1.0f, -1.0f};
    };

    // Sets the walking direction directly, without input. A hero without a control gets a
    // ControlState that it owns through controlState, while control is just a pointer to it; an
    // existing control is reused, so calling this again changes the direction alone.
    static void Steer(Character::Hero& hero, const Engine::Vector3& direction) {
        if (hero.Movement.control == nullptr) {
            hero.Movement.controlState = std::make_unique<Character::ControlState>(hero);
            hero.Movement.control = hero.Movement.controlState.get();
        }
        hero.Movement.control->direction = direction;
    }
};

// The two points span 5 to 7 m on each axis once the offset is added. The query leaves that box
// along x alone, by 0.4 m or 0.6 m, so the half-metre margin decides the result. The point at the
// offset is the nearer of the two in each row, and a miss leaves found at zero.
TEST_F(PaintBotTest, AGridIsSearchedWithinHalfAMetreOfItsBounds) {
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f});
    StandInGrid& grid = Grid();
    grid.offset = {5.0f, 0.0f, 5.0f};
    grid.Add({0.0f, 0.0f, 0.0f}, 0);
    grid.Add({2.0f, 2.0f, 2.0f}, 0);
    struct Case {
        float outside;
        bool searched;
    };
    for (const Case c : {Case{0.4f, true}, Case{0.6f, false}, Case{0.0f, true}}) {
        Engine::Vector3 found;
        const Engine::Vector3 query = grid.offset + Engine::Vector3(-c.outside, 1.0f, 1.0f);
        EXPECT_EQ(painter.brain->grid->TryFindNearest(query, BotPointFilter{}, found), c.searched)
            << c.outside;
        EXPECT_EQ(found, c.searched ? grid.offset : Engine::Vector3::zero);
    }
}

TEST_F(PaintBotTest, SwimmingEndsAtNinetyFiveInkAndRestoresTheWeaponsState) {
    for (const std::uint16_t before : {IBotPaintWeapon::Active, IBotPaintWeapon::Idle}) {
        Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, QuietWeapon());
        // Set before the coroutine starts, since this is the state the swim has to put back.
        painter.weapon->state = before;
        painter.weapon->ink = 10.0f;
        Grid().Add({Row(0) + 1.0f, 0.0f, 0.0f}, 1);
        painter.brain->Update();
        Engine::Coroutine swim =
            painter.bot->StartCoroutine(painter.brain->swim->SwimAroundUntilTankIsFull(30.0f));
        Think(0.5f);
        EXPECT_EQ(painter.weapon->State(), IBotPaintWeapon::Swim);
        EXPECT_TRUE(swim.IsRunning());
        painter.weapon->ink = 94.9f;
        Think(0.2f);
        EXPECT_TRUE(swim.IsRunning());
        painter.weapon->ink = 95.0f;
        Think(0.1f);
        EXPECT_FALSE(swim.IsRunning());
        EXPECT_EQ(painter.weapon->State(), before);
        // Both rounds use the same controller and row, so the bot and the grid of the first must
        // be gone before the second begins.
        Leave({painter.fighter, painter.bot, nullptr});
        grids.clear();
    }
}

// What counts is the direction from pelvis to corner, extended as a ray, not whether the corner
// lies behind the wall. From x = 0 to a corner at (2, 1, 1) the ray still meets x = 4, at z = 2. A
// parallel path, a plane behind the pelvis and a path of no length must all answer false.
TEST(SwimUnderTheWall, OnlyAPathThroughTheWallPlaneAheadMakesABotSwim) {
    struct Case {
        const char* name;
        Engine::Vector3 pelvis;
        Engine::Vector3 corner;
        bool swims;
    };
    // The wall plane x = 4.
    const Case cases[] = {
        {"through the wall", {0.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 0.0f}, true},
        {"towards the wall, corner short of it", {0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 1.0f}, true},
        {"parallel to the wall", {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 8.0f}, false},
        {"away from the wall", {0.0f, 1.0f, 0.0f}, {-8.0f, 1.0f, 0.0f}, false},
        {"already past it", {6.0f, 1.0f, 0.0f}, {9.0f, 1.0f, 0.0f}, false},
        {"standing on the corner", {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        // The arguments are the wall's normal, a point on its plane, the pelvis and the next
        // corner of the path.
        EXPECT_EQ(
            AI_SwimUnderTheWall::HeadsThroughWall({1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, c.pelvis, c.corner),
            c.swims)
            << c.name;
    }
}

// The wall acts on the bots in swimmingAI alone: leaving sets the weapon to Active and takes the
// bot off the list. The second exit finds the bot no longer listed, so a swim begun for another
// reason, such as refilling, is not cut short.
TEST_F(PaintBotTest, ABotLeavingTheWallsVolumeStopsSwimming) {
    Painter painter = PainterAt(1, 1, {0.0f, 1.0f, 0.0f}, QuietWeapon());
    painter.brain->Update();
    Engine::GameObject* marker = Engine::GameObject::Create("wall");
    auto* wall = marker->AddComponent<AI_SwimUnderTheWall>();
    Step();
    // Listed by hand in place of an entry through the volume, so that the exit is tested by
    // itself.
    wall->swimmingAI.emplace_back(painter.bot);
    painter.weapon->SetState(IBotPaintWeapon::Swim);
    wall->OnAiExit(painter.bot);
    EXPECT_EQ(painter.weapon->State(), IBotPaintWeapon::Active);
    EXPECT_TRUE(wall->swimmingAI.empty());
    painter.weapon->SetState(IBotPaintWeapon::Swim);
    wall->OnAiExit(painter.bot);
    EXPECT_EQ(painter.weapon->State(), IBotPaintWeapon::Swim) << "a bot it did not make swim is left alone";
}

// Shooter parts win over roller parts when a weapon has both. A weapon with neither still gets a
// controller, the empty one, along with a single error, so that the brain's aim is not left null.
TEST_F(PaintBotTest, TheAimControllerFitsTheWeaponsParts) {
    struct Case {
        const char* name;
        bool shooter;
        bool roller;
        bool error;
    };
    const Case cases[] = {
        {"shooter", true, false, false},
        {"roller", false, true, false},
        {"shooter with roller parts", true, true, false},
        {"neither", false, false, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the bot's first update, in which the controller is made and the error
        // logged, and renewed for each row so that one row's error is not counted in the next.
        Engine::Testing::LogCapture log;
        auto weapon = QuietWeapon();
        weapon->shooter = c.shooter;
        weapon->roller = c.roller;
        // Counted up before use, so that controller ids begin at 1 and each row has its own place
        // on the field.
        ++i;
        Painter painter = PainterAt(static_cast<std::uint8_t>(i), 1, {Row(i), 0.0f, 0.0f}, weapon);
        painter.brain->Update();
        AI_Paint_AimController* aim = painter.brain->aim.get();
        EXPECT_EQ(dynamic_cast<AI_Paint_AssaultAimController*>(aim) != nullptr, c.shooter);
        EXPECT_EQ(dynamic_cast<AI_Paint_MeleeAimController*>(aim) != nullptr, !c.shooter && c.roller);
        EXPECT_EQ(dynamic_cast<AI_Paint_EmptyAimController*>(aim) != nullptr, c.error);
        const auto errors = log.Messages(Engine::LogType::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unable to create AIM Controller"),
                  c.error ? 1 : 0);
        Leave({painter.fighter, painter.bot, nullptr});
    }
}

// The walk direction (0.6, 0, 0.8) has length 1, so ten metres along it is (6, 0, 8) from the
// breast. The target follows from the walk and not from an enemy: no target is set here.
TEST_F(PaintBotTest, ARollerAimsTenMetresAheadOfItsBreastAlongItsWalk) {
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, QuietWeapon());
    painter.brain->Update();
    Steer(*painter.Hero(), {0.6f, 0.0f, 0.8f});
    const AI_Paint_AimController& aim = *painter.brain->aim;
    const Engine::Vector3 breast = BotStateQueries::BreastOf(*painter.Hero());
    EXPECT_EQ(aim.Origin(), breast);
    EXPECT_LT((aim.TargetAimPosition() - (breast + Engine::Vector3(6.0f, 0.0f, 8.0f))).Magnitude(), 1e-4f);
}

// The controller is fed from two sides: UpdateTarget brings the target's position, and the weapon
// calls UpdateAim on the aim installed in it to have the final point written. The steps share one
// controller and depend on their order: new target, moving target, then one gone stale.
TEST_F(PaintBotTest, AShooterLeadsOnlyAKnownTargetAndIdlesWithoutOne) {
    auto weapon = QuietWeapon();
    weapon->shooter = true;
    weapon->settings.attack.targeting.idleAimPoint = {0.0f, 0.0f, 10.0f};
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, weapon);
    painter.brain->Update();
    auto* aim = dynamic_cast<AI_Paint_AssaultAimController*>(painter.brain->aim.get());
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(weapon->installedAim, nullptr);
    const BotBulletFlight flight{20.0f, 0.0f, 0.0f};
    Status status;

    // A new target: the first aim has no lead.
    const Engine::Vector3 target(Row(0), 1.0f, 10.0f);
    // Forgets the motion of the former target. Without it the jump from an old position to the new
    // one could be taken for speed and throw the first aim off.
    aim->OnTargetChanged();
    aim->UpdateTarget(target);
    weapon->installedAim->UpdateAim(flight, status);
    EXPECT_EQ(status.written, target);
    EXPECT_EQ(aim->TargetAimPosition(), target);

    // A target moving along x is led.
    Step();
    const Engine::Vector3 moved = target + Engine::Vector3(0.1f, 0.0f, 0.0f);
    aim->UpdateTarget(moved);
    weapon->installedAim->UpdateAim(flight, status);
    // Checks the side of the lead and not its size, which depends on the frame length and the
    // bullet's flight time.
    EXPECT_GT(status.written.x, moved.x);

    // No refresh for more than a second: the idle aim point in the breast's space.
    Think(1.1f);
    weapon->installedAim->UpdateAim(flight, status);
    const Engine::Vector3 idle = painter.Hero()->Body.Breast.trans->TransformPoint({0.0f, 0.0f, 10.0f});
    EXPECT_LT((status.written - idle).Magnitude(), 1e-4f);
}

// The chances of 100 and 0 leave nothing to luck, so all twenty decisions must agree. An attack
// chance of 100 and an enemy 3 m away make attacking the sure choice once diversions are ruled
// out.
TEST_F(PaintBotTest, TheRandomActionChanceDecidesBetweenDiversionsAndWork) {
    struct Case {
        int randomActionChance;
        bool works;
    };
    int i = 0;
    for (const Case c : {Case{100, false}, Case{0, true}}) {
        SCOPED_TRACE(c.randomActionChance);
        auto weapon = QuietWeapon();
        weapon->settings.attack.startChance = 100.0f;
        Painter painter = PainterAt(static_cast<std::uint8_t>(1 + 2 * i), 1, {Row(i), 0.0f, 0.0f}, weapon);
        const Fighter enemy = Player(static_cast<std::uint8_t>(2 + 2 * i), 2, {Row(i) + 3.0f, 0.0f, 0.0f});
        painter.bot->settings->randomActionChance = c.randomActionChance;
        for (int round = 0; round < 20; ++round) {
            // Clearing the state makes the brain decide anew, so each round is a separate draw and
            // not a look at the last one's outcome.
            painter.brain->SetState(nullptr);
            Paint(0.05f, painter);
            if (c.works) {
                EXPECT_EQ(painter.State(), painter.brain->attackTarget.get()) << round;
            } else {
                EXPECT_EQ(painter.State(), painter.brain->randomAction.get()) << round;
            }
        }
        Leave({painter.fighter, painter.bot, nullptr});
        // An enemy left standing could be picked as a target by the next row's bot.
        Engine::Object::Destroy(enemy.hero->gameObject());
        Step();
        ++i;
    }
}

// The knocked-out enemy is the nearer one, 3 m against 4 m, so a search that went by distance
// alone would pick it.
TEST_F(PaintBotTest, TheTargetSearchPassesOverKnockedOutEnemies) {
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, QuietWeapon());
    const Fighter down = Player(2, 2, {Row(0) + 3.0f, 0.0f, 0.0f});
    const Fighter up = Player(3, 2, {Row(0) + 4.0f, 0.0f, 0.0f});
    down.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    painter.brain->Update(); // it takes up its weapon
    AI_Paint_AttackTarget& search = *painter.brain->attackTarget;
    // The search starts at a random hero each time: every start must end on the healthy enemy.
    for (int draw = 0; draw < 24; ++draw) {
        ASSERT_TRUE(search.TryFindTarget());
        EXPECT_EQ(search.target.hero.Get(), up.hero) << "draw " << draw;
    }
    up.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
    EXPECT_FALSE(search.TryFindTarget()) << "only knocked-out enemies in reach";
}

// The diversion chance of 100 keeps the bot from choosing an attack by itself, so the attack can
// come from the hit alone. The brain is not updated between the event and the checks: the handler
// must change the state within the call.
TEST_F(PaintBotTest, AHitTakenWhileTheCounterFlagIsSetStartsAnAttackOnTheAttacker) {
    auto weapon = QuietWeapon();
    weapon->settings.attack.counterAttackChance = 100.0f;
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, weapon);
    const Fighter enemy = Player(2, 2, {Row(0) + 3.0f, 0.0f, 0.0f});
    painter.bot->settings->randomActionChance = 100;
    painter.brain->Update();
    // Entering another state first makes the next line a real return to idle, which draws the flag
    // again now that the weapon is known.
    painter.brain->SetState(painter.brain->randomAction.get());
    painter.brain->SetState(nullptr); // idle again, drawing the flag with the weapon's settings
    ASSERT_TRUE(painter.brain->idle->counterAttack);
    ModeEventsBase::OnPlayerTookDamage.Invoke(enemy.record, painter.fighter.record, 10, 0, 0);
    EXPECT_EQ(painter.State(), painter.brain->attackTarget.get());
    EXPECT_EQ(painter.brain->attackTarget->target.hero.Get(), enemy.hero);
}

// The settings take chance out of it: painting is sure to start, the bot stands still, and no
// diversion is drawn. Both ends of the duration are 30 s, so the painting outlasts the 5 s
// watched.
TEST_F(PaintBotTest, APaintingBotPressesHalfASecondAtMostEveryHalfSecond) {
    auto weapon = QuietWeapon();
    weapon->settings.paint.startChance = 100.0f;
    weapon->settings.paint.duration = {30.0f, 30.0f};
    weapon->settings.paint.movement = {{Weapons::AiSettings::Paint::Movement::StandIdle}, {1}};
    weapon->settings.paint.hit.horizontalFOV = 180.0f;
    weapon->settings.paint.hit.verticalFOV = 180.0f;
    Painter painter = PainterAt(1, 1, {Row(0), 0.0f, 0.0f}, weapon);
    painter.bot->settings->randomActionChance = 0;
    Steer(*painter.Hero(), {0.0f, 0.0f, 1.0f});
    // Each press sets the button's release time.
    std::vector<float> pressStarts;
    float longest = 0.0f;
    float lastRelease = painter.Hero()->Input().Hit.releaseTimestamp();
    for (float t = 0.0f; t < 5.0f; t += Frame) {
        Step();
        painter.brain->Update();
        const float release = painter.Hero()->Input().Hit.releaseTimestamp();
        // A changed release time marks a new press, and its distance from now is how long the
        // button will be held. Starting lastRelease from the button's present value keeps an
        // earlier press out of the count.
        if (release != lastRelease) {
            const float now = Engine::Time::unscaledTime();
            pressStarts.push_back(now);
            longest = std::max(longest, release - now);
            lastRelease = release;
        }
    }
    EXPECT_EQ(painter.State(), painter.brain->paintTarget.get());
    ASSERT_GE(pressStarts.size(), 5u);
    for (std::size_t k = 1; k < pressStarts.size(); ++k) {
        EXPECT_GE(pressStarts[k] - pressStarts[k - 1], 0.5f - 1e-4f) << k;
    }
    // Just the longest press is held to half a second; shorter ones are allowed.
    EXPECT_NEAR(longest, 0.5f, 1e-4f);
}

// Two frames are run and one error is expected, so the complaint must not repeat each frame. The
// queries are static and must still answer, with false and 0, when there is nothing to search.
TEST_F(PaintBotTest, PaintedInfoWithoutSafeSpotsLogsAndAnswersNothing) {
    Engine::Testing::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("painted info");
    object->AddComponent<AI_WalkPointsPaintedInfo>();
    Step();
    Step();
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(), "WalkPoint.Filtered[WalkTargetType.SafeSpot] is empty"), 1);
    AI_WalkPointsPaintedInfo::Result result;
    EXPECT_FALSE(AI_WalkPointsPaintedInfo::TryFindMaxUnpainted(1, result));
    AI_WalkPointsPaintedInfo::SortedList list;
    EXPECT_EQ(AI_WalkPointsPaintedInfo::FindUnpaintedSorted(1, {}, 99999.0f, 3, list), 0);
    Engine::Object::Destroy(object);
}

// The first spot has one unpainted point and two of team 1; the second has one of team 1 and two
// of team 2. Team 1 therefore scores 1 against 3 and prefers the second, while team 2 scores 1 + 3
// = 4 against 1 (1.5 truncated) and prefers the first. The shared point at 5 m must count for both
// spots.
TEST_F(PaintBotTest, PaintedInfoCountsEachTeamsPointsAroundEverySafeSpotOncePerPeriod) {
    AddWalkPoint(WalkTargetType::SafeSpot, {0.0f, 0.0f, 0.0f});
    AddWalkPoint(WalkTargetType::SafeSpot, {10.0f, 0.0f, 0.0f});
    StandInGrid& grid = Grid();
    grid.Add({0.5f, 0.0f, 0.0f}, 0);
    grid.Add({1.0f, 0.0f, 0.0f}, 1);
    grid.Add({9.0f, 0.0f, 0.0f}, 2);
    grid.Add({9.5f, 0.0f, 0.0f}, 2);
    grid.Add({5.0f, 0.0f, 0.0f}, 1); // within both spots' radii (6.8 m)
    Engine::GameObject* object = Engine::GameObject::Create("painted info");
    object->AddComponent<AI_WalkPointsPaintedInfo>();
    // The queries read the results of a finished count, so time has to pass before they are asked.
    Think(5.2f);
    AI_WalkPointsPaintedInfo::Result best;
    ASSERT_TRUE(AI_WalkPointsPaintedInfo::TryFindMaxUnpainted(1, best));
    EXPECT_EQ(best.first->position, Engine::Vector3(10.0f, 0.0f, 0.0f)) << "team 2's paint counts 1.5 each";
    EXPECT_FLOAT_EQ(best.second->radius, 10.0f * AI_WalkPointsPaintedInfo::RadiusShare);
    ASSERT_TRUE(AI_WalkPointsPaintedInfo::TryFindMaxUnpainted(2, best));
    EXPECT_EQ(best.first->position, Engine::Vector3(0.0f, 0.0f, 0.0f));
    Engine::Object::Destroy(object);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
