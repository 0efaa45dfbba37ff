// The sound device's mix: volumes, channels, rates, loops and the silence of clips without samples.

#include "engine/desktop/AudioMixing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace Engine::Desktop {
namespace {

Voice MakeVoice(std::vector<float> samples, int channels, int frequency) {
    Voice voice;
    voice.length = static_cast<std::int32_t>(samples.size()) / channels;
    voice.samples = std::make_shared<const std::vector<float>>(std::move(samples));
    voice.channels = channels;
    voice.frequency = frequency;
    return voice;
}

TEST(AudioMixingTest, VoicesAddUpScaledByTheirVolumes) {
    std::vector<Voice> voices{MakeVoice({0.5f, 0.5f, 0.5f, 0.5f}, 1, 100),
                              MakeVoice({0.2f, -0.2f, 0.2f, -0.2f}, 2, 100)};
    voices[0].volume = 0.5f;
    std::vector<float> out(4, 0.0f);
    MixVoices(voices, out, 100);
    // Mono goes to both sides; stereo keeps its sides.
    EXPECT_THAT(out, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                          std::vector<float>{0.45f, 0.05f, 0.45f, 0.05f}));
    EXPECT_EQ(voices.size(), 1u) << "the stereo clip's two frames are played out";
}

TEST(AudioMixingTest, RateAndPitchStepThroughTheClip) {
    const struct {
        const char* name;
        int clipRate;
        float pitch;
        std::vector<float> expected;
    } cases[] = {
        {"same rate", 100, 1.0f, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"clip at half the rate", 50, 1.0f, {0, 0, 0, 0, 1, 1, 1, 1}},
        {"pitch up an octave", 100, 2.0f, {0, 0, 2, 2, 4, 4, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Voice> voices{MakeVoice({0, 1, 2, 3, 4, 5, 6, 7}, 1, c.clipRate)};
        voices[0].pitch = c.pitch;
        std::vector<float> out(8, 0.0f);
        MixVoices(voices, out, 100);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(AudioMixingTest, ALoopWrapsAndAOneOffEndsAtItsEnd) {
    std::vector<Voice> voices{MakeVoice({1, 2, 3}, 1, 100), MakeVoice({10, 20}, 1, 100)};
    voices[0].loop = true;
    std::vector<float> out(10, 0.0f);
    MixVoices(voices, out, 100);
    EXPECT_EQ(out, (std::vector<float>{11, 11, 22, 22, 3, 3, 1, 1, 2, 2}));
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_DOUBLE_EQ(voices[0].position, 2.0) << "wrapped once, two frames into its second round";
}

TEST(AudioMixingTest, AClipWithoutSamplesIsSilenceOfItsLength) {
    Voice silent;
    silent.length = 3;
    silent.frequency = 100;
    std::vector<Voice> voices{silent};
    std::vector<float> out(4, 0.0f);
    MixVoices(voices, out, 100);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    ASSERT_EQ(voices.size(), 1u) << "still playing after two of its three frames";
    MixVoices(voices, out, 100);
    EXPECT_TRUE(voices.empty());
}

} // namespace
} // namespace Engine::Desktop
