// Action and method triggers: what an entry does to the bot's running action, the path heading
// condition at its limit, the wiring to the volume beside it, and the markup read from a scene file.

#include "bots/tests/BotWorld.h"

#include "bots/AI_VolumeTrigger.h"
#include "bots/BotPelvis.h"
#include "bots/markup/AI_ActionTrigger.h"
#include "bots/markup/AI_MethodTrigger.h"
#include "bots/markup/AI_WalkPoints.h"
#include "bots/markup/MarkupRegistration.h"
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using Settings = AI_ActionTrigger::AI_ActionSettings;

// Builds an entry from the settings the cases vary. The default of 5 seconds outlasts a single
// Invoke, so a wait does not run out by itself.
Settings Entry(AI_ActionState action, bool terminate = false, float duration = 5.0f) {
    Settings settings;
    settings.action = action;
    settings.terminate = terminate;
    settings.actionDuration = duration;
    settings.targetDirection = {0.0f, 0.0f, 1.0f};
    return settings;
}

class TriggerTest : public Testing::BotWorld {
protected:
    // The base set-up comes first because the hero is placed in the world it prepares; the short
    // run gives the hero time in that world before the test body begins.
    void SetUp() override {
        BotWorld::SetUp();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        Run(0.3f);
    }
    Character::Hero* hero = nullptr;
};

// One entry invoked on a bot in a known state, with the outcome expected right after the call,
// before the world runs on.
struct InvokeCase {
    const char* name;
    /// The action running before the entry; None for none.
    AI_ActionState running;
    Settings entry;
    AI_ActionState after;
    /// The routine running before is still the one running.
    bool sameRoutine;
    bool jumpPressed;
};

class EntryInvoke : public TriggerTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(EntryInvoke, StartsStopsOrLeavesTheRunningAction) {
    const InvokeCase& c = GetParam();
    AI_Controller* bot = Bot(hero, false);
    // Only these two actions can be set up. Any other value in a case leaves the bot idle and is
    // caught by the assertion below.
    if (c.running == AI_ActionState::StopAndWait) {
        bot->Actions.StartAction(bot->Actions.StopAndWait(5.0f));
    } else if (c.running == AI_ActionState::Jump) {
        bot->Actions.StartAction(bot->Actions.Jump({0.0f, 0.0f, 1.0f}, 5.0f));
    }
    ASSERT_EQ(bot->Actions.State, c.running);
    // Clears whatever the set-up action pressed, so the jump button checked at the end reflects
    // the entry alone.
    hero->Input().ResetInput();
    // The state cannot tell a restarted wait from an untouched one, as both read StopAndWait.
    // Comparing the routine before and after can.
    const Engine::Coroutine before = bot->Actions.Current();

    c.entry.Invoke(bot, nullptr);
    EXPECT_EQ(bot->Actions.State, c.after) << c.name;
    EXPECT_EQ(bot->Actions.Current() == before, c.sameRoutine) << c.name;
    EXPECT_EQ(hero->Input().Jump.State(), c.jumpPressed) << c.name;
}

// The cases come in contrasting pairs. Terminating StopAndWait ends a running wait, while
// terminating Jump leaves that wait and its routine alone. A Jump entry replaces the wait and
// presses the button, while PressJump presses it and lets the same wait carry on.
INSTANTIATE_TEST_SUITE_P(
    Triggers, EntryInvoke,
    ::testing::Values(
        InvokeCase{"StartsWhenIdle", AI_ActionState::None, Entry(AI_ActionState::StopAndWait), AI_ActionState::StopAndWait,
                   false, false},
        InvokeCase{"ReplacesAnother", AI_ActionState::StopAndWait, Entry(AI_ActionState::Jump), AI_ActionState::Jump,
                   false, true},
        InvokeCase{"RunningIsNotRestarted", AI_ActionState::StopAndWait, Entry(AI_ActionState::StopAndWait),
                   AI_ActionState::StopAndWait, true, false},
        InvokeCase{"TerminatesTheSame", AI_ActionState::StopAndWait, Entry(AI_ActionState::StopAndWait, true),
                   AI_ActionState::None, false, false},
        InvokeCase{"TerminatesNoOther", AI_ActionState::StopAndWait, Entry(AI_ActionState::Jump, true),
                   AI_ActionState::StopAndWait, true, false},
        InvokeCase{"PressJumpBesideAnAction", AI_ActionState::StopAndWait, Entry(AI_ActionState::PressJump, false, 1.0f),
                   AI_ActionState::StopAndWait, true, true},
        InvokeCase{"StopEndsAny", AI_ActionState::Jump, Entry(AI_ActionState::Stop), AI_ActionState::None, false, false},
        // No velocity volume to step out of: the avoidance ends as it starts.
        InvokeCase{"AvoidOnAPlainVolume", AI_ActionState::StopAndWait, Entry(AI_ActionState::AvoidVelocityVolume),
                   AI_ActionState::None, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

struct HeadingCase {
    const char* name;
    bool condition;
    float maxAngle;
    /// Degrees between the bot's heading and the wanted one.
    float turn;
    bool meets;
};

class PathHeading : public TriggerTest, public ::testing::WithParamInterface<HeadingCase> {};

// Points the trigger's wanted direction a known number of degrees away from the bot's real path
// heading, then asks whether the condition holds.
TEST_P(PathHeading, IsAcceptedUpToTheLimitInclusive) {
    const HeadingCase& c = GetParam();
    AI_Controller* bot = Bot(hero);
    // A diagonal target gives a heading that lies along no world axis.
    bot->Movement.SetDestination(bot->Movement.Position + Vector3(6.0f, 0.0f, 4.0f));
    Run(0.2f);
    const Vector3 heading = bot->Movement.Agent.NextCorner() - bot->Movement.Position;
    // A heading of nearly no length has no usable direction, and the angle below would mean
    // nothing; this demands more than one unit.
    ASSERT_GT(heading.SqrMagnitude(), 1.0f);
    // The axis is perpendicular to the heading, so turning about it changes the direction by the
    // full angle. For a level heading the axis is level too, and the turn tilts the direction up
    // or down: a check that ignored height would see no difference at 46 degrees and fail the case
    // just beyond the limit.
    const Vector3 axis = Vector3::Cross(heading, Vector3::up).Normalized();

    Engine::GameObject* object = Engine::GameObject::Create("trigger");
    auto* trigger = object->AddComponent<AI_ActionTrigger>();
    trigger->pathDirectionCondition = c.condition;
    trigger->pathDirectionMaxAngleDifference = c.maxAngle;
    // The factor 3 makes the lengths differ, so the result has to depend on direction alone.
    trigger->pathDirection = Engine::Quaternion::AngleAxis(c.turn, axis) * heading * 3.0f;
    EXPECT_EQ(trigger->MeetsConditions(*bot), c.meets) << c.name;
}

// At a limit of 45 degrees, 45 passes and 46 does not, and likewise for 90 and 91. With the
// condition off, even 170 degrees passes against a limit of 10.
INSTANTIATE_TEST_SUITE_P(Triggers, PathHeading,
                         ::testing::Values(HeadingCase{"AtTheLimit", true, 45.0f, 45.0f, true},
                                           HeadingCase{"ADegreeBeyond", true, 45.0f, 46.0f, false},
                                           HeadingCase{"RightAngleLimit", true, 90.0f, 90.0f, true},
                                           HeadingCase{"RightAngleBeyond", true, 90.0f, 91.0f, false},
                                           HeadingCase{"NoCondition", false, 10.0f, 170.0f, true}),
                         [](const auto& named) { return std::string(named.param.name); });

// Goes the whole way from volume to bot: the volume notices the bot, its events reach the trigger
// beside it, and the drawn entry changes the action. Each list holds a single entry, so the draw
// has one possible result.
TEST_F(TriggerTest, ABotEnteringAndLeavingTheVolumeStartsAndStopsTheAction) {
    AI_Controller* bot = Bot(hero, false);
    const Vector3 pelvis = BotPelvis(*bot).value();
    Engine::GameObject* original = Engine::GameObject::CreateTemplate("trigger");
    auto* volume = original->AddComponent<AI_VolumeTrigger>();
    // The box reaches one unit each way from the pelvis, so the bot is inside from the start
    // without having to walk.
    volume->volume.box.min = pelvis - Vector3(1.0f, 1.0f, 1.0f);
    volume->volume.box.max = pelvis + Vector3(1.0f, 1.0f, 1.0f);
    auto* trigger = original->AddComponent<AI_ActionTrigger>();
    // The 30 seconds far outlast the test, so the action seen ending below was stopped by the exit
    // entry and did not run out.
    trigger->onEnterActions.Add(Entry(AI_ActionState::StopAndWait, false, 30.0f), 1.0f);
    trigger->onExitActions.Add(Entry(AI_ActionState::StopAndWait, true), 1.0f);

    Engine::GameObject* placed = Engine::Instantiate(original);
    auto* placedVolume = placed->GetComponent<AI_VolumeTrigger>();
    // The copy must be wired to its own volume, not to the template's.
    EXPECT_EQ(placed->GetComponent<AI_ActionTrigger>()->trigger.Get(), placedVolume);
    Run(0.2f);
    EXPECT_EQ(bot->Actions.State, AI_ActionState::StopAndWait);
    // Moves the box instead of the bot. Along x it now spans 9 to 11 units from the old pelvis
    // position, which leaves the bot outside. The placed copy is changed, as it is the one
    // watching.
    placedVolume->volume.box.min += Vector3(10.0f, 0.0f, 0.0f);
    placedVolume->volume.box.max += Vector3(10.0f, 0.0f, 0.0f);
    Run(0.2f);
    EXPECT_EQ(bot->Actions.State, AI_ActionState::None);
}

TEST_F(TriggerTest, AMethodEntryRecalculatesThePath) {
    AI_Controller* bot = Bot(hero, false);
    bot->Movement.SetDestination(bot->Movement.Position + Vector3(6.0f, 0.0f, 0.0f));
    // Only the path is cleared, so the method has to bring it back without a new call to
    // SetDestination.
    bot->Movement.Agent.Path.Clear();
    ASSERT_FALSE(bot->Movement.Agent.HasPath());
    AI_MethodTrigger::AI_MethodSettings settings;
    // None serves as the control: the path stays missing, which shows that the one found later
    // comes from RecalculatePath.
    settings.method = AI_MethodTrigger::Method::None;
    settings.Invoke(bot);
    EXPECT_FALSE(bot->Movement.Agent.HasPath());
    settings.method = AI_MethodTrigger::Method::RecalculatePath;
    settings.Invoke(bot);
    EXPECT_TRUE(bot->Movement.Agent.HasPath());
}

// Reads one template with four markup components and compares their fields with the text. Nothing
// is placed in a scene, so this covers reading and not behaviour.
TEST(BotMarkupFile, TheTriggersAndWalkPointsAreReadFromTheirFields) {
    Engine::Testing::EngineScope engine;
    // Set up before the read so that any message from it is caught.
    Engine::Testing::LogCapture log;
    // Both registrations must precede the read, because the text names its components by their
    // type names.
    Engine::RegisterEngineTypes();
    RegisterBotMarkupTypes();
    const char* text = R"({"template": {"id": 1, "name": "Markup", "components": [
        {"type": "Vorn.Gameplay.AI_VolumeTrigger", "fields": {"useSegments": false, "updateFrequency": 10,
            "onStayVolumeThickness": 0.5, "volume": {"volumeType": "Sphere", "localSpace": true}}},
        {"type": "Vorn.Gameplay.AI_ActionTrigger", "fields": {"pathDirectionCondition": true,
            "pathDirection": [1, 0, 0], "pathDirectionMaxAngleDifference": 30,
            "onEnterActions": {"drops": [{"action": "DoubleJump", "targetDirection": [0, 0, 1],
                "actionDuration": 0.15}, {"action": "PressDive", "actionDuration": 0.3}], "weights": [3, 1]},
            "onExitActions": {"drops": [{"action": "AvoidVelocityVolume", "terminate": true,
                "obstacleRadius": 2, "obstacleDoubleJumpTime": 1.5, "targetPoint": [4, 0, 2]}], "weights": [1]}}},
        {"type": "Vorn.Gameplay.AI_MethodTrigger", "fields": {
            "onExitActions": {"drops": [{"method": "RecalculatePath"}], "weights": [1]}}},
        {"type": "Vorn.Gameplay.AI_WalkPoints", "fields": {"points": [
            {"type": "SafeSpot", "position": [1, 2, 3]}, {"type": "KillSpot", "position": [4, 5, 6]}]}}]}})";
    auto* root = dynamic_cast<Engine::GameObject*>(Engine::Detail::ReadAssetFile("Markup.json", text));
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log.Lines());
    // A template can come back although the reader complained about some field, so the log is
    // checked as well as the pointer.
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());

    const auto* volume = root->GetComponent<AI_VolumeTrigger>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->useSegments);
    EXPECT_EQ(volume->updateFrequency, 10);
    EXPECT_FLOAT_EQ(volume->onStayVolumeThickness, 0.5f);
    EXPECT_EQ(volume->volume.volumeType, VolumeType::Sphere);
    EXPECT_TRUE(volume->volume.localSpace);

    const auto* trigger = root->GetComponent<AI_ActionTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->pathDirectionCondition);
    EXPECT_EQ(trigger->pathDirection, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(trigger->pathDirectionMaxAngleDifference, 30.0f);
    // The counts are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(trigger->onEnterActions.Count(), 2);
    // The weights keep the order of the drops: DoubleJump has 3 and PressDive 1, so a draw by
    // weight gives DoubleJump three times in four.
    EXPECT_EQ(trigger->onEnterActions.weights, (std::vector<float>{3.0f, 1.0f}));
    EXPECT_EQ(trigger->onEnterActions.drops[0].action, AI_ActionState::DoubleJump);
    EXPECT_EQ(trigger->onEnterActions.drops[0].targetDirection, Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(trigger->onEnterActions.drops[0].actionDuration, 0.15f);
    EXPECT_EQ(trigger->onEnterActions.drops[1].action, AI_ActionState::PressDive);
    ASSERT_EQ(trigger->onExitActions.Count(), 1);
    const Settings& exit = trigger->onExitActions.drops[0];
    EXPECT_EQ(exit.action, AI_ActionState::AvoidVelocityVolume);
    EXPECT_TRUE(exit.terminate);
    EXPECT_FLOAT_EQ(exit.obstacleRadius, 2.0f);
    EXPECT_FLOAT_EQ(exit.obstacleDoubleJumpTime, 1.5f);
    EXPECT_EQ(exit.targetPoint, Vector3(4.0f, 0.0f, 2.0f));

    const auto* method = root->GetComponent<AI_MethodTrigger>();
    ASSERT_NE(method, nullptr);
    // The text leaves out the enter list, which must then stay empty.
    EXPECT_EQ(method->onEnterActions.Count(), 0);
    ASSERT_EQ(method->onExitActions.Count(), 1);
    EXPECT_EQ(method->onExitActions.drops[0].method, AI_MethodTrigger::Method::RecalculatePath);

    const auto* points = root->GetComponent<AI_WalkPoints>();
    ASSERT_NE(points, nullptr);
    // Registering would have emptied this list, so finding both points here also shows that
    // reading a template does not register them.
    ASSERT_EQ(points->points.size(), 2u);
    EXPECT_EQ(points->points[0].type, WalkTargetType::SafeSpot);
    EXPECT_EQ(points->points[1].position, Vector3(4.0f, 5.0f, 6.0f));
}

} // namespace
} // namespace Vorn::Gameplay
