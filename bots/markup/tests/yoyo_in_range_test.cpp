// Yoyo triggers for bots: while the yoyo is in range every bot in the volume runs the action, entering
// bots start it at once and bots already running it are left alone; out of range it stops, unless
// the trigger lets it run on.

#include "bots/AI_VolumeTrigger.h"
#include "bots/markup/AI_TriggerYoyoInRange.h"
#include "bots/tests/BotWorld.h"
#include "match/arena/YoyoRigidbody.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class YoyoInRangeTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        yoyo = Engine::GameObject::Create("yoyo")->AddComponent<YoyoRigidbody>();
        yoyo->playOnStart = false;
        heroA = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        heroB = HeroAt(2, 1, {1.5f, 0.0f, 0.0f});
        Run(0.3f);
        botA = Bot(heroA, false);
        botB = Bot(heroB, false);
    }
    /// A volume far from the bots, with the trigger on the same object, in range while the yoyo is held out.
    AI_TriggerYoyoInRange* MakeTrigger(bool terminate) {
        Engine::GameObject* object = Engine::GameObject::Create("yoyo trigger");
        object->SetActive(false);
        volume = object->AddComponent<AI_VolumeTrigger>();
        volume->useSegments = false;
        MoveVolume(30.0f);
        auto* trigger = object->AddComponent<AI_TriggerYoyoInRange>();
        trigger->controller = yoyo;
        trigger->targetMethod = YoyoActionTrigger::TargetMethod::YoYoState;
        trigger->targetStates = YoYoState::Sustain;
        trigger->targetAction.action = AI_ActionState::StopAndWait;
        trigger->targetAction.actionDuration = 30.0f;
        trigger->terminateAction = terminate;
        object->SetActive(true);
        return trigger;
    }
    /// Puts the volume's box (covering both bots when x is 0) x metres along.
    void MoveVolume(float x) {
        volume->volume.box.min = Vector3(x - 2.0f, -1.0f, -2.0f);
        volume->volume.box.max = Vector3(x + 4.0f, 3.0f, 2.0f);
    }

    YoyoRigidbody* yoyo = nullptr;
    AI_VolumeTrigger* volume = nullptr;
    Character::Hero* heroA = nullptr;
    Character::Hero* heroB = nullptr;
    AI_Controller* botA = nullptr;
    AI_Controller* botB = nullptr;
};

TEST_F(YoyoInRangeTest, EnteringInRangeStartsTheActionOnceAndNeverRestartsIt) {
    AI_TriggerYoyoInRange* trigger = MakeTrigger(true);
    EXPECT_EQ(trigger->trigger.Get(), volume);
    yoyo->SetState(YoYoState::Sustain);
    ASSERT_TRUE(trigger->InRange());
    // B already runs the action before it enters.
    botB->Actions.StartAction(botB->Actions.StopAndWait(30.0f));
    const Engine::Coroutine running = botB->Actions.Current();

    MoveVolume(0.0f);
    Run(0.2f);
    ASSERT_TRUE(volume->Contains(botA));
    ASSERT_TRUE(volume->Contains(botB));
    EXPECT_EQ(botA->Actions.State, AI_ActionState::StopAndWait);
    EXPECT_EQ(botB->Actions.Current(), running);

    // The same state again leaves the flag, and so the running action, as it is.
    const Engine::Coroutine started = botA->Actions.Current();
    yoyo->SetState(YoYoState::Sustain);
    Run(0.2f);
    EXPECT_EQ(botA->Actions.Current(), started);
}

TEST_F(YoyoInRangeTest, LeavingTheRangeStopsTheActionUnlessItMayRunOn) {
    struct Case {
        const char* what;
        bool terminate;
        AI_ActionState after;
    };
    const Case cases[] = {
        {"stops", true, AI_ActionState::None},
        {"runs on", false, AI_ActionState::StopAndWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AI_TriggerYoyoInRange* trigger = MakeTrigger(c.terminate);
        MoveVolume(0.0f);
        Run(0.2f);
        ASSERT_TRUE(volume->Contains(botA));
        // Out of range on entry: nothing starts.
        EXPECT_EQ(botA->Actions.State, AI_ActionState::None);

        yoyo->SetState(YoYoState::Delay);
        yoyo->SetState(YoYoState::Sustain);
        EXPECT_EQ(botA->Actions.State, AI_ActionState::StopAndWait);
        EXPECT_EQ(botB->Actions.State, AI_ActionState::StopAndWait);
        yoyo->SetState(YoYoState::Decay);
        EXPECT_EQ(botA->Actions.State, c.after);
        EXPECT_EQ(botB->Actions.State, c.after);

        yoyo->SetState(YoYoState::Disabled);
        botA->Actions.StopAction();
        botB->Actions.StopAction();
        Engine::Object::DestroyImmediate(trigger->gameObject());
    }
}

} // namespace
} // namespace Vorn::Gameplay
