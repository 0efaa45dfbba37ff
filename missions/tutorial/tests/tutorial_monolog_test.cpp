// Speech boxes and enemy lines: typing in real time whatever the time scale, markup shown at once, the
// clicks that skip, move on and finish, Clear, the canvas found by id, and enemy lines at their delays.

#include "TutorialWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/tutorial/TutorialEnemyMonolog.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "presentation/overlays/PlayerSayBubbleUI.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Tutorial {
namespace {

// Steps a hand-built speech box and enemy lines frame by frame and checks what is on screen after
// each wait or click. MonologTest builds the box, and its tests queue texts, call Play, step a few
// frames and read State and ShownText between clicks. One of them goes through the static Get of
// the manager instead, which loads a canvas of boxes on demand. EnemyMonologTest puts a bubble
// below a hero, lets the lines attach themselves to that hero on Play, and watches the bubble's
// text until the lines' object is gone.
class MonologTest : public Testing::TutorialWorld {
protected:
    // Seventy characters in two seconds are 35 a second, so this is a tenth of one character's
    // time and stepping adds almost nothing to the measured time.
    static constexpr float RealFrame = 1.0f / 350.0f;

    TutorialMonolog* Box() {
        Engine::GameObject* object = Engine::GameObject::Create("box");
        // Inactive until every field is set, so the box is activated with its element, label and
        // portrait already in place.
        object->SetActive(false);
        auto* element = object->AddComponent<UI::UIAutonomeElement>();
        Engine::GameObject* label = Engine::GameObject::Create("text", object->transform());
        auto* text = label->AddComponent<Engine::UI::Label>();
        auto* localized = label->AddComponent<UI::LocalizedUIText>();
        localized->text = text;
        // No field of the box receives this button; being a child is its only link to the box.
        Engine::GameObject* next = Engine::GameObject::Create("next", object->transform());
        next->AddComponent<UI::UIButton>();
        Engine::GameObject* portrait = Engine::GameObject::Create("avatar", object->transform());
        Engine::GameObject* arrow = Engine::GameObject::Create("arrow", object->transform());
        auto* box = object->AddComponent<TutorialMonolog>();
        box->uiElement = element;
        box->monolog = localized;
        box->avatar = portrait->AddComponent<Engine::UI::Image>();
        box->enableOnFinish = {arrow->AddComponent<Engine::UI::RectTransform>()};
        object->SetActive(true);
        return box;
    }
    static void Frames(int n, float delta = Frame) {
        for (int i = 0; i < n; ++i) {
            StepBy(delta);
        }
    }
    /// Real seconds until the box stops typing, stepping `RealFrame` at the given time scale.
    static float TypingTime(TutorialMonolog* box) {
        // The 10 second cap ends the loop for a box that never finishes. One typing in scaled time
        // would need about 67 s at scale 0.03, so it returns about 10 and fails the caller's
        // check.
        float elapsed = 0.0f;
        while (box->State() == MonologState::Typing && elapsed < 10.0f) {
            StepBy(RealFrame);
            elapsed += RealFrame;
        }
        return elapsed;
    }
    static UI::UIButton* NextButton(TutorialMonolog* box) {
        // The argument includes inactive children, as tests ask for the button after
        // UseNextButton(false) has switched it off.
        return box->gameObject()->GetComponentInChildren<UI::UIButton>(true);
    }
};

TEST_F(MonologTest, SeventyCharactersTypeInTwoRealSecondsAtAnyTimeScale) {
    const std::string text(70, 'a');
    for (const float scale : {1.0f, 0.03f}) {
        Engine::Time::SetTimeScale(scale);
        TutorialMonolog* box = Box();
        box->Stop().Clear().QueueText(text).Play();
        // Typing must have begun before it is timed, since TypingTime returns 0 for a box in any
        // other state. These three frames cost under 0.01 s of the two seconds.
        Frames(3, RealFrame);
        ASSERT_EQ(box->State(), MonologState::Typing) << scale;
        const float seconds = TypingTime(box);
        EXPECT_NEAR(seconds, 2.0f, 0.1f) << "at time scale " << scale;
        EXPECT_EQ(box->ShownText(), text);
        EXPECT_EQ(box->State(), MonologState::WaitingToFinish);
        // Removed before the next pass, so each time scale is measured with a single box in the
        // world.
        Engine::Object::DestroyImmediate(box->gameObject());
    }
}

TEST_F(MonologTest, ATextWithMarkupShowsWholeAtOnce) {
    TutorialMonolog* box = Box();
    const std::string text = "Get <color=#038CB5>2 stars</color> for it";
    box->Stop().Clear().QueueText(text).Play();
    // At 35 characters a second these 41 would need over a second, so the whole text after three
    // frames means it was not typed out.
    Frames(3);
    EXPECT_EQ(box->ShownText(), text);
    EXPECT_EQ(box->State(), MonologState::WaitingToFinish);
}

TEST_F(MonologTest, ClicksSkipTheTypingMoveOnAndFinishOnce) {
    TutorialMonolog* box = Box();
    int completed = 0;
    std::vector<std::string> order;
    // Three texts give three waits: the first two end in WaitingForNext, the empty last one in
    // WaitingToFinish.
    box->Stop().Clear().QueueText("first text is long enough").QueueText("second").QueueText("");
    box->AddCallback([&] {
           order.push_back("one");
           ++completed;
       })
        .AddCallback([&] { order.push_back("two"); });
    box->Play();
    box->Play(); // ignored while the routine runs
    Frames(3);
    ASSERT_EQ(box->State(), MonologState::Typing);
    EXPECT_NE(box->ShownText(), "first text is long enough");
    // A click during typing only completes the current text; it takes another click to move on.
    box->OnNextClicked();
    Frames(2);
    EXPECT_EQ(box->ShownText(), "first text is long enough") << "the click did not show the rest";
    EXPECT_EQ(box->State(), MonologState::WaitingForNext);
    Frames(20);
    EXPECT_EQ(box->State(), MonologState::WaitingForNext) << "moved on without the player";
    // Pressed through the button's own event this time, which also proves that the box listens to
    // its child button.
    NextButton(box)->onClickEvent.Invoke();
    // Long enough for the six letters of the second text to be typed out, so the next click moves
    // on instead of skipping.
    Frames(30);
    EXPECT_EQ(box->ShownText(), "second");
    box->OnNextClicked();
    Frames(3);
    // The empty text keeps the last one on screen and waits for the player.
    EXPECT_EQ(box->ShownText(), "second");
    EXPECT_EQ(box->State(), MonologState::WaitingToFinish);
    // Reaching the last text is not the end: the callbacks wait for the click that closes it.
    EXPECT_EQ(completed, 0);
    box->OnNextClicked();
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(box->IsPlaying());
    EXPECT_EQ(box->State(), MonologState::Idle);
    EXPECT_NE(box->uiElement->State(), UI::ElementState::Visiable) << "the box stayed on screen";
    // A click on an idle box must not run the callbacks a second time.
    box->OnNextClicked();
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(MonologTest, ClearShowsTheNextButtonAgainAndDropsEarlierCallbacks) {
    TutorialMonolog* box = Box();
    int earlier = 0;
    // Sets up three things for Clear to undo: a callback, a hidden button and a visible portrait.
    box->AddCallback([&] { ++earlier; }).UseNextButton(false).SetAvatar(std::make_shared<Engine::Sprite>());
    EXPECT_FALSE(NextButton(box)->gameObject()->activeSelf());
    EXPECT_TRUE(box->avatar->gameObject()->activeSelf());
    box->Stop().Clear().QueueText("x").Play();
    EXPECT_TRUE(NextButton(box)->gameObject()->activeSelf());
    EXPECT_FALSE(box->avatar->gameObject()->activeSelf()) << "a box without a portrait shows one";
    // More rounds than a single one-letter text needs. The clicks left over reach an idle box and
    // do nothing.
    for (int i = 0; i < 3; ++i) {
        Frames(10);
        box->OnNextClicked();
    }
    Frames(3);
    EXPECT_FALSE(box->IsPlaying()) << static_cast<int>(box->State()) << " "
                                   << static_cast<int>(box->uiElement->State());
    // The box has run to its end here, so a zero means that Clear dropped the callback, not that
    // it is still waiting.
    EXPECT_EQ(earlier, 0);
}

TEST_F(MonologTest, ABoxWithoutNextButtonLogsAndKeepsWorking) {
    Engine::Testing::LogCapture log;
    TutorialMonolog* box = Box();
    // Destroyed after the box was activated, so the box has to cope with a button that disappears
    // later.
    Engine::Object::DestroyImmediate(NextButton(box)->gameObject());
    box->Stop().Clear().QueueText("x").Play();
    // No frame has been stepped yet, so the error must come from the calls above themselves, not
    // from the typing routine.
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Next Button is Null"), errors.end());
    Frames(10);
    // With no button left to press, the click is made on the box directly.
    box->OnNextClicked();
    Frames(3);
    EXPECT_FALSE(box->IsPlaying());
}

TEST_F(MonologTest, TheCanvasLoadsOnFirstUseAndItsBoxesAreFoundById) {
    Engine::Testing::LogCapture log;
    auto* manager = Engine::GameObject::Create("monologs")->AddComponent<TutorialMonologManager>();
    // Creating the manager loads nothing; the first Get below does.
    EXPECT_EQ(manager->Spawned(), nullptr);
    for (const std::string_view id : {TutorialMonolog::IDs::TopRightCorner,
                                      TutorialMonolog::IDs::TopLeftCorner, TutorialMonolog::IDs::Bottom}) {
        TutorialMonolog* box = TutorialMonologManager::Get(id);
        ASSERT_NE(box, nullptr) << id << "\n" << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(box->Id, id);
    }
    ASSERT_NE(manager->Spawned(), nullptr);
    EXPECT_EQ(manager->Spawned()->name(), "TutorialDialogCanvas");
    EXPECT_EQ(manager->Spawned()->transform()->parent(), manager->transform());
    EXPECT_EQ(manager->Monologs.size(), 3u);
    // An unknown id gives null, not some other box.
    EXPECT_EQ(TutorialMonologManager::Get("middle"), nullptr);
    Engine::GameObject* first = manager->Spawned();
    TutorialMonologManager::Get("bottom");
    EXPECT_EQ(manager->Spawned(), first) << "a second canvas was loaded";
    // Despawn has to empty the list too, as its entries belong to the canvas that goes away. The
    // next Get then loads a new one.
    manager->Despawn();
    EXPECT_EQ(manager->Spawned(), nullptr);
    EXPECT_TRUE(manager->Monologs.empty());
    EXPECT_NE(TutorialMonologManager::Get("bottom"), nullptr);
}

class EnemyMonologTest : public Testing::TutorialWorld {
protected:
    // Plain pointers to objects that the world owns. The bubble's parent is kept because the lines
    // scale it rather than the bubble.
    struct Speaker {
        Character::Hero* hero = nullptr;
        PlayerSayBubbleUI* bubble = nullptr;
        Engine::Transform* bubbleParent = nullptr;
    };
    // Nothing but the hierarchy of hero, status, bubble and text ties the bubble to the hero, so
    // Play has to find it below the hero.
    static Speaker MakeSpeaker() {
        Speaker speaker;
        Engine::GameObject* object = Engine::GameObject::Create("speaker");
        speaker.hero = object->AddComponent<Character::Hero>();
        Engine::GameObject* status = Engine::GameObject::Create("status", object->transform());
        Engine::GameObject* bubble = Engine::GameObject::Create("bubble", status->transform());
        speaker.bubble = bubble->AddComponent<PlayerSayBubbleUI>();
        Engine::GameObject* text = Engine::GameObject::Create("text", bubble->transform());
        speaker.bubble->sayText = text->AddComponent<Engine::UI::Text>();
        speaker.bubbleParent = status->transform();
        return speaker;
    }
    // Each delay counts from the line before it, not from Play: delays of 1 and 2 put the lines at
    // 1 s and 3 s. An empty list gives a component without records.
    static TutorialEnemyMonolog* Lines(std::vector<std::pair<std::string, float>> lines) {
        auto* monolog = Engine::GameObject::Create("lines")->AddComponent<TutorialEnemyMonolog>();
        for (const auto& [key, delay] : lines) {
            TutorialEnemyMonolog::MonologRecord record;
            record.text = UI::LocalizedKey(key);
            record.delay = delay;
            monolog->monologRecords.push_back(record);
        }
        return monolog;
    }
};

TEST_F(EnemyMonologTest, LinesAppearAfterTheirDelaysAndTheObjectGoesAfterTheLast) {
    Speaker speaker = MakeSpeaker();
    TutorialEnemyMonolog* lines = Lines({{"Skip", 1.0f}, {"Cancel", 2.0f}});
    // The lines destroy their own object, after which the plain pointer dangles; this reference
    // turns false instead.
    const Engine::Ref<TutorialEnemyMonolog> alive(lines);
    lines->Play(speaker.hero);
    EXPECT_EQ(lines->transform()->parent(), speaker.hero->transform());
    EXPECT_EQ(lines->SayBubble(), speaker.bubble);
    const std::string first = UI::Localization::Translate("Skip");
    const std::string second = UI::Localization::Translate("Cancel");
    std::vector<std::pair<float, std::string>> seen;
    std::string last;
    for (float t = Frame; t < 4.0f; t += Frame) {
        Step();
        const std::string shown = speaker.bubble->sayText->text();
        // Records a text only when it changes, so a line that stays up for many frames counts
        // once, and an empty bubble is not counted.
        if (shown != last && !shown.empty()) {
            seen.emplace_back(Engine::Time::time(), shown);
        }
        last = shown;
        if (!alive && seen.size() == 2) {
            break;
        }
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, first);
    EXPECT_NEAR(seen[0].first, 1.0f, Frame + 1e-3f);
    EXPECT_EQ(seen[1].second, second);
    // The delays add up to 1 + 2 = 3 s. Each wait can end up to a frame late, hence two frames of
    // tolerance here and one above.
    EXPECT_NEAR(seen[1].first, 3.0f, 2 * Frame + 1e-3f);
    EXPECT_FLOAT_EQ(speaker.bubbleParent->localScale().x, 1.3f);
    Step();
    EXPECT_FALSE(alive) << "the lines stayed after the last one";
}

TEST_F(EnemyMonologTest, ASecondPlayIsRefusedAndEmptyLinesGoAtOnce) {
    Engine::Testing::LogCapture log;
    Speaker speaker = MakeSpeaker();
    TutorialEnemyMonolog* lines = Lines({{"Skip", 1.0f}});
    lines->Play(speaker.hero);
    Speaker other = MakeSpeaker();
    lines->Play(other.hero);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Monolog is already playing"), errors.end());
    // The refused call must leave the first speaker in place.
    EXPECT_EQ(lines->Target(), speaker.hero);

    const Engine::Ref<TutorialEnemyMonolog> empty(Lines({}));
    // The same hero is accepted although other lines are playing on it, because the refusal
    // concerns one component playing twice.
    empty->Play(speaker.hero);
    Step();
    EXPECT_FALSE(empty) << "lines without records would keep a fight waiting";
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
