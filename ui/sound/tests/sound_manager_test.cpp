/*
 * Checks how the sound manager turns a request for an identity into a playing source. A request
 * looks up the clip in the container and its fallbacks, finds the pool serving the clip's group,
 * takes or creates a source there, and then sets volume, pitch and position on it. The tests read
 * the result from the sources, the journal and captured log messages. Several of them rely on
 * index order in Sources: while earlier sounds still play, the next request takes the next source.
 */
#include "SoundFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/sound/SoundClipAction.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

namespace Vorn::UI {
namespace {

using Testing::SoundFixture;
using namespace Testing;
using Lines = std::vector<std::string>;

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, TheFirstRequestOfAGroupFillsItsPoolToTheMinimum) {
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(Sources().empty());
    manager->Play(kClick, std::nullopt);
    // One request creates three sources, but just one of them plays. The others wait as spares.
    EXPECT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Count("play Click"), 1);
    EXPECT_EQ(Sources()[0]->transform()->parent(), manager->transform());
}

TEST_F(SoundManagerTest, OverlappingLongSoundsGrowThePoolToItsMaximumThenTakeOneOver) {
    for (int i = 0; i < 11; ++i) {
        manager->Play(kReward, std::nullopt);
    }
    const auto sources = Sources();
    // The eleventh request finds all ten sources busy and the pool full, so it reuses a playing
    // one instead of being dropped: eleven play lines, ten sources.
    ASSERT_EQ(sources.size(), 10u);
    EXPECT_EQ(Count("play Reward"), 11);
    for (SoundSource* source : sources) {
        EXPECT_TRUE(source->IsPlaying());
    }
}

TEST_F(SoundManagerTest, FreeSourcesAreTakenInCreationOrderAndAPausedOneIsFree) {
    manager->Play(kReward, std::nullopt);
    manager->Play(kReward, std::nullopt);
    manager->Play(kReward, std::nullopt);
    Engine::Application::StepFor(3.0f, 0.1f); // all finished
    manager->Play(kClick, std::nullopt);
    EXPECT_EQ(Sources()[0]->ClipId(), kClick) << "the first source, not the last one played";

    manager->Play(kReward, std::nullopt); // the second source
    // Stopping through SoundSource and then playing the raw audio source keeps the first one busy
    // without a new request. The third source is free too, so the tick landing on the second shows
    // both that a paused source counts as free and that the earlier one wins.
    Sources()[0]->Stop();
    Sources()[1]->Pause();
    Sources()[0]->Source()->Play(); // busy again
    manager->Play(kTick, std::nullopt);
    EXPECT_EQ(Sources()[1]->ClipId(), kTick);
}

// One request and its outcome: the volume and pitch asked for, then the values expected on the
// audio source.
struct ValueCase {
    const char* name;
    std::int32_t identity;
    float volume;
    float pitch;
    float sourceVolume;
    float sourcePitch;
};

class RequestValueTest : public SoundFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RequestValueTest, ReachesTheAudioSourceInItsRanges) {
    const ValueCase& c = GetParam();
    // A volume of -1 and a pitch of -10 ask for the clip's own values. The two nullopt arguments
    // leave the remaining overrides unset.
    manager->Play(c.identity, c.volume, c.pitch, std::nullopt, std::nullopt);
    const Engine::AudioSource* source = Sources()[0]->Source();
    EXPECT_FLOAT_EQ(source->volume(), c.sourceVolume);
    EXPECT_FLOAT_EQ(source->pitch(), c.sourcePitch);
}

// Zero is a real volume, so "Silent" gives 0 and not the clip's 0.8. A pitch of -4 is above the
// -10 that means no override, so it counts as a request and is clamped to -3. The first field of
// each case becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Values, RequestValueTest,
                         ::testing::Values(ValueCase{"ClipsOwn", kBack, -1.0f, -10.0f, 0.8f, 1.0f},
                                           ValueCase{"Silent", kBack, 0.0f, -10.0f, 0.0f, 1.0f},
                                           ValueCase{"PitchBelowTheRange", kClick, 0.5f, -4.0f, 0.5f, -3.0f},
                                           ValueCase{"Overrides", kClick, 0.3f, 2.0f, 0.3f, 2.0f},
                                           ValueCase{"FallbackContainer", kPopupOpen, -1.0f, -10.0f, 1.0f,
                                                     1.05f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundManagerTest, ARandomPitchIsDrawnAgainForEveryPlayWithoutAnOverride) {
    std::vector<float> pitches;
    for (int i = 0; i < 6; ++i) {
        manager->Play(kTick, std::nullopt);
        const float pitch = Sources()[0]->Source()->pitch();
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        pitches.push_back(pitch);
        // Stopping frees the first source, so the next play uses it again and index 0 is the one
        // just played.
        Sources()[0]->Stop();
    }
    std::sort(pitches.begin(), pitches.end());
    // After sorting, a lowest pitch below the highest proves that at least two of the six draws
    // differ.
    EXPECT_LT(pitches.front(), pitches.back());
}

TEST_F(SoundManagerTest, AMissThroughAChainOfFallbacksIsLoggedByEveryContainerDeepestFirst) {
    auto* root = Engine::ScriptableObject::CreateInstance<SoundClipContainer>();
    auto* a = Engine::ScriptableObject::CreateInstance<SoundClipContainer>();
    auto* b = Engine::ScriptableObject::CreateInstance<SoundClipContainer>();
    root->fallbacks = {a};
    a->fallbacks = {b};
    manager->clipContainer = root;
    Engine::Testing::LogCapture log;
    manager->Play(777, std::nullopt);
    // The lookup goes from root to a to b, and each of the three logs its own miss, hence three
    // equal lines for one request.
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (Lines{"Item is not defined [777]", "Item is not defined [777]", "Item is not defined [777]"}));
    EXPECT_FALSE(root->Contains(777));
    EXPECT_TRUE(Sources().empty());

    b->fallbacks = {root}; // a loop in designer data ends instead of hanging
    // The chain is now root, a, b and back to root. The lookup has to notice that it has come
    // round and return null.
    EXPECT_EQ(root->GetClip(777), nullptr);
}

TEST_F(SoundManagerTest, MultipliedVolumeScalesTheClipsOwn) {
    SoundIdentityReference back;
    back.identityId = kBack;
    back.PlayWithMultipliedVolume(1.0f, -10.0f, std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(Sources()[0]->Source()->volume(), 0.8f);
    back.PlayWithMultipliedVolume(0.5f, -10.0f, std::nullopt, std::nullopt);
    // The factor applies to the clip's own volume of 0.8, so 0.5 gives 0.4. Passed to Play as an
    // override, the same 0.5 would replace the 0.8.
    EXPECT_FLOAT_EQ(Sources()[1]->Source()->volume(), 0.4f) << "the first one still plays";
}

TEST_F(SoundManagerTest, StopReachesOneOrEverySourceOfTheIdentity) {
    for (int i = 0; i < 3; ++i) {
        manager->Play(kReward, std::nullopt);
    }
    manager->Stop(kReward, false);
    EXPECT_EQ(Count("stop Reward"), 1);
    manager->Stop(kReward, true);
    // One source was stopped by the first call and the other two by this one, 1 + 2 = 3. The
    // source already stopped adds no second line.
    EXPECT_EQ(Count("stop Reward"), 3);
    manager->Pause(kReward, true);
    EXPECT_EQ(Count("pause Reward"), 0) << "stopped sources have nothing to pause";
}

TEST_F(SoundManagerTest, AGroupWithoutAPoolAndAClipWithoutAudioAreLogged) {
    auto* container = Engine::ScriptableObject::CreateInstance<SoundClipContainer>();
    SoundClip unserved;
    unserved.groupId = 9;
    unserved.identityId = 900;
    SoundClip missing;
    missing.groupId = kInterfaceGroup;
    missing.identityId = 901;
    missing.clipResource.resourcePath = "Sounds/Clips/Nothing";
    container->soundClips = {unserved, missing};
    manager->clipContainer = container;
    Engine::Testing::LogCapture log;

    manager->Play(900, std::nullopt);
    manager->Play(901, std::nullopt);
    // Identity 900 ends at the pool lookup with an ordinary log line and never gets as far as its
    // audio. Identity 901 has a pool but no loadable audio, which gives two errors: one for the
    // path, one for the clip.
    EXPECT_EQ(log.Messages(Engine::LogType::Log), (Lines{"Can't find source that supports group : 9"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"Resource path is not found: Sounds/Clips/Nothing", "Audio Clip is not set :901"}));
}

TEST_F(SoundManagerTest, SoundsWithoutAPositionPlayAtTheListeningCamera) {
    manager->Play(kClick, std::nullopt);
    EXPECT_EQ(Sources()[0]->transform()->position(), Engine::Vector3()) << "no camera: the origin";

    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({1, 2, 3});
    // The camera appears after a play that found none, so a failed search must not be remembered.
    manager->Play(kClick, std::nullopt);
    EXPECT_EQ(SoundManager::CameraTransform(), camera->transform());
    EXPECT_EQ(Sources()[1]->transform()->position(), Engine::Vector3(1, 2, 3));
    // A position given with the request wins over the camera.
    manager->Play(kClick, Engine::Vector3(5, 0, 0));
    EXPECT_EQ(Sources()[2]->transform()->position(), Engine::Vector3(5, 0, 0));
}

TEST_F(SoundManagerTest, TheLaterPoolNamingAGroupServesIt) {
    SoundSourcePool second = manager->poolList[0];
    second.minCapacity = 1;
    auto* holder = Engine::GameObject::Create("Holder");
    // The holder is inactive so that the manager wakes with its container and pools already set.
    holder->SetActive(false);
    auto* other = holder->AddComponent<SoundManager>();
    other->clipContainer = manager->clipContainer;
    other->poolList = {manager->poolList[0], second};
    holder->SetActive(true);
    // Both pools name the same group, so the address is compared to tell which entry was chosen.
    EXPECT_EQ(other->PoolOf(kInterfaceGroup), &other->poolList[1]);
}

TEST_F(SoundManagerTest, AnArrayLogsBadIndexesAndEmptyRandomPlays) {
    SoundIdentityReferenceArray array;
    Engine::Testing::LogCapture log;
    array.PlayRandom();
    array.sounds.resize(2);
    array.sounds[0].identityId = kClick;
    array.sounds[1].identityId = kBack;
    // With two sounds the valid indexes are 0 and 1, so 2 is the first one past the end.
    array.Play(2, -1, -10, std::nullopt, std::nullopt);
    array.Play(-1, -1, -10, std::nullopt, std::nullopt);
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (Lines{"PlayRandom: sounds array is empty", "Invalid sound index 2", "Invalid sound index -1"}));
    array.PlayAll();
    // Exactly one play each also shows that the calls with bad indexes played nothing.
    EXPECT_EQ(Count("play Click"), 1);
    EXPECT_EQ(Count("play Back"), 1);
}

TEST_F(SoundManagerTest, TheCameraCacheAndThePresetCacheResetWithTheEngine) {
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    EXPECT_NE(SoundManager::CameraTransform(), nullptr);
    ASSERT_NE(SoundIdentityPreset::Inst(), nullptr);
    EXPECT_EQ(SoundIdentityPreset::Inst()->GetIdentity(kTick)->Name(), "Tick");
    EXPECT_EQ(SoundIdentityPreset::Inst()->GetIdentity(5), nullptr);
    Engine::Application::Shutdown();
    EXPECT_FALSE(SoundIdentityPreset::HasInstance());
    // Shutdown has to clear the cached camera, or the static call would hand out a transform from
    // the engine that has ended.
    EXPECT_EQ(SoundManager::CameraTransform(), nullptr);
}

} // namespace
} // namespace Vorn::UI
