// The bot's scripted actions: what starting and ending one does to the input and the walk, the button
// timing of the jumps, the actions that need markup the level lacks, the walk that outlasts its wait, and
// the side step out of a moving hazard's way.

#include "BotWorld.h"

#include "bots/AI_Actions.h"
#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/WalkPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;


class ActionsTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        Engine::Random::InitState(7);
        WalkPoint::Reset();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        Run(0.5f);
    }
    void TearDown() override {
        WalkPoint::Reset();
        BotWorld::TearDown();
    }
    Networking::Input::InputState& Input() { return hero->Input(); }

    Character::Hero* hero = nullptr;
};

TEST_F(ActionsTest, StartingNoneKeepsTheInputWhileStartingARoutineReleasesItFirst) {
    AI_Controller* bot = Bot(hero, false);
    bot->Actions.StartAction(bot->Actions.StopAndWait(5.0f));
    ASSERT_EQ(bot->Actions.State, AI_ActionState::StopAndWait);

    Input().Hit.Press(10.0f);
    Input().move = {1.0f, 0.0f};
    Input().aim = {0.0f, 0.0f, 1.0f};
    bot->Actions.StartAction(Engine::Routine{});
    EXPECT_EQ(bot->Actions.State, AI_ActionState::None);
    EXPECT_FALSE(bot->Actions.Current());
    // The buttons and the aim are left; the move input goes with the walk that stopping drops.
    EXPECT_TRUE(Input().Hit.State());
    EXPECT_EQ(Input().aim, Vector3(0.0f, 0.0f, 1.0f));

    bot->Actions.StartAction(bot->Actions.StopAndWait(5.0f));
    EXPECT_EQ(bot->Actions.State, AI_ActionState::StopAndWait);
    EXPECT_TRUE(bot->Actions.Current());
    EXPECT_FALSE(Input().Hit.State());
    EXPECT_EQ(Input().move, Engine::Vector2());
    EXPECT_EQ(Input().aim, Vector3());
}

TEST_F(ActionsTest, TerminatingStopsOnlyTheActionNamed) {
    AI_Controller* bot = Bot(hero, false);
    bot->Actions.StartAction(bot->Actions.StopAndWait(5.0f));
    bot->Actions.TerminateAction(AI_ActionState::Jump);
    EXPECT_EQ(bot->Actions.State, AI_ActionState::StopAndWait);
    EXPECT_TRUE(bot->Actions.Current());
    bot->Actions.TerminateAction(AI_ActionState::StopAndWait);
    EXPECT_EQ(bot->Actions.State, AI_ActionState::None);
    EXPECT_FALSE(bot->Actions.Current());
}

struct PressCase {
    const char* name;
    bool doubleJump;
    float duration;
    /// Seconds from the start: when each Jump press begins and ends. Frames are 0.02 s apart, and a timed
    /// press is seen released at the first frame past its end, so each is checked to within a frame.
    std::vector<std::pair<float, float>> presses;
    /// When the action ends, and with it the steering.
    float end;
};

class JumpTiming : public ActionsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(JumpTiming, PressesAndSteersForTheirTimes) {
    const PressCase& c = GetParam();
    AI_Controller* bot = Bot(hero, false);
    const Vector3 direction(3.0f, 5.0f, 4.0f);
    const float start = Engine::Time::time();
    bot->Actions.StartAction(c.doubleJump ? bot->Actions.DoubleJump(direction, c.duration)
                                          : bot->Actions.Jump(direction, c.duration));
    ASSERT_EQ(bot->Actions.State, c.doubleJump ? AI_ActionState::DoubleJump : AI_ActionState::Jump);
    // Normalised in 3D, then its ground components steer.
    EXPECT_NEAR(Input().move.x, 3.0f / direction.Magnitude(), 1e-5f);
    EXPECT_NEAR(Input().move.y, 4.0f / direction.Magnitude(), 1e-5f);

    std::vector<std::pair<float, float>> presses;
    bool pressed = false;
    float ended = -1.0f;
    for (float elapsed = 0.0f; elapsed < 1.5f; elapsed = Engine::Time::time() - start) {
        if (Input().Jump.State() != pressed) {
            pressed = !pressed;
            if (pressed) {
                presses.emplace_back(elapsed, -1.0f);
            } else {
                presses.back().second = elapsed;
            }
        }
        if (ended < 0.0f && bot->Actions.State == AI_ActionState::None) {
            ended = elapsed;
        }
        Frame();
    }
    ASSERT_EQ(presses.size(), c.presses.size()) << c.name;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        EXPECT_NEAR(presses[i].first, c.presses[i].first, Step + 0.001f) << c.name << " press " << i;
        EXPECT_NEAR(presses[i].second - presses[i].first, c.presses[i].second - c.presses[i].first, Step + 0.001f)
            << c.name << " length " << i;
    }
    EXPECT_NEAR(ended, c.end, Step + 0.001f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Actions, JumpTiming,
                         ::testing::Values(PressCase{"jump", false, 0.3f, {{0.0f, 0.3f}}, 0.3f},
                                           PressCase{"double jump", true, 0.15f, {{0.0f, 0.15f}, {0.2f, 0.4f}}, 0.85f}),
                         [](const auto& named) { return std::string(named.param.doubleJump ? "Double" : "Single"); });

struct MissingCase {
    const char* name;
    std::function<Engine::Routine(AI_Actions&)> make;
    /// Still running right after the start (it goes on without what it lacks).
    bool runsOn;
};

class MissingMarkup : public ActionsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingMarkup, EndsAtOnceOrGoesOnInPlace) {
    const MissingCase& c = GetParam();
    AI_Controller* bot = Bot(hero);
    bot->Actions.StartAction(c.make(bot->Actions));
    Frame();
    EXPECT_EQ(bot->Actions.State != AI_ActionState::None, c.runsOn) << c.name;
    EXPECT_FALSE(bot->Movement.HasDestination) << c.name;
    if (c.runsOn) {
        EXPECT_TRUE(Input().Dive.State()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MissingMarkup,
    ::testing::Values(MissingCase{"SafeSpotWait", [](AI_Actions& a) { return a.GoToSafeSpotAndWait(3.0f); }, false},
                      MissingCase{"PickUp", [](AI_Actions& a) { return a.PickUpRandomItemAndRelocateOrThrow(); },
                                  false},
                      MissingCase{"DiveAbout", [](AI_Actions& a) { return a.DiveAndWalkArround(); }, true}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(ActionsTest, AvoidingWithoutAVelocityVolumeLogsOnce) {
    AI_Controller* bot = Bot(hero, false);
    Engine::Testing::LogCapture log;
    bot->Actions.StartAction(bot->Actions.AvoidVelocityVolume(nullptr, 2.0f, 0.0f));
    Run(0.2f);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"AvoidVelocityVolume needs a velocity volume; the action ends"});
    EXPECT_EQ(bot->Actions.State, AI_ActionState::None);
}

TEST_F(ActionsTest, AWaitShorterThanTheWalkEndsBeforeArrival) {
    AI_Controller* bot = Bot(hero);
    const Vector3 destination(8.0f, 0.0f, 0.0f);
    bot->Actions.StartAction(bot->Actions.GoToDestinationAndWait(destination, 0.6f, true));
    EXPECT_TRUE(FrameUntil([&] { return bot->Actions.State == AI_ActionState::None; }, 40));
    EXPECT_GT((Anchor(hero) - destination).Magnitude(), 3.0f);
    EXPECT_FALSE(bot->Movement.HasDestination);
}

struct StrayCase {
    const char* name;
    std::function<Engine::Routine(AI_Actions&)> make;
    /// Where the action keeps the bot.
    Vector3 point;
    /// How far along x from that point the bot is found without a destination.
    float offset;
    bool walksBack;
};

class StrayedBot : public ActionsTest, public ::testing::WithParamInterface<StrayCase> {};

// The movement module stays idle: the test says where the bot is and when its walk has ended.
TEST_P(StrayedBot, WalksBackOnlyBeyondTheActionsReach) {
    const StrayCase& c = GetParam();
    auto spot = std::make_shared<WalkPoint>();
    spot->type = WalkTargetType::SafeSpot;
    spot->position = {2.0f, 0.0f, 0.0f};
    WalkPoint::All.push_back(spot);
    WalkPoint::Filtered[WalkTargetType::SafeSpot].push_back(spot);

    AI_Controller* bot = Bot(hero, false);
    bot->Movement.Position = {};
    bot->Actions.StartAction(c.make(bot->Actions));
    Run(0.2f);
    bot->Movement.UnsetDestination();
    bot->Movement.Position = c.point + Vector3(c.offset, 0.0f, 0.0f);
    Run(0.06f);
    ASSERT_NE(bot->Actions.State, AI_ActionState::None) << c.name;
    EXPECT_EQ(bot->Movement.HasDestination, c.walksBack) << c.name;
    if (c.walksBack) {
        EXPECT_EQ(bot->Movement.Destination, c.point) << c.name;
    }
}

const auto waitAtPoint = [](AI_Actions& a) { return a.GoToDestinationAndWait({2.0f, 0.0f, 0.0f}, 30.0f, true); };
const auto waitAtSpot = [](AI_Actions& a) { return a.GoToSafeSpotAndWait(30.0f); };
const auto holdStill = [](AI_Actions& a) { return a.StopAndWait(30.0f); };

// Reaches: 0.3 m at a point, 1 m at a safe spot, the arrival radius and a margin (0.59 m) where it stopped.
INSTANTIATE_TEST_SUITE_P(
    Actions, StrayedBot,
    ::testing::Values(StrayCase{"PointBeyond", waitAtPoint, {2.0f, 0.0f, 0.0f}, 0.35f, true},
                      StrayCase{"PointWithin", waitAtPoint, {2.0f, 0.0f, 0.0f}, 0.25f, false},
                      StrayCase{"PointNotReset",
                                [](AI_Actions& a) { return a.GoToDestinationAndWait({2.0f, 0.0f, 0.0f}, 30.0f, false); },
                                {2.0f, 0.0f, 0.0f}, 1.0f, false},
                      StrayCase{"SpotBeyond", waitAtSpot, {2.0f, 0.0f, 0.0f}, 1.1f, true},
                      StrayCase{"SpotWithin", waitAtSpot, {2.0f, 0.0f, 0.0f}, 0.9f, false},
                      StrayCase{"StoppedBeyond", holdStill, {0.0f, 0.0f, 0.0f}, 0.65f, true},
                      StrayCase{"StoppedWithin", holdStill, {0.0f, 0.0f, 0.0f}, 0.5f, false}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(ActionsTest, DivingAboutWalksToOneOfTheTwoNearestSafeSpots) {
    const std::vector<Vector3> spots{{20.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -4.0f}};
    for (const Vector3& position : spots) {
        auto spot = std::make_shared<WalkPoint>();
        spot->type = WalkTargetType::SafeSpot;
        spot->position = position;
        WalkPoint::Filtered[WalkTargetType::SafeSpot].push_back(spot);
    }
    AI_Controller* bot = Bot(hero, false);
    std::vector<Vector3> chosen;
    for (int run = 0; run < 12; ++run) {
        bot->Actions.StartAction(bot->Actions.DiveAndWalkArround());
        ASSERT_TRUE(bot->Movement.HasDestination);
        chosen.push_back(bot->Movement.Destination);
        EXPECT_TRUE(Input().Dive.State());
    }
    for (const Vector3& destination : chosen) {
        EXPECT_TRUE(destination == spots[1] || destination == spots[2]) << destination.x << " " << destination.z;
    }
    // Both are drawn.
    EXPECT_NE(std::count(chosen.begin(), chosen.end(), spots[1]), 0);
    EXPECT_NE(std::count(chosen.begin(), chosen.end(), spots[2]), 0);
}

struct ReviveCase {
    const char* name;
    /// What becomes of the knocked-out teammate once the bot follows it.
    void (*then)(Character::Hero* teammate);
    bool stillFollowing;
};

class ReviveFollow : public ActionsTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveFollow, FollowsTheTeammateWhileItStaysKnockedOut) {
    const ReviveCase& c = GetParam();
    Character::Hero* teammate = HeroAt(2, 1, {4.0f, 0.0f, 0.0f});
    teammate->Character()->SetHealthState(Character::HealthState::Unconscious);
    AI_Controller* bot = Bot(hero, false);
    bot->Actions.StartAction(bot->Actions.ReviveTeammate(teammate));
    ASSERT_EQ(bot->Actions.State, AI_ActionState::ReviveTeammate);
    EXPECT_EQ(bot->Movement.FollowTarget(), teammate->Body.Breast.trans);
    c.then(teammate);
    Run(0.3f);
    EXPECT_EQ(bot->Actions.State == AI_ActionState::ReviveTeammate, c.stillFollowing) << c.name;
    EXPECT_EQ(bot->Movement.FollowTarget() != nullptr, c.stillFollowing) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ReviveFollow,
    ::testing::Values(ReviveCase{"StaysDown", [](Character::Hero*) {}, true},
                      ReviveCase{"Revived",
                                 [](Character::Hero* mate) { mate->Character()->SetHealthState(Character::HealthState::Healthy); },
                                 false},
                      ReviveCase{"Gone", [](Character::Hero* mate) { Engine::Object::Destroy(mate->gameObject()); }, false}),
    [](const auto& named) { return std::string(named.param.name); });

/// A hazard whose motion the test sets: its own checks are off, and the bot is put inside it.
class AvoidTest : public ActionsTest {
protected:
    /// A driven bot, and a hazard at `offset` from it running along +x at 10 m/s.
    void Place(const Vector3& offset) {
        bot = Bot(hero);
        Run(0.2f);
        Engine::GameObject* object = Engine::GameObject::Create("hazard");
        object->transform()->SetPosition(bot->Movement.Position + offset);
        volume = object->AddComponent<AI_VelocityVolumeTrigger>();
        volume->SetEnabled(false);
        volume->velocity = {10.0f, 0.0f, 0.0f};
        volume->InsideVolume.push_back(bot);
    }

    AI_Controller* bot = nullptr;
    AI_VelocityVolumeTrigger* volume = nullptr;
};

struct SideCase {
    const char* name;
    Vector3 hazard;
    Vector3 expected;
};

class AvoidSide : public AvoidTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(AvoidSide, StepsToTheSideLessInTheHazardsWay) {
    const SideCase& c = GetParam();
    Place(c.hazard);
    const Vector3 p = bot->Movement.Position;
    bot->Actions.StartAction(bot->Actions.AvoidVelocityVolume(volume, 3.0f, 0.0f));
    ASSERT_EQ(bot->Actions.State, AI_ActionState::AvoidVelocityVolume);
    ASSERT_TRUE(bot->Movement.HasDestination);
    EXPECT_NEAR((bot->Movement.Destination - (p + c.expected)).Magnitude(), 0.0f, 1e-4f) << c.name;
}

// The hazard runs along +x; the side axis is +z.
INSTANTIATE_TEST_SUITE_P(Actions, AvoidSide,
                         ::testing::Values(SideCase{"EqualAnglesTakePlus", {-5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}},
                                           SideCase{"HazardOnThePlusSide", {-5.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -3.0f}},
                                           SideCase{"HazardOnTheMinusSide", {-5.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 3.0f}}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(AvoidTest, LeavingTheVolumeEndsTheAvoidance) {
    Place({-5.0f, 0.0f, 0.0f});
    bot->Actions.StartAction(bot->Actions.AvoidVelocityVolume(volume, 6.0f, 0.0f));
    Run(0.1f);
    ASSERT_EQ(bot->Actions.State, AI_ActionState::AvoidVelocityVolume);
    volume->InsideVolume.clear();
    Frame();
    EXPECT_EQ(bot->Actions.State, AI_ActionState::None);
    EXPECT_FALSE(bot->Movement.HasDestination);
}

TEST_F(AvoidTest, ArrivingStillInsideChoosesASideAgain) {
    Place({-5.0f, 0.0f, 0.0f});
    // A step shorter than the arrival radius: arrived at the movement's next run.
    bot->Actions.StartAction(bot->Actions.AvoidVelocityVolume(volume, 0.2f, 0.0f));
    const Engine::Coroutine first = bot->Actions.Current();
    ASSERT_TRUE(FrameUntil([&] { return !(bot->Actions.Current() == first); }, 20));
    EXPECT_EQ(bot->Actions.State, AI_ActionState::AvoidVelocityVolume);
    EXPECT_TRUE(bot->Movement.HasDestination);
}

TEST_F(AvoidTest, AFastHazardCloseByIsJumpedOutOf) {
    Place({-3.0f, 0.0f, 0.0f});
    // 100 / 9 is below the double-jump time once the path to the side point is planned.
    bot->Actions.StartAction(bot->Actions.AvoidVelocityVolume(volume, 5.0f, 20.0f));
    ASSERT_TRUE(FrameUntil([&] { return bot->Actions.State == AI_ActionState::DoubleJump; }, 20));
    EXPECT_TRUE(Input().Jump.State());
    // The jump's end ends the avoidance too.
    ASSERT_TRUE(FrameUntil([&] { return bot->Actions.State == AI_ActionState::None; }, 60));
    EXPECT_FALSE(bot->Actions.Current());
}

} // namespace
} // namespace Vorn::Gameplay
