#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        NullAudioLog::Clear();
        AudioClip::ClearRegistry();
        AudioListener::Reset();
    }
    ~AudioTest() override {
        NullAudioLog::Clear();
        AudioClip::ClearRegistry();
        AudioListener::Reset();
    }

    static AudioSource* MakeSource(const std::string& name, float clipSeconds) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create("Clip", clipSeconds));
        return source;
    }

    static void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            Application::Step(delta);
        }
    }

    Testing::EngineScope engine;
};

TEST_F(AudioTest, ClipsLoadByPathFromTheRegistry) {
    auto hit = AudioClip::Create("Hit", 22050, 2, 44100);
    AudioClip::Register("Sounds/Hit", hit);
    EXPECT_EQ(AudioClip::Load("Sounds/Hit"), hit);
    EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
    EXPECT_FLOAT_EQ(hit->length(), 0.5f);
    EXPECT_EQ(hit->channels(), 2);
}

TEST_F(AudioTest, PlayIsRecordedAndTimeAdvancesWithTheFrameUntilTheEnd) {
    auto* source = MakeSource("Player", 1.0f);
    source->Play();
    EXPECT_THAT(NullAudioLog::Events(), ::testing::ElementsAre("play Clip on Player"));
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    Frames(2);
    EXPECT_FALSE(source->isPlaying()) << "a clip that does not loop stops at its end";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, LoopingWrapsAndPitchScalesTheRateButTimeScaleDoesNot) {
    auto* source = MakeSource("Music", 1.0f);
    source->SetLoop(true);
    source->SetPitch(2.0f);
    Time::SetTimeScale(0.1f);
    source->Play();
    Frames(3); // 0.75 s of real time at double speed: 1.5 s into a 1 s clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    EXPECT_EQ(source->timeSamples(), 22050);
}

TEST_F(AudioTest, PauseHoldsTimeAndStopRewinds) {
    auto* source = MakeSource("Player", 2.0f);
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Stop();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_THAT(NullAudioLog::Events(),
                ::testing::ElementsAre("play Clip on Player", "pause Clip on Player",
                                       "unpause Clip on Player", "stop Clip on Player"));
}

TEST_F(AudioTest, VolumeAndPitchAreClamped) {
    auto* source = MakeSource("Player", 1.0f);
    struct Case {
        float set, volume, pitch;
    };
    for (const Case c : {Case{0.5f, 0.5f, 0.5f}, Case{2.0f, 1.0f, 2.0f}, Case{-4.0f, 0.0f, -3.0f}}) {
        source->SetVolume(c.set);
        source->SetPitch(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.volume);
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch);
    }
}

TEST_F(AudioTest, PlayOnAwakeAndDisabledSources) {
    Testing::LogCapture log;
    auto* object = GameObject::Create("Ambience");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Wind", 3.0f));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(log.Messages(LogType::Warning),
                ::testing::ElementsAre("Can not play a disabled audio source"));
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "play on awake";
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndAtAPoint) {
    auto* source = MakeSource("Hero", 5.0f);
    auto swoosh = AudioClip::Create("Swoosh", 0.5f);
    source->PlayOneShot(swoosh);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "Clip");
    Frames(2);
    EXPECT_FALSE(source->isPlaying());

    auto* atPoint = AudioSource::PlayClipAtPoint(swoosh, Vector3(1, 2, 3));
    ASSERT_NE(atPoint, nullptr);
    EXPECT_EQ(atPoint->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(atPoint->spatialBlend(), 1.0f);
    EXPECT_TRUE(NullAudioLog::Contains("play Swoosh on One shot audio"));
    EXPECT_TRUE(NullAudioLog::Contains("one-shot Swoosh on Hero"));
    Frames(3);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr) << "the one-shot object goes when its clip ends";
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    auto* held = MakeSource("Held", 2.0f);
    auto* free = MakeSource("Free", 2.0f);
    free->SetIgnoreListenerPause(true);
    held->Play();
    free->Play();
    AudioListener::SetPause(true);
    Frames(2);
    EXPECT_FLOAT_EQ(held->time(), 0.0f);
    EXPECT_FLOAT_EQ(free->time(), 0.5f);
}

TEST_F(AudioTest, MixerParametersInDecibelsSetGetAndClear) {
    auto mixer = AudioMixer::Create("Master", {{"MasterVolume", 0.0f}, {"MusicVolume", -6.0f}});
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0f) << "cleared: the mixer's own value";

    value = 42.0f;
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("VoiceVolume", value));
    EXPECT_FLOAT_EQ(value, 42.0f);
    EXPECT_FALSE(mixer->ClearFloat("VoiceVolume"));
    EXPECT_THAT(NullAudioLog::Events(), ::testing::ElementsAre("mixer MusicVolume -80 on Master",
                                                               "mixer clear MusicVolume on Master"));
}

TEST_F(AudioTest, MixerGroupsRouteSources) {
    auto mixer = AudioMixer::Create("Master", {});
    auto music = mixer->AddGroup("Master/Music");
    mixer->AddGroup("Master/SFX");
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 3u);
    auto* source = MakeSource("Jukebox", 1.0f);
    source->SetOutputAudioMixerGroup(music);
    EXPECT_EQ(source->outputAudioMixerGroup()->audioMixer.lock(), mixer);
}

TEST_F(AudioTest, AGroupIsAttenuatedByTheVolumesOnItsPathInDecibels) {
    auto mixer = AudioMixer::Create("Master", {{"MasterVol", 0.0f}, {"MusicVol", 0.0f}, {"SfxVol", -6.0206f}},
                                    "MasterVol");
    auto music = mixer->AddGroup("Master/Music", "MusicVol");
    auto sfx = mixer->AddGroup("Master/SFX", "SfxVol");
    // A sibling whose name starts like the music's is not on its path.
    auto musicBox = mixer->AddGroup("Master/MusicBox", "SfxVol");
    auto loose = mixer->AddGroup("Master/Loose", "NotExposed");
    const struct {
        const char* name;
        float master;
        float musicVolume;
        float expectedMusic;
        float expectedSfx;
    } cases[] = {
        {"own values", 0.0f, 0.0f, 1.0f, 0.5f},
        {"music down 6 dB", 0.0f, -6.0206f, 0.5f, 0.5f},
        {"master down 20 dB", -20.0f, 0.0f, 0.1f, 0.05f},
        {"both add up", -6.0206f, -6.0206f, 0.25f, 0.25f},
        {"the floor is silence", 0.0f, -80.0f, 0.0f, 0.5f},
        {"the master at the floor silences all", -80.0f, 10.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mixer->SetFloat("MasterVol", c.master);
        mixer->SetFloat("MusicVol", c.musicVolume);
        EXPECT_NEAR(mixer->Attenuation(*music), c.expectedMusic, 1e-4f);
        EXPECT_NEAR(mixer->Attenuation(*sfx), c.expectedSfx, 1e-4f);
        EXPECT_NEAR(mixer->Attenuation(*musicBox), c.expectedSfx, 1e-4f);
        EXPECT_NEAR(mixer->Attenuation(*loose), mixer->Attenuation(*mixer->FindMatchingGroups("Master")[0]),
                    1e-6f)
            << "a volume that is not exposed counts as 0 dB";
    }
    mixer->ClearFloat("MasterVol");
    mixer->ClearFloat("MusicVol");
    EXPECT_FLOAT_EQ(mixer->Attenuation(*music), 1.0f) << "cleared: the mixer's own values";
    auto other = AudioMixer::Create("Other", {{"MasterVol", -80.0f}}, "MasterVol");
    EXPECT_FLOAT_EQ(other->Attenuation(*music), 1.0f) << "another mixer's group";
}

TEST_F(AudioTest, OneShotsKeepTheirClipsVolumesAndTimes) {
    auto* source = MakeSource("Hero", 5.0f);
    auto hit = AudioClip::Create("Hit", 1.0f);
    auto swoosh = AudioClip::Create("Swoosh", 0.3f);
    source->PlayOneShot(hit, 0.5f);
    Frames(1);
    source->PlayOneShot(swoosh, -1.0f);
    EXPECT_FALSE(source->isPlayingClip()) << "one-shots alone do not play the source's clip";
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[0].clip, hit);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(source->oneShots()[0].time, 0.25f);
    EXPECT_FLOAT_EQ(source->oneShots()[1].volumeScale, 0.0f) << "a negative scale is silence";
    EXPECT_NE(source->oneShots()[0].serial, source->oneShots()[1].serial);
    Frames(2);
    ASSERT_EQ(source->oneShots().size(), 1u) << "the swoosh ended";
    EXPECT_FLOAT_EQ(source->oneShots()[0].time, 0.75f);
    source->Play();
    EXPECT_TRUE(source->isPlayingClip());
}

TEST_F(AudioTest, SourcesAreFoundInEngineOrderUnderTheirObjectsNames) {
    // The game matches name fragments itself; the engine gives every source, in creation order, inactive
    // ones only when asked, each named as its object is now.
    AudioSource* music = MakeSource("Menu Music", 1.0f);
    AudioSource* click = MakeSource("Click", 1.0f);
    AudioSource* stored = MakeSource("Stored Music", 1.0f);
    stored->gameObject()->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<AudioSource>(), (std::vector<AudioSource*>{music, click}));
    EXPECT_EQ(FindObjectsOfType<AudioSource>(true), (std::vector<AudioSource*>{music, click, stored}));
    click->gameObject()->SetName("Theme MUSIC");
    EXPECT_EQ(click->name(), "Theme MUSIC");
    EXPECT_EQ(music->name(), "Menu Music");
}

TEST_F(AudioTest, ListenerIsTheFirstActiveAndEnabled) {
    EXPECT_EQ(AudioListener::main(), nullptr);
    auto* first = GameObject::Create("Camera")->AddComponent<AudioListener>();
    auto* second = GameObject::Create("Other Camera")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(AudioListener::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::main(), nullptr);
}

} // namespace
} // namespace Engine
