// A popup's network image from the authored window template: the copy fetches its address from the
// loopback responder when the popup adds it, and the template itself stays hidden and empty.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/assets/NetworkRawImage.h"
#include "foundation/assets/testing/CacheFixture.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

namespace Vorn::UI {
namespace {

using EasyUI::NetworkExtension::NetworkRawImage;
using Engine::Testing::LoopbackHttpServer;

class PopupNetworkImageTest : public SharedUtility::Testing::CacheTest {
protected:
    // The types must be known before the test loads the window template. The screen is reset here
    // and again in the destructor, so its settings pass neither into this test nor out of it.
    PopupNetworkImageTest() {
        Engine::Screen::Reset();
        Engine::RegisterEngineTypes();
        RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        RegisterUITypes();
    }
    ~PopupNetworkImageTest() override { Engine::Screen::Reset(); }
};

TEST_F(PopupNetworkImageTest, AnAddedImageFetchesItsAddressIntoACopyOfTheTemplate) {
    // The responder knows a single path and answers it with a red PNG, which the pixel check below
    // recognises.
    LoopbackHttpServer server{
        {{"/news/banner.png",
          {200, "OK", {}, SharedUtility::Testing::AsText(SharedUtility::Testing::RedPng())}}}};
    const std::string url = server.Url("/news/banner.png");
    auto* screen = Engine::GameObject::Create("Screen")->AddComponent<Engine::UI::Canvas>();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Window");
    ASSERT_NE(prefab, nullptr);
    Engine::Instantiate(prefab, screen->transform());
    UIPopup* window = UIPopup::GetWindow(PopUpType::Window);
    ASSERT_NE(window, nullptr);

    window->Clear().SetTitle("News").AddImage(url).Open();
    ASSERT_EQ(window->spawnedObjects.size(), 1u);
    // The cast holds because AddImage was the only call in the chain that spawns an object, as the
    // size check confirms.
    auto* image = static_cast<NetworkRawImage*>(window->spawnedObjects[0].Get());
    ASSERT_NE(image, window->etalonNetworkRawImage.Get());
    // The download finishes in a later frame, so frames are stepped until the texture is there.
    ASSERT_TRUE(StepUntil([&] { return image->texture() != nullptr; }));
    EXPECT_EQ(image->LastFetchedUrl(), url);
    EXPECT_EQ(image->texture()->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    // One request in all means that the copy fetched once and the template not at all.
    EXPECT_EQ(server.RequestHeads().size(), 1u);
    EXPECT_FALSE(window->etalonNetworkRawImage->gameObject()->activeSelf());
    EXPECT_EQ(window->etalonNetworkRawImage->texture(), nullptr);

    window->Clear();
    // Clearing may leave work for later frames; letting it finish first means that its errors
    // would show up in the log check too.
    Settle();
    EXPECT_TRUE(window->spawnedObjects.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

} // namespace
} // namespace Vorn::UI
