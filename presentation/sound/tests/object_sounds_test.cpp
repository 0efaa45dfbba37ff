// Object and hero sounds: a loose object's landing (silent while the arena settles, then once per
// landing), footsteps by the hero's size and whose hero it is, the climbing power-punch charge tone and a
// sound riding a path follower; none of them shifts the match's random draws.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/tests/PresentedHeroes.h"
#include "presentation/sound/ObjectSounds.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSource.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Sound {
namespace {

using Engine::Vector3;

// Authored match identities and clip volumes.
constexpr std::int32_t kFootstep = 324;
constexpr std::int32_t kFootstepHeavy = 325;
constexpr std::int32_t kChargeTone = 326;
constexpr std::int32_t kCrateLanding = 327;
constexpr float kFootstepVolume = 0.6f;
constexpr float kFootstepHeavyVolume = 0.7f;

// The group is the identity's hundreds: 324 gives group 3. The result is an array with this one
// entry, so the choice of sound is not random.
UI::SoundIdentityReferenceArray Sounds(std::int32_t identity) {
    UI::SoundIdentityReference reference;
    reference.groupId = identity / 100;
    reference.identityId = identity;
    return UI::SoundIdentityReferenceArray{{reference}};
}

// Builds a world with presented heroes, the authored sound manager and a floor. Tests count what
// was heard by reading the null audio log.
class ObjectSounds : public Testing::PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        // Registration comes before the prefab is loaded and instantiated, so that its components
        // are known types by then.
        Testing::RegisterModeTestTypes();
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
        ASSERT_NE(authored, nullptr);
        sounds = Engine::Instantiate(authored)->GetComponent<UI::SoundManager>();
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        // The box is one metre high and centred at -0.5, which puts its top face at height zero.
        // The crate tests rely on that.
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        // Cleared last, so that anything started while building the world does not count as a
        // test's sound.
        Engine::NullAudioLog::Clear();
    }

    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            // The space after the name is part of the match. Without it, a count of "Footstep"
            // would also take in every "FootstepHeavy".
            n += line.rfind("play " + clip + " ", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    /// The hero's sounds with a footstep source, started.
    PlayerSFX* Dressed(const Presented& presented) {
        Engine::GameObject* object = Engine::GameObject::Create("sfx", presented.hero->transform());
        Engine::GameObject* source = Engine::GameObject::Create("footsteps", object->transform());
        // Play on awake is turned off so the source cannot add a play of its own to the log.
        source->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        source->AddComponent<UI::SoundSource>();
        auto* sfx = object->AddComponent<PlayerSFX>();
        sfx->footsteps = Sounds(kFootstep);
        sfx->footstepsHeavy = Sounds(kFootstepHeavy);
        sfx->powerPunchAnticipation = Sounds(kChargeTone);
        // The step comes after all references are assigned, so the component starts with its
        // sounds and its source in place.
        Step();
        return sfx;
    }

    UI::SoundManager* sounds = nullptr;
};

// A null clip means the movement is too short for a step, and the volume is then not looked at.
struct StepCase {
    const char* name;
    float scale;
    float moved;
    bool local;
    const char* clip;
    float volume;
};

class Footsteps : public ObjectSounds, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Footsteps, AStepNeedsTheScaledLengthAndOthersAreQuieter) {
    const StepCase& row = GetParam();
    const Presented presented = HeroOn(1, 1, Vector3(), /*synched=*/true);
    // The scale goes through the syncher, which is why this hero is created as a synched one.
    presented.hero->Syncher()->SetScale(row.scale);
    if (row.local) {
        MakeLocal(presented.record);
    }
    PlayerSFX* sfx = Dressed(presented);
    // Half a second lets the hero settle, and the log is then cleared, so a step caused by placing
    // the hero is not counted.
    StepFor(0.5f);
    Engine::NullAudioLog::Clear();
    // Moves the pelvis sideways in one jump of the given length, so the distance covered is
    // exactly the row's value.
    presented.Place(Character::HeroRenderBones::Pelvis,
                    *presented.hero->PelvisPosition() + Vector3(row.moved, 0, 0));
    StepFor(0.5f);
    // Both clips are added together, so a step that played the normal and the heavy sound at once
    // would fail.
    const int steps = Plays("Footstep") + Plays("FootstepHeavy");
    if (row.clip == nullptr) {
        EXPECT_EQ(steps, 0);
        return;
    }
    ASSERT_EQ(steps, 1);
    EXPECT_EQ(Plays(row.clip), 1);
    Engine::AudioSource* played = sfx->FootstepSource()->Source();
    // For another player's hero the clip volume is scaled by 0.385: 0.6 * 0.385 = 0.231 for a
    // normal step. The local hero's step keeps the full 0.6.
    EXPECT_NEAR(played->volume(), row.volume, 1e-5f);
    EXPECT_FALSE(played->loop());
}

// At scale 1 the needed length lies between 0.55 and 0.65, at scale 2 between 0.8 and 0.9. It
// grows with size but less than in proportion, since doubling would ask for more than 1.1.
INSTANTIATE_TEST_SUITE_P(
    Lengths, Footsteps,
    ::testing::Values(StepCase{"UsualShort", 1.0f, 0.55f, false, nullptr, 0.0f},
                      StepCase{"UsualLong", 1.0f, 0.65f, false, "Footstep", kFootstepVolume * 0.385f},
                      StepCase{"UsualLocal", 1.0f, 0.65f, true, "Footstep", kFootstepVolume},
                      StepCase{"BigShort", 2.0f, 0.8f, false, nullptr, 0.0f},
                      StepCase{"BigLong", 2.0f, 0.9f, false, "FootstepHeavy", kFootstepHeavyVolume * 0.385f}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

TEST_F(ObjectSounds, TheChargeToneClimbsToItsTopAndRestartsLowOnTheNextCharge) {
    const Presented presented = HeroOn(1, 1, Vector3());
    MakeLocal(presented.record);
    Dressed(presented);
    ASSERT_TRUE(presented.hero->Character()->IsControlledLocally());
    // Steps for the given time and returns the pitch of each tone that began. The log tells that a
    // tone started, and the pools are then searched for the source playing it, to read its pitch.
    const auto tones = [&](float seconds) {
        std::vector<float> pitches;
        const int before = Plays("ChargeTone");
        // The small margin keeps rounding in the summed frame times from adding one extra step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
            if (Plays("ChargeTone") - before > static_cast<int>(pitches.size())) {
                // Entered as zero first. If no playing source is found, the zero stays and fails
                // the pitch comparison instead of the tone going unnoticed.
                pitches.push_back(0.0f);
                for (auto& pool : sounds->poolList) {
                    for (auto& source : pool.Sources) {
                        Engine::AudioSource* audio = source->Source();
                        if (audio->isPlaying() && audio->clip() && audio->clip()->name() == "ChargeTone") {
                            pitches.back() = audio->pitch();
                        }
                    }
                }
            }
        }
        return pitches;
    };
    SharedUtility::Tools::SafeInvoke(NetworkedVFX::OnPowerPunchChange, presented.hero, true,
                                     Character::Side::Left);
    const std::vector<float> pitches = tones(3.0f);
    ASSERT_GE(pitches.size(), 10u);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // Each tone is 0.075 higher than the last, from 0.7. The seventh has 1.15, and the eighth
        // would have 1.225 but is held at 1.2, as are those after it.
        EXPECT_NEAR(pitches[i], std::min(0.7f + 0.075f * static_cast<float>(i), 1.2f), 1e-4f) << i;
    }
    SharedUtility::Tools::SafeInvoke(NetworkedVFX::OnPowerPunchChange, presented.hero, false,
                                     Character::Side::Left);
    // Once the charge has ended no further tone may start, even with a full second to do so.
    EXPECT_TRUE(tones(1.0f).empty());
    // The second charge uses the other hand and must still begin at 0.7, not where the first one
    // left off.
    SharedUtility::Tools::SafeInvoke(NetworkedVFX::OnPowerPunchChange, presented.hero, true,
                                     Character::Side::Right);
    const std::vector<float> again = tones(0.5f);
    ASSERT_FALSE(again.empty());
    EXPECT_NEAR(again[0], 0.7f, 1e-4f);
}

TEST_F(ObjectSounds, AnotherHerosChargeMakesNoTone) {
    const Presented mine = HeroOn(1, 1, Vector3());
    const Presented theirs = HeroOn(2, 2, Vector3(3, 0, 0));
    // The local player is a different hero from the one dressed with sounds and charging, so the
    // charge reaches the component but is not the local hero's.
    MakeLocal(mine.record);
    Dressed(theirs);
    SharedUtility::Tools::SafeInvoke(NetworkedVFX::OnPowerPunchChange, theirs.hero, true,
                                     Character::Side::Left);
    StepFor(1.0f);
    EXPECT_EQ(Plays("ChargeTone"), 0);
}

TEST_F(ObjectSounds, FootstepsDrawFromTheirOwnStreamAndLeaveTheMatchsAlone) {
    const Presented presented = HeroOn(1, 1, Vector3(), /*synched=*/true);
    Dressed(presented);
    StepFor(0.5f);
    Engine::NullAudioLog::Clear();
    // Taken after the hero has settled and compared after the steps, so only the footsteps lie
    // between the two states.
    const Engine::Random::State before = Engine::Random::GetState();
    // Each move of 0.7 is longer than a usual step needs, so the four moves give four sounds and
    // as many chances to touch the shared generator.
    for (int step = 1; step <= 4; ++step) {
        presented.Place(Character::HeroRenderBones::Pelvis,
                        *presented.hero->PelvisPosition() + Vector3(0.7f, 0, 0));
        StepFor(0.25f);
    }
    EXPECT_EQ(Plays("Footstep"), 4) << "a varying pitch is drawn each time";
    EXPECT_EQ(Engine::Random::GetState(), before);
}

// Two followers share one static event, but the sound belongs to the bus. The tram is there to
// prove that its trips are ignored.
class PathSounds : public ObjectSounds {
protected:
    void SetUp() override {
        ObjectSounds::SetUp();
        bus = Engine::GameObject::Create("bus")->AddComponent<NetworkPathFollower>();
        tram = Engine::GameObject::Create("tram")->AddComponent<NetworkPathFollower>();
        for (const char* name : {"front", "back"}) {
            Engine::GameObject* car = Engine::GameObject::Create(name, bus->transform());
            bus->followers.push_back(
                PathFollowerElement{Engine::Ref<Engine::Transform>(car->transform()), 0.0f, {}});
        }
        // The sound object hangs under the bus, not under a car, so any move onto a car is the
        // component's own doing.
        Engine::GameObject* object = Engine::GameObject::Create("engine sound", bus->transform());
        object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        object->AddComponent<UI::SoundSource>();
        sfx = object->AddComponent<PathFollowerSFX>();
        UI::SoundIdentityReference hum;
        hum.groupId = 3;
        hum.identityId = kFootstep;
        sfx->sounds = {hum};
        // Index 1 picks the second follower, the car named "back".
        sfx->followerIndex = 1;
        Step();
    }
    void TearDown() override {
        // The event is static and outlives the fixture. It is emptied while the objects still
        // exist, so no handler is left for a later test to call.
        NetworkPathFollower::OnFollowingChanged.Clear();
        ObjectSounds::TearDown();
    }
    // Raises the event without moving anything, which keeps the starting and stopping of the sound
    // apart from the following itself.
    static void Raise(NetworkPathFollower* follower, bool following) {
        SharedUtility::Tools::SafeInvoke(NetworkPathFollower::OnFollowingChanged, follower, following,
                                         nullptr, false);
    }
    Engine::AudioSource* Audio() const { return sfx->GetComponent<Engine::AudioSource>(); }

    NetworkPathFollower* bus = nullptr;
    NetworkPathFollower* tram = nullptr;
    PathFollowerSFX* sfx = nullptr;
};

TEST_F(PathSounds, ItsFollowersTripsStartAndStopTheSoundAndOthersDoNot) {
    Raise(tram, true);
    Step();
    EXPECT_EQ(Plays("Footstep"), 0) << "another follower's trip";
    const Engine::Random::State before = Engine::Random::GetState();
    // The generator is compared right after the call, before a step, so the draws made while
    // starting the sound are covered.
    Raise(bus, true);
    EXPECT_EQ(Engine::Random::GetState(), before) << "its own draws";
    Step();
    EXPECT_EQ(Plays("Footstep"), 1);
    EXPECT_TRUE(Audio()->isPlaying());
    // The end of the tram's trip must not silence the bus, whose sound is still playing.
    Raise(tram, false);
    Step();
    EXPECT_TRUE(Audio()->isPlaying());
    Raise(bus, false);
    Step();
    EXPECT_FALSE(Audio()->isPlaying());
}

TEST_F(PathSounds, TheSoundRidesItsElementOnlyWhileTheFollowerFollows) {
    Engine::Transform* back = bus->followers[1].transform.Get();
    back->SetPosition({5.0f, 1.0f, -3.0f});
    Step();
    // The bus is not following yet, so moving its car must leave the sound where it was.
    EXPECT_NE(sfx->transform()->position(), back->position()) << "standing still";
    bus->SetIsFollowing(true);
    // The two positions differ in x and z, which shows the sound keeps up with the car on each
    // step and does not just jump once at the start.
    for (const Vector3 at : {Vector3(6.0f, 1.0f, -3.0f), Vector3(9.0f, 1.0f, 0.0f)}) {
        back->SetPosition(at);
        Step();
        EXPECT_EQ(sfx->transform()->position(), at);
    }
    bus->SetIsFollowing(false);
    back->SetPosition({20.0f, 0.0f, 0.0f});
    Step();
    // After the stop the sound stays at the last place it followed to and does not go on to the
    // car's new one.
    EXPECT_EQ(sfx->transform()->position(), Vector3(9.0f, 1.0f, 0.0f));
}

class CrateLanding : public ObjectSounds, public ::testing::WithParamInterface<float> {};

TEST_P(CrateLanding, SilentWhileTheArenaSettlesThenOncePerLanding) {
    // The quiet time counts from the level's load, so the test is meaningful only if little of it
    // has passed when the crate appears.
    ASSERT_LT(Engine::Time::timeSinceLevelLoad(), 1.0f);
    Engine::GameObject* crate = Engine::GameObject::Create("crate");
    const float x = GetParam();
    crate->transform()->SetPosition({x, 0.5f, 0.0f});
    auto* sfx = crate->AddComponent<DynamicObjectSFX>();
    // Every layer is included, so the floor is found by the ray whatever layer it is on.
    sfx->rayLayerMask = Engine::LayerMask(~0);
    sfx->onCollisionSfx = Sounds(kCrateLanding);
    StepFor(0.5f);
    // The first contact is noticed although it makes no sound, which separates staying quiet from
    // failing to detect the floor.
    EXPECT_TRUE(sfx->HasHit());
    EXPECT_EQ(Plays("CrateLand"), 0);

    // Lifts the crate for 0.3 seconds, long enough for the component to see it off the floor, then
    // puts it back at its resting height. The positions are set by hand, so the result does not
    // hang on a fall.
    const auto dropFrom = [&](float height) {
        crate->transform()->SetPosition({x, height, 0.0f});
        StepFor(0.3f);
        crate->transform()->SetPosition({x, 0.5f, 0.0f});
        StepFor(0.3f);
    };
    // A full lift and landing inside the quiet time, which must be silent as well and not just the
    // first contact.
    dropFrom(3.0f);
    EXPECT_EQ(Plays("CrateLand"), 0);
    // The comparison includes equality, so the loop ends strictly past the quiet time and the next
    // landing is due to sound.
    while (Engine::Time::timeSinceLevelLoad() <= DynamicObjectSFX::QuietAfterLoad) {
        Step();
    }
    dropFrom(3.0f);
    EXPECT_EQ(Plays("CrateLand"), 1);
    // Sliding on the floor is not a landing.
    crate->transform()->SetPosition({x + 0.5f, 0.5f, 0.0f});
    // The crate stays at its resting height all through the move, so contact is kept and the count
    // remains at one.
    StepFor(0.3f);
    EXPECT_EQ(Plays("CrateLand"), 1);
    // Lifted just clear of the ray, then down again: a second landing.
    dropFrom(1.8f);
    EXPECT_EQ(Plays("CrateLand"), 2);
}

// All three places lie on the floor, which reaches from -10 to 10, and so does the half-metre
// slide from each of them.
INSTANTIATE_TEST_SUITE_P(Placements, CrateLanding, ::testing::Values(-6.0f, 0.0f, 4.5f));

} // namespace
} // namespace Vorn::Gameplay::Sound
