// The video description popup: the player shows only with a clip, a clip still loading shows and plays
// when it arrives, and closing stops and empties the player.
#include "engine/assets/ContentBundles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/VideoPlayer.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/VideoClipProvider.h"
#include "menu/VideoDescriptionTrigger.h"
#include "ui/UIAutonomeElement.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Vorn::Game::Menu {
namespace {

// Sets up a clip provider over test content and a popup with a real engine player, so one clip can
// be handed over directly and another loaded by its id.
class VideoPopupTest : public ::testing::Test {
protected:
    VideoPopupTest() {
        // Clears what an earlier process with the same id may have left, so the clip cannot come
        // from an old cache.
        std::filesystem::remove_all(cache);
        // Both roots are set before the provider exists, so its loading uses the test folders.
        Engine::ContentBundles::SetContentRoot("menu/tests/data/Content");
        Engine::ContentBundles::SetCacheRoot(cache.string());
        auto* clips = Engine::ScriptableObject::CreateInstance<SharedUtility::VideoClipReferenceContainer>();
        SharedUtility::VideoClipReferenceIdPair pair;
        // The id and the asset path differ: tests ask for "super", and the container leads from
        // there to the reference.
        pair.id = "super";
        pair.reference = SharedUtility::AssetReferenceVideoClip("Videos/Super");
        clips->list.push_back(pair);
        provider = Engine::GameObject::Create("Videos")->AddComponent<VideoClipProvider>();
        provider->referenceContainers.emplace_back(clips);

        auto* object = Engine::GameObject::Create("VideoPopup");
        object->SetActive(false);
        object->AddComponent<UI::UIAutonomeElement>();
        popup = object->AddComponent<UIVideoDescriptionPopUp>();
        popup->popUpType = UI::PopUpType::Main;
        auto* playerObject = Engine::GameObject::Create("Player", object->transform());
        video = playerObject->AddComponent<Engine::VideoPlayer>();
        popup->videoPlayer = playerObject->AddComponent<Components::UIVideoPlayer>();
        object->SetActive(true);
        // One frame lets the new components start before a test uses them.
        Step(1);
    }
    ~VideoPopupTest() override {
        // Shut down first, while the test roots still hold; only then are the roots put back and
        // the cache folder deleted.
        Engine::Application::Shutdown();
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot("");
        std::filesystem::remove_all(cache);
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(0.02f);
        }
    }
    bool PlayerShown() const { return video->gameObject()->activeSelf(); }

    Engine::Testing::EngineScope engine;
    // The process id in the name keeps test processes running side by side out of each other's
    // cache.
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("vorn-menu-video-" + std::to_string(::getpid()));
    VideoClipProvider* provider = nullptr;
    UIVideoDescriptionPopUp* popup = nullptr;
    Engine::VideoPlayer* video = nullptr;
};

TEST_F(VideoPopupTest, AGivenClipShowsAndPlaysOnOpenAndClosingEmptiesThePlayer) {
    auto clip = std::make_shared<Engine::VideoClip>();
    clip->frameCount = 30;
    popup->Clear().SetVideo(clip).Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(PlayerShown());
    EXPECT_TRUE(video->isPlaying());
    popup->Close();
    EXPECT_FALSE(PlayerShown());
    EXPECT_FALSE(video->isPlaying());
    // Stopping is not enough: the player must also let go of the clip, so the next opening does
    // not begin with the old one.
    EXPECT_EQ(video->clip(), nullptr);
}

TEST_F(VideoPopupTest, WithoutAClipOpenKeepsThePlayerHidden) {
    // The typed null pointer selects the overload that takes a clip rather than the one that takes
    // an id.
    popup->Clear().SetVideo(std::shared_ptr<Engine::VideoClip>()).Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(PlayerShown());
}

TEST_F(VideoPopupTest, AClipDeliveredLaterShowsAndPlaysWhileOpen) {
    popup->Clear().SetVideo(std::string("super")).Open();
    EXPECT_FALSE(PlayerShown()); // still loading
    // Loading spreads over frames, so ten are run to let the clip arrive while the popup stays
    // open.
    Step(10);
    ASSERT_NE(video->clip(), nullptr);
    // The loaded clip has 60 frames, unlike the hand-made one of 30 in the first test.
    EXPECT_EQ(video->clip()->frameCount, 60);
    EXPECT_TRUE(PlayerShown());
    EXPECT_TRUE(video->isPlaying());
    popup->Close();
    // Delivery to a closed popup activates the player object but must not start playback.
    popup->SetVideo(std::string("super")); // loaded: delivered at once, not played while closed
    EXPECT_TRUE(PlayerShown());
    EXPECT_FALSE(video->isPlaying());
}

// A hero card's trigger opens the main popup on its own: cleared, untitled, its description, no player while
// its path names no clip.
TEST_F(VideoPopupTest, TheTriggerOpensTheMainPopupWithItsDescription) {
    // The trigger is given no popup; it has to find the main one itself.
    auto* trigger = Engine::GameObject::Create("Info")->AddComponent<VideoDescriptionTrigger>();
    trigger->SetVideoPath("Videos/Superpowers/none");
    trigger->Invoke();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(PlayerShown()) << "no clip at that path";
    // Closed in between, so the second Invoke has to open the popup again for the check to hold.
    popup->Close();
    trigger->SetVideoPath("");
    trigger->Invoke();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(PlayerShown());
}

} // namespace
} // namespace Vorn::Game::Menu
