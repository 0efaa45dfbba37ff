// The walk, monolog and skip tasks and the guide line: reaching a point on the ground plane, the monolog
// delay and text order, the skip button's delay and its popup, and where the line's ends go.

#include "TutorialWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskSkipTutorial.h"
#include "missions/tutorial/TutorialTaskWalkToPoint.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupButton.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedUIText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Gameplay::Tutorial {
namespace {

using Engine::Vector3;

// Gives each walk test a local player with a hero at the origin and one guide path. The tasks find
// the hero and the path themselves; the tests only move the pelvis and watch the path's target.
class WalkTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        local = LocalPlayer();
        hero = HeroFor(local, 1, Vector3(0, 0, 0));
        path = Engine::GameObject::Create("path")->AddComponent<TutorialPlayerPath>();
    }
    // The target is a separate object because the task takes a transform, not a position. The task
    // is not begun here, so a test can still fill its other fields.
    TutorialTaskWalkToPoint* Walk(const Vector3& point) {
        Engine::GameObject* target = Engine::GameObject::Create("target");
        target->transform()->SetPosition(point);
        auto* task = Engine::GameObject::Create("walk")->AddComponent<TutorialTaskWalkToPoint>();
        task->targetPoint = target->transform();
        return task;
    }

    PlayerData* local = nullptr;
    Character::Hero* hero = nullptr;
    TutorialPlayerPath* path = nullptr;
};

TEST_F(WalkTest, APointCountsAsReachedByItsHorizontalDistanceAlone) {
    struct Case {
        Vector3 pelvis;
        Vector3 target;
        bool reached;
    };
    // The limit is bracketed from both sides: 1.19 m counts as reached and 1.202 m doesn't. The
    // diagonal cases show that x and z are combined as a true distance: offsets of 0.85 on both
    // axes are each under the limit but together exceed it. Heights of 5 m and 30 m change
    // nothing.
    const Case cases[] = {
        {{0, 0, 0}, {1.0f, -5.0f, 0}, true},   // 1 m away, 5 m lower
        {{0, 0, 0}, {0, 30.0f, 1.19f}, true},  // far above
        {{0, 0, 0}, {0.85f, 0, 0.85f}, false}, // 1.202 m on the diagonal
        {{2, 1, 2}, {2.8f, 1, 2.8f}, true},    // 1.13 m
        {{0, 0, 0}, {1.3f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        MovePelvis(hero, c.pelvis);
        TutorialTaskWalkToPoint* task = Walk(c.target);
        task->Begin();
        Step();
        Step();
        EXPECT_EQ(!task->IsStarted(), c.reached) << c.target.x << "," << c.target.y << "," << c.target.z;
        // The path points at the target only while the walk is on. A reached walk has cleared it
        // again, so the two are equal exactly when the point was not reached.
        EXPECT_EQ(path->target.Get() == task->targetPoint.Get(), !c.reached) << "the line's target";
        // Stops a walk that is still waiting, so it can't react when the next round moves the
        // pelvis. For a walk that already ended this does nothing.
        task->Finish();
        path->target.Reset();
    }
}

TEST_F(WalkTest, WalkingSwitchesItsObjectsTheLineAndMovesTheSpawnPointWhenReached) {
    TutorialTaskWalkToPoint* task = Walk(Vector3(6, 2, 8));
    Engine::GameObject* shown = Engine::GameObject::Create("arrow");
    Engine::GameObject* hidden = Engine::GameObject::Create("wall");
    task->enableWhenWalking = {shown};
    task->disableWhenWalking = {hidden};
    auto* point = Engine::GameObject::Create("spawn")->AddComponent<Networking::NetworkSpawnPoint>();
    point->transform()->SetPosition(Vector3(0, 0.5f, 0));
    task->spawnPointToMove = point;
    // The arrow starts off and the wall on, the reverse of the walking state, so both switches are
    // visible when the walk begins and again when it ends.
    shown->SetActive(false);
    task->Begin();
    StepFor(0.5f);
    EXPECT_TRUE(task->IsStarted());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(path->target.Get(), task->targetPoint.Get());
    // About 0.71 m from the target on the ground, though 2 m lower, so it counts as reached. The
    // hero started 10 m away.
    MovePelvis(hero, Vector3(6.5f, 0, 7.5f));
    Step();
    Step();
    EXPECT_FALSE(task->IsStarted());
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(path->target.Get(), nullptr);
    // Only x and z are taken from the target, not from where the hero stands; the spawn point
    // keeps its own height.
    const Vector3 moved = point->transform()->position();
    EXPECT_FLOAT_EQ(moved.x, 6.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.5f) << "the spawn point took the target's height";
    EXPECT_FLOAT_EQ(moved.z, 8.0f);
}

TEST_F(WalkTest, WithoutALocalHeroTheWalkWaits) {
    // The target lies where the hero stood, so with a hero the walk would end at once. Only the
    // missing hero keeps it waiting.
    Engine::Object::DestroyImmediate(hero->gameObject());
    TutorialTaskWalkToPoint* task = Walk(Vector3(0, 0, 0));
    task->Begin();
    StepFor(1.0f);
    EXPECT_TRUE(task->IsStarted());
}

TEST_F(WalkTest, TheGuideLineRunsFromHeroToTargetShortOfEitherByItsRadius) {
    struct Case {
        Vector3 player;
        Vector3 target;
        float radius;
        Vector3 targetEnd;
        Vector3 playerEnd;
    };
    // Each end is moved from its own point towards the other by its radius, but at most by the
    // whole distance. At 5 m with radii of 1 the line runs between x = 1 and x = 4. At 0.5 m both
    // moves are cut to 0.5, so the ends swap places instead of overshooting.
    const Case cases[] = {
        {{0, 0, 0}, {0.5f, 0, 0}, 1.0f, {0, 0, 0}, {0.5f, 0, 0}}, // closer than both radii: hero to target
        {{0, 0, 0}, {5, 0, 0}, 1.0f, {4, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, 1.0f, {0, 0, 0}, {1, 0, 0}}, // exactly at the radius
        {{0, 0, 0}, {0, 0, 10}, 2.5f, {0, 0, 7.5f}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The third argument is the hero's radius, fixed at 1; only the target's radius varies. In
        // the last case the ends are therefore 1 m from the hero and 2.5 m from the target.
        const PathEnds ends = GuideLineEnds(c.player, c.target, 1.0f, c.radius);
        EXPECT_NEAR((ends.target - c.targetEnd).Magnitude(), 0.0f, 1e-5f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR((ends.player - c.playerEnd).Magnitude(), 0.0f, 1e-5f) << c.target.x << "," << c.target.z;
    }
    // On screen the line lies flat at the hero's level and is hidden without a target.
    auto* line = path->gameObject()->AddComponent<Engine::LineRenderer>();
    Engine::Object::DestroyImmediate(path);
    path = Engine::GameObject::Create("path2")->AddComponent<TutorialPlayerPath>();
    line = path->gameObject()->AddComponent<Engine::LineRenderer>();
    Engine::Object::DestroyImmediate(path);
    Engine::GameObject* object = Engine::GameObject::Create("path3");
    // Kept inactive until both components are on it, so the path wakes with its line renderer
    // already present.
    object->SetActive(false);
    line = object->AddComponent<Engine::LineRenderer>();
    path = object->AddComponent<TutorialPlayerPath>();
    object->SetActive(true);
    Engine::GameObject* target = Engine::GameObject::Create("target");
    target->transform()->SetPosition(Vector3(0, 3, 6));
    MovePelvis(hero, Vector3(0, 1, 0));
    // With no target set, one frame is enough to hide the line.
    Step();
    EXPECT_FALSE(line->enabled());
    path->target = target->transform();
    Step();
    EXPECT_TRUE(line->enabled());
    // 1 m short of the target along the line from the pelvis (2 m lower, 6 m back).
    EXPECT_NEAR(path->Points()[0].z, 6.0f - 6.0f / std::sqrt(40.0f), 1e-4f);
    // The radius is applied along the sloping line of length sqrt(40), about 6.32, and the height
    // is levelled only afterwards. 1 m along it covers about 0.95 m in z, so the ends lie near
    // 0.95 and 5.05. Levelling first would give 1 and 5.
    EXPECT_NEAR(path->Points()[1].z, 6.0f / std::sqrt(40.0f), 1e-4f);
    // Without levelling the two ends would differ in height, as the target is 2 m above the
    // pelvis.
    EXPECT_FLOAT_EQ(path->Points()[0].y, path->Points()[1].y);
}

class MonologTaskTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        // The tasks look up their boxes by id through this manager, so it has to exist before one
        // begins.
        Engine::GameObject::Create("monologs")->AddComponent<TutorialMonologManager>();
    }
    static TutorialTaskMonologText* Task(const std::string& box) {
        auto* task = Engine::GameObject::Create("monolog")->AddComponent<TutorialTaskMonologText>();
        task->monologId = box;
        return task;
    }
};

TEST_F(MonologTaskTest, ADelayAboveOneHundredthWaitsInGameTime) {
    struct Case {
        float delay;
        float timeScale;
        float shownAfter; // game seconds
    };
    // A delay of 0.01 still shows the text at once, while 0.02 really waits. The last case tells
    // game time from real time: 2 game seconds at half speed take 4 real ones.
    const Case cases[] = {{0.0f, 1.0f, 0.0f}, {0.01f, 1.0f, 0.0f}, {0.02f, 1.0f, 0.02f}, {2.0f, 0.5f, 2.0f}};
    for (const Case& c : cases) {
        Engine::Time::SetTimeScale(c.timeScale);
        TutorialTaskMonologText* task = Task("bottom");
        task->TextValues = {"hello"};
        task->delay = c.delay;
        const float start = Engine::Time::time();
        task->Begin();
        TutorialMonolog* box = TutorialMonologManager::Get("bottom");
        // Stays negative if the box never plays, which then fails the comparison with any expected
        // time.
        float shown = -1.0f;
        // 1200 steps of 0.005 give 6 s, enough for the 4 s the slowest case needs. The box is
        // checked before the first step, so an immediate text is measured as 0.
        for (int i = 0; i < 1200 && shown < 0.0f; ++i) {
            if (box->IsPlaying()) {
                shown = Engine::Time::time() - start;
                break;
            }
            StepBy(0.005f);
        }
        // The time is only seen in steps of 0.005, so the tolerance is one step plus a little for
        // rounding.
        EXPECT_NEAR(shown, c.shownAfter, 0.006f) << "delay " << c.delay;
        task->Finish();
        // The rounds share one box. Left playing, it would make the next round's text seem to
        // appear at once.
        box->Stop();
        Engine::Object::DestroyImmediate(task->gameObject());
    }
}

TEST_F(MonologTaskTest, KeysComeBeforeTextValuesAndTheTaskEndsWithTheMonolog) {
    TutorialTaskMonologText* task = Task("top_left_corner");
    task->TextValues = {"literal"};
    task->texts = {UI::LocalizedKey("Skip"), UI::LocalizedKey("Cancel")};
    Engine::GameObject* hud = Engine::GameObject::Create("hud");
    task->disableDuringMonolog = {hud};
    task->Begin();
    // No delay is set, so the box is available as soon as Begin returns. The task gives it up
    // again when the monolog ends.
    TutorialMonolog* box = task->Monolog();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(hud->activeSelf());
    std::vector<std::string> shown;
    // Plays the part of the player: whenever the box waits, its text is noted first and then
    // tapped away, since the tap moves the monolog on. The limit of 200 frames ends the loop if
    // the monolog gets stuck.
    for (int i = 0; i < 200 && task->IsStarted(); ++i) {
        Step();
        if (box->State() == MonologState::WaitingForNext || box->State() == MonologState::WaitingToFinish) {
            shown.push_back(box->ShownText());
            box->OnNextClicked();
        }
    }
    // The literal text comes last although it was assigned first: the order is fixed by the two
    // fields, keys before values, not by the order of assignment.
    EXPECT_EQ(shown, (std::vector<std::string>{UI::Localization::Translate("Skip"),
                                               UI::Localization::Translate("Cancel"), "literal"}));
    EXPECT_FALSE(task->IsStarted());
    EXPECT_EQ(task->Monolog(), nullptr);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(MonologTaskTest, ABoxIdThatNamesNoBoxIsLoggedAndTheScriptGoesOn) {
    Engine::Testing::LogCapture log;
    // No box has this id. The task must not wait for a monolog that can't play: it logs an error
    // and is over within a frame, so the tasks after it aren't held up.
    TutorialTaskMonologText* task = Task("middle");
    task->TextValues = {"lost"};
    task->Begin();
    Step();
    EXPECT_FALSE(task->IsStarted());
    EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
}

class SkipTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        manager = Engine::GameObject::Create("tutorial")->AddComponent<TutorialManager>();
        Engine::GameObject* object = Engine::GameObject::Create("skip");
        button = Engine::GameObject::Create("button")->AddComponent<UI::UIButton>();
        skip = object->AddComponent<TutorialTaskSkipTutorial>();
        // Assigned after the component was added to an active object, so the tests step a frame
        // before relying on the button being hidden or wired.
        skip->tutorialSkipButton = button;
    }
    TutorialManager* manager = nullptr;
    UI::UIButton* button = nullptr;
    TutorialTaskSkipTutorial* skip = nullptr;
};

TEST_F(SkipTest, TheButtonShowsAfterTwentySecondsOfGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    Step();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // 39 s of real time at half speed: 19.5 s of game time.
    StepFor(39.0f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    StepFor(1.2f);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// No popup exists in this test, so there is nobody to ask and the tap itself ends the tutorial.
// The click event is raised directly, which is why it works before the button has appeared.
TEST_F(SkipTest, WithoutAPopupATapSkipsAtOnce) {
    Step();
    Engine::Time::SetTimeScale(0.03f);
    button->onClickEvent.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "skipped"}));
    EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(SkipTest, ThePopupsCancelLeavesNormalSpeedAndItsSkipEndsTheTutorial) {
    // The main popup, as the HUD's canvas holds it: one default button to copy.
    auto* rect = Engine::UI::RectTransform::Create("Popup", nullptr);
    // The popup is put together while inactive and activated once its fields are set, so it wakes
    // complete.
    rect->gameObject()->SetActive(false);
    rect->gameObject()->AddComponent<UI::UIAutonomeElement>();
    auto* popup = rect->gameObject()->AddComponent<UI::UIPopup>();
    popup->popUpType = UI::PopUpType::Main;
    // Builds a text as a child of the given rect and links it to its label by hand.
    auto label = [](Engine::UI::RectTransform* parent, const char* name) {
        auto* labelRect = Engine::UI::RectTransform::Create(name, parent);
        auto* text = labelRect->gameObject()->AddComponent<UI::LocalizedUIText>();
        text->text = labelRect->gameObject()->AddComponent<Engine::UI::Label>();
        return text;
    };
    popup->etalonText = label(rect, "Line");
    auto* buttonRect = Engine::UI::RectTransform::Create("Button", rect);
    auto* model = buttonRect->gameObject()->AddComponent<UI::UIPopupButton>();
    model->labelText = label(buttonRect, "Label");
    // The model is only a pattern to copy, so it stays hidden. The buttons the test taps are the
    // copies in spawnedObjects.
    model->gameObject()->SetActive(false);
    popup->popupButtons = {model};
    rect->gameObject()->SetActive(true);
    // The skip task falls back to skipping at once when there is no main popup, so the test is
    // pointless unless this one is found.
    ASSERT_EQ(UI::UIPopup::Main(), popup);
    Step();
    // Finds a button by its translated label, so the order of the buttons doesn't matter. Spawned
    // objects of another type fail the cast and are passed over, and null is returned if no label
    // matches.
    auto buttonWith = [&](const std::string& text) -> UI::UIPopupButton* {
        for (const auto& spawned : popup->spawnedObjects) {
            auto* each = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
            if (each != nullptr && each->labelText->GetTextValue() == text) {
                return each;
            }
        }
        return nullptr;
    };
    Engine::Time::SetTimeScale(0.03f);
    button->onClickEvent.Invoke();
    // Normal speed returns when the popup opens, before any answer is given.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "the popup is read in slow motion";
    EXPECT_TRUE(popup->IsOpen());
    UI::UIPopupButton* cancel = buttonWith(UI::Localization::Translate("Cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->onClickEvent.Invoke();
    Step();
    // Cancelling leaves no mark: the flag stays unset, the speed stays normal and no event joins
    // the "started" from the first frame.
    EXPECT_FALSE(TutorialManager::IsTutorialFinished().Value());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"started"});

    // The same button must work again after a cancel. The popup's buttons are looked up anew,
    // because the pointer found earlier belongs to the first opening.
    button->onClickEvent.Invoke();
    UI::UIPopupButton* skipButton = buttonWith(UI::Localization::Translate("Skip"));
    ASSERT_NE(skipButton, nullptr);
    skipButton->onClickEvent.Invoke();
    EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "skipped"}));
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
