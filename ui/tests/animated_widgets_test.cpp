/*
 * Runs animated widgets through simulated frames and checks the pictures, colours, positions and
 * log lines they leave behind. Time moves only when a test steps the application, so flights and
 * frame changes land on known steps. Most tests build their objects switched off, fill in the
 * public fields and then activate them, so that a component wakes with its settings in place. The
 * path tests share an animator fixture that adds items to a hidden root and wakes them together,
 * while the others build their own objects on the plain UI fixture.
 */
#include "UIFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "ui/UIParticleSystemTrigger.h"
#include "ui/UIPathAnimatedImage.h"
#include "ui/UIPathAnimator.h"
#include "ui/UIPieChart.h"
#include "ui/UISpriteAnimator.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {
namespace {

using Testing::UIFixture;
using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

constexpr float kStep = 1.0f / 64.0f; // exact in binary: frame times add up without drift

// Widths grow by 10 per sprite (10, 20, 30, ...) at a constant height, so a check on size can tell
// one frame from another. A count of 0 gives an empty list.
Sprites MakeSprites(int count) {
    Sprites sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(Engine::Sprite::Create(nullptr, {0, 0, 10.0f * static_cast<float>(i + 1), 10.0f}));
    }
    return sprites;
}

// The root stays inactive from construction until Begin, which lets a test add items and set
// fields on the animator and its items before they wake.
class PathAnimatorTest : public UIFixture {
protected:
    PathAnimatorTest() {
        root = Engine::UI::RectTransform::Create("Coins");
        root->gameObject()->SetActive(false);
        animator = root->gameObject()->AddComponent<UIPathAnimator>();
    }
    /// An image item under the animator flying to (20, 0, 0) in `duration`.
    UIPathAnimatedImage* AddItem(float duration, Sprites frames = {}) {
        auto* rect = Engine::UI::RectTransform::Create("coin", root);
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        auto* item = rect->gameObject()->AddComponent<UIPathAnimatedImage>();
        item->duration = duration;
        item->waypoints = {{10, 5, 0}, {20, 0, 0}};
        // Must be read before the next line moves the vector away; afterwards it could no longer
        // tell whether the caller passed frames.
        item->useCustomFrames = !frames.empty();
        item->frames = std::move(frames);
        animator->items.emplace_back(item);
        return item;
    }
    /// Wakes everything and waits until the items have built their paths.
    void Begin() {
        root->gameObject()->SetActive(true);
        // Four steps are 1/16 s of simulated time, so a flight that starts on waking may already
        // be under way when this returns.
        for (int i = 0; i < 4; ++i) {
            Engine::Application::Step(kStep);
        }
    }
    Engine::UI::RectTransform* root = nullptr;
    UIPathAnimator* animator = nullptr;
};

// Watches a whole second flight step by step, because the first one begins during Begin and its
// exact start is not known to the test.
TEST_F(PathAnimatorTest, FramesChangeAtTheirLengthWrapAndHideAfterTheFlight) {
    UIPathAnimatedImage* item = AddItem(1.0f, MakeSprites(4));
    item->animationSpeed = 2.0f;
    int completedAll = 0;
    animator->OnCompletedAllListener.Add([&completedAll] { ++completedAll; });
    Begin();
    // 1.1 s outlasts the 1 s flight, so completedAll is 1 from here on and the loop below can wait
    // for the second completion.
    Engine::Application::StepFor(1.1f, kStep); // the first flight started on its own
    animator->RestartAll(true);
    EXPECT_EQ(item->currentFrame, 0);
    EXPECT_EQ(item->image->color(), item->defaultColor);
    // Four frames at speed 2 over a 1 s flight give 1 / (4 * 2) = 0.125 s a frame, which is eight
    // steps of kStep.
    EXPECT_FLOAT_EQ(item->frameLenght(), 0.125f);

    // Seeded with the current frame so that back() is valid at once and only real changes are
    // recorded.
    std::vector<int> shown{item->currentFrame};
    std::vector<float> changedAt;
    float last = Engine::Time::time();
    // The second completion raises the count to 2 and ends the loop. If the first flight had not
    // completed, the loop would be skipped and the assertion after it would fail.
    while (completedAll == 1) {
        Engine::Application::Step(kStep);
        if (item->currentFrame != shown.back()) {
            shown.push_back(item->currentFrame);
            changedAt.push_back(Engine::Time::time() - last);
            last = Engine::Time::time();
        }
    }
    ASSERT_EQ(completedAll, 2);
    ASSERT_GE(shown.size(), 5u);
    // At 0.125 s a frame, a 1 s flight has room for about two rounds of four frames; the first
    // five entries are enough to show the wrap from 3 to 0.
    EXPECT_EQ((std::vector<int>(shown.begin(), shown.begin() + 5)), (std::vector<int>{0, 1, 2, 3, 0}));
    // Leaves out the last recorded change. Writing i + 1 < size() also avoids the unsigned wrap
    // that size() - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < changedAt.size(); ++i) {
        // A change is seen only at the end of a step, so its measured length may be off by one
        // step; the extra 1e-4 covers float rounding.
        EXPECT_NEAR(changedAt[i], 0.125f, kStep + 1e-4f) << "change " << i;
    }
    // The rectangle must follow the shown sprite. Since the sprites differ in width, a size left
    // over from another frame would fail here.
    EXPECT_NEAR(item->image->sprite()->rect().width / item->image->pixelsPerUnit(),
                item->rectTransform->sizeDelta().x, 1e-4f);

    // Completed: hidden on frame 0 two updates later.
    Engine::Application::Step(kStep);
    EXPECT_EQ(item->image->color(), item->defaultColor);
    Engine::Application::Step(kStep);
    EXPECT_EQ(item->image->color(), item->hiddenColor);
    EXPECT_EQ(item->currentFrame, 0);
}

TEST_F(PathAnimatorTest, RestartCountsOnlyItemsItRestarts) {
    const Engine::Testing::LogCapture log; // frameless items
    std::vector<UIPathAnimatedItem*> items;
    for (int i = 0; i < 5; ++i) {
        // Item 0 flies for 10 s and is still in the air after the 0.5 s below, while the four 0.1
        // s flights are over.
        items.push_back(AddItem(i == 0 ? 10.0f : 0.1f));
    }
    Begin();
    Engine::Application::StepFor(0.5f, kStep);
    int started = 0;
    animator->OnStartListener.Add([&started] { ++started; });
    // Item 0 is still playing and does not use up the count, so the two restarts go to items 1 and
    // 2. Had it been counted, only item 1 would have joined it and the third flag would be false.
    animator->Restart(2, false);
    std::vector<bool> playing;
    for (const UIPathAnimatedItem* item : items) {
        playing.push_back(item->IsPlaying());
    }
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(animator->isPlaying);
    // The listener was added after the first flights began, so it hears this restart alone, once
    // for the group and not once per item.
    EXPECT_EQ(started, 1);
}

TEST_F(PathAnimatorTest, EndRunsOnceAfterTheLastFlightAndDeactivates) {
    UIElement* reward = MakeElement("Reward", 9);
    WakeCanvas();
    auto* target = Engine::GameObject::Create("Wallet")->transform();
    target->SetPosition({40, 30, 0});
    animator->finalPoint = target;
    animator->deactivateOnEnd = true;
    // Toggle makes a repeated run visible: the first one shows the hidden element, and a second
    // would hide it again.
    animator->onEndNav = {NavigatioEvent(0, 9, ElementAction::Toggle)};
    UIPathAnimatedImage* item = AddItem(0.25f, MakeSprites(2));
    // An item made before its animator starts first; its path is built once the group shows again.
    auto* early = Engine::UI::RectTransform::Create("early");
    early->gameObject()->SetActive(false);
    auto* first = early->gameObject()->AddComponent<UIPathAnimatedItem>();
    first->waypoints = {{5, 5, 0}};
    first->duration = 0.25f;
    early->gameObject()->SetActive(true);
    Engine::Application::Step(kStep); // started
    // The root is still inactive, so this move switches the item off after it has started. Its
    // path then has to be built when Begin shows the group.
    early->transform()->SetParent(root->transform());
    animator->items.emplace_back(first);
    Begin();
    EXPECT_FALSE(root->gameObject()->activeSelf()) << "waits hidden until restarted";
    // The final point has taken the place of the item's own last waypoint, (20, 0, 0).
    EXPECT_EQ(item->waypoints.back(), Engine::Vector3(40, 30, 0));

    animator->RestartAll(false);
    EXPECT_TRUE(root->gameObject()->activeSelf());
    Engine::Application::StepFor(1.0f, kStep);
    EXPECT_FALSE(animator->isPlaying);
    EXPECT_TRUE(reward->IsVisible()) << "the end navigation ran once";
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->position(), Engine::Vector3(40, 30, 0));
    // A live tween shows that the early item got its path too, and that finishing the flight did
    // not kill the tween.
    EXPECT_TRUE(first->tween.IsActive());
}

TEST_F(UIFixture, SpriteAnimatorPlaysItsLoopsAndStopsOnTheFirstFrame) {
    auto* object = Engine::GameObject::Create("Spark");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* animator = object->AddComponent<UISpriteAnimator>();
    const Sprites sprites = MakeSprites(3);
    for (const auto& sprite : sprites) {
        animator->frames.push_back({0.125f, sprite});
    }
    animator->loopsCount = 1;
    animator->playOnAwake = true;
    object->SetActive(true);
    // No step has run yet: activation alone already puts the first frame on the image.
    EXPECT_EQ(image->sprite(), sprites[0]);

    std::vector<int> shown{animator->CurrentFrameIndex()};
    // One loop of three 0.125 s frames takes 0.375 s, or 12 steps. The cap of 64 steps (2 s) ends
    // the loop even if the animator keeps playing, and the IsPlaying check then fails.
    for (int i = 0; i < 64 && animator->IsPlaying; ++i) {
        Engine::Application::Step(1.0f / 32.0f);
        if (animator->CurrentFrameIndex() != shown.back()) {
            shown.push_back(animator->CurrentFrameIndex());
        }
    }
    // The closing 0 is the return to the first frame on stopping, not the start of a second loop.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_FALSE(animator->IsPlaying);
    EXPECT_EQ(animator->CurrentLoop(), 1);
    EXPECT_EQ(image->sprite(), sprites[0]);
}

TEST_F(PathAnimatorTest, WidgetsWithoutFramesChangeNothing) {
    Engine::Testing::LogCapture log;
    // Copies the shared pointer out of the temporary vector, so the sprite outlives it and can be
    // compared by identity later.
    const auto kept = MakeSprites(1)[0];
    UIPathAnimatedImage* item = AddItem(0.1f);
    item->GetComponent<Engine::UI::Image>()->SetSprite(kept);
    auto* spark = Engine::GameObject::Create("Spark");
    auto* sparkImage = spark->AddComponent<Engine::UI::Image>();
    sparkImage->SetSprite(kept);
    auto* sprites = spark->AddComponent<UISpriteAnimator>();
    Begin();
    animator->RestartAll(true);
    Engine::Application::StepFor(0.5f, kStep);
    sprites->Play();
    // An index with no frame behind it must leave the image as it is.
    sprites->SetFrame(2);
    Engine::Application::Step(kStep);
    sprites->Stop();
    EXPECT_EQ(item->image->sprite(), kept);
    EXPECT_EQ(sparkImage->sprite(), kept);
    // One warning per widget, although the item is restarted and the animator is told to play,
    // change frame and stop.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"No frames to animate on coin", "No frames to animate on Spark"}));
}

// The three lists run in parallel, one entry per segment, and must have equal lengths because the
// test indexes them together.
struct PieCase {
    std::vector<float> values;
    std::vector<float> fills;
    std::vector<float> angles; // about z, as read back
};

TEST_F(UIFixture, PieChartFillsAndTurnsItsSegments) {
    // A fill is the value's share of the sum: 1 / 4, 1 / 4 and 2 / 4. Each segment turns back by
    // the fills before it, so the second stands at -90 degrees, read as 270, and the third at
    // -180, read as 180. With a sum of 0 the fills and angles stay 0.
    const PieCase cases[] = {
        {{1, 1, 2}, {0.25f, 0.25f, 0.5f}, {0, 270, 180}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    auto* rect = Engine::UI::RectTransform::Create("Stats");
    auto* chart = rect->gameObject()->AddComponent<UIPieChart>();
    // One chart serves both cases, so the second Refresh also has to replace the fills and angles
    // left by the first.
    for (const auto& c : cases) {
        std::vector<PieChartSegment> segments(c.values.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            segments[i].value = c.values[i];
            // Size 0 must give no Outline component at all; size 2 gives one with the distance (2,
            // -2).
            segments[i].outlineSize = i == 0 ? 0.0f : 2.0f;
        }
        chart->SetSegments(segments);
        chart->Refresh();
        ASSERT_EQ(chart->elements.size(), c.values.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Engine::UI::Image* image = chart->elements[i].Get();
            EXPECT_EQ(image->gameObject()->name(), "segment_" + std::to_string(i));
            EXPECT_EQ(image->fillMethod(), Engine::UI::Image::FillMethod::Radial360);
            EXPECT_FLOAT_EQ(image->fillAmount(), c.fills[i]);
            EXPECT_NEAR(std::fmod(image->transform()->localEulerAngles().z, 360.0f), c.angles[i], 1e-3f);
            const auto* outline = image->gameObject()->GetComponent<Engine::UI::Outline>();
            EXPECT_EQ(outline != nullptr, i != 0);
            if (outline != nullptr) {
                EXPECT_EQ(outline->effectDistance(), Engine::Vector2(2, -2));
            }
        }
    }
    Engine::GameObject* third = chart->elements[2]->gameObject();
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. Going
    // from three segments to two must destroy the surplus object and not just drop it from the
    // list.
    const Engine::Ref<Engine::GameObject> thirdRef = third;
    chart->SetSegments({PieChartSegment{}, PieChartSegment{}});
    chart->Refresh();
    EXPECT_EQ(chart->elements.size(), 2u);
    EXPECT_FALSE(thirdRef);
    chart->Destruct();
    EXPECT_TRUE(chart->elements.empty());
    EXPECT_EQ(rect->transform()->childCount(), 0);
}

TEST_F(UIFixture, ParticleTriggerRestartsItsEffectFromStopped) {
    struct Case {
        UIParticleSystemTrigger::Action action;
        bool playing;
    };
    for (const Case c : {Case{UIParticleSystemTrigger::Action::Play, true},
                         Case{UIParticleSystemTrigger::Action::Pause, false},
                         Case{UIParticleSystemTrigger::Action::Stop, false}}) {
        auto* object = Engine::GameObject::Create("Confetti");
        auto* effect = object->AddComponent<Engine::ParticleSystem>();
        // Every case starts from a playing effect. Pause still ends up neither playing nor paused,
        // because the trigger stops the effect before it applies the action.
        effect->Play();
        auto* trigger = object->AddComponent<UIParticleSystemTrigger>();
        trigger->action = c.action;
        trigger->Invoke();
        EXPECT_EQ(effect->isPlaying(), c.playing) << static_cast<int>(c.action);
        EXPECT_EQ(effect->isPaused(), false);
    }
}

} // namespace
} // namespace Vorn::UI
