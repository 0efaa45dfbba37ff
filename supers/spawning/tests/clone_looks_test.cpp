// The clones' look where there are graphics, for the mirror and the shadow clone alike: the afterimage
// body in a material of its own, what a clone must not carry, the blink at appearance and before it
// vanishes, the hit flash, the swapped over-head displays; and a headless server without any of it.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/DamageInfo.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "hero/StatusHandler.h"
#include "match/Prefabs.h"
#include "supers/spawning/MirrorClone.h"
#include "supers/spawning/MirrorCloneController.h"
#include "supers/spawning/tests/PlacedLooksPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

// Runs the same look checks for two heroes whose Supers both send out a clone. CloneOut presses
// the owner's Super and fills in owner, controller and clone, and the tests then read the clone's
// body, tweens and displays through the controller. A listener gives each new character an
// over-head display, and it has to be in place before the first hero is made. The graphics switch
// and the headless flag are shared by the whole process and are put back at the end.
struct CloneKind {
    std::string name;
    std::string heroId;
};

class CloneLooksTest : public Testing::SuperWorld, public ::testing::WithParamInterface<CloneKind> {
protected:
    static constexpr const char* Emissive = "Vorn/CharacterSnapshotEmissive";

    void SetUp() override {
        SuperWorld::SetUp();
        // The hero templates carry their body; the look also needs an over-head display, which every
        // character gets as it is made, before its hero gathers its presentation.
        dress_ = Engine::Action<Networking::NetworkCharacter*>([](Networking::NetworkCharacter* character) {
            Engine::GameObject* status = Engine::GameObject::Create("TestStatus");
            status->transform()->SetParent(character->transform(), false);
            status->AddComponent<Character::PlayerStatusUI>();
        });
        // Kept in a member, so that TearDown can take off the same action. Left on, it would go on
        // dressing the characters of later tests.
        Networking::NetworkCharacter::OnSpawned.Add(dress_);
        const Engine::MaterialValue black = Engine::MaterialValue::OfColor(Engine::Color::black);
        // Registered with a black outline, so the white outline found on the clone's material must
        // have been set for the clone.
        Engine::Shader::Register(std::make_shared<Engine::Shader>(
            Emissive, std::vector<Engine::Shader::PropertyDefault>{{"_OutlineColorVertex", black}}));
    }
    void TearDown() override {
        Networking::NetworkCharacter::OnSpawned.Remove(dress_);
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    // Serves both kinds, so the shadow hero's Super has to be a MirrorClone as well.
    static MirrorClone* CloneSuperOf(const Hero* hero) { return dynamic_cast<MirrorClone*>(SuperOf(hero)); }
    bool Use(Hero* user) {
        Charge(user);
        // Success is judged by the number of spawned characters, so a refused press returns false
        // and does not pass for a clone.
        const std::size_t before = Networking::NetworkCharacter::Spawned.size();
        PressSuper(user);
        Step();
        Step();
        return Networking::NetworkCharacter::Spawned.size() > before;
    }
    static Hero* CloneHero(MirrorCloneController* controller) {
        // Gives null while the controller has no record or its record has no character, as after
        // the clone has vanished.
        Networking::NetworkCharacter* character =
            controller->Data() != nullptr ? controller->Data()->Character() : nullptr;
        return character != nullptr ? dynamic_cast<Hero*>(character->Hero()) : nullptr;
    }
    /// An owner with one clone out.
    void CloneOut() {
        owner = HeroAt(1, 1, GetParam().heroId, {0, 0, 0});
        ASSERT_NE(CloneSuperOf(owner), nullptr);
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with null
        // pointers.
        ASSERT_TRUE(Use(owner));
        controller = CloneSuperOf(owner)->SpawnedControllers().front();
        clone = CloneHero(controller);
        ASSERT_NE(clone, nullptr);
    }
    // Reads the render bones without a check, so it is for heroes that have a visible body.
    static Vector3 AboveHead(const Hero* hero) {
        const auto bones = Character::HeroRenderBones::Of(*hero);
        return (*bones)[Character::HeroRenderBones::Head]->position() +
               Vector3(0, MirrorCloneController::StatusAboveHead, 0);
    }
    static Vector3 StatusAt(const Hero* hero) { return hero->Refs.statusUI->transform()->position(); }

    Engine::Action<Networking::NetworkCharacter*> dress_;
    Hero* owner = nullptr;
    Hero* clone = nullptr;
    MirrorCloneController* controller = nullptr;
};

TEST_P(CloneLooksTest, TheCloneIsAnAfterimageInAMaterialOfItsOwnAndLosesWhatAFullHeroShows) {
    // Must exist before the clone appears, since the stripping it records happens on the way
    // there.
    Testing::RecordingSuperLooks looks;
    ASSERT_NO_FATAL_FAILURE(CloneOut());
    const std::shared_ptr<Engine::Material>& material = controller->AfterimageMaterial();
    ASSERT_NE(material, nullptr);
    Engine::SkinnedMeshRenderer* body = clone->Refs.skinnedMeshRenderer.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->sharedMaterials().size(), 1u);
    EXPECT_EQ(body->sharedMaterials().front(), material);
    EXPECT_EQ(material->shader()->name(), Emissive);
    EXPECT_FLOAT_EQ(material->color().a, MirrorCloneController::AfterimageAlpha);
    EXPECT_EQ(material->GetColor(MirrorCloneController::OutlineColorVertex()), Engine::Color::white);

    const auto* snapshot = Prefabs::GetCharacterSnapshot<Engine::SkinnedMeshRenderer>(GetParam().heroId);
    ASSERT_NE(snapshot, nullptr);
    // The snapshot prefab is shared, so changing its material in place would recolour the other
    // afterimages. The clone's material has to be a different object, and the prefab's must keep
    // its shader.
    EXPECT_NE(snapshot->sharedMaterial(), material) << "the afterimages' own material stays as it was";
    EXPECT_NE(snapshot->sharedMaterial()->shader()->name(), Emissive);
    // An owner with no materials passes as well, and testing for that first keeps front() off an
    // empty list.
    EXPECT_TRUE(owner->Refs.skinnedMeshRenderer->sharedMaterials().empty() ||
                owner->Refs.skinnedMeshRenderer->sharedMaterials().front() != material);

    // The removals are checked one step later, when the unwanted components have to be gone.
    Step();
    EXPECT_EQ(clone->gameObject()->GetComponentInChildren<Character::HeroSnapshotPlayer>(true), nullptr);
    EXPECT_EQ(clone->gameObject()->GetComponentInChildren<Character::HeroVelocitySnapshotEffect>(true),
              nullptr);
    EXPECT_EQ(clone->gameObject()->GetComponentInChildren<Character::PlayerSkinnedMesh>(true), nullptr);
    EXPECT_NE(owner->gameObject()->GetComponentInChildren<Character::HeroSnapshotPlayer>(true), nullptr)
        << "the owner keeps its own";
    ASSERT_EQ(looks.strippedClones.size(), 1u);
    EXPECT_EQ(looks.strippedClones.front(), clone);
}

TEST_P(CloneLooksTest, TheCloneBlinksAsItAppearsAndFlashesOnlyWhenItIsHit) {
    ASSERT_NO_FATAL_FAILURE(CloneOut());
    // Held by reference, so the later checks see the controller's present tween and not a copy
    // from this moment.
    const Engine::Tween& blink = controller->SpawnDestroyTween();
    EXPECT_TRUE(blink.IsPlaying());
    EXPECT_NEAR(blink.Duration(true), 0.6f, 1e-4f);
    EXPECT_TRUE(StepUntil([&] { return !blink.IsPlaying(); }, 20));
    // Finished but not freed: the tween has stopped playing and still exists, because it has to
    // run a second time.
    EXPECT_TRUE(blink.IsActive()) << "kept for the blink before vanishing";

    const Engine::Tween& flash = controller->DamageReceivedTween();
    auto* ownerRecord = dynamic_cast<PlayerData*>(owner->Character()->Data());
    // The second argument is the one who was hit. Calling the handler directly tries both
    // directions without dealing real damage.
    controller->OnPlayerTookDamage(controller->Data(), ownerRecord, 10, 0, 0);
    EXPECT_FALSE(flash.IsPlaying()) << "the owner was hit, not the clone";
    controller->OnPlayerTookDamage(ownerRecord, controller->Data(), 10, 0, 0);
    EXPECT_TRUE(flash.IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return !flash.IsPlaying(); }, 10));
    EXPECT_EQ(controller->AfterimageMaterial()->GetColor(MirrorCloneController::EmissionColor()),
              Engine::Color(0, 0, 0, 1))
        << "the flash ends dark";
}

TEST_P(CloneLooksTest, AKnockedOutCloneBlinksInTheLastMomentsBeforeItVanishes) {
    ASSERT_NO_FATAL_FAILURE(CloneOut());
    // Waits for the first blink to end. Otherwise the search below would take it for the one
    // before vanishing.
    ASSERT_TRUE(StepUntil([&] { return !controller->SpawnDestroyTween().IsPlaying(); }, 20));
    clone->Status()->AddDamage(
        Character::DamageInfo(nullptr, Character::DamageType::AgeDecay, Character::DamageFlags::None, 1e4f));
    const float fell = Engine::Time::time();
    ASSERT_NE(clone->Status()->GetHealthState(), Character::HealthState::Healthy);
    // Negative means not seen yet, so only the first moment of the blink is noted.
    float blinkStart = -1.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (blinkStart < 0.0f && controller->SpawnDestroyTween().IsPlaying()) {
                blinkStart = Engine::Time::time() - fell;
            }
            // The record outlives the hero, so its empty character marks the moment the clone
            // vanished.
            return controller->Data()->Character() == nullptr;
        },
        200));
    // The clone goes 5.0 seconds after its fall and the blink lasts 0.6, so it has to start at 5.0
    // - 0.6 = 4.4.
    EXPECT_NEAR(blinkStart, 4.4f, 0.1f);
    EXPECT_NEAR(Engine::Time::time() - fell, 5.0f, 0.1f);
    EXPECT_FALSE(controller->SpawnDestroyTween().IsActive()) << "freed with the clone's hero";
}

TEST_P(CloneLooksTest, TheOwnersAndTheClonesOverHeadDisplaysStartAtEachOthersHeads) {
    ASSERT_NO_FATAL_FAILURE(CloneOut());
    ASSERT_NE(owner->Refs.statusUI.Get(), nullptr);
    ASSERT_NE(clone->Refs.statusUI.Get(), nullptr);
    // Each was put above the other's head as it appeared; the heads have moved little since.
    EXPECT_LT(Vector3::Distance(StatusAt(owner), AboveHead(clone)), 0.35f);
    EXPECT_LT(Vector3::Distance(StatusAt(clone), AboveHead(owner)), 0.35f);
    // The clone's display must not be nearer to its own head than to the owner's. The small slack
    // lets a tie pass.
    EXPECT_GT(Vector3::Distance(StatusAt(clone), AboveHead(clone)) + 1e-3f,
              Vector3::Distance(StatusAt(clone), AboveHead(owner)));
}

TEST_P(CloneLooksTest, AHeadlessServerGivesTheCloneNoLook) {
    Testing::RecordingSuperLooks looks;
    // Switched off before the clone is sent out, because its look is given as it appears.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    ASSERT_NO_FATAL_FAILURE(CloneOut());
    ASSERT_TRUE(Character::Superpower::IsHeadless);
    // The clone itself still came out, as CloneOut has asserted. Only the material, the blink and
    // the stripping are left out.
    EXPECT_EQ(controller->AfterimageMaterial(), nullptr);
    EXPECT_FALSE(controller->SpawnDestroyTween().IsActive());
    EXPECT_TRUE(looks.strippedClones.empty());
}

INSTANTIATE_TEST_SUITE_P(, CloneLooksTest,
                         ::testing::Values(CloneKind{"Mirror", "h_chameleon"},
                                           CloneKind{"Shadow", "h_jaguar"}),
                         CaseName<CloneKind>);

} // namespace
} // namespace Vorn::Gameplay::Super
