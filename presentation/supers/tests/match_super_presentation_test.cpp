// The Supers' presentation on a phone: skin colours, shaders and material values reach the hero's mesh and
// a hero without one answers none; slow-motion ends are followed until forgotten; the shake's direction
// stays inside the strength's sphere and repeats for a seed; camera targets join and leave the rig's
// group; a Super's hit by the local player kicks the camera; hiding the body hides its pieces; a Super's pool
// is made once and played where asked; a clone loses its star and regeneration particles; and nothing breaks
// where the scene has none of its parts.

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/HeroPresentation.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/CameraTargetManager.h"
#include "presentation/effects/GameplaySlowMotion.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/PlayerParticles.h"
#include "presentation/particles/PlayerSkinnedMesh.h"
#include "presentation/particles/VisibilityHelpers.h"
#include "presentation/particles/tests/PresentedHeroes.h"
#include "presentation/supers/MatchSuperPresentation.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Color;
using Material = ISuperPresentation::HeroMaterial;

// gtest builds a fresh fixture for each test, so no followed effect, generator state or scene
// object set up in one test is counted on by another.
class MatchSuperPresentationTest : public Testing::PresentedHeroesWorld {
protected:
    /// The hero's body renderer with a body and a clothing slot, gathered into its references.
    static Other::PlayerSkinnedMesh* Dress(const Presented& presented) {
        Engine::GameObject* root = presented.hero->gameObject();
        root->AddComponent<Networking::NetworkPlayerEventTrigger>();
        Engine::GameObject* renderers = Engine::GameObject::Create("renderers", root->transform());
        renderers->AddComponent<Character::PlayerRendererComponents>();
        Engine::GameObject* object = Engine::GameObject::Create("body", renderers->transform());
        // The object stays inactive while it is put together, so that whatever the mesh does on
        // activation finds the renderer, its two materials and both default shader names already
        // in place. Setting the fields after activation could leave the mesh working from empty
        // values.
        object->SetActive(false);
        auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        // The slot order matters: the body material comes first and the clothing second, and the
        // tests read them back through BodyMaterial and ClothingMaterial.
        renderer->SetSharedMaterials(
            {Engine::Material::Create("body", Engine::Shader::Find("Vorn/HeroBody")),
             Engine::Material::Create("clothing", Engine::Shader::Find("Vorn/HeroClothing"))});
        auto* mesh = object->AddComponent<Other::PlayerSkinnedMesh>();
        // These names match the shaders the two slots start with, which is why clearing a shader
        // override can be checked by name.
        mesh->characterDefault = "Vorn/HeroBody";
        mesh->clothingDefault = "Vorn/HeroClothing";
        object->SetActive(true);
        // The references are gathered last, once the whole renderer branch hangs below the hero.
        // The body-hiding test reads Refs.skinnedMeshRenderer, which depends on this call.
        presented.hero->Refs.Setup(*presented.hero);
        return mesh;
    }

    // The fixed seed lets the shake test build a second presentation with the same seed and expect
    // the same first direction.
    MatchSuperPresentation presentation{7};
};

// One hero is dressed and the other is left without a mesh. The same calls go to both: the first
// must show the values on its materials, the second must answer nullopt and log no error.
TEST_F(MatchSuperPresentationTest, SkinCallsReachTheHerosMeshAndAHeroWithoutOneAnswersNone) {
    const Presented dressed = HeroOn(1, 1, {});
    const Presented bare = HeroOn(2, 2, {5.0f, 0.0f, 0.0f});
    Other::PlayerSkinnedMesh* mesh = Dress(dressed);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};

    presentation.SetEmissionColor(*dressed.hero, red);
    EXPECT_EQ(presentation.EmissionColor(*dressed.hero), red);
    presentation.SetRim(*dressed.hero, true, red);
    EXPECT_TRUE(mesh->UseRim());
    EXPECT_EQ(presentation.RimColor(*dressed.hero), red);
    // The colour passed while switching off is only a filler; the check looks at the flag alone.
    presentation.SetRim(*dressed.hero, false, Color{});
    EXPECT_FALSE(mesh->UseRim());
    for (const Material material : {Material::Body, Material::Clothing}) {
        SCOPED_TRACE(material == Material::Body ? "body" : "clothing");
        presentation.SetHeroMaterialColor(*dressed.hero, material, "_Tint", red);
        EXPECT_EQ(presentation.HeroMaterialColor(*dressed.hero, material, "_Tint"), red);
        presentation.SetHeroMaterialFloat(*dressed.hero, material, "_Glow", 0.5f);
        // The interface has a getter for colours but none for floats, so the value is read
        // straight from the mesh's material.
        const auto slot = material == Material::Body ? mesh->BodyMaterial() : mesh->ClothingMaterial();
        EXPECT_EQ(slot->GetFloat("_Glow"), 0.5f);
    }
    const auto frozen = Engine::Shader::Find("Vorn/Frozen");
    presentation.OverrideHeroShader(*dressed.hero, frozen);
    EXPECT_EQ(mesh->BodyMaterial()->shader(), frozen);
    EXPECT_EQ(mesh->ClothingMaterial()->shader(), frozen);
    // A null shader ends the override: the body slot goes from the frozen shader back to the one
    // named in characterDefault.
    presentation.OverrideHeroShader(*dressed.hero, nullptr);
    EXPECT_EQ(mesh->BodyMaterial()->shader()->name(), "Vorn/HeroBody");

    // The capture starts only here, so the empty error list at the end speaks for the calls on the
    // bare hero and not for the setup above.
    Engine::Testing::LogCapture log;
    presentation.FlashDamage(*bare.hero);
    presentation.SetRim(*bare.hero, true, red);
    presentation.SetHeroMaterialColor(*bare.hero, Material::Body, "_Tint", red);
    presentation.OverrideHeroShader(*bare.hero, frozen);
    presentation.ShowHeroBody(*bare.hero, false);
    EXPECT_EQ(presentation.EmissionColor(*bare.hero), std::nullopt);
    EXPECT_EQ(presentation.RimColor(*bare.hero), std::nullopt);
    EXPECT_EQ(presentation.HeroMaterialColor(*bare.hero, Material::Clothing, "_Tint"), std::nullopt);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(MatchSuperPresentationTest, ASlowMotionEndIsFollowedUntilForgottenAndOnlyWhereAnEffectLives) {
    const Presented slowed = HeroOn(1, 1, {});
    const Presented plain = HeroOn(2, 2, {5.0f, 0.0f, 0.0f});
    // The effect sits on a child object, so it has to be found although the hero's own object does
    // not carry it.
    auto* effect =
        Engine::GameObject::Create("slow motion", slowed.hero->transform())->AddComponent<SlowMotionEffect>();
    int ends = 0;
    // Only the address serves as the key. This variable and the later one both hold 0, so the two
    // owners can be told apart by address but not by value.
    const int owner = 0;
    // With no effect on the hero there is nothing to follow: the call answers false, and the
    // callback must not be kept, as the final count of 0 confirms.
    EXPECT_FALSE(presentation.FollowSlowMotionEnd(*plain.hero, &owner, [&] { ++ends; }));
    ASSERT_TRUE(presentation.FollowSlowMotionEnd(*slowed.hero, &owner, [&] { ++ends; }));

    // The delegate reports both edges. True is the start and must leave the count at 0; false is
    // the end and raises it to 1.
    effect->OnSlowMotion.Invoke(true);
    EXPECT_EQ(ends, 0);
    effect->OnSlowMotion.Invoke(false);
    EXPECT_EQ(ends, 1);

    const int other = 0;
    // Forgetting under a different owner must leave the first one's entry alone, so the next end
    // still arrives and the count goes from 1 to 2.
    presentation.ForgetSlowMotionEnd(*slowed.hero, &other);
    effect->OnSlowMotion.Invoke(false);
    EXPECT_EQ(ends, 2);
    presentation.ForgetSlowMotionEnd(*slowed.hero, &owner);
    effect->OnSlowMotion.Invoke(false);
    EXPECT_EQ(ends, 2);
    // The entry itself must be gone as well, not merely silent, or the list would grow with every
    // Super.
    EXPECT_EQ(presentation.FollowedCount(), 0u);
}

TEST_F(MatchSuperPresentationTest, AShakeStaysInsideItsStrengthAndRepeatsForASeed) {
    const Presented hero = HeroOn(1, 1, {});
    // This call must also leave the generator untouched. The last check compares the first shake
    // of a new presentation with first.front(), which is this presentation's second call; a
    // direction drawn here would put the two sequences one step apart.
    presentation.ShakeCamera(*hero.hero, 1.5f, 0.3f); // no shaker: nothing to do

    auto* continuous = Engine::GameObject::Create("continuous")->AddComponent<Engine::ImpulseSource>();
    Engine::GameObject* object = Engine::GameObject::Create("shaker");
    object->SetActive(false);
    auto* shaker = object->AddComponent<CameraShaker>();
    shaker->contentiousSource = continuous;
    shaker->contentiousUseLocalSpace = false;
    object->SetActive(true);

    std::vector<Engine::Vector3> first;
    for (int i = 0; i < 20; ++i) {
        presentation.ShakeCamera(*hero.hero, 1.5f, 0.3f);
        // The strength is an upper bound on the length, not the length itself: with 1.5 any
        // magnitude from 0 to 1.5 passes, and the 1e-5 only absorbs float rounding.
        EXPECT_LE(continuous->lastVelocity().Magnitude(), 1.5f + 1e-5f);
        first.push_back(continuous->lastVelocity());
    }
    // Different first and twentieth directions show that the generator moves on between calls
    // instead of starting again from the seed.
    EXPECT_NE(first.front(), first.back());
    // Both presentations reach the same shaker in the scene, so the one source's last velocity can
    // be compared across them.
    MatchSuperPresentation again{7};
    again.ShakeCamera(*hero.hero, 1.5f, 0.3f);
    EXPECT_EQ(continuous->lastVelocity(), first.front());
}

TEST_F(MatchSuperPresentationTest, ASupersHitByTheLocalPlayerKicksTheCameraAsItsOwnPunchWould) {
    const Presented own = HeroOn(1, 1, {});
    const Presented enemy = HeroOn(2, 2, {0.0f, 0.0f, 1.0f});
    // Which side is local decides the outcome, so this has to come before the punches: the first
    // blow has the local player as aggressor, the last one has that player as victim.
    MakeLocal(own.record);
    presentation.PresentCriticalPunch(own.record, enemy.record, 30); // no shaker: nothing to do

    auto* punch = Engine::GameObject::Create("punch")->AddComponent<Engine::ImpulseSource>();
    Engine::GameObject* object = Engine::GameObject::Create("shaker");
    object->SetActive(false);
    auto* shaker = object->AddComponent<CameraShaker>();
    // A single source in the list leaves no choice of which one fires, so its emit count alone
    // tells whether the camera was kicked.
    shaker->punchSources = {punch};
    object->SetActive(true);
    presentation.PresentCriticalPunch(own.record, enemy.record, 30);
    EXPECT_EQ(punch->emitCount(), 1);
    presentation.PresentCriticalPunch(enemy.record, own.record, 30);
    EXPECT_EQ(punch->emitCount(), 1) << "a blow taken does not kick";
}

TEST_F(MatchSuperPresentationTest, CameraTargetsJoinAndLeaveTheRigsGroup) {
    Engine::Transform* target = Engine::GameObject::Create("balloon")->transform();
    presentation.AddCameraTarget(*target, 0.5f, 2.0f); // no manager: nothing to do

    Engine::GameObject* manager = Engine::GameObject::Create("targets");
    manager->AddComponent<CameraTargetManager>();
    auto* group =
        Engine::GameObject::Create("group", manager->transform())->AddComponent<Engine::TargetGroup>();
    presentation.AddCameraTarget(*target, 0.5f, 2.0f);
    // The new member is expected at the end of the group, whatever the manager has already put
    // there. That is why the weight and radius below are read from back().
    ASSERT_EQ(group->FindMember(target), group->memberCount() - 1);
    EXPECT_EQ(group->Targets.back().Weight, 0.5f);
    EXPECT_EQ(group->Targets.back().Radius, 2.0f);
    presentation.RemoveCameraTarget(*target);
    EXPECT_EQ(group->FindMember(target), -1);
}

TEST_F(MatchSuperPresentationTest, HidingTheBodyHidesItsMeshParticlesAndShadowAndShowingBringsThemBack) {
    const Presented hero = HeroOn(1, 1, {});
    Dress(hero);
    auto* particles = hero.hero->gameObject()->AddComponent<Other::PlayerParticles>();
    Engine::GameObject* shadow = Engine::GameObject::Create("shadow", hero.hero->transform());
    shadow->AddComponent<Other::FollowShadowProjector>();

    // Hiding comes first because everything starts out visible; the second pass then proves a real
    // return from the hidden state. Disabled() is the inverse of the other two flags, hence the
    // negation.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        presentation.ShowHeroBody(*hero.hero, shown);
        EXPECT_EQ(hero.hero->Refs.skinnedMeshRenderer->enabled(), shown);
        EXPECT_EQ(particles->Disabled(), !shown);
        EXPECT_EQ(shadow->activeSelf(), shown);
    }
}

TEST_F(MatchSuperPresentationTest, ASupersPoolIsMadeOnceAndPlayedWhereAsked) {
    Engine::GameObject* etalon = Engine::GameObject::Create("smoke");
    // With play-on-awake off, isPlaying() at the end can be credited to the PlayParticle call and
    // not to the system starting by itself.
    etalon->AddComponent<Engine::ParticleSystem>()->main().playOnAwake = false;
    presentation.AddParticlePool("smoke", *etalon); // no particles manager: nothing to do

    auto* particles = Engine::GameObject::Create("particles")->AddComponent<Other::GameplayParticles>();
    presentation.AddParticlePool("smoke", *etalon);
    ASSERT_EQ(particles->Pools.count("smoke"), 1u);
    Engine::GameObject* second = Engine::GameObject::Create("other smoke");
    second->AddComponent<Engine::ParticleSystem>();
    // A second template under a name already taken must be ignored: the pool keeps one entry, and
    // its template is still the first object's system.
    presentation.AddParticlePool("smoke", *second);
    ASSERT_EQ(particles->Pools["smoke"].size(), 1u);
    EXPECT_EQ(particles->Pools["smoke"].front().Template(), etalon->GetComponent<Engine::ParticleSystem>());

    Engine::Transform* parent = Engine::GameObject::Create("hand")->transform();
    presentation.PlayParticle("smoke", {1.0f, 2.0f, 3.0f}, parent, 2.0f);
    // The played instance hangs below the given parent; the assertion also protects the
    // GetChild(0) that follows.
    ASSERT_EQ(parent->childCount(), 1);
    auto* played = parent->GetChild(0)->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->isPlaying());
    // The point is compared in world space even though the instance has a parent, while the factor
    // 2 is expected on all three axes of the local scale.
    EXPECT_EQ(played->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(played->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(MatchSuperPresentationTest, ACloneLosesItsStarAndRegenerationParticles) {
    const Presented clone = HeroOn(1, 1, {});
    auto* particles = clone.hero->gameObject()->AddComponent<Other::PlayerParticles>();
    Engine::GameObject* stars = Engine::GameObject::Create("stars", clone.hero->transform());
    Engine::GameObject* regeneration = Engine::GameObject::Create("regeneration", clone.hero->transform());
    // The dust is the control: it is a particle system below the clone too, but no PlayerParticles
    // field names it, so it must survive. Removing every system found under the hero would fail
    // here.
    Engine::GameObject* dust = Engine::GameObject::Create("dust", clone.hero->transform());
    particles->starsParticles = stars->AddComponent<Engine::ParticleSystem>();
    particles->regenerationParticles = regeneration->AddComponent<Engine::ParticleSystem>();
    dust->AddComponent<Engine::ParticleSystem>();

    // The objects are watched through Ref, which turns false once its object is destroyed; a raw
    // pointer could not be tested after that.
    const Engine::Ref<Engine::GameObject> watched[] = {stars, regeneration, dust};
    presentation.RemoveCloneExtras(*clone.hero);
    // Destruction may be put off until the frame is processed, so the world advances once before
    // the references are checked.
    Step();
    EXPECT_FALSE(watched[0]);
    EXPECT_FALSE(watched[1]);
    EXPECT_TRUE(watched[2]);
}

} // namespace
} // namespace Vorn::Gameplay::Super
