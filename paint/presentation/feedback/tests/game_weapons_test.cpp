// The game's shooting weapons in the hands of the phone's own player on a host: each shows its predicted
// path, makes its reticle under the HUD's controls and bursts at its muzzle when its status reports a shot.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "paint/presentation/feedback/HudControls.h"
#include "paint/presentation/feedback/WeaponMuzzleParticleFX.h"
#include "paint/presentation/feedback/WeaponProjectileSFX.h"
#include "paint/presentation/feedback/WeaponReticle.h"
#include "paint/presentation/feedback/tests/FeedbackWorld.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponBulletTrajectory.h"
#include "ui/sound/SoundClipContainer.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Weapons {
namespace {

// Runs the real weapon templates on a host, with a stand-alone transform playing the part of the
// HUD's controls rectangle.
class GameWeaponsTest : public Testing::FeedbackWorld {
protected:
    void SetUp() override {
        FeedbackWorld::SetUp();
        // The rectangle must be in place before any weapon becomes ready, since that is when the
        // reticle is made under it.
        controls = Engine::GameObject::Create("controls")->transform();
        Presentation::HudControls::SetRect(controls);
        BecomeHost();
    }

    /// The game's template of `id`, armed and ready in the hands of `hero`.
    PaintWeapon* Armed(const std::string& id, Character::Hero* hero) {
        // A missing template fails the expectation and returns null, so the caller has to assert
        // on the result before using it.
        const auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Paint/Weapons/" + id);
        EXPECT_NE(original, nullptr) << id;
        if (original == nullptr) {
            return nullptr;
        }
        Engine::GameObject* object = Engine::Instantiate(original, hero->transform());
        auto* weapon = object->GetComponent<PaintWeapon>();
        // The weapon is made Active and given its hero before it is spawned, and the wait below
        // then runs until it reports ready.
        weapon->SetState(Weapon::Active);
        weapon->SetUp(*hero);
        server.Spawn(object);
        EXPECT_TRUE(StepUntil([&] { return weapon->IsReady(); }, 30)) << id;
        Step();
        return weapon;
    }

    Engine::Transform* controls = nullptr;
};

// Each weapon gets a fighter of its own, with controllers 1 to 6 standing 8 units apart at x from
// 8 to 48, so the heroes do not overlap.
TEST_F(GameWeaponsTest, TheOwnPlayersWeaponShowsItsPathReticleAndMuzzleBursts) {
    std::uint8_t controller = 1;
    for (const char* id :
         {"pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_shotgun", "pw_sniper", "pw_umbrella"}) {
        SCOPED_TRACE(id);
        Character::Hero* hero = Fighter(controller, 1, {8.0f * controller, 0.0f, 0.0f});
        ++controller;
        // Must come before Armed: the reticle controller destroys itself at ready time if the hero
        // is not controlled locally.
        Host(hero);
        PaintWeapon* weapon = Armed(id, hero);
        ASSERT_NE(weapon, nullptr);

        auto* path = weapon->GetController<WeaponBulletTrajectory>();
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->Positions.size(), 8U);
        // The path has to begin exactly at the muzzle's origin; the next check makes sure the
        // points do not all collapse onto it.
        EXPECT_EQ(path->Positions.front(), path->originProvider.Get()->GetOriginPosition());
        EXPECT_GT((path->Positions.back() - path->Positions.front()).Magnitude(), 1.0f) << "a path ahead";
        EXPECT_EQ(path->renderers.size(), 2U);

        auto* reticle = weapon->GetController<WeaponReticle>();
        ASSERT_NE(reticle, nullptr);
        ASSERT_NE(reticle->spawnedReticle.Get(), nullptr);
        EXPECT_EQ(reticle->spawnedReticle.Get()->transform()->parent(), controls);

        auto* burst = weapon->GetController<WeaponMuzzleParticleFX>();
        ASSERT_NE(burst, nullptr);
        Engine::ParticleSystem* particles = burst->particleFX.Get();
        ASSERT_NE(particles, nullptr);
        // Particles may already be alive, so the burst is measured as a difference.
        const int before = particles->particleCount();
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        // All bits are cleared first, so only the muzzle this burst listens to reports a shot.
        // That is why the dual weapon, too, counts as one pellet below.
        shots->ReceivedMessage.UnsetAllBits().SetWeaponBit(burst->weaponIndex);
        shots->ReceivedMessage.origin = path->originProvider.Get()->GetOriginPosition();
        shots->ReceivedMessage.position = shots->ReceivedMessage.origin + Engine::Vector3{0.0f, 0.0f, 10.0f};
        // Raises the update directly instead of waiting for a message. No frame is stepped before
        // the count is read, so no time passes in which new particles could expire.
        shots->RaiseOnStatusUpdated();
        // A burst per projectile: the shotgun's volley is the catalog's 8 pellets.
        const int pellets = std::string(id) == "pw_shotgun" ? 8 : 1;
        const int added = particles->particleCount() - before;
        // A burst is 4 or 5 particles, as the upper bound of 6 is excluded. One pellet therefore
        // adds 4 to 5, and the shotgun's 8 pellets add 32 to 40.
        EXPECT_GE(added, 4 * pellets);
        EXPECT_LE(added, 5 * pellets);
        // This weapon stays in the world while the next one is tested, so its shot bit is cleared.
        shots->ReceivedMessage.UnsetAllBits();
    }
}

TEST_F(GameWeaponsTest, EveryMuzzleSoundsItsShotsHitsAndRicochetsWithClipsTheMatchHas) {
    // The sound types are registered before the container, which holds the clips, is loaded.
    UI::RegisterSoundTypes();
    auto* clips = Engine::Resources::Load<UI::SoundClipContainer>("Sounds/MatchClips");
    ASSERT_NE(clips, nullptr);
    for (const char* id :
         {"pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_shotgun", "pw_sniper", "pw_umbrella"}) {
        SCOPED_TRACE(id);
        const auto* original =
            Engine::Resources::Load<Engine::GameObject>(std::string("Prefabs/Paint/Weapons/") + id);
        ASSERT_NE(original, nullptr);
        // Reads the components straight from the template without making a copy; the argument
        // includes inactive children.
        const auto muzzles = original->GetComponentsInChildren<WeaponProjectileSFX>(true);
        // The dual weapon carries one sound component for each of its two muzzles, the others a
        // single one.
        EXPECT_EQ(muzzles.size(), std::string(id) == "pw_dual_uzi" ? 2U : 1U);
        for (const WeaponProjectileSFX* sfx : muzzles) {
            // A bullet fading out at its range is silent: the end list stays empty.
            for (const auto* list : {&sfx->startSfx, &sfx->hitSfx, &sfx->ricochetSfx}) {
                // An empty list would let the loop below pass without checking a single clip.
                ASSERT_FALSE(list->IsEmpty());
                for (const UI::SoundIdentityReference& sound : list->sounds) {
                    // Each identity must resolve to a clip in the match's container; the identity
                    // is printed on failure to show which sound lacks one.
                    EXPECT_NE(clips->GetClip(sound.identityId), nullptr) << sound.identityId;
                }
            }
            EXPECT_TRUE(sfx->endSfx.IsEmpty());
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
