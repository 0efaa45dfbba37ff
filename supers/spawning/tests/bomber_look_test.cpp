// The bomber's look where there are graphics: the bomb's look copied once per pooled bomb, its fuse
// sparks burning exactly while the fuse does, the blast's particle from the explosion pool, the renderers
// after the Super highlight, the backpack on the hero's skin; and a headless server without any of it.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "hero/SkinElement.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"
#include "supers/spawning/tests/PlacedLooksPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;

// Reads the bomb's and backpack's visuals back from the scene objects, and takes pool and particle
// requests from recorders that stand in for the presentation. A recorder has to exist before the
// hero or the blast it should witness. Bombs are dropped straight from the pool and moved on with
// SetState, while simulated steps let fuses and animations run. The graphics switch and the
// headless flag are process-wide, so the fixture puts both back after every test.
class BomberLookTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    static Bomber* BomberOf(const Hero* hero) { return dynamic_cast<Bomber*>(SuperOf(hero)); }
    // Runs until the clock has reached the end, so the last step may carry it slightly past
    // `seconds`.
    void StepFor(float seconds) {
        const float end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) {
            Step();
        }
    }
    // Goes around the Super's button, so no charge is needed. The owner's Super must be a Bomber,
    // because the cast result is dereferenced at once.
    BomberBomb* Drop(Hero* owner, const Vector3& at) {
        BomberBomb* bomb = BomberBomb::Spawn(*BomberOf(owner), at, Vector3::zero);
        EXPECT_NE(bomb, nullptr);
        return bomb;
    }
    // Counts direct children by name, so a look copied a second time onto a reused bomb would give
    // 2 here.
    static int Looks(const BomberBomb* bomb) {
        int count = 0;
        for (int i = 0; i < bomb->transform()->childCount(); ++i) {
            count += bomb->transform()->GetChild(i)->gameObject()->name() == "BombLook" ? 1 : 0;
        }
        return count;
    }
    static bool Shown(const BomberBomb* bomb) {
        const auto renderers = bomb->gameObject()->GetComponentsInChildren<Engine::Renderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (const Engine::Renderer* renderer : renderers) {
            // One disabled renderer is enough to call the bomb hidden, so a true answer means that
            // the whole bomb was switched back on.
            if (!renderer->enabled()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(BomberLookTest, TheSparksBurnWhileTheFuseDoesAndTheBlastPlaysFromTheExplosionPool) {
    Testing::RecordingMatchLooks match;
    Hero* bomber = HeroAt(1, 1, "h_bomber_bot", {0, 0, 0});
    HeroAt(2, 2, "h_alien", {8, 0, 8});
    StepFor(0.2f);
    // The second round drops the bomb that the first round sent back to the pool, which is where a
    // doubled look or sparks left burning would appear.
    for (int round = 0; round < 2; ++round) {
        BomberBomb* bomb = Drop(bomber, {3, 0.4f, 0});
        StepFor(0.3f);
        EXPECT_EQ(Looks(bomb), 1) << "one look per bomb, also when reused; round " << round;
        Engine::ParticleSystem* sparks = bomb->FuseParticles();
        ASSERT_NE(sparks, nullptr);
        EXPECT_FALSE(sparks->isEmitting()) << "an armed bomb's fuse is not lit";

        bomb->SetState(BombState::Tiggered);
        EXPECT_TRUE(sparks->isEmitting());
        // Forgets what was recorded before the fuse was lit, so the count of one below belongs to
        // this round's blast.
        match.particles.clear();
        ASSERT_TRUE(StepUntil([&] { return bomb->State() == BombState::Idle; }, 60));
        EXPECT_FALSE(sparks->isEmitting());
        ASSERT_EQ(match.particles.size(), 1u);
        EXPECT_EQ(match.particles[0].pool, BomberFX::ExplosionPool);
        // The bomb is still where it blew up when it turns idle, so its present position plus the
        // lift gives the expected place.
        EXPECT_TRUE(Vector3::Distance(match.particles[0].at, bomb->transform()->position() +
                                                                 Vector3(0, BomberBomb::ExplosionLift, 0)) <
                    1e-3f);
        StepFor(0.2f);
    }
    EXPECT_EQ(BomberBomb::Spawned.size(), 1u) << "the pooled bomb was reused";
}

TEST_F(BomberLookTest, AfterTheHighlightOnlyBombsOutOfThePoolShow) {
    Hero* bomber = HeroAt(1, 1, "h_bomber_bot", {0, 0, 0});
    BomberBomb* armed = Drop(bomber, {3, 0.4f, 0});
    BomberBomb* idle = Drop(bomber, {-3, 0.4f, 0});
    StepFor(0.2f);
    // Retired only after both drops. Had it gone idle earlier, the next drop could have reused it
    // and both pointers would name one bomb.
    idle->SetState(BombState::Idle);
    for (BomberBomb* bomb : {armed, idle}) {
        for (Engine::Renderer* renderer :
             bomb->gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
            // Both bombs start dark, so a renderer found enabled later was switched on by the
            // handler of the event.
            renderer->SetEnabled(false);
        }
    }
    // Raises the end of the highlight directly, without running a Super.
    Character::SuperCoolEffect::OnStop.Invoke();
    EXPECT_TRUE(Shown(armed));
    EXPECT_FALSE(Shown(idle));
}

TEST_F(BomberLookTest, TheBackpackHangsOnTheChestAndTheExplosionPoolIsMadeFromItsTemplate) {
    Testing::RecordingSuperLooks looks;
    Hero* hero = HeroAt(1, 1, "h_bomber_bot", {0, 0, 0});
    StepFor(0.2f);
    BomberFX* fx = BomberOf(hero)->fx.Get();
    ASSERT_NE(fx, nullptr);
    Character::SkinElement* backpack = fx->backpack.Get();
    ASSERT_NE(backpack, nullptr);
    const auto bones = Character::HeroRenderBones::Of(*hero);
    ASSERT_TRUE(bones);
    EXPECT_EQ(backpack->transform()->parent(), (*bones)[Character::HeroRenderBones::Breast]);
    ASSERT_NE(fx->BackpackRenderer(), nullptr);
    EXPECT_FALSE(fx->BackpackRenderer()->enabled()) << "no plant yet";
    // Checked before indexing, and it also shows that one hero asks for exactly one pool.
    ASSERT_EQ(looks.pools.size(), 1u);
    EXPECT_EQ(looks.pools[0], BomberFX::ExplosionPool);

    fx->OnPlantAnimationStart();
    EXPECT_TRUE(fx->BackpackRenderer()->enabled());
    // Nothing here hides the backpack, so it has to vanish by itself within the 80 steps.
    EXPECT_TRUE(StepUntil([&] { return !fx->BackpackRenderer()->enabled(); }, 80));
}

TEST_F(BomberLookTest, AHeadlessServerHasNoLookNoSparksAndNoBackpack) {
    Testing::RecordingSuperLooks looks;
    Testing::RecordingMatchLooks match;
    // Comes before the hero is made, because the Super must find no graphics device while it sets
    // itself up.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Hero* bomber = HeroAt(1, 1, "h_bomber_bot", {0, 0, 0});
    StepFor(0.2f);
    ASSERT_TRUE(Character::Superpower::IsHeadless);
    EXPECT_EQ(BomberOf(bomber)->fx.Get(), nullptr);
    EXPECT_TRUE(looks.pools.empty());
    BomberBomb* bomb = Drop(bomber, {3, 0.4f, 0});
    StepFor(0.2f);
    EXPECT_EQ(Looks(bomb), 0);
    EXPECT_EQ(bomb->FuseParticles(), nullptr);
    bomb->SetState(BombState::Tiggered);
    ASSERT_TRUE(StepUntil([&] { return bomb->State() == BombState::Idle; }, 60));
    EXPECT_EQ(bomb->Blasts(), 1) << "the bomb itself still blasts";
    EXPECT_TRUE(match.particles.empty());
}

} // namespace
} // namespace Vorn::Gameplay::Super
