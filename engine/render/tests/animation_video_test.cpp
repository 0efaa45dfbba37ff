#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class AnimationVideoTest : public ::testing::Test {
protected:
    AnimationVideoTest() {
        NullRenderLog::Clear();
        RenderTexture::ClearTemporaryPool();
    }
    ~AnimationVideoTest() override {
        NullRenderLog::Clear();
        RenderTexture::ClearTemporaryPool();
    }

    Testing::EngineScope engine;
};

TEST_F(AnimationVideoTest, AnimatorParametersByNameOrHash) {
    auto* animator = GameObject::Create("Swimmer")->AddComponent<Animator>();
    const auto state = Animator::StringToHash("state");
    EXPECT_EQ(state, Animator::StringToHash("state"));
    EXPECT_NE(state, Animator::StringToHash("speed"));
    animator->SetInteger(state, 2);
    animator->SetFloat("speed", 1.5f);
    animator->SetBool("grounded", true);
    animator->SetTrigger("jump");
    EXPECT_EQ(animator->GetInteger("state"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("speed")), 1.5f);
    EXPECT_TRUE(animator->GetBool("grounded"));
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("jump")));
    animator->ResetTrigger("jump");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("jump")));
    EXPECT_EQ(animator->GetInteger("missing"), 0);
}

TEST_F(AnimationVideoTest, AnimatorStatesAdvanceWithSpeedAndStopPlayback) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"idle", 2.0f, true}, {"land", 0.5f, false}};
    auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle")) << "the first state is entered";
    animator->SetSpeed(2.0f);
    Application::Step(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    animator->Play("land");
    Application::Step(0.25f);
    Application::Step(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f) << "holds at its end";
    Testing::LogCapture log;
    animator->Play("fly");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("land"));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    animator->StopPlayback();
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_TRUE(NullRenderLog::Contains("animator play land on Hero"));
}

TEST_F(AnimationVideoTest, TemporaryRenderTexturesAreReusedByDescription) {
    auto a = RenderTexture::GetTemporary(1280, 720, 0, RenderTextureFormat::RGB565);
    auto b = RenderTexture::GetTemporary(1280, 720, 0, RenderTextureFormat::RGB565);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 2);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(1280, 720, 0, RenderTextureFormat::RGB565), a);
    EXPECT_NE(RenderTexture::GetTemporary(1280, 720, 0, RenderTextureFormat::ARGB1555), a);
    EXPECT_EQ(static_cast<int>(RenderTextureFormat::Default), 7);

    auto* camera = GameObject::Create("Capture")->AddComponent<Camera>();
    camera->SetTargetTexture(b);
    EXPECT_EQ(camera->pixelWidth(), 1280);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
}

TEST_F(AnimationVideoTest, VideoTimeAndFramesRunWhilePlaying) {
    auto clip = std::make_shared<VideoClip>(VideoClip{"intro", "Videos/intro.webm", 1280, 720, 30, 30.0});
    auto* player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    player->SetClip(clip);
    int loops = 0;
    player->loopPointReached() += Action<VideoPlayer*>([&](VideoPlayer*) { ++loops; });
    EXPECT_EQ(player->frame(), -1);
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    Application::Step(0.1f);
    EXPECT_EQ(player->frame(), 0) << "the first frame is ready a frame after Play";
    Application::Step(0.5f);
    EXPECT_EQ(player->frame(), 15);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    Application::Step(0.3f);
    EXPECT_EQ(player->frame(), 15);
    player->Play();
    Application::Step(0.3f);
    Application::Step(0.3f);
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(player->isPlaying()) << "a clip that does not loop stops at its end";
    EXPECT_EQ(player->frame(), -1);
}

TEST_F(AnimationVideoTest, AUrlWithoutADecoderReportsAnError) {
    auto* player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    std::vector<std::string> errors;
    player->errorReceived() += Action<VideoPlayer*, std::string>(
        [&](VideoPlayer*, const std::string& message) { errors.push_back(message); });
    player->SetUrl("https://example.invalid/a.mp4");
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    ASSERT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace Engine
