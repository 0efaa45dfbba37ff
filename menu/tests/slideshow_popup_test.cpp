// The slideshow popup: dots and navigation by slide count, staying or wrapping at the ends, close
// buttons on the last slide, and an empty slideshow closing itself.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VideoPlayer.h"
#include "menu/UISlideshowPopUp.h"
#include "ui/UIAutonomeElement.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

// Assembles the popup from bare objects under one root. The tests drive it through its own chained
// calls and then look at which parts are active.
class SlideshowTest : public ::testing::Test {
protected:
    SlideshowTest() {
        auto* object = Engine::GameObject::Create("Slideshow");
        // Inactive while the parts are attached, so the popup wakes with its references set.
        object->SetActive(false);
        object->AddComponent<UI::UIAutonomeElement>();
        popup = object->AddComponent<UISlideshowPopUp>();
        popup->popUpType = UI::PopUpType::Main;
        popup->slideImage = Child(object, "Image")->AddComponent<Engine::UI::Image>();
        auto* videoObject = Child(object, "Video");
        // The engine player and the popup's video component share one object, so the tests can
        // watch playback on the engine side while the popup works through slideVideo.
        video = videoObject->AddComponent<Engine::VideoPlayer>();
        popup->slideVideo = videoObject->AddComponent<Components::UIVideoPlayer>();
        popup->prevButton = Child(object, "Prev")->AddComponent<UI::UIButton>();
        popup->nextButton = Child(object, "Next")->AddComponent<UI::UIButton>();
        dots = Child(object, "Dots");
        // The single dot under the dots object; the popup's slides each carry a dot image of their
        // own, named by a zero-based index.
        popup->slideIndexEtalon = Child(dots, "Dot")->AddComponent<Engine::UI::Image>();
        close = Child(object, "Close")->AddComponent<UI::UIAutonomeButton>();
        popup->closeButtons = {close};
        object->SetActive(true);
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const char* name) {
        return Engine::GameObject::Create(name, parent->transform());
    }
    static std::shared_ptr<Engine::Sprite> Picture() {
        return Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    }
    bool Shown(const Engine::Component* part) const { return part->gameObject()->activeSelf(); }

    // Declared first, so the engine is up before the constructor body creates objects and goes
    // down after the other members.
    Engine::Testing::EngineScope engine;
    UISlideshowPopUp* popup = nullptr;
    Engine::VideoPlayer* video = nullptr;
    Engine::GameObject* dots = nullptr;
    UI::UIAutonomeButton* close = nullptr;
};

TEST_F(SlideshowTest, OneSlideHasNoDotsNoNavigationAndCloseButtonsAtOnce) {
    // A lone slide is the first and the last at once, which is why both navigation buttons are
    // hidden while the close button already shows.
    popup->Clear().AddSlide(Picture(), "Title", "Text").Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(dots->activeSelf());
    EXPECT_FALSE(Shown(popup->prevButton.Get()));
    EXPECT_FALSE(Shown(popup->nextButton.Get()));
    EXPECT_TRUE(Shown(close));
    EXPECT_TRUE(Shown(popup->slideImage.Get()));
    EXPECT_FALSE(Shown(popup->slideVideo.Get()));
}

TEST_F(SlideshowTest, NavigationStaysAtTheEndsUnlessLoopedAndDotsFollowTheSlide) {
    auto clip = std::make_shared<Engine::VideoClip>();
    clip->frameCount = 30;
    // Picture, video, picture: stepping through them covers the change to a video and the change
    // back.
    popup->Clear().AddSlide(Picture(), "a", "").AddSlide(clip, "b", "").AddSlide(Picture(), "c", "").Open();
    ASSERT_EQ(popup->Slides.size(), 3u);
    EXPECT_EQ(popup->Slides[2].slideIndex->gameObject()->name(), "index_2");
    EXPECT_TRUE(dots->activeSelf());
    EXPECT_FALSE(Shown(popup->prevButton.Get()));
    EXPECT_FALSE(Shown(close));
    popup->Next();
    EXPECT_TRUE(Shown(popup->slideVideo.Get())); // a video slide hides the picture and plays
    EXPECT_FALSE(Shown(popup->slideImage.Get()));
    EXPECT_TRUE(video->isPlaying());
    EXPECT_EQ(popup->Slides[1].slideIndex->color(), popup->slideIndexSelected);
    EXPECT_EQ(popup->Slides[0].slideIndex->color(), popup->slideIndexDefault);
    popup->Next();
    // The step before this one reached index 2, the last slide, so this one has nowhere to go.
    popup->Next();
    EXPECT_EQ(popup->Index, 2); // stays on the last
    EXPECT_FALSE(Shown(popup->nextButton.Get()));
    EXPECT_TRUE(Shown(close));
    EXPECT_FALSE(video->isPlaying()); // a picture slide stops the video
    popup->Previous();
    EXPECT_TRUE(Shown(close)); // not hidden again when stepping back
    // Index is 1 here, so with looping on the two steps go to 2 and then to 0.
    popup->SetLooped(true);
    popup->Next();
    popup->Next();
    EXPECT_EQ(popup->Index, 0); // wraps
    // At index 0 this button was hidden when the popup opened; looping keeps it, since there is
    // now a slide to go back to.
    EXPECT_TRUE(Shown(popup->prevButton.Get()));
    popup->Previous();
    EXPECT_EQ(popup->Index, 2);
    popup->Close();
    // Closing drops the slides and the looping flag, so neither carries over to the next opening.
    EXPECT_TRUE(popup->Slides.empty());
    EXPECT_FALSE(popup->IsLooped);
}

TEST_F(SlideshowTest, NoSlidesLogsAndCloses) {
    // Has to exist before Open, which is where the error is logged. The comparison below also
    // fails if a second error appears.
    Engine::Testing::LogCapture log;
    popup->Clear().Open();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Slide count is Zero"});
}

} // namespace
} // namespace Vorn::Game::Menu
