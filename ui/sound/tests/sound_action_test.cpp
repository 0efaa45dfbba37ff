/*
 * Drives sound actions, triggers and element sounds through frames of game time and checks what
 * they did in two places: the journal lines counted by Count, and the audio sources listed by
 * Sources. Immediate effects are asserted right after the call, without a frame. Delayed ones go
 * through TimesOf, which steps the engine and returns the times at which matching lines appeared,
 * and ExpectTimes compares these with the schedule. The last two tests load prefabs from the test
 * data folder to check that the same fields work when they come from a file.
 */
#include "SoundFixture.h"
#include "engine/core/Time.h"
#include "ui/UIAutonomeElement.h"
#include "ui/sound/SoundClipAction.h"
#include "ui/sound/SoundTrigger.h"

#include <cmath>

namespace Vorn::UI {
namespace {

using namespace Testing;

class SoundActionTest : public SoundFixture {
protected:
    /// Steps 0.05 s frames up to `until` seconds of game time; the time of each frame in which the
    /// journal gained a line starting with `prefix`.
    static std::vector<float> TimesOf(const std::string& prefix, float until,
                                      const std::function<void(float)>& atEachFrame = {}) {
        // Counting starts from the lines already in the journal, so a play made before the call is
        // not reported. The callback runs after the step but before the count, so a line it causes
        // at once gets that same frame's time. Two lines gained in one frame give the same time
        // twice.
        std::vector<float> times;
        int seen = Count(prefix);
        // The small margin absorbs rounding from the summed 0.05 s steps, which could otherwise
        // add one frame past the end.
        while (Engine::Time::time() < until - 1e-4f) {
            Engine::Application::Step(0.05f);
            if (atEachFrame) {
                atEachFrame(Engine::Time::time());
            }
            for (int now = Count(prefix); seen < now; ++seen) {
                times.push_back(Engine::Time::time());
            }
        }
        return times;
    }

    static void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A size mismatch leaves this helper at once, so the loop cannot index past the shorter
        // list. The calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // The tolerance is just over half a 0.05 s frame: rounding passes, but an event one
            // whole frame early or late fails.
            EXPECT_NEAR(actual[i], expected[i], 0.026f) << "entry " << i;
        }
    }

    static SoundClipEnhancedAction Enhanced(std::int32_t identity, float delay, int repeats) {
        SoundClipEnhancedAction action;
        action.identityId = identity;
        action.delay = delay;
        action.repeats = repeats;
        return action;
    }
};

TEST_F(SoundActionTest, RepeatsPlayEveryDelay) {
    // The first play waits for the delay as well: 3 repeats at 0.5 s give 0.5, 1.0 and 1.5, with
    // nothing at 0. Stepping on to 2.0 s leaves room for an unwanted fourth play to show up.
    SoundClipEnhancedAction action = Enhanced(kReward, 0.5f, 3);
    action.Play();
    ExpectTimes(TimesOf("play Reward", 2.0f), {0.5f, 1.0f, 1.5f});
}

TEST_F(SoundActionTest, AStopCancelsTheRemainingPlaysAndIsDelayedToo) {
    SoundClipEnhancedAction stopped = Enhanced(kReward, 0.5f, 3);
    stopped.Play();
    bool stopCalled = false;
    const auto stops = TimesOf("stop Reward", 2.0f, [&](float time) {
        // The flag limits the call to one frame, since the callback runs in each later frame too
        // and would keep asking for a stop.
        if (!stopCalled && time >= 0.7f - 1e-4f) {
            stopCalled = true;
            stopped.Stop();
        }
    });
    // Stop is called at 0.7 s and waits the action's own 0.5 s delay, so its line comes at 1.2 s.
    // The play due at 1.0 s falls before that line and still must not happen: the plays are
    // cancelled when Stop is called, not when it takes effect.
    ExpectTimes(stops, {1.2f});
    EXPECT_EQ(Count("play Reward"), 1) << "the remaining plays were cancelled";
}

TEST_F(SoundActionTest, NoRepeatsPlaysOnceAtOnceOnlyWithoutADelay) {
    SoundClipEnhancedAction now = Enhanced(kClick, 0.0f, 0);
    now.Play();
    // Checked before any frame is stepped, so the play has to happen inside the call itself.
    EXPECT_EQ(Count("play Click"), 1);
    // A delay with zero repeats schedules no play at all, so a delayed single sound needs repeats
    // set to 1.
    SoundClipEnhancedAction never = Enhanced(kBack, 0.2f, 0);
    never.Play();
    EXPECT_TRUE(TimesOf("play Back", 1.0f).empty());
}

TEST_F(SoundActionTest, AnAutomaticStopIsRescheduledByASecondPlay) {
    SoundClipEnhancedAction action = Enhanced(kReward, 0.0f, 1);
    action.autoStop = true;
    action.stopAfterDelay = 2.0f;
    action.Play();
    bool replayed = false;
    const auto stops = TimesOf("stop Reward", 3.5f, [&](float time) {
        if (!replayed && time >= 1.0f - 1e-4f) {
            replayed = true;
            action.Play();
        }
    });
    // The first play, at 0 s, would stop the sound at 2.0 s. The second, at 1.0 s, moves that to
    // 1.0 + 2.0 = 3.0 s, and a leftover stop at 2.0 s would fail as an extra entry.
    ExpectTimes(stops, {3.0f});
}

TEST_F(SoundActionTest, AGroupActionPlaysARandomSoundOfItAndStopsNothing) {
    SoundClipAction action;
    action.identityId = -99;
    action.groupId = kInterfaceGroup;
    action.Invoke();
    // The prefix ends after the space and names no clip, because the one chosen from the group is
    // random.
    EXPECT_EQ(Count("play "), 1);
    action.action = ClipAction::Stop;
    action.Invoke();
    action.action = ClipAction::Pause;
    action.Invoke();
    EXPECT_EQ(Count("stop "), 0);
    EXPECT_EQ(Count("pause "), 0);
}

TEST_F(SoundActionTest, ActionOverridesTravelWithTheRequest) {
    SoundClipAction action;
    action.identityId = kClick;
    action.overrideVolume = true;
    action.volume = 0.25f;
    action.overrideLoop = true;
    action.loop = true;
    action.overrideWorldPosition = true;
    action.worldPosition = {0, 4, 0};
    action.Invoke();
    // The first source can be read straight away because Invoke without a delay plays within the
    // call.
    const SoundSource* source = Sources()[0];
    EXPECT_FLOAT_EQ(source->Source()->volume(), 0.25f);
    EXPECT_TRUE(source->Source()->loop());
    EXPECT_EQ(source->transform()->position(), Engine::Vector3(0, 4, 0));
}

TEST_F(SoundActionTest, ATriggerFiresTheActionsOfEachMoment) {
    auto* object = Engine::GameObject::Create("Chest");
    // The object stays inactive while the actions are filled in. Activated earlier, the trigger
    // would pass its enable moment with an empty list.
    object->SetActive(false);
    auto* trigger = object->AddComponent<SoundTrigger>();
    trigger->soundClipActions.resize(2);
    trigger->soundClipActions[0].identityId = kClick;
    trigger->soundClipActions[0].invokeOn = MonoEvents::OnEnable;
    trigger->soundClipActions[1].identityId = kTick;
    trigger->soundClipActions[1].invokeOn = MonoEvents::OnStart;
    object->SetActive(true);
    EXPECT_EQ(Count("play Click"), 1);
    // Activation reaches the enable moment but not the start moment, which waits for the next
    // frame.
    EXPECT_EQ(Count("play Tick"), 0);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(Count("play Tick"), 1);
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    // Enabling the component again fires the enable action a second time: one click from
    // activation, one from here.
    EXPECT_EQ(Count("play Click"), 2);
}

TEST_F(SoundActionTest, ElementsPlayTheirShowAndHideSounds) {
    auto* object = Engine::GameObject::Create("Popup");
    object->SetActive(false);
    auto* popup = object->AddComponent<UIAutonomeElement>();
    auto open = std::make_shared<SoundClipAction>();
    open->identityId = kPopupOpen;
    auto close = std::make_shared<SoundClipAction>();
    close->identityId = kBack;
    popup->onShowSounds = {open};
    popup->onHideSounds = {close};
    object->SetActive(true);
    popup->Hide();
    popup->Show();
    EXPECT_EQ(Count("play Back"), 1);
    // The single open sound is the total over activation, Hide and Show together.
    EXPECT_EQ(Count("play PopupOpen"), 1);
}

TEST_F(SoundActionTest, ATriggerReadFromAFileKeepsEveryField) {
    Engine::Resources::SetRoot("ui/sound/tests/data/Resources");
    const auto* chest = Engine::Resources::Load<SoundTrigger>("Prefabs/Chest");
    // The root is put back before the first ASSERT, because a failing ASSERT leaves the test and
    // would skip the reset.
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->soundClipActions.size(), 2u);
    const SoundClipActionExtended& click = chest->soundClipActions[0];
    EXPECT_EQ(click.groupId, kInterfaceGroup);
    EXPECT_EQ(click.identityId, kClick);
    EXPECT_EQ(click.invokeOn, static_cast<MonoEvents>(9));
    EXPECT_TRUE(click.overrideVolume);
    EXPECT_EQ(click.volume, 0.5f);
    const SoundClipActionExtended& any = chest->soundClipActions[1];
    EXPECT_EQ(any.identityId, -99);
    EXPECT_EQ(any.delay, 0.25f);
    EXPECT_EQ(any.repeats, 2);

    // The loaded record is reached through a const reference, so a copy is invoked and the prefab
    // stays as it was read.
    SoundClipActionExtended copy = click;
    copy.Invoke(); // still a working polymorphic record after the file wrote it
    EXPECT_FLOAT_EQ(Sources()[0]->Source()->volume(), 0.5f);
}

TEST_F(SoundActionTest, ElementSoundsReadFromAFilePlayAtTheirMoments) {
    Engine::Resources::SetRoot("ui/sound/tests/data/Resources");
    const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Popup");
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(authored, nullptr);
    auto* popup = Engine::Instantiate(authored)->GetComponent<UIAutonomeElement>();
    ASSERT_EQ(popup->onShowSounds.size(), 2u);
    // The file holds an empty second entry, which loads as null. The Show call below has to pass
    // over it and still play the first.
    EXPECT_EQ(popup->onShowSounds[1], nullptr);

    popup->Show();
    EXPECT_EQ(Count("play PopupOpen"), 1);
    popup->Hide();
    EXPECT_EQ(Count("play Back"), 1) << "no hide animations: the waiting sound plays at once";
    // No frame passes between Show and Hide, so the open sound still holds the first source and
    // the hide sound lands on the second.
    EXPECT_FLOAT_EQ(Sources()[1]->Source()->pitch(), 1.5f);
}

} // namespace
} // namespace Vorn::UI
