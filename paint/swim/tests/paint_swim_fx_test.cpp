// What clients show of a swimmer: the creature's animation by its speed and height over the grid, the body
// and its companions hidden while swimming, the end flash and its stop on re-entry, the splats where the
// swimmer leaves or lands in paint, and nothing at all where no client runs.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "match/PlayerData.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/GridRegistration.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/SplatVisualizer.h"
#include "paint/swim/PaintSwimFX.h"
#include "paint/swim/PaintSwimSplatFX.h"
#include "paint/swim/WeaponSwimBodyLeanAnimator.h"
#include "paint/swim/tests/SwimWorld.h"
#include "paint/weapons/WeaponTargets.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

using Engine::Vector3;

/// The swimming effects with the pelvis a test moves.
class PelvisSwimFX : public PaintSwimFX {
    ENGINE_TYPE("Tests.PelvisSwimFX")
public:
    // Replaces the lookup of the rendered pelvis, so the effects read their position and speed
    // from a transform that the test moves by hand.
    Engine::Transform* RenderPelvis() const override { return pelvis.Get(); }
    Engine::Ref<Engine::Transform> pelvis;
};

/// The body's look as the presentation would keep it.
class RecordingSkinnedMesh : public Character::PlayerSkinnedMesh {
    ENGINE_TYPE("Tests.RecordingSkinnedMesh")
public:
    // Hands out the same material each time, so a colour the flash writes to it can be read back
    // through `body`.
    std::shared_ptr<Engine::Material> BodyMaterial() override { return body; }
    // The colour the body must return to once the flash has run out.
    Engine::Color DefaultBodyColor() const override { return {0.2f, 0.3f, 0.4f, 1.0f}; }
    bool UseRim() override { return rim; }
    void SetUseRim(bool value) override { rim = value; }
    void SetRimColor(const Engine::Color& value) override { rimColor = value; }
    void SetEmissionColor(const Engine::Color& value) override { emission = value; }

    std::shared_ptr<Engine::Material> body = Engine::Material::Create("body", nullptr);
    bool rim = false;
    Engine::Color rimColor;
    // Starts as opaque black, which is also what the emission must go back to after the flash.
    Engine::Color emission{0.0f, 0.0f, 0.0f, 1.0f};
};

class PaintSwimFXTest : public SwimWorld {
protected:
    void SetUp() override {
        SwimWorld::SetUp();
        Presentation::RegisterPaintPresentationTypes();
        // The swimmer itself is the authority's; these tests drive the pelvis and the state by hand.
        Engine::Object::DestroyImmediate(swimTemplate->gameObject());
    }

    // Plain pointers into the scene for the test to read and drive; the struct owns none of the
    // objects.
    struct Shown {
        Character::Hero* hero = nullptr;
        PaintWeapon* weapon = nullptr;
        PelvisSwimFX* fx = nullptr;
        PaintSwimSplatFX* splats = nullptr;
        Engine::Transform* pelvis = nullptr;
        RecordingSkinnedMesh* look = nullptr;
        Engine::SkinnedMeshRenderer* creature = nullptr;
    };
    /// A hero of the team with its swimming effects as the hero template carries them, on a host.
    Shown Swimmer(std::uint8_t team = 1) {
        Shown s;
        // Each call takes the next controller number, so a test that loops over cases can add a
        // new hero beside the earlier ones.
        s.hero = HeroAt(++controller, team, "h_dragon", {0.0f, 0.0f, 0.0f});
        s.weapon = ReadyWeapon(s.hero);
        s.look = s.hero->gameObject()->AddComponent<RecordingSkinnedMesh>();
        // Set before the effects are activated, as are the body mesh and the pelvis below.
        s.hero->Refs.playerSkinnedMesh = s.look;
        // Has no parent, so it moves only when the test sets its position.
        s.pelvis = Engine::GameObject::Create("test pelvis")->transform();
        // The body as the presentation gives it: a mesh of two material slots.
        auto* body = Engine::GameObject::Create("body", s.hero->transform())
                         ->AddComponent<Engine::SkinnedMeshRenderer>();
        body->SetSharedMesh(Engine::Mesh::Create("dragon"));
        // Two slots, where the creature below starts with one, so a test can tell that the
        // creature took on the body's slot count.
        body->SetSharedMaterials(
            {Engine::Material::Create("skin", nullptr), Engine::Material::Create("eyes", nullptr)});
        s.hero->Refs.skinnedMeshRenderer = body;
        Engine::GameObject* object = Engine::GameObject::Create("swim fx", s.hero->transform());
        // Inactive until the references below are filled in, so that the effects do not start up
        // half wired.
        object->SetActive(false);
        s.fx = object->AddComponent<PelvisSwimFX>();
        s.fx->pelvis = s.pelvis;
        s.fx->animator = object->AddComponent<Engine::Animator>();
        s.creature = Engine::GameObject::Create("creature", object->transform())
                         ->AddComponent<Engine::SkinnedMeshRenderer>();
        s.creature->SetSharedMaterials({Engine::Material::Create("paint", nullptr)});
        s.fx->meshRenderer = s.creature;
        s.fx->teamColorReference.propertyName = "_Color";
        s.splats = object->AddComponent<PaintSwimSplatFX>();
        s.splats->splatVisualizers = {Presentation::SplatVisualizerResource{}};
        s.splats->splatVisualizers.front().resourcePath = "Prefabs/Paint/Splats/PaintSplat";
        object->SetActive(true);
        return s;
    }
    /// Steps `seconds` with the pelvis moving at `velocity`.
    void Move(const Shown& s, const Vector3& velocity, float seconds) {
        // The pelvis moves before each step, so the step sees the new position. At 2 m/s for 0.2 s
        // it travels about 0.4 m; a zero velocity just lets time pass.
        for (float t = 0.0f; t < seconds; t += Frame) {
            s.pelvis->SetPosition(s.pelvis->position() + velocity * Frame);
            Step();
        }
    }
    static std::int32_t State(const Shown& s) {
        // Reads the animator's parameters rather than the effect's own fields, so the tests check
        // what the creature's animation is actually given.
        return s.fx->animator->GetInteger(PaintSwimFX::StateHashId());
    }
    static float Speed(const Shown& s) { return s.fx->animator->GetFloat(PaintSwimFX::SpeedHashId()); }
    static std::vector<Presentation::SplatVisualizer*> LiveSplats() {
        std::vector<Presentation::SplatVisualizer*> live;
        for (auto* splat : Engine::FindObjectsOfType<Presentation::SplatVisualizer>(false)) {
            live.push_back(splat);
        }
        return live;
    }

    /// On a host, a swimmer that is (or is not) the phone's own player's hero dives and surfaces: the phone's
    /// steering assist while swimming and after.
    std::pair<bool, bool> SteeringAssistWhileSwimming(bool own) {
        // Comes before the swimmer is made, since the effects remove themselves where no client
        // runs.
        BecomeHost();
        Shown s = Swimmer(1);
        PlayerData* record = WeaponTargets::RecordOf(*s.hero);
        EXPECT_NE(record, nullptr);
        if (record == nullptr) {
            // An empty result is (false, false), which matches neither test's expected pair, so a
            // missing record cannot pass.
            return {};
        }
        // The match between this ID and the local player's "phone" is what makes the swimmer the
        // phone's own.
        record->SetPlayerID(own ? "phone" : "someone else");
        Engine::GameObject* object = Engine::GameObject::Create("phone's player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* input = object->AddComponent<Networking::NetworkInput>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID("phone");
        Networking::NetworkPlayer::SetLocal(player);
        // Starts switched on, so that a swim which turns it off can be told from one that leaves
        // it alone.
        input->SetSteeringAssist(true);
        s.weapon->SetState(PaintWeapon::Swim);
        // Read straight after the state change with no step between, so the assist must follow the
        // change itself and not a later frame.
        const bool swimming = input->SteeringAssist();
        s.weapon->SetState(Weapon::Active);
        const bool after = input->SteeringAssist();
        // The local player is shared through a static setter, so it is cleared here and does not
        // reach into later tests.
        Networking::NetworkPlayer::SetLocal(nullptr);
        return {swimming, after};
    }

    std::uint8_t controller = 0;
};

TEST_F(PaintSwimFXTest, TheCreatureIdlesAtHalfSpeedAtRestAndSwimsAtFullSpeedFromTheAllysPace) {
    BecomeHost();
    BakeTwoLevels();
    struct Case {
        const char* name;
        float speed; // m/s along the floor; the ally's pace is 5, the unpainted one 1
        std::int32_t state;
        float animation;
    };
    // The expected animation speed is 0.5 + speed / 5, held at 1.5. So 1 m/s gives 0.7, 2.5 gives
    // 1.0 and 5 gives 1.5, while 8 would give 2.1 and is capped. The state is chosen apart from
    // this: 1 m/s is still idle, as it is below 1.15.
    for (const Case& c : {Case{"at rest", 0.0f, PaintSwimFX::StateIdle, 0.5f},
                          Case{"below the unpainted pace's 1.15", 1.0f, PaintSwimFX::StateIdle, 0.7f},
                          Case{"half the ally's pace", 2.5f, PaintSwimFX::StateSwim, 1.0f},
                          Case{"the ally's pace", 5.0f, PaintSwimFX::StateSwim, 1.5f},
                          Case{"beyond it", 8.0f, PaintSwimFX::StateSwim, 1.5f}}) {
        SCOPED_TRACE(c.name);
        Shown s = Swimmer();
        // Starts near the floor's western side to leave room for the run: the fastest case covers
        // 8 x 1.2 = 9.6 m and ends near x 5.6, just inside the grid's edge at 6.
        s.pelvis->SetPosition({-4.0f, 0.1f, 0.0f});
        s.weapon->SetState(PaintWeapon::Swim);
        // The pelvis is moved by hand, so the ally's pace can be tried although the grid is
        // unpainted.
        Move(s, {c.speed, 0.0f, 0.0f}, 1.2f);
        EXPECT_EQ(State(s), c.state);
        EXPECT_NEAR(Speed(s), c.animation, 0.02f);
        EXPECT_EQ(s.fx->transform()->position(), s.pelvis->position()) << "the creature follows the pelvis";
    }
}

TEST_F(PaintSwimFXTest, AwayFromTheSurfaceTheCreatureJumpsWhileRisingAndFallsOtherwise) {
    BecomeHost();
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "over the floor" : "without a grid");
        Painting::PaintGrid* baked = grid ? BakeTwoLevels() : nullptr;
        Shown s = Swimmer();
        // Starts 1.5 m up, rises to about 1.9 m and comes back to about 1.5 m, so the pelvis stays
        // well away from the floor in both directions and only the sign of its vertical speed
        // changes.
        s.pelvis->SetPosition({0.0f, 1.5f, 0.0f});
        s.weapon->SetState(PaintWeapon::Swim);
        Move(s, {0.0f, 2.0f, 0.0f}, 0.2f);
        EXPECT_EQ(State(s), PaintSwimFX::StateJumpUp);
        Move(s, {0.0f, -2.0f, 0.0f}, 0.2f);
        EXPECT_EQ(State(s), PaintSwimFX::StateFallDown);
        EXPECT_TRUE(LiveSplats().empty()) << "no paint below, no splat";
        if (baked != nullptr) {
            // Removed at the end of the first round, since the second must run with no grid at
            // all.
            Engine::Object::DestroyImmediate(baked->gameObject());
        }
    }
}

TEST_F(PaintSwimFXTest, ASplatMarksALandingInPaintInTheSwimmersColourButNotLeavingUnpaintedGround) {
    BecomeHost();
    Painting::PaintGrid* grid = BakeTwoLevels();
    Shown s = Swimmer(1);
    s.pelvis->SetPosition({0.0f, 0.1f, 0.0f});
    s.weapon->SetState(PaintWeapon::Swim);
    // A moment at rest near the surface lets the effects see the swimmer there before it takes
    // off.
    Move(s, {0.0f, 0.0f, 0.0f}, 0.1f);
    // Rises 5 x 0.3 = 1.5 m, from 0.1 m to about 1.6 m, which takes it off the surface.
    Move(s, {0.0f, 5.0f, 0.0f}, 0.3f);
    EXPECT_TRUE(LiveSplats().empty()) << "took off from unpainted ground";
    // Painted while the swimmer is in the air, so the take-off was from bare ground and the
    // landing is in paint. Team 2's paint under a team 1 swimmer shows which of the two the splat
    // takes its colour from.
    PaintAll(*grid, 2); // the other team's paint
    Move(s, {0.0f, -5.0f, 0.0f}, 0.3f);
    const auto splats = LiveSplats();
    // Stops the test when there is no splat, since front() on an empty vector is undefined.
    ASSERT_EQ(splats.size(), 1u);
    EXPECT_EQ(splats.front()->TeamId(), 1) << "in the swimmer's colour";
}

TEST_F(PaintSwimFXTest, SwimmingSwapsTheBodyForTheCreatureAndLeavingFlashesItBackUnlessSwimmingAgain) {
    BecomeHost();
    Shown s = Swimmer(1);
    // May be null when the hero carries no skin target, so the checks on hide reasons below are
    // made only when there is one.
    auto* skins = s.hero->GetComponentInChildren<Character::HeroSkinTarget>(true);
    Engine::SkinnedMeshRenderer* body = s.hero->Refs.skinnedMeshRenderer.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(s.creature->gameObject()->activeSelf()) << "hidden until the swim";
    EXPECT_EQ(s.creature->sharedMesh(), body->sharedMesh()) << "the creature takes the hero's mesh";
    // The creature was given one material, so the second slot comes from matching the body's two.
    ASSERT_EQ(s.creature->sharedMaterials().size(), 2u);
    EXPECT_EQ(s.creature->materials()[1]->color(), s.fx->teamColor);

    s.weapon->SetState(PaintWeapon::Swim);
    // No step has run since the change, so the body and the creature must swap within SetState and
    // never show together for a frame.
    EXPECT_TRUE(s.creature->gameObject()->activeSelf());
    EXPECT_FALSE(body->gameObject()->activeSelf());
    if (skins != nullptr) {
        EXPECT_TRUE(skins->HideReasons.contains(PaintSwimFX::SwimHideReason));
    }

    s.weapon->SetState(Weapon::Active);
    EXPECT_FALSE(s.creature->gameObject()->activeSelf());
    EXPECT_TRUE(body->gameObject()->activeSelf());
    EXPECT_TRUE(s.fx->IsFlashing());
    // During the flash the body and its emission take the team colour, while the rim is white.
    EXPECT_EQ(s.look->body->color(), s.fx->teamColor);
    EXPECT_TRUE(s.look->rim);
    EXPECT_EQ(s.look->rimColor, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(s.look->emission, s.fx->teamColor);
    if (skins != nullptr) {
        EXPECT_FALSE(skins->HideReasons.contains(PaintSwimFX::SwimHideReason));
    }

    // A short wait only: the flash has to be cut off by the new swim and not by running out, and
    // the end of this test finds it over within 0.5 s.
    StepFor(0.1f);
    s.weapon->SetState(PaintWeapon::Swim);
    EXPECT_FALSE(s.fx->IsFlashing()) << "re-entry stops the flash";
    EXPECT_TRUE(s.creature->gameObject()->activeSelf());
    EXPECT_FALSE(body->gameObject()->activeSelf());

    // This second flash is left to run its course, after which the colour, emission and rim must
    // all be back at their resting values.
    s.weapon->SetState(Weapon::Active);
    StepFor(0.5f);
    EXPECT_FALSE(s.fx->IsFlashing());
    EXPECT_EQ(s.look->body->color(), s.look->DefaultBodyColor());
    EXPECT_EQ(s.look->emission, (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(s.look->rim);
}

TEST_F(PaintSwimFXTest, ThePhonesOwnSwimmerTurnsItsSteeringAssistOffWhileSwimmingAndBackAfter) {
    // The pair is read as while swimming, then after: off during the swim and on again once it
    // ends.
    EXPECT_EQ(SteeringAssistWhileSwimming(true), std::make_pair(false, true));
}

TEST_F(PaintSwimFXTest, AnotherPlayersSwimmerLeavesThePhonesSteeringAssistAlone) {
    // The assist was on before the swim and must stay on through both readings.
    EXPECT_EQ(SteeringAssistWhileSwimming(false), std::make_pair(true, true));
}

TEST_F(PaintSwimFXTest, WhereNoClientRunsTheEffectsRemoveThemselves) {
    // BecomeHost is not called here, which leaves a server with no client of its own.
    Shown s = Swimmer();
    Step();
    // Passing true searches inactive objects too, so an effect that was merely switched off would
    // still be found and fail the test.
    EXPECT_EQ(s.hero->GetComponentInChildren<PaintSwimFX>(true), nullptr);
    EXPECT_EQ(s.hero->GetComponentInChildren<PaintSwimSplatFX>(true), nullptr);
    EXPECT_EQ(s.weapon->GetController<PaintSwimFX>(), nullptr);
}

TEST_F(PaintSwimFXTest, TheCreatureLeansWithItsTurningRateWithinTheBendRange) {
    struct Case {
        const char* name;
        float degreesPerSecond;
        float lean; // share of the way from min to max
    };
    // The share 0.5 lies midway between -20 and 20 degrees, so going straight means no lean. The
    // fast turns are meant to reach the ends of the range: 1 gives 20 degrees and 0 gives -20.
    for (const Case& c : {Case{"straight", 0.0f, 0.5f}, Case{"turning right fast", 3000.0f, 1.0f},
                          Case{"turning left fast", -3000.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* body = Engine::GameObject::Create("creature");
        Engine::Transform* bone = Engine::GameObject::Create("spine", body->transform())->transform();
        auto* lean = body->AddComponent<WeaponSwimBodyLeanAnimator>();
        // One bone with its least and greatest lean, in that order.
        lean->sidewayTargets = {{bone, Engine::Quaternion::Euler(0.0f, 0.0f, -20.0f),
                                 Engine::Quaternion::Euler(0.0f, 0.0f, 20.0f)}};
        for (int frame = 0; frame < 10; ++frame) {
            // Written anew before each step, so that a lean left by the previous frame cannot add
            // to the next one.
            bone->SetLocalRotation(Engine::Quaternion::identity); // the animated pose
            // Multiplied on the right, so the body turns about its own up axis. The angle is
            // scaled by the frame time to keep the rate in degrees per second; more than half a
            // turn in one frame would look like a turn the other way.
            body->transform()->SetRotation(body->transform()->rotation() *
                                           Engine::Quaternion::Euler(0.0f, c.degreesPerSecond * Frame, 0.0f));
            Step();
        }
        const Engine::Quaternion expected =
            Engine::Quaternion::Lerp(Engine::Quaternion::Euler(0.0f, 0.0f, -20.0f),
                                     Engine::Quaternion::Euler(0.0f, 0.0f, 20.0f), c.lean);
        // Compares the bone's local rotation, so the turning of the body above it does not count.
        EXPECT_LT(Engine::Quaternion::Angle(bone->localRotation(), expected), 1.0f);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
