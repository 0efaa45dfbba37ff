// The ground shell's presentation: absent headless; elsewhere the hidden body, the shell model rolling out
// and riding the pelvis, the slide loop following the speed, the owner's hits shown as critical punches,
// and nothing left listening once it is gone.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Testing.h"
#include "engine/navigation/NavMesh.h"
#include "hero/HeroRenderBones.h"
#include "match/IMatchPresentation.h"
#include "match/ModeEventsBase.h"
#include "supers/held/GroundShell.h"
#include "supers/held/GroundShellFX.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;

// Checks what a player sees and hears of the ground shell by running a hero in a small world and
// recording what the presentation asks for. Body visibility and punch calls land in the recording
// presentation, particles in the recorder declared here, and the models, state and sound are read
// straight from the shell's own component. The fixture puts in a floor mesh and the particle
// recorder before a test and takes both out afterwards, because they are installed globally. Tests
// fill the energy first and then hold the button through Slide, which opens the shell and keeps it
// open.
class ShellParticles : public NoMatchPresentation {
public:
    void PlayParticle(const std::string& pool, const Vector3& at) override {
        played.push_back(pool);
        where.push_back(at);
    }
    std::vector<std::string> played;
    std::vector<Vector3> where;
};

class GroundShellFXTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        Engine::NavMeshBuildSource floor;
        // Four corners and two triangles sharing the diagonal from 0 to 2 give a flat 30 by 30
        // square at height 0. The longest slide here is 14 frames, so it ends well before the
        // edge.
        floor.vertices = {{-15, 0, -15}, {-15, 0, 15}, {15, 0, 15}, {15, 0, -15}};
        floor.indices = {0, 1, 2, 0, 2, 3};
        ASSERT_TRUE(Engine::NavMesh::Build({floor}));
        // The installed pointer is to a member of this fixture, so TearDown has to take it out
        // before the fixture is destroyed.
        IMatchPresentation::Install(&particles);
    }
    void TearDown() override {
        IMatchPresentation::Reset();
        presentation.calls.clear();
        Engine::NavMesh::Clear();
        // The command line and the headless flag are static and outlive a test, so without these
        // two resets the headless case could leak into the next one.
        Engine::Application::SetCommandLine({});
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    static GroundShell* ShellOf(const Hero* hero) { return dynamic_cast<GroundShell*>(SuperOf(hero)); }
    // Gives null both for a hero without a shell and for a shell without a presentation, so a test
    // that must tell the two apart checks the shell first.
    static GroundShellFX* FxOf(const Hero* hero) {
        GroundShell* shell = ShellOf(hero);
        return shell != nullptr ? shell->GetComponent<GroundShellFX>() : nullptr;
    }
    static Engine::Transform* RenderPelvis(const Hero* hero) {
        return (*Character::HeroRenderBones::Of(*hero))[Character::HeroRenderBones::Pelvis];
    }
    void Slide(Hero* hero, float x, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The input is written again before each step. The button is still down when this
            // returns, so a test that wants the shell closed has to release it itself.
            hero->Input().move = {x, 0.0f};
            hero->Input().Super.Set(true);
            Step();
        }
    }

    Testing::RecordingSuperPresentation presentation;
    ShellParticles particles;
};

TEST_F(GroundShellFXTest, AHeadlessServerHasNoPresentationAndTheShellStillWorks) {
    // Set before the hero is created, so that its shell already starts up headless.
    Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
    Hero* axolotl = HeroAt(1, 1, "h_axolotl", {0, 0, 0});
    GroundShell* shell = ShellOf(axolotl);
    ASSERT_NE(shell, nullptr);
    Step();
    EXPECT_EQ(shell->GetComponent<GroundShellFX>(), nullptr);
    EXPECT_EQ(shell->transform()->Find("ShellModel"), nullptr);
    EXPECT_EQ(shell->transform()->Find("GroundPiece"), nullptr);
    // The trigger belongs to the gameplay and not to the presentation, so it has to exist here as
    // well.
    EXPECT_NE(shell->ShellCollider(), nullptr);
    Charge(axolotl);
    Slide(axolotl, 1.0f, 3);
    EXPECT_TRUE(shell->IsActive());
    EXPECT_TRUE(presentation.Calls("ShowHeroBody off").empty());
}

TEST_F(GroundShellFXTest, TheShellModelRollsOutThenRidesThePelvisAndTheBodyComesBack) {
    Hero* axolotl = HeroAt(1, 1, "h_axolotl", {0, 0, 0});
    GroundShellFX* fx = FxOf(axolotl);
    ASSERT_NE(fx, nullptr);
    Step();
    // The template's loop has no clip yet; one is given so that playing it shows.
    fx->audioSource->SetClip(Engine::AudioClip::Create("slide", 1.0f));
    Engine::GameObject* model = fx->movePivot->gameObject();
    Engine::GameObject* ground = fx->groundPivot->gameObject();
    EXPECT_FALSE(model->activeSelf()) << "hidden until the shell opens";
    EXPECT_EQ(fx->State(), GroundShellFX::MoveState::None);

    Charge(axolotl);
    Slide(axolotl, 1.0f, 1);
    ASSERT_TRUE(ShellOf(axolotl)->IsActive());
    EXPECT_TRUE(model->activeSelf());
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_EQ(presentation.Calls("ShowHeroBody off", axolotl).size(), 1u);
    EXPECT_TRUE(fx->audioSource->isPlaying());
    EXPECT_EQ(fx->State(), GroundShellFX::MoveState::Starting);
    // 0.2 s of rolling out, then riding the pelvis.
    Slide(axolotl, 1.0f, 3);
    EXPECT_EQ(fx->State(), GroundShellFX::MoveState::Starting);
    Slide(axolotl, 1.0f, 2);
    EXPECT_EQ(fx->State(), GroundShellFX::MoveState::Moving);
    Slide(axolotl, 1.0f, 8);
    // The tight tolerance demands that the model sits on the pelvis being drawn, without trailing
    // behind it while the hero moves.
    EXPECT_LT(Vector3::Distance(model->transform()->position(), RenderPelvis(axolotl)->position()), 1e-4f);
    EXPECT_NEAR(ground->transform()->position().y, 0.06f, 0.02f) << "on the floor under the shell";
    EXPECT_GT(fx->audioSource->volume(), 0.3f) << "loud at speed";
    EXPECT_LE(fx->audioSource->volume(), 0.6f);
    EXPECT_GT(fx->audioSource->pitch(), 0.75f);

    axolotl->Input().Super.Set(false);
    Step();
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_EQ(presentation.Calls("ShowHeroBody on", axolotl).size(), 2u)
        << "shown at start-up and at the end";
    EXPECT_FALSE(fx->audioSource->isPlaying());
    EXPECT_EQ(fx->State(), GroundShellFX::MoveState::None);
}

struct HitCase {
    const char* name;
    bool active;
    // True when the shell's owner deals the hit and the enemy takes it; false swaps the two.
    bool byOwner;
    bool shown;
};

class GroundShellFXHitTest : public GroundShellFXTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(GroundShellFXHitTest, OnlyTheOwnersHitsInTheShellAreShownAsCriticalPunches) {
    const HitCase& c = GetParam();
    Hero* axolotl = HeroAt(1, 1, "h_axolotl", {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {3, 0, 0});
    Step();
    if (c.active) {
        Charge(axolotl);
        // Two frames without movement open the shell but leave it 3 m from the enemy, so that no
        // real contact adds a hit of its own.
        Slide(axolotl, 0.0f, 2);
        ASSERT_TRUE(ShellOf(axolotl)->IsActive());
    }
    auto* own = dynamic_cast<PlayerData*>(axolotl->Character()->Data());
    auto* hurt = dynamic_cast<PlayerData*>(enemy->Character()->Data());
    // The event is raised by hand, with the dealer first and the hurt player second. In the third
    // case the owner is the one hurt, so nothing may be shown although the shell is open.
    ModeEventsBase::RaiseOnPlayerTookDamage(c.byOwner ? own : hurt, c.byOwner ? hurt : own, 150, 35, 0);
    EXPECT_EQ(presentation.Calls("PresentCriticalPunch").size(), c.shown ? 1u : 0u);
    EXPECT_EQ(particles.played.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        // No local player: the owner's team is not the local one.
        EXPECT_EQ(particles.played.front(), "redHit");
        const Vector3 head =
            (*Character::HeroRenderBones::Of(*enemy))[Character::HeroRenderBones::Head]->position();
        // The particle belongs halfway between the owner's drawn pelvis and the victim's drawn
        // head: with those at x 0 and x 3 it would appear at x 1.5.
        const Vector3 middle = (RenderPelvis(axolotl)->position() + head) * 0.5f;
        EXPECT_LT(Vector3::Distance(particles.where.front(), middle), 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, GroundShellFXHitTest,
                         ::testing::Values(HitCase{"OwnersHitInTheShell", true, true, true},
                                           HitCase{"OwnersHitOutside", false, true, false},
                                           HitCase{"OwnerHitInTheShell", true, false, false}),
                         [](const ::testing::TestParamInfo<HitCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(GroundShellFXTest, NothingListensOnceTheSuperIsGone) {
    Hero* axolotl = HeroAt(1, 1, "h_axolotl", {0, 0, 0});
    Step();
    GroundShell* shell = ShellOf(axolotl);
    ASSERT_NE(shell, nullptr);
    // Counted after a step, once the presentation has subscribed, and compared by difference
    // because other listeners may be registered too.
    const std::size_t listening = ModeEventsBase::OnPlayerTookDamage.Count();
    EXPECT_EQ(shell->trackIsActive.OnChanged.Count(), 2u) << "the Super and its presentation";
    Engine::Object::Destroy(shell->gameObject());
    Step();
    EXPECT_EQ(ModeEventsBase::OnPlayerTookDamage.Count(), listening - 1) << "the presentation's handler left";
}

} // namespace
} // namespace Vorn::Gameplay::Super
