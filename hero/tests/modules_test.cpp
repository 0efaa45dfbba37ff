// The module host: execution order in both steps, the once-per-loss-of-control reset, list changes, the
// optional actions by id; the ragdoll state's balancing strength and the control state's directions.

#include "HeroSandbox.h"
#include "engine/core/Testing.h"
#include "hero/ActionState.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/MovementModule.h"
#include "hero/RagdollExtraActions.h"
#include "hero/WalkAction.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

/// An action that writes what happens to it into a journal it shares (it may outlive the test's fixture).
class JournalAction : public RagdollAction {
public:
    // Entries read as the name, a dot and the step, such as "walk.fixed". The tests compare whole
    // entries or the ".fixed" ending, so changing a suffix breaks them.
    JournalAction(Hero& owner, int order, std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : RagdollAction(owner), order_(order), name_(std::move(name)), journal_(std::move(journal)) {}

    int ExecutionOrder() const override { return order_; }
    void Update() override { journal_->push_back(name_ + ".update"); }
    void FixedUpdate() override { journal_->push_back(name_ + ".fixed"); }
    void Reset() override { journal_->push_back(name_ + ".reset"); }
    void Destroy() override { journal_->push_back(name_ + ".destroy"); }

private:
    int order_;
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

class ModulesTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        movement = &hero->Movement;
    }

    // The raw pointer is taken before the move empties the unique_ptr. Movement owns the action
    // from then on, so the pointer is good only until the action is removed.
    JournalAction* Add(int order, const std::string& name) {
        auto action = std::make_unique<JournalAction>(*hero, order, name, shared);
        JournalAction* raw = action.get();
        movement->AddAction(std::move(action));
        return raw;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    Hero* hero = nullptr;
    Movement* movement = nullptr;
    std::shared_ptr<std::vector<std::string>> shared = std::make_shared<std::vector<std::string>>();
    // Bound to the vector that shared points to, so shared must be declared first and never be
    // pointed at another vector.
    std::vector<std::string>& journal = *shared;
};

TEST_F(ModulesTest, LowerExecutionOrderRunsFirstInBothSteps) {
    // Added in the reverse of the expected order, so running them in order of insertion would
    // fail.
    Add(10, "walk");
    Add(0, "jetpack");
    journal.clear();
    Frame();
    std::vector<std::string> fixed;
    std::vector<std::string> update;
    // The two steps are judged apart, so their order relative to each other is not tested. A stray
    // reset entry would land among the updates and fail the comparison.
    for (const std::string& entry : journal) {
        (entry.ends_with(".fixed") ? fixed : update).push_back(entry);
    }
    EXPECT_EQ(fixed, (std::vector<std::string>{"jetpack.fixed", "walk.fixed"}));
    EXPECT_EQ(update, (std::vector<std::string>{"jetpack.update", "walk.update"}));
}

TEST_F(ModulesTest, WhileDisabledOnlyTheFixedModulesRunAndEveryActionResetsOnce) {
    Add(10, "walk");
    Add(40, "punch");
    movement->DisableUntil(Engine::Time::time() + 0.5f);
    // The earlier end must not shorten the delay. If it did, control would return after 0.1 s and
    // step entries would appear within the 0.3 s run.
    movement->DisableUntil(Engine::Time::time() + 0.1f);
    hero->Input().move = {0.6f, 0.8f};
    journal.clear();
    Run(0.3f);
    // The whole journal is compared: one reset each, in execution order, and no update or fixed
    // entry in 0.3 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.reset", "punch.reset"}));
    EXPECT_LT((hero->Movement.control->rawDirection - Engine::Vector3(0.6f, 0.0f, 0.8f)).Magnitude(), 1e-5f)
        << "the control state still runs";
    // 0.3 s and 0.4 s make 0.7 s, past the 0.5 s delay.
    Run(0.4f);
    EXPECT_GT(Count("walk.fixed"), 0) << "control returns once the delay has passed";
}

TEST_F(ModulesTest, EachKnockOutResetsTheModulesOnce) {
    // The revive rule on its own: the walk would set a grounded hero on its feet at once.
    movement->RemoveAction(movement->walking);
    Add(10, "walk");
    StatusHandler* status = hero->Status();
    const DamageInfo knock(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f);
    status->AddDamage(knock);
    // Several steps pass while the hero is down; a reset on each of them would push the final
    // count above two.
    Run(0.2f);
    status->SetHealth(100.0f);
    Run(0.2f);
    // Shows that the hero really came round. Without that the second knock-out would not be a new
    // loss of control.
    ASSERT_EQ(StateOf(hero), HeroState::Fall);
    status->AddDamage(knock);
    Run(0.2f);
    EXPECT_EQ(Count("walk.reset"), 2);
}

TEST_F(ModulesTest, RemovingAnActionDestroysItBeforeListenersHear) {
    JournalAction* walk = Add(10, "walk");
    JournalAction* punch = Add(40, "punch");
    // The listener writes to the same journal as the actions, which makes the order of destruction
    // and announcement visible. It holds its own share of the vector.
    movement->OnActionsUpdated.Add([log = shared](Movement* host) {
        log->push_back("updated:" + std::to_string(host->Actions().size()));
    });
    journal.clear();
    // The hero brings actions of its own, so the expected size is taken relative to this count.
    // The listener must already see the shortened list.
    const std::size_t before = movement->Actions().size();
    movement->RemoveAction(walk);
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.destroy", "updated:" + std::to_string(before - 1)}));
    EXPECT_EQ(movement->GetAction<JournalAction>(), punch);
}

TEST_F(ModulesTest, OptionalActionsByIdLogUnknownIdsOnce) {
    Engine::Testing::LogCapture log;
    RagdollExtraActions::Create(*hero, {"warp", "double_jump", "warp", "jump_kick"});
    // The list must match exactly: "warp" is asked for twice but reported once, and the two known
    // ids add no error.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Ragdoll Action ID is invalid: warp"}));
}

TEST_F(ModulesTest, BalancingStrengthRisesOnFootAndDropsOtherwise) {
    RagdollState& ragdoll = *movement->ragdoll;
    ragdoll.SetState(HeroState::Stand);
    ragdoll.appliedForce = 0.1f;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        // Called directly, so one call is exactly one step, with no frame in between to change the
        // state or the force.
        ragdoll.FixedUpdate();
        seen.push_back(ragdoll.appliedForce);
    }
    // Each step adds 0.2 to the starting 0.1, and the fifth stops at 1.0 instead of reaching 1.1.
    const std::vector<float> expected = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    }

    struct Case {
        bool grounded;
        float force;
    };
    ragdoll.SetState(HeroState::Unconscious);
    // One step is enough to go from 1.0 to 0.1 on the ground, and the next from 0.1 to 0.5 in the
    // air, so off its feet the value is set at once, not eased.
    for (const Case& row : {Case{true, 0.1f}, Case{false, 0.5f}}) {
        movement->groundContact = [&row] { return row.grounded; };
        ragdoll.FixedUpdate();
        EXPECT_EQ(ragdoll.appliedForce, row.force) << row.grounded;
    }
}

TEST_F(ModulesTest, SettingTheSameStateLeavesTheHealthStateAlone) {
    RagdollState& ragdoll = *movement->ragdoll;
    hero->Status()->SetHealth(0.0f);
    ragdoll.SetState(HeroState::Unconscious);
    const float stamp = ragdoll.stateChangeTimestamp;
    std::vector<HealthState> changes;
    hero->Status()->OnHealthStateChanged.Add([&](HealthState state) { changes.push_back(state); });
    // Moves the clock on, so that a second stamp would differ from the one kept above.
    Frame();
    ragdoll.SetState(HeroState::Unconscious);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ragdoll.stateChangeTimestamp, stamp);
    // A real change out of Unconscious is announced as Healthy, and the list shows it happens
    // once.
    ragdoll.SetState(HeroState::Walk);
    EXPECT_EQ(changes, (std::vector<HealthState>{HealthState::Healthy}));
}

TEST_F(ModulesTest, MoveInputBecomesAUnitDirection) {
    struct Case {
        Engine::Vector2 move;
        Engine::Vector3 raw;
        Engine::Vector3 direction10;
    };
    ControlState& control = *movement->control;
    // Input longer than 1 is cut to unit length: (3, 4) has length 5 and becomes (0.6, 0.8).
    // Shorter input keeps its length in rawDirection, but direction10 is always ten times the unit
    // vector, so 0.5 still gives 10.
    for (const Case& row : {Case{{0.6f, 0.8f}, {0.6f, 0.0f, 0.8f}, {6.0f, 0.0f, 8.0f}},
                            Case{{3.0f, 4.0f}, {0.6f, 0.0f, 0.8f}, {6.0f, 0.0f, 8.0f}},
                            Case{{0.0f, 0.5f}, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 10.0f}}}) {
        SCOPED_TRACE(row.move.x);
        hero->Input().move = row.move;
        control.FixedUpdate();
        EXPECT_LT((control.rawDirection - row.raw).Magnitude(), 1e-5f);
        EXPECT_LT((control.direction10 - row.direction10).Magnitude(), 1e-4f);
    }
    const Engine::Vector3 last = control.rawDirection;
    const Engine::Vector3 direction = control.direction;
    hero->Input().move = {0.0f, 0.0f};
    control.FixedUpdate();
    EXPECT_EQ(control.rawDirection, Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The delta is the new value less the previous one: zero less (0, 0, 0.5) gives (0, 0, -0.5).
    EXPECT_EQ(control.rawDirectionDelta, -last);
    EXPECT_EQ(control.direction, direction) << "releasing the stick keeps the direction";

    control.DisableUntil(Engine::Time::time() + 1.0f);
    hero->Input().move = {1.0f, 0.0f};
    control.FixedUpdate();
    EXPECT_EQ(control.rawDirection, Engine::Vector3(0.0f, 0.0f, 0.0f)) << "disabled input reads as zero";
}

TEST_F(ModulesTest, WithoutATargetTheLookEasesTowardsTheMoveDirection) {
    ControlState& control = *movement->control;
    hero->Input().move = {1.0f, 0.0f};
    control.lookDirection = Engine::Vector3(0.0f, 0.0f, 1.0f);
    control.FixedUpdate();
    // One step moves the look by 0.04, far short of the full turn to the side.
    EXPECT_NEAR((control.lookDirection - Engine::Vector3(0.0f, 0.0f, 1.0f)).Magnitude(), 0.04f, 1e-5f);
    const Engine::Vector3 held = control.lookDirection;
    control.delayLookDirectionUntil = Engine::Time::time() + 1.0f;
    control.FixedUpdate();
    EXPECT_EQ(control.lookDirection, held) << "left as others set it";
    control.delayLookDirectionUntil = 0.0f;
    // The two unit vectors lie about 1.41 apart, roughly 36 steps of 0.04, so 60 steps leave room
    // to arrive. The exact comparison below also requires that the look does not overshoot.
    for (int i = 0; i < 60; ++i) {
        control.FixedUpdate();
    }
    EXPECT_EQ(control.lookDirection, Engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(ModulesTest, ANonSimulatingPeerRunsNoModuleStep) {
    // The server goes down before the new hero is made, so this hero has no authority to simulate
    // it.
    server.Shutdown();
    Engine::GameObject* object = Engine::Instantiate(heroTemplate);
    Hero* puppet = object->GetComponent<Hero>();
    Frame();
    ASSERT_FALSE(puppet->IsActive());
    // Built by hand because Add would attach the action to the fixture's hero, which is not the
    // one under test.
    auto action = std::make_unique<JournalAction>(*puppet, 10, "walk", shared);
    puppet->Movement.AddAction(std::move(action));
    Run(0.2f);
    EXPECT_TRUE(journal.empty());
}

TEST(ActionStateTest, ChangesAreStampedAndAnnouncedOnce) {
    Engine::Testing::EngineScope engine;
    ActionState state;
    std::vector<bool> heard;
    state.OnChanged.Add([&](bool value) { heard.push_back(value); });
    // Moves the clock off zero, so a stamp taken now can be told from the untouched default of 0.
    Engine::Application::Step(0.1f);
    state.SetValue(true);
    state.SetValue(true);
    const float since = state.trueTimeStamp;
    EXPECT_EQ(since, Engine::Time::time());
    EXPECT_EQ(state.falseTimeStamp, 0.0f);
    state.SetTimeElapsed(2.0f);
    EXPECT_FLOAT_EQ(state.TimeElapsed(), 2.0f);
    // The value has not been false since a change, so falseTimeStamp is still 0 and the elapsed
    // time equals the whole clock.
    EXPECT_FLOAT_EQ(state.ElapsedSinceFalse(), Engine::Time::time());
    state.SetValue(false);
    // Two entries for three calls: setting true a second time is silent.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(state);
}

TEST(ConstantsTest, TheGroundMaskHoldsTheWalkableLayersOnly) {
    const std::int32_t mask = Constants::Layers::WalkableShifted();
    for (const char* layer : {"Dynamic", "Dynamic Only", "Environment"}) {
        // Layer numbers are looked up by name and shifted into a bit, whereas the hero and water
        // values below are already masks.
        EXPECT_NE(mask & (1 << Engine::LayerMask::NameToLayer(layer)), 0) << layer;
    }
    EXPECT_EQ(mask & Constants::Layers::HeroShifted(), 0);
    EXPECT_EQ(mask & Constants::Layers::WaterShifted(), 0);
}

} // namespace
} // namespace Vorn::Character
