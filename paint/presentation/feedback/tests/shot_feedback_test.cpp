// The muzzle bursts, the projectile sounds and the wheel sound: how many particles a shot adds and how
// they face, which sound a start, bounce, hit and end play by the camera's distance, and the wheel sound
// that has no clip.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "paint/kinds/RollerWheelSfxUsingVelocity.h"
#include "paint/presentation/feedback/WeaponMuzzleParticleFX.h"
#include "paint/presentation/feedback/WeaponProjectileSFX.h"
#include "paint/presentation/feedback/tests/FeedbackWorld.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/WeaponElement.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {

/// A projectile of another kind than the bullet.
class LobbedProjectile : public Projectile {
public:
    // Empty because the ricochet test never flies this projectile; it is handed straight to the
    // sounds, where only its not being a BulletProjectile matters.
    void Update(float /*simulateTime*/, float /*timeStep*/) override {}
};

/// Writes down the sound list each play picks instead of playing it.
class RecordingProjectileSFX : public WeaponProjectileSFX {
    ENGINE_TYPE("Tests.RecordingProjectileSFX")
public:
    // Names in the order of the plays; tests clear it between cases because one recorder serves
    // several shots.
    std::vector<std::string> played;

protected:
    // Tells the lists apart by address, as they share one type and may hold equal contents.
    // Whatever is not one of the first three is written down as "end", so a further list would
    // need a branch of its own.
    void Play(UI::SoundIdentityReferenceArray& sounds, const Engine::Vector3& /*position*/) override {
        played.push_back(&sounds == &startSfx      ? "start"
                         : &sounds == &ricochetSfx ? "ricochet"
                         : &sounds == &hitSfx      ? "hit"
                                                   : "end");
    }
};

} // namespace Vorn::Gameplay::Weapons::Testing

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;
using Testing::LobbedProjectile;
using Testing::RecordingProjectileSFX;

// Gives every test a main camera for the sounds to measure from. Bursts are judged by the particle
// count around a call, sounds by the names a RecordingProjectileSFX writes down, and the wheel
// sound by which components are left after a frame.
class ShotFeedbackTest : public Testing::FeedbackWorld {
protected:
    void SetUp() override {
        FeedbackWorld::SetUp();
        Engine::ComponentType::Of<RecordingProjectileSFX>();
        Engine::GameObject* eye = Engine::GameObject::Create("camera");
        // Nothing hands this camera to the sounds, so it has to be marked as the main one.
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        camera = eye->transform();
    }

    /// Sounds of every kind, heard from the camera at the origin.
    RecordingProjectileSFX* Sounds() {
        Engine::GameObject* object = Engine::GameObject::Create("sounds");
        auto* sounds = object->AddComponent<RecordingProjectileSFX>();
        for (auto* list : {&sounds->startSfx, &sounds->ricochetSfx, &sounds->hitSfx, &sounds->endSfx}) {
            // One blank entry makes the list non-empty. That matters for ricochets: with no entry
            // there, a bounce goes straight to the hit sound.
            list->sounds.emplace_back();
        }
        return sounds;
    }

    Engine::Transform* camera = nullptr;
};

TEST_F(ShotFeedbackTest, AShotAddsFourOrFiveParticlesNeverSix) {
    Engine::GameObject* object = Engine::GameObject::Create("muzzle fx");
    // Kept inactive until the system is set up, so that neither component wakes with playOnAwake,
    // loop or the particle limit still at other values.
    object->SetActive(false);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().loop = false;
    // The long lifetime keeps earlier bursts from expiring while later ones are counted. 300 shots
    // of at most 5 make 1500 particles, well below the limit of 5000, so the limit can't cut a
    // burst short.
    system->main().startLifetime = 1000.0f;
    system->main().maxParticles = 5000;
    auto* fx = object->AddComponent<WeaponMuzzleParticleFX>();
    object->SetActive(true);
    Step();
    ASSERT_EQ(fx->particleFX.Get(), system);
    EXPECT_TRUE(system->isPlaying()) << "started on the first frame";
    EXPECT_TRUE(system->main().loop);
    EXPECT_FALSE(system->emission().enabled) << "only shots make particles";
    EXPECT_EQ(fx->particles.size(), 5000U);

    BulletProjectile shot;
    std::set<int> bursts;
    // Enough shots for both burst sizes to turn up by chance.
    for (int i = 0; i < 300; ++i) {
        const int before = system->particleCount();
        fx->OnProjectileStart(shot);
        bursts.insert(system->particleCount() - before);
    }
    // Comparing whole sets checks both ways: 4 and 5 must each occur, and no other size may.
    EXPECT_EQ(bursts, (std::set<int>{4, 5}));
}

TEST_F(ShotFeedbackTest, MovingParticlesFaceAlongTheirVelocity) {
    Engine::GameObject* object = Engine::GameObject::Create("muzzle fx");
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    // Without emission the system holds just the two particles set below.
    system->emission().enabled = false;
    auto* fx = object->AddComponent<WeaponMuzzleParticleFX>();
    // Lets the effect start before OnUpdate is called by hand.
    Step();
    Engine::Particle moving;
    moving.velocity = {1.0f, 0.0f, 0.0f};
    moving.remainingLifetime = 100.0f;
    Engine::Particle still;
    // Nearly at rest, so its velocity gives no usable direction. The odd rotation below must come
    // back exactly as it was set.
    still.velocity = {0.00001f, 0.0f, 0.0f};
    still.rotation3D = {1.0f, 2.0f, 3.0f};
    still.remainingLifetime = 100.0f;
    const std::vector<Engine::Particle> both{moving, still};
    system->SetParticles(both);
    // Called directly instead of through a frame, so no time passes in which the particles could
    // move or age.
    fx->OnUpdate();
    const auto faced = system->GetParticles();
    ASSERT_EQ(faced.size(), 2U);
    // Zero yaw faces +z, so a velocity along +x needs a yaw of 90 degrees and no pitch.
    EXPECT_NEAR(faced[0].rotation3D.y, 90.0f, 1e-3f);
    EXPECT_NEAR(faced[0].rotation3D.x, 0.0f, 1e-3f);
    EXPECT_EQ(faced[1].rotation3D, (Vector3{1.0f, 2.0f, 3.0f})) << "too slow to turn";
}

TEST_F(ShotFeedbackTest, TheBurstAndSoundsOnAnElementsModelJoinItsWeapon) {
    Engine::GameObject* model = Engine::GameObject::CreateTemplate("model", weaponTemplate->transform());
    model->AddComponent<WeaponElement>();
    // The effects sit two levels below the weapon, under a model with a WeaponElement, and must
    // still be found as controllers of the weapon.
    Engine::GameObject* tip = Engine::GameObject::CreateTemplate("tip", model->transform());
    tip->AddComponent<Engine::ParticleSystem>();
    tip->AddComponent<WeaponMuzzleParticleFX>();
    tip->AddComponent<WeaponProjectileSFX>();
    PaintWeapon* weapon = ReadyWeapon(Fighter(1, 1, {0.0f, 0.0f, 0.0f}));
    Step();
    EXPECT_NE(weapon->GetController<WeaponMuzzleParticleFX>(), nullptr);
    EXPECT_NE(weapon->GetController<WeaponProjectileSFX>(), nullptr);
}

TEST_F(ShotFeedbackTest, AStartSoundPlaysOnlyWithinItsDistanceOfTheCamera) {
    struct Case {
        float distance;
        bool heard;
    };
    RecordingProjectileSFX* sounds = Sounds();
    Step();
    // The limit itself is outside: 14.9 is heard and 15.0 is not. Silent rows follow heard ones on
    // the same recorder, so having heard one shot must not carry over to the next.
    for (const Case& row : {Case{14.9f, true}, Case{15.0f, false}, Case{0.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(row.distance);
        // The upward direction shows that height counts towards the distance as well.
        for (const Vector3& way :
             {Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, -1.0f}, Vector3{0.0f, 1.0f, 0.0f}}) {
            sounds->played.clear();
            BulletProjectile shot;
            shot.SetPosition(camera->position() + way * row.distance);
            sounds->OnProjectileStart(shot);
            // Ends where it started, so a shot whose start was too far away must stay silent at
            // its end too.
            sounds->OnProjectileEnd(shot);
            EXPECT_EQ(sounds->played,
                      row.heard ? (std::vector<std::string>{"start", "end"}) : std::vector<std::string>{});
        }
    }
}

TEST_F(ShotFeedbackTest, ALoneSoundPlaysWithoutADrawFromTheMatchsRandomStream) {
    struct Case {
        const char* name;
        std::size_t sounds;
        bool draws;
    };
    for (const Case& c : {Case{"one sound", 1, false}, Case{"two sounds", 2, true}}) {
        SCOPED_TRACE(c.name);
        // Uses the real component, because the recorder replaces Play and would never pick a sound
        // from the list.
        auto* sounds = Engine::GameObject::Create("sounds")->AddComponent<WeaponProjectileSFX>();
        sounds->startSfx.sounds.resize(c.sounds);
        Step();
        // Taken after the frame, so that draws made while starting up are not blamed on the sound.
        const Engine::Random::State before = Engine::Random::GetState();
        BulletProjectile shot;
        // One unit from the camera is within hearing; out of range, the lone sound would pass
        // merely by not being played.
        shot.SetPosition(camera->position() + Vector3{1.0f, 0.0f, 0.0f});
        sounds->OnProjectileStart(shot);
        EXPECT_EQ(Engine::Random::GetState() != before, c.draws);
    }
}

// The bounce just made is already counted when the sound is chosen. With a most of 2, the first
// bounce gives 1 < 2 and sounds as a ricochet, the second gives 2 < 2, which fails, and sounds as
// a hit, and the third contact ends the flight. With a most of 1, even the first bounce sounds as
// a hit.
TEST_F(ShotFeedbackTest, ABounceSoundsAsARicochetWhileTheBouncesStayBelowTheMost) {
    struct Case {
        int most;
        std::vector<std::string> heard;
    };
    const Case cases[] = {{2, {"start", "ricochet", "hit", "hit", "end"}},
                          {1, {"start", "hit", "hit", "end"}},
                          {0, {"start", "hit", "end"}}};
    RecordingProjectileSFX* sounds = Sounds();
    Step();
    // The walls stand ahead of and behind the launch, so the bullet is thrown back and forth
    // between them.
    Wall(0.0f, 3.03f);
    Wall(0.0f, -3.04f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.most);
        sounds->played.clear();
        BulletSettings flight;
        flight.velocity = 10.0f;
        // Without gravity the bullet stays at its launch height and meets the walls instead of
        // falling.
        flight.gravity = 0.0f;
        flight.minRaycastInterval = 0.1f;
        flight.layerMask = 1 << Engine::LayerMask::NameToLayer("Dynamic Only");
        flight.ricochets.max = row.most;
        // The same layers stop and bounce the bullet, so only the most decides whether a contact
        // is a bounce.
        flight.ricochets.layerMask = flight.layerMask;
        BulletProjectile shot(flight);
        // The sounds hear the shot through its own flight here, which tests the order of the calls
        // as well.
        shot.Listeners.push_back(sounds);
        shot.Start({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 0.0f);
        // Two bounces take about 1.5 seconds at 10 units a second; 400 steps allow 4, and keep a
        // bullet that never ends from hanging the test.
        for (int i = 0; i < 400 && shot.IsStarted; ++i) {
            shot.Update(0.01f, 0.01f);
        }
        EXPECT_EQ(sounds->played, row.heard);
    }
}

TEST_F(ShotFeedbackTest, AnotherProjectilesRicochetIsLoggedAndItsHitStillSounds) {
    RecordingProjectileSFX* sounds = Sounds();
    Step();
    LobbedProjectile lobbed;
    Engine::Testing::LogCapture log;
    sounds->OnProjectileHit(lobbed, Engine::RaycastHit{});
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        std::vector<std::string>{"Vorn.Gameplay.Weapons.Testing Projectile ricochet SFX is not supported"});
    // Refusing the ricochet falls back to the hit sound, so the contact is not silent.
    EXPECT_EQ(sounds->played, std::vector<std::string>{"hit"});

    sounds->played.clear();
    sounds->ricochetSfx.sounds.clear();
    sounds->OnProjectileHit(lobbed, Engine::RaycastHit{});
    // The capture still holds the first message, so a count of 1 means that nothing was added.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1U) << "no ricochet sounds, nothing to refuse";
    EXPECT_EQ(sounds->played, std::vector<std::string>{"hit"});
}

TEST_F(ShotFeedbackTest, AWheelSoundWithoutAClipGoesWithItsSource) {
    struct Case {
        const char* name;
        bool clip;
    };
    for (const Case& row : {Case{"no clip", false}, Case{"a clip", true}}) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* wheel = Engine::GameObject::Create("wheel");
        // Inactive until the source and its clip are in place, since the clip is looked for once
        // the wheel is active.
        wheel->SetActive(false);
        auto* source = wheel->AddComponent<Engine::AudioSource>();
        if (row.clip) {
            source->SetClip(Engine::AudioClip::Create("roll", 1.0f));
        }
        auto* sound = wheel->AddComponent<RollerWheelSfxUsingVelocity>();
        sound->sfx = source;
        Engine::Testing::LogCapture log;
        wheel->SetActive(true);
        Step();
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  row.clip ? std::vector<std::string>{}
                           : std::vector<std::string>{"RollerWheelSfxUsingVelocity.sfx.clip is not set"});
        // Both the sound and its source are removed when the clip is missing, while the wheel's
        // object itself stays.
        EXPECT_EQ(wheel->GetComponent<RollerWheelSfxUsingVelocity>() != nullptr, row.clip);
        EXPECT_EQ(wheel->GetComponent<Engine::AudioSource>() != nullptr, row.clip);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
