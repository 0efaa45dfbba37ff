// The speech bubble over a hero: an emote said by its character shows the emote's clip for its duration in
// place of the status bars, a text shows for its own time, an id without a clip says so and shows nothing.
// The emote clip comes from a content root of the test's own.

#include "engine/assets/ContentBundles.h"
#include "engine/assets/Crc32.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/IVideoClipProvider.h"
#include "presentation/overlays/PlayerSayBubbleUI.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Vorn::Gameplay::Testing {
namespace {

namespace fs = std::filesystem;

// Serves a single emote from files on disk through a catalog, so a test that says it goes through
// the loading of the clip as well as the bubble.
class SayBubbleTest : public OverlayMatchWorld {
protected:
    void SetUp() override {
        OverlayMatchWorld::SetUp();
        // One emote clip in a content root of the test's own.
        const std::string clip = "clip";
        const fs::path root = fs::path(folder.Path()) / "content";
        fs::create_directories(root / "emotes");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything can load it. Its bytes are no real video, but the catalog takes size and
        // checksum from the same string, so the two agree.
        std::ofstream(root / "emotes" / "wave.webm", std::ios::binary) << clip;
        using nlohmann::json;
        // json::array is spelled out because bare braces around a single json value can be read as
        // that value itself instead of a list of one.
        const json catalog{
            {"bundles",
             json::array({json{
                 {"name", "emotes"},
                 {"address", "{ContentRoot}/emotes"},
                 {"files", json::array({json{{"name", "wave.webm"},
                                             {"size", clip.size()},
                                             {"crc32", Engine::Detail::Crc32(
                                                           reinterpret_cast<const std::uint8_t*>(clip.data()),
                                                           clip.size())}}})}}})},
            {"assets",
             json::array({json{{"key", "Emotes/wave"}, {"bundle", "emotes"}, {"file", "wave.webm"}}})}};
        std::ofstream(root / "catalog.json") << catalog.dump();
        Engine::ContentBundles::SetContentRoot(root.string());
        Engine::ContentBundles::SetCacheRoot((fs::path(folder.Path()) / "cache").string());
        // The properties are what the emote test expects back: looping, shown for 1.5 s, played at
        // 1.25 times the speed.
        clips.Register("e_panda_wave", SharedUtility::AssetReferenceVideoClip("Emotes/wave"),
                       SharedUtility::VideoClipProperties{true, 1.5f, 1.25f});
        // The provider is installed by address and is a member of the fixture, so TearDown has to
        // reset the interface before the fixture is destroyed.
        IVideoClipProvider::Install(&clips);
    }
    void TearDown() override {
        IVideoClipProvider::Reset();
        OverlayMatchWorld::TearDown();
    }

    PlayerSayBubbleUI* BubbleOf(PlayerStatusUI* overlay) {
        return overlay->GetComponentInChildren<PlayerSayBubbleUI>(true);
    }

    void StepFor(float seconds) {
        const float until = Engine::Time::time() + seconds;
        // The small tolerance absorbs rounding in the summed frame times; without it a clock that
        // stops a hair short of the target would cost one more frame.
        while (Engine::Time::time() < until - 1e-4f) {
            Step();
        }
    }

    HeadlessVideoClipProvider clips;
};

TEST_F(SayBubbleTest, AnEmoteSaidByTheCharacterShowsItsClipInPlaceOfTheBarsForItsDuration) {
    StartMatch();
    PlayerSayBubbleUI* bubble = BubbleOf(otherOverlay);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->Visible());
    other->Character()->OnChatSaid.Invoke("e_panda_wave");
    // The clip needs some frames to load, so the time of showing is taken when the bubble turns
    // visible and not when the emote is said.
    ASSERT_TRUE(StepUntil([&] { return bubble->Visible(); }, 20)) << "the clip arrives";
    const float shownAt = Engine::Time::time();
    Engine::VideoPlayer* video = bubble->sayVideo.Get();
    ASSERT_NE(video->clip(), nullptr);
    EXPECT_TRUE(video->gameObject()->activeSelf());
    EXPECT_TRUE(video->isLooping());
    EXPECT_FLOAT_EQ(video->playbackSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(otherOverlay->healthyCanvasGroup->alpha(), 0.0f) << "in place of the bars";
    EXPECT_FLOAT_EQ(localOverlay->healthyCanvasGroup->alpha(), 1.0f) << "only over the hero who said it";
    // The deadline is when hiding begins: the emote's 1.5 s, the show animation and the linger.
    // The hide animation comes on top and is allowed for separately below.
    const float deadline = 1.5f + bubble->animationDuraion + PlayerSayBubbleUI::ClipLinger;
    EXPECT_NEAR(bubble->hideTimestamp - shownAt, deadline, 0.06f);
    StepFor(deadline - 0.1f);
    EXPECT_TRUE(bubble->Visible());
    // From 0.1 s before the deadline this runs to 0.2 s after the end of the hide animation, when
    // the video object must be switched off too.
    StepFor(0.2f + bubble->animationDuraion + 0.1f);
    EXPECT_FALSE(bubble->Visible());
    EXPECT_FALSE(video->gameObject()->activeSelf()) << "cleared at the end of the hide";
    EXPECT_FLOAT_EQ(otherOverlay->healthyCanvasGroup->alpha(), 1.0f) << "the bars are back";
}

TEST_F(SayBubbleTest, ATextDuringATextReplacesItAndMovesTheDeadlineWithoutShowingAgain) {
    StartMatch();
    PlayerSayBubbleUI* bubble = BubbleOf(otherOverlay);
    ASSERT_NE(bubble, nullptr);
    bubble->SayText("hello");
    Step();
    EXPECT_TRUE(bubble->Visible());
    EXPECT_EQ(bubble->sayText->text(), "hello");
    StepFor(1.0f);
    // The first pop must be over by now, or a tween still playing after the second text could not
    // be told from one that was started again.
    ASSERT_FALSE(bubble->showTween.IsPlaying());
    bubble->SayText("again");
    EXPECT_FALSE(bubble->showTween.IsPlaying()) << "a visible bubble does not pop again";
    EXPECT_EQ(bubble->sayText->text(), "again");
    // Read in the same frame as the second SayText, which is why the check below can be as tight
    // as 1e-4.
    const float hideAt = bubble->hideTimestamp;
    EXPECT_NEAR(hideAt - Engine::Time::time(), bubble->duraion + bubble->animationDuraion, 1e-4f);
    // Stops 0.1 s before the new deadline. The first text's deadline lies about a second earlier,
    // so a bubble that still obeyed it would have begun to hide long before this check.
    StepFor(hideAt - Engine::Time::time() - 0.1f);
    EXPECT_TRUE(bubble->Visible()) << "the deadline moved";
    StepFor(0.1f + bubble->animationDuraion + 0.2f);
    EXPECT_FALSE(bubble->Visible());
}

TEST_F(SayBubbleTest, AnIdWithoutAClipSaysSoAndShowsNothing) {
    StartMatch();
    PlayerSayBubbleUI* bubble = BubbleOf(otherOverlay);
    ASSERT_NE(bubble, nullptr);
    // Capturing starts after the match is up, so errors logged during its start do not count.
    Engine::Testing::LogCapture log;
    other->Character()->OnChatSaid.Invoke("e_none");
    StepFor(0.5f);
    // Each bubble over the hero says so: the hero's own and the one hung here.
    const auto bubbles = HeroOf(other)->gameObject()->GetComponentsInChildren<PlayerSayBubbleUI>(true).size();
    // Comparing the whole list demands one message for each bubble and no other error beside them.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(bubbles, "Unable to get video clip reference e_none"));
    EXPECT_FALSE(bubble->Visible());
    EXPECT_FLOAT_EQ(otherOverlay->healthyCanvasGroup->alpha(), 1.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
