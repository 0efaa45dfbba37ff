// Video players: the render texture follows the clip, the format follows the source, the element is
// fitted, hidden until the first frame, and pauses off screen.
#include "UIFrameworkForTests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/UIVideoPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Components {
namespace {

using Engine::RenderTextureFormat;

class CountingVideoPlayer : public UIVideoPlayer {
    ENGINE_TYPE("Tests.CountingVideoPlayer")
public:
    int refreshes = 0;
    void Refresh() override {
        ++refreshes;
        UIVideoPlayer::Refresh();
    }
};

std::shared_ptr<Engine::VideoClip> Clip(int width, int height, std::string path = "Videos/clip.mp4") {
    auto clip = std::make_shared<Engine::VideoClip>();
    clip->name = path;
    clip->originalPath = std::move(path);
    clip->width = width;
    clip->height = height;
    clip->frameCount = 300;
    return clip;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        Engine::Screen::Reset();
        Engine::RenderTexture::ClearTemporaryPool();
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        rect = Engine::UI::RectTransform::Create("Video", nullptr);
        rect->SetSizeDelta({2.0f, 2.0f});
        MoveTo(0.0f);
        player = rect->gameObject()->AddComponent<Engine::VideoPlayer>();
        image = rect->gameObject()->AddComponent<Engine::UI::RawImage>();
        video = rect->gameObject()->AddComponent<CountingVideoPlayer>();
    }
    ~VideoPlayerTest() override { Engine::RenderTexture::ClearTemporaryPool(); }

    // Ten units in front of the camera, `x` to the side.
    void MoveTo(float x) { rect->transform()->SetPosition({x, 0.0f, 10.0f}); }

    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    SharedUtility::Testing::UIFrameworkForTests ui;
    Engine::UI::RectTransform* rect = nullptr;
    Engine::VideoPlayer* player = nullptr;
    Engine::UI::RawImage* image = nullptr;
    CountingVideoPlayer* video = nullptr;
};

TEST_F(VideoPlayerTest, TheRenderTextureFollowsTheClipsSize) {
    EXPECT_EQ(player->renderMode(), Engine::VideoRenderMode::RenderTexture);
    const int before = video->refreshes;
    const auto wide = Clip(1280, 720);
    video->SetClip(wide);
    video->SetClip(wide);
    EXPECT_EQ(video->refreshes, before + 1) << "the same clip twice refreshes once";
    const auto first = video->renderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 1280);
    EXPECT_EQ(player->targetTexture(), first);
    EXPECT_EQ(image->renderTexture(), first);
    EXPECT_TRUE(player->isPlaying()) << "the player plays on start";

    video->SetClip(Clip(1280, 720, "Videos/other.mp4"));
    EXPECT_EQ(video->renderTexture(), first) << "a clip of the same size keeps the texture";
    video->SetClip(Clip(720, 1280));
    ASSERT_NE(video->renderTexture(), first);
    EXPECT_EQ(video->renderTexture()->height(), 1280);
    EXPECT_EQ(Engine::RenderTexture::TemporaryInUse(), 1);

    Engine::Object::DestroyImmediate(video);
    EXPECT_EQ(Engine::RenderTexture::TemporaryInUse(), 0) << "given back at destruction";
}

TEST_F(VideoPlayerTest, TheFormatFollowsTheSourceFile) {
    EXPECT_EQ(video->GetFormat(nullptr), RenderTextureFormat::Default);
    EXPECT_EQ(video->GetFormat(Clip(2, 2, "Videos/intro.WEBM").get()), RenderTextureFormat::ARGB1555);
    EXPECT_EQ(video->GetFormat(Clip(2, 2, "Videos/intro.mp4").get()), RenderTextureFormat::RGB565);
    video->SetClip(Clip(4, 4, "Videos/emote.webm"));
    EXPECT_EQ(video->renderTexture()->format(), RenderTextureFormat::ARGB1555);
}

TEST_F(VideoPlayerTest, TheElementIsFittedHiddenUntilTheFirstFrameAndPausedOffScreen) {
    video->aspectMode = EasyUI::AspectMode::FitIn;
    video->SetClip(Clip(1280, 720));
    EXPECT_EQ(rect->rect().size(), Engine::Vector2(2.0f, 1.125f));
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(image->enabled()) << "no frame yet";
    for (int i = 0; i < 10; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(player->isPlaying());

    MoveTo(1000.0f);
    for (int i = 0; i < 10; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_TRUE(player->isPaused());
    MoveTo(0.0f);
    for (int i = 0; i < 10; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, DisablingTheComponentPausesAndPlayerErrorsAreLogged) {
    video->SetClip(Clip(64, 64));
    Engine::Application::Step(0.02f);
    video->SetEnabled(false);
    EXPECT_TRUE(player->isPaused());

    player->SetClip(nullptr);
    player->SetUrl("https://example.invalid/clip.mp4");
    player->Play();
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error)[0],
                ::testing::StartsWith("[Video] Video player error: "));
}

} // namespace
} // namespace Vorn::Components
