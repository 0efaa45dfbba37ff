#include "engine/core/Instantiate.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/tests/TweenFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class AnimationTest : public TweenFixture {
protected:
    /// An inactive object with an animation; the fields are set before it wakes.
    TweenAnimation* Animation(GameObject* object, std::string id, TweenAnimationType type, Vector3 end) {
        auto* animation = object->AddComponent<TweenAnimation>();
        animation->id = std::move(id);
        animation->animationType = type;
        animation->endValueV3 = end;
        animation->duration = 1.0f;
        animation->ease = Ease::Linear;
        return animation;
    }
    GameObject* Inactive(const char* name = "Panel") {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(AnimationTest, BuildsItsTweenWhenItsObjectWakesAndPlaysIt) {
    GameObject* object = Inactive();
    TweenAnimation* animation = Animation(object, "onShow", TweenAnimationType::Scale, {2, 2, 2});
    EXPECT_FALSE(animation->HasTween());
    object->SetActive(true);
    EXPECT_TRUE(animation->HasTween());
    EXPECT_EQ(animation->GetTween().Id(), "onShow");
    Frames(2);
    ExpectNear(object->transform()->localScale(), {1.5f, 1.5f, 1.5f});
}

TEST_F(AnimationTest, WithoutAutoPlayItWaitsAndWithoutAutoKillItStays) {
    GameObject* object = Inactive();
    TweenAnimation* animation = Animation(object, "onShow", TweenAnimationType::LocalMove, {4, 0, 0});
    object->SetActive(true);
    animation->SetAutoPlay(false); // switched off after building, before its first update
    animation->SetAutoKill(false);
    animation->onComplete += Note("complete");
    Frames(2);
    ExpectNear(object->transform()->localPosition(), {0, 0, 0});
    EXPECT_FALSE(animation->IsPlaying());
    animation->DORestart();
    Frames(4);
    EXPECT_TRUE(animation->HasTween());
    EXPECT_TRUE(animation->IsComplete());
    EXPECT_THAT(journal, ElementsAre("complete"));
}

TEST_F(AnimationTest, RestartByIdReachesEveryAnimationOfThatIdOnTheTarget) {
    GameObject* object = Inactive();
    TweenAnimation* scale = Animation(object, "onShow", TweenAnimationType::Scale, {2, 2, 2});
    TweenAnimation* move = Animation(object, "onShow_slide", TweenAnimationType::LocalMove, {0, 3, 0});
    TweenAnimation* hide = Animation(object, "onHide", TweenAnimationType::Scale, {0, 0, 0});
    for (TweenAnimation* animation : {scale, move, hide}) {
        animation->autoPlay = false;
        animation->autoKill = false;
    }
    object->SetActive(true);
    EXPECT_EQ(scale->DORestartById("onShow"), 1);
    EXPECT_EQ(scale->DORestartById("onShow_slide"), 1);
    Frames(4);
    ExpectNear(object->transform()->localScale(), {2, 2, 2});
    ExpectNear(object->transform()->localPosition(), {0, 3, 0});
    EXPECT_FALSE(hide->IsPlaying());
}

TEST_F(AnimationTest, TheLastOfSeveralAnimationsToCompleteSeesNoneStillPlaying) {
    GameObject* object = Inactive();
    TweenAnimation* scale = Animation(object, "onShow", TweenAnimationType::Scale, {2, 2, 2});
    TweenAnimation* move = Animation(object, "onShow", TweenAnimationType::LocalMove, {0, 3, 0});
    move->duration = 0.5f;
    object->SetActive(true);
    int allDone = 0;
    const Action<> completed([&] {
        if (!scale->IsPlaying() && !move->IsPlaying()) {
            ++allDone;
        }
    });
    scale->onComplete += completed;
    move->onComplete += completed;
    Frames(4);
    EXPECT_EQ(allDone, 1);
}

TEST_F(AnimationTest, ChangedDelayAppliesAtTheNextRestart) {
    GameObject* object = Inactive();
    TweenAnimation* animation = Animation(object, "pop", TweenAnimationType::Scale, {3, 3, 3});
    animation->autoKill = false;
    object->SetActive(true);
    Frames(4);
    animation->SetDelay(0.5f);
    animation->DORestart();
    Frames(2);
    ExpectNear(object->transform()->localScale(), {1, 1, 1});
    Frames(2);
    ExpectNear(object->transform()->localScale(), {2, 2, 2});
}

TEST_F(AnimationTest, CommandsTable) {
    struct Case {
        const char* name;
        void (*command)(TweenAnimation&);
        float expectedX; // local x after the command and two more frames; the move goes 0 -> 4 in 1 s
        bool playing;
    };
    const Case cases[] = {
        {"Pause", [](TweenAnimation& a) { a.DOPause(); }, 1.0f, false},
        {"TogglePause", [](TweenAnimation& a) { a.DOTogglePause(); }, 1.0f, false},
        {"Rewind", [](TweenAnimation& a) { a.DORewind(); }, 0.0f, false},
        {"Complete", [](TweenAnimation& a) { a.DOComplete(); }, 4.0f, false},
        {"Backwards", [](TweenAnimation& a) { a.DOPlayBackwards(); }, 0.0f, false},
        {"Restart", [](TweenAnimation& a) { a.DORestart(); }, 2.0f, true},
        {"Recreate", [](TweenAnimation& a) { a.RecreateTweenAndPlay(); }, 2.5f, true}, // from where it stood
        {"Kill", [](TweenAnimation& a) { a.DOKill(); }, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Inactive(c.name);
        TweenAnimation* animation = Animation(object, "cmd", TweenAnimationType::LocalMove, {4, 0, 0});
        animation->autoKill = false;
        animation->isRelative = false;
        object->SetActive(true);
        Frames(1);
        c.command(*animation);
        Frames(2);
        EXPECT_NEAR(object->transform()->localPosition().x, c.expectedX, 1e-4f);
        EXPECT_EQ(animation->IsPlaying(), c.playing);
    }
}

TEST_F(AnimationTest, FadeOfACanvasGroupGoesThroughAFloatSetter) {
    float alpha = 1.0f;
    GameObject* object = Inactive();
    auto* fade = object->AddComponent<TweenAnimation>();
    fade->id = "onHide";
    fade->animationType = TweenAnimationType::Fade;
    fade->targetType = TweenTargetType::CanvasGroup;
    fade->endValueFloat = 0.0f;
    fade->duration = 0.5f;
    fade->ease = Ease::Linear;
    fade->floatGetter = Func<float>([&] { return alpha; });
    fade->floatSetter = Action<float>([&](float a) { alpha = a; });
    object->SetActive(true);
    EXPECT_TRUE(fade->FadesCanvasGroup());
    Frames(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(AnimationTest, AnAnimationWithNothingToDriveIsLogged) {
    LogCapture log;
    GameObject* object = Inactive("Broken");
    auto* fade = object->AddComponent<TweenAnimation>();
    fade->id = "onShow";
    fade->animationType = TweenAnimationType::Fade;
    object->SetActive(true);
    EXPECT_FALSE(fade->HasTween());
    EXPECT_THAT(log.Lines(), ElementsAre("Error: TweenAnimation 'onShow' on Broken: nothing to animate"));
}

TEST_F(AnimationTest, DestroyingTheComponentKillsItsTween) {
    GameObject* object = Inactive();
    TweenAnimation* animation = Animation(object, "spin", TweenAnimationType::LocalRotate, {0, 90, 0});
    object->SetActive(true);
    Tween tween = animation->GetTween();
    Object::DestroyImmediate(animation);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(AnimationTest, ACopyBuildsItsOwnTweenOnItsOwnObject) {
    GameObject* original = Inactive("Original");
    TweenAnimation* animation = Animation(original, "onShow", TweenAnimationType::Scale, {2, 2, 2});
    original->SetActive(true);
    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<TweenAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->id, "onShow");
    EXPECT_TRUE(copied->HasTween());
    EXPECT_FALSE(copied->GetTween() == animation->GetTween());
    Frames(4);
    ExpectNear(copy->transform()->localScale(), {2, 2, 2});
}

} // namespace
} // namespace Engine::Testing
