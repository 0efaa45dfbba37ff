// Networked images: fitting to the picture, clearing, and the whole road from the loopback responder
// through the cache into the element and back out of the cache file after a restart.
#include "foundation/assets/testing/CacheFixture.h"
#include "UIFrameworkForTests.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/NetworkRawImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace EasyUI::NetworkExtension {
namespace {

using Engine::Testing::LoopbackHttpServer;
using Engine::UI::RectTransform;

class NetworkRawImageTest : public SharedUtility::Testing::CacheTest {
protected:
    NetworkRawImageTest() { Engine::Screen::Reset(); }
    ~NetworkRawImageTest() override { Engine::Screen::Reset(); }

    /// A 200 x 100 element with a raw image and a layout element on an overlay canvas.
    NetworkRawImage* MakeImage(AspectMode mode) {
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        RectTransform* rect = RectTransform::Create("Picture", canvas->rectTransform());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({200.0f, 100.0f});
        rect->gameObject()->AddComponent<Engine::UI::RawImage>();
        rect->gameObject()->AddComponent<Engine::UI::LayoutElement>();
        auto* image = rect->gameObject()->AddComponent<NetworkRawImage>();
        image->aspectMode = mode;
        image->onTextureUpdated += [this] { ++updates; };
        return image;
    }
    static Engine::Vector2 Size(const NetworkRawImage& image) {
        return image.gameObject()->GetComponent<RectTransform>()->rect().size();
    }

    SharedUtility::Testing::UIFrameworkForTests ui;
    int updates = 0;
};

TEST_F(NetworkRawImageTest, ThePictureSetsTheSizeByTheAspectModeFromTheInitialSize) {
    struct Case {
        AspectMode mode;
        int width, height;
        Engine::Vector2 size;
        int updates;
    };
    const Case cases[] = {
        {AspectMode::FitIn, 400, 400, {100.0f, 100.0f}, 1},
        {AspectMode::FitIn, 800, 200, {200.0f, 50.0f}, 1},
        {AspectMode::ExpandOut, 400, 400, {200.0f, 200.0f}, 1},
        {AspectMode::WidthControlsHeight, 100, 100, {200.0f, 200.0f}, 1},
        {AspectMode::HeightControlsWidth, 100, 100, {100.0f, 100.0f}, 1},
        {AspectMode::None, 400, 400, {200.0f, 100.0f}, 0},
    };
    for (const Case& c : cases) {
        updates = 0;
        NetworkRawImage* image = MakeImage(c.mode);
        // A first picture of another shape: every fit starts from the initial size, not the last fit.
        image->SetTexture(Engine::Texture2D::Create(10, 30));
        updates = 0;
        image->SetTexture(Engine::Texture2D::Create(c.width, c.height));
        EXPECT_EQ(Size(*image), c.size) << static_cast<int>(c.mode) << " " << c.width << "x" << c.height;
        EXPECT_EQ(updates, c.updates);
        const auto* layout = image->gameObject()->GetComponent<Engine::UI::LayoutElement>();
        if (c.updates > 0) {
            EXPECT_EQ(layout->preferredWidth(), c.size.x);
            EXPECT_EQ(layout->preferredHeight(), c.size.y);
        }
        EXPECT_EQ(image->gameObject()->GetComponent<Engine::UI::RawImage>()->texture(), image->texture());
    }
}

TEST_F(NetworkRawImageTest, ClearRestoresTheInitialSizeAndRemovesThePicture) {
    NetworkRawImage* image = MakeImage(AspectMode::FitIn);
    std::weak_ptr<Engine::Texture2D> first = [&] {
        auto texture = Engine::Texture2D::Create(400, 400);
        image->SetTexture(texture);
        return texture;
    }();
    image->SetTexture(Engine::Texture2D::Create(800, 200));
    EXPECT_TRUE(first.expired()) << "a replaced texture is released";
    image->Clear();
    EXPECT_EQ(Size(*image), Engine::Vector2(200.0f, 100.0f));
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_EQ(image->gameObject()->GetComponent<Engine::UI::RawImage>()->texture(), nullptr);
    EXPECT_EQ(image->gameObject()->GetComponent<Engine::UI::LayoutElement>()->preferredWidth(), 200.0f);
    EXPECT_EQ(image->LastFetchedUrl(), std::nullopt);
}

TEST_F(NetworkRawImageTest, AnEmptyUrlIsLoggedAndChangesNothing) {
    NetworkRawImage* image = MakeImage(AspectMode::FitIn);
    image->FetchTexture("");
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                ::testing::ElementsAre("NetworkTexturRenderer: URL is null"));
    EXPECT_EQ(Engine::Web::PendingCount(), 0u);
}

TEST_F(NetworkRawImageTest, EndToEndAPictureFromTheServerAndThenFromTheCacheFile) {
    LoopbackHttpServer server{
        {{"/art/pack.png",
          {200, "OK", {}, SharedUtility::Testing::AsText(SharedUtility::Testing::RedPng())}}}};
    const std::string url = server.Url("/art/pack.png");

    NetworkRawImage* image = MakeImage(AspectMode::FitIn);
    image->FetchTexture(url);
    ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
    Settle();
    EXPECT_EQ(image->LastFetchedUrl(), url);
    EXPECT_EQ(Size(*image), Engine::Vector2(100.0f, 100.0f));
    EXPECT_EQ(image->texture()->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    // The same URL again: already shown, nothing asked.
    image->FetchTexture(url);
    EXPECT_EQ(Engine::Web::PendingCount(), 0u);
    EXPECT_EQ(server.RequestHeads().size(), 1u);

    Restart();
    NetworkRawImage* again = MakeImage(AspectMode::FitIn);
    again->multyUrl = SharedUtility::MultyUrl::Create(url);
    again->Fetch();
    EXPECT_EQ(Engine::Web::PendingCount(), 0u);
    ASSERT_TRUE(StepUntil([&] { return again->texture() != nullptr; }));
    EXPECT_EQ(again->texture()->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(server.RequestHeads().size(), 1u) << "served from the cache file";
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace EasyUI::NetworkExtension
