// The sound device's mix: volumes, channels, rates, loops and the silence of clips without samples; the
// voices the frame's sources, one-shots, listener and mixer groups make.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/desktop/AudioMixing.h"
#include "engine/desktop/AudioVoices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace Engine::Desktop {
namespace {

// `samples` holds the channels interleaved, and the length counts frames: four samples in stereo
// are two frames. It has to be taken before the samples are moved away.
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
    // Four output floats are two stereo frames. The mono voice gives 0.5 * 0.5 = 0.25 on each
    // side; adding 0.2 and -0.2 makes 0.45 and 0.05. It has two of its four frames left, so it
    // stays in the list.
    voices[0].volume = 0.5f;
    std::vector<float> out(4, 0.0f);
    MixVoices(voices, out, 100);
    // Mono goes to both sides; stereo keeps its sides.
    EXPECT_THAT(out, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                          std::vector<float>{0.45f, 0.05f, 0.45f, 0.05f}));
    EXPECT_EQ(voices.size(), 1u) << "the stereo clip's two frames are played out";
}

// Each output frame moves the position by clip rate * pitch / device rate: 1, 0.5 and 2 here. At
// 0.5 each sample is heard twice instead of blended with the next, which is why exact comparison
// works.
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

// Five output frames: the loop gives 1, 2, 3, 1, 2 and the one-off adds 10 and 20 to the first
// two. The finished one-off leaves the list, and the loop's position wraps from 5 back to 2.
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
    // No samples are set, so the length alone decides when the voice ends.
    Voice silent;
    silent.length = 3;
    silent.frequency = 100;
    std::vector<Voice> voices{silent};
    std::vector<float> out(4, 0.0f);
    MixVoices(voices, out, 100);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    ASSERT_EQ(voices.size(), 1u) << "still playing after two of its three frames";
    // Two more frames reach past the third, and the voice is dropped.
    MixVoices(voices, out, 100);
    EXPECT_TRUE(voices.empty());
}

// The device runs ahead of the frame's own clock, so a voice collected 20 frames behind must keep
// position 500 or it would stutter. A gap of 500 frames is taken as a real jump, and a different
// `shot` as a different voice, even from the same source. The cases leave open where between 20
// and 500 the limit lies.
TEST(AudioMixingTest, AVoiceHandedOverAgainKeepsTheDevicesPlaceUnlessItsSourceJumped) {
    Voice playing = MakeVoice(std::vector<float>(1000, 0.0f), 1, 1000);
    playing.source = 4;
    playing.position = 500.0;
    const struct {
        const char* name;
        std::uint32_t shot;
        double position;
        double expected;
    } cases[] = {
        {"a frame behind", 0, 480.0, 500.0},
        {"restarted", 0, 0.0, 0.0},
        {"another one-shot of the source", 2, 480.0, 480.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Voice next = playing;
        next.shot = c.shot;
        next.position = c.position;
        std::vector<Voice> frame{next};
        CarryPositions({playing}, frame);
        EXPECT_DOUBLE_EQ(frame[0].position, c.expected);
    }
}

// The listener's volume and pause are static, so they are reset on both sides of each test.
// `engine_` is built before the constructor's body and destroyed after the destructor's, so both
// resets run with the engine in place.
class AudioVoicesTest : public ::testing::Test {
protected:
    AudioVoicesTest() { AudioListener::Reset(); }
    ~AudioVoicesTest() override { AudioListener::Reset(); }

    // One constant value at 100 frames a second: what is heard then depends on the gains alone,
    // not on the position in the clip.
    static std::shared_ptr<AudioClip> Clip(const char* name, float value, int frames) {
        auto clip = AudioClip::Create(name, frames, 1, 100);
        clip->SetSampleData(std::vector<float>(static_cast<std::size_t>(frames), value));
        return clip;
    }
    static AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        // Off, so that a test's own Play is what starts the source.
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        return source;
    }
    // The first stereo frame the device would play now.
    static std::vector<float> Heard() {
        // Voices are collected anew on each call and only this list is advanced by the mix, so
        // listening twice hears the same moment.
        std::vector<Voice> voices = CollectVoices();
        std::vector<float> out(2, 0.0f);
        MixVoices(voices, out, 100);
        return out;
    }

    Testing::EngineScope engine_;
};

TEST_F(AudioVoicesTest, SourcesOneShotsListenerAndMixerGroupsMakeTheMix) {
    // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, and 0 dB is 1, so the SFX group halves
    // what goes through it.
    auto mixer = AudioMixer::Create("Main", {{"MasterVol", 0.0f}, {"SfxVol", -6.0206f}}, "MasterVol");
    auto sfx = mixer->AddGroup("Master/SFX", "SfxVol");
    AudioSource* music = Source("Music", Clip("Tune", 0.5f, 50));
    AudioSource* hero = Source("Hero", Clip("Idle", 0.25f, 50));
    hero->SetOutputAudioMixerGroup(sfx);
    // Checks the left and right sides alike.
    const auto near = [](float value) { return ::testing::Each(::testing::FloatNear(value, 1e-4f)); };

    // Time is not stepped in this test, so the half-second clips do not run out between the checks
    // and each sum builds on the one before.
    EXPECT_THAT(Heard(), near(0.0f)) << "nothing plays";
    music->Play();
    EXPECT_THAT(Heard(), near(0.5f));
    // A one-shot alone does not start the source's own clip; it plays at its scale and the group's -6 dB.
    hero->PlayOneShot(Clip("Hit", 0.8f, 50), 0.5f);
    EXPECT_THAT(Heard(), near(0.5f + 0.8f * 0.5f * 0.5f));
    hero->Play();
    EXPECT_THAT(Heard(), near(0.5f + 0.2f + 0.25f * 0.5f));
    // -80 dB is a factor of 0.0001, which leaves the hero's 0.325 below the tolerance.
    mixer->SetFloat("MasterVol", -80.0f);
    EXPECT_THAT(Heard(), near(0.5f)) << "the music is not in the mixer";
    // Brings the master back to its starting 0 dB, so the full 0.825 is there to be halved by the
    // listener.
    mixer->ClearFloat("MasterVol");
    AudioListener::SetVolume(0.5f);
    EXPECT_THAT(Heard(), near((0.5f + 0.2f + 0.125f) * 0.5f));
    // Mute silences the hero's one-shot along with its own clip, leaving 0.5 * 0.5 from the music.
    hero->SetMute(true);
    EXPECT_THAT(Heard(), near(0.25f));
    AudioListener::SetPause(true);
    EXPECT_THAT(Heard(), near(0.0f));
    // Ignoring the pause does not lift the listener's volume, so the music returns at 0.25.
    music->SetIgnoreListenerPause(true);
    EXPECT_THAT(Heard(), near(0.25f));
}

TEST_F(AudioVoicesTest, OneShotsAreHeardFromWhereTheyAreAndEndWithTheirClips) {
    // 100 frames at 100 a second last one second, so a step of 0.25 seconds is 25 frames.
    auto ramp = AudioClip::Create("Ramp", 100, 1, 100);
    std::vector<float> values(100);
    for (int i = 0; i < 100; ++i) {
        values[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100.0f;
    }
    ramp->SetSampleData(values);
    // The source has no clip of its own; one-shots bring theirs.
    AudioSource* source = Source("Hero", nullptr);
    source->PlayOneShot(ramp);
    Application::Step(0.25f);
    source->PlayOneShot(ramp);
    const std::vector<Voice> voices = CollectVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_DOUBLE_EQ(voices[0].position, 25.0) << "a quarter of a second in";
    EXPECT_DOUBLE_EQ(voices[1].position, 0.0);
    // Both voices come from one source, so the shot number is what lets CarryPositions tell them
    // apart.
    EXPECT_NE(voices[0].shot, voices[1].shot);
    // Three more steps bring the first shot to 100 frames, its end, and the second to 75.
    for (int frame = 0; frame < 3; ++frame) {
        Application::Step(0.25f);
    }
    ASSERT_EQ(CollectVoices().size(), 1u) << "the first one has ended";
    // A clip without samples is silence of its length.
    source->PlayOneShot(AudioClip::Create("Silent", 1.0f));
    // The second ramp is still playing, and the soundless clip counts as a voice beside it.
    EXPECT_EQ(CollectVoices().size(), 2u);
}

} // namespace
} // namespace Engine::Desktop
