// Invisibility: its tuning and wire layout, the energy it needs and pays, the fade by viewer, who stops
// noticing the hidden hero on the authority (aiming, bots, chickens), the faint look after a hit it
// lands, the Super button let go when it shows again, and that its pose still reaches clients, in each
// role of the authority and for a human and a bot.

#include "bots/AI_Superpower.h"
#include "bots/BotHeroes.h"
#include "engine/core/Testing.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/HeroChickenTarget.h"
#include "hero/HeroPresentation.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/Invisibility.h"
#include "supers/held/InvisibilityProperties.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using State = Invisibility::InvisibleState;
using Material = ISuperPresentation::HeroMaterial;
using TargetType = Character::ChickenTarget::TargetType;
using Testing::CaseName;
using Testing::RoleCase;

// With every bit set, a hidden hero's mask of 0 and an untouched mask cannot be mistaken for each
// other, whichever bits the skins use.
constexpr std::uint32_t AllSkins = 0xFFFFFFFFu;
// 0.7 s of fade at 0.05 s a frame, counting the frame the flag arrives in.
constexpr int FadeFrames = 14;

// Shared base of the suites below. A test spawns its cat through Cat or CatSeenBy, the spawn event
// runs Dress on it, and the button and energy helpers then drive the Super one Step at a time.
// Heroes and records belong to the world of the base fixture, so the helpers hand out plain
// pointers that nobody here deletes.
class InvisibilityTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        // Hooking the spawn event spares each test from dressing its hero, and the parts exist as
        // soon as HeroAt returns.
        Hero::OnSpawned.Add(Engine::Action<Hero*>::Bind<&InvisibilityTest::Dress>(this));
    }
    void TearDown() override {
        // Remove is given a binding of the same method and object as the one added. The event is
        // static and outlives the fixture, so a binding left behind would call into a destroyed
        // test on the next spawn.
        Hero::OnSpawned.Remove(Engine::Action<Hero*>::Bind<&InvisibilityTest::Dress>(this));
        // The ignore list, the headless flag and the command line are shared by the whole process.
        // A test that stops at a failed ASSERT while its hero is hidden skips its own clean-up, so
        // they are reset here for the next test.
        Character::AimDriver::IgnoredHeroes.clear();
        Character::Superpower::IsHeadless = false;
        Engine::Application::SetCommandLine({});
        SuperWorld::TearDown();
    }

    /// The cat gets what a match gives a hero before its Super starts: a chicken target (fled, as in the
    /// chicken mode) and the presentation parts the Super switches off for opponents.
    void Dress(Hero* hero) {
        // The event fires for other heroes too, such as the h_alien enemies and victims, and those
        // stay as they spawned.
        if (hero == nullptr || !hero->IsActive() || hero->HeroId() != "h_ginger_cat") {
            return;
        }
        // RunFrom differs from the Ignore a hidden hero gets, so the role test can tell a type
        // that was put back from one that was never restored.
        hero->gameObject()->AddComponent<Character::HeroChickenTarget>()->targetType = TargetType::RunFrom;
        auto child = [&](const char* name) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->transform()->SetParent(hero->transform(), false);
            return object;
        };
        Engine::GameObject* status = child("status");
        status->AddComponent<Engine::UI::Canvas>();
        status->AddComponent<Character::PlayerStatusUI>();
        child("particles")->AddComponent<Character::PlayerParticles>();
        child("shadow")->AddComponent<Components::SpriteShadowProjector>();
        Engine::GameObject* renderers = child("renderers");
        renderers->AddComponent<Character::PlayerRendererComponents>();
        Engine::GameObject* mesh = Engine::GameObject::Create("mesh");
        mesh->transform()->SetParent(renderers->transform(), false);
        mesh->AddComponent<Engine::SkinnedMeshRenderer>();
        mesh->AddComponent<Character::PlayerSkinnedMesh>();
        // Runs last, once the parts are in place: the viewer test reads the particles and the
        // skinned mesh through Refs and stops if either is null.
        hero->Refs.Setup(*hero);
    }

    // Spawns the cat at the origin. The checks inside use EXPECT because ASSERT cannot be used in
    // a function that returns a value, so a caller that needs the Super has to assert on it
    // itself.
    Hero* Cat(std::uint8_t controller, std::uint8_t team, bool bot = false) {
        PlayerData* record = Player(controller, team, "h_ginger_cat");
        if (bot) {
            // The bot flag goes on the record before the hero spawns, so the hero is a bot's from
            // its first frame.
            record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
            EXPECT_TRUE(record->IsBot());
        }
        Hero* hero = HeroAt(record, {0, 0, 0});
        EXPECT_NE(Of(hero), nullptr);
        return hero;
    }
    // Gives null when the hero's Super is of another type, as a failed dynamic_cast on a pointer
    // does.
    static Invisibility* Of(const Hero* hero) { return dynamic_cast<Invisibility*>(SuperOf(hero)); }
    static void Hold(Hero* hero) { hero->Input().Super.Set(true); }
    static void Release(Hero* hero) { hero->Input().Super.Set(false); }
    /// Holds until the hero is fully faded here.
    bool FadeOut(Hero* hero) {
        // At 40 energy a second a frame of 0.05 s costs 2, so the 14 frames of the fade cost 28.
        // Without a charge first, the hide could end on the way, when the energy reaches 12.
        Charge(hero);
        Hold(hero);
        // The limit of 40 frames is well above the 14 a fade takes. A fade that never finishes
        // returns false, so callers wrap this in ASSERT_TRUE. It cannot be used headless, where
        // the state stays Idle.
        return StepUntil([&] { return Of(hero)->State() == State::Invisible; }, 40);
    }
    /// Whether the seeker's auto-aim, searching now, picks a body part of the target.
    static bool AimsAt(Hero* seeker, Hero* target) {
        Character::AimDriver* aim = seeker->Targeting.Get();
        // A seeker without an aim driver also counts as not aiming, so a false result means
        // something only after a true one for the same pair.
        if (aim == nullptr) {
            return false;
        }
        // Searches on the spot, so the answer does not depend on when the driver last looked for
        // targets by itself.
        aim->FindTargets();
        const auto* chosen = aim->Target();
        // The driver picks a body part and not a hero, so the choice is compared with each of the
        // target's parts.
        return chosen != nullptr &&
               std::any_of(target->Body.Controllers.begin(), target->Body.Controllers.end(),
                           [&](const auto& part) { return part.Get() == chosen; });
    }
    static float BodyAlpha(const Testing::RecordingSuperPresentation& shown, const Hero* hero) {
        // The recorder keys colours by hero, material and property. A body colour that was never
        // set gives NaN, which fails EXPECT_NEAR and EXPECT_FLOAT_EQ alike, so a missing call
        // cannot pass for an alpha of 0.
        const auto found = shown.materialColors.find({hero, Material::Body, "_Color"});
        return found != shown.materialColors.end() ? found->second.a
                                                   : std::numeric_limits<float>::quiet_NaN();
    }
};

TEST_F(InvisibilityTest, PropertiesReadFromTheCatalogAndABotHoldsItPerSecond) {
    Hero* cat = Cat(1, 1);
    const Invisibility* invisibility = Of(cat);
    ASSERT_NE(invisibility, nullptr);
    EXPECT_TRUE(invisibility->Props.disableEnergyCollectionWhenInvisible);
    EXPECT_FLOAT_EQ(invisibility->Props.dissolveDuration, 0.7f);
    EXPECT_FLOAT_EQ(invisibility->Props.spottedDuration, 1.0f);
    EXPECT_FLOAT_EQ(invisibility->visibleAlpha, 0.35f);
    // Other tests rest on this cost: 40 x 0.3 gives the threshold of 12, and 40 x 0.05 s gives the
    // 2 energy a frame takes.
    EXPECT_FLOAT_EQ(cat->Status()->energyConfig.energyConsumption, 40.0f);
    EXPECT_EQ(KindsOf(invisibility->GetEnergyConsumer()), EnergyConsumerKind::PerSecond);
    // The bot's behaviour is picked from the consumer's kinds alone, so a change of consumer would
    // also change how a bot plays this Super.
    const auto module = AI_Superpower::For(KindsOf(invisibility->GetEnergyConsumer()));
    EXPECT_NE(dynamic_cast<AI_SuperpowerPerSecond*>(module.get()), nullptr);
}

// The first two numbers go into Sanitise and the last two are what must come out of it.
struct PropertyCase {
    const char* name;
    float dissolveDuration;
    float spottedDuration;
    float expectedDissolve;
    float expectedSpotted;
};

class InvisibilityPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(InvisibilityPropertyTest, UnusableValuesFallBackToTheDefaults) {
    const PropertyCase& c = GetParam();
    InvisibilityProperties props;
    props.dissolveDuration = c.dissolveDuration;
    props.spottedDuration = c.spottedDuration;
    // Each field is judged by itself: in the ZeroFade case the fade goes back to 0.7 while the
    // spotted time keeps its 1.0.
    props.Sanitise();
    EXPECT_FLOAT_EQ(props.dissolveDuration, c.expectedDissolve);
    EXPECT_FLOAT_EQ(props.spottedDuration, c.expectedSpotted);
}

// NaN compares false with every number, so a plain check for values of zero or less would let it
// through; the NotNumbers case covers that.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Zero is treated differently in the two fields. A spotted time of 0 is kept, while a fade of 0 is
// replaced by 0.7.
INSTANTIATE_TEST_SUITE_P(Values, InvisibilityPropertyTest,
                         ::testing::Values(PropertyCase{"Usable", 0.3f, 2.0f, 0.3f, 2.0f},
                                           PropertyCase{"NoSpottedTime", 0.3f, 0.0f, 0.3f, 0.0f},
                                           PropertyCase{"ZeroFade", 0.0f, 1.0f, 0.7f, 1.0f},
                                           PropertyCase{"NegativeValues", -1.0f, -1.0f, 0.7f, 1.0f},
                                           PropertyCase{"NotNumbers", NaN, NaN, 0.7f, 1.0f}),
                         CaseName<PropertyCase>);

TEST_F(InvisibilityTest, TheFlagTravelsAtBitEightAfterTheBaseFields) {
    Hero* cat = Cat(1, 1);
    Invisibility* invisibility = Of(cat);
    Charge(cat);
    Hold(cat);
    Step();
    ASSERT_TRUE(invisibility->IsInvisible());
    EXPECT_TRUE(invisibility->IsInUse());

    // Starting to hide may have marked other fields as changed. Clearing them all and setting one
    // bit leaves the flag as the only field of this class in the delta.
    invisibility->ClearAllDirtyBits();
    invisibility->SetDirtyBit(Invisibility::IsInvisibleBit);
    Netcode::NetworkWriter delta;
    invisibility->OnSerialize(delta, false);
    // The bytes are written out in full, so a change in the order of the fields or in the width of
    // the masks fails here. The last byte is the flag itself, 1 for hidden.
    EXPECT_EQ(delta.ToArray(), (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x01}));
}

TEST_F(InvisibilityTest, StartsOnlyAboveTwelvePaysFromTheFirstFrameAndStopsAtTwelve) {
    Hero* cat = Cat(1, 1);
    Invisibility* invisibility = Of(cat);
    // Exactly 12 is the edge: the start needs more than the threshold, and holding on for three
    // frames neither starts it nor costs anything.
    Charge(cat, 12.0f);
    Hold(cat);
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_FALSE(invisibility->IsInvisible()) << "energy 12 is not above 40 x 0.3";
    }
    EXPECT_FLOAT_EQ(Energy(cat), 12.0f);

    // The button is still down from before, so added energy is enough to start and no new press is
    // needed.
    Charge(cat, 13.0f);
    Step();
    ASSERT_TRUE(invisibility->IsInvisible());
    EXPECT_NEAR(Energy(cat), 13.0f - 40.0f * Frame, 0.01f) << "the starting frame pays too";
    EXPECT_FALSE(cat->Status()->collectEnergy);
    // The first frame left 13 - 2 = 11. This step finds 11 against the threshold of 12 and ends
    // the hide before paying, so the energy stays at 11 and does not fall to 9.
    Step();
    EXPECT_FALSE(invisibility->IsInvisible()) << "11 left is at or below the threshold";
    EXPECT_TRUE(cat->Status()->collectEnergy);
    EXPECT_NEAR(Energy(cat), 13.0f - 40.0f * Frame, 0.01f) << "an ended invisibility pays nothing";
}

TEST_F(InvisibilityTest, ADizzyHeroCannotHideAndADizzyingEndsIt) {
    Hero* cat = Cat(1, 1);
    Invisibility* invisibility = Of(cat);
    Charge(cat);
    // Half a second is ten frames, and the wait below allows twenty. The button stays down all the
    // while, so the hero hides by itself once it can move again.
    cat->Movement.disableUntil = Engine::Time::time() + 0.5f;
    Hold(cat);
    Step();
    EXPECT_FALSE(invisibility->IsInvisible());
    ASSERT_TRUE(StepUntil([&] { return invisibility->IsInvisible(); }, 20)) << "free again, it hides";
    cat->Movement.disableUntil = Engine::Time::time() + 5.0f;
    Step();
    EXPECT_FALSE(invisibility->IsInvisible());
    EXPECT_FALSE(Character::AimDriver::IsIgnored(cat));
}

TEST_F(InvisibilityTest, AHeadlessServerHidesItFromAimingAndDrawsNothing) {
    // The command line is set before the cat spawns, since the headless flag is expected to be up
    // as soon as the hero exists.
    Engine::Application::SetCommandLine({"-batchmode"});
    Testing::RecordingSuperPresentation shown;
    Hero* cat = Cat(1, 1);
    Invisibility* invisibility = Of(cat);
    ASSERT_NE(invisibility, nullptr);
    EXPECT_TRUE(Character::Superpower::IsHeadless);
    Charge(cat);
    Hold(cat);
    // Two frames more than a whole fade, so an alpha or a state that moved at all would show by
    // the end. The flag is the authority's and is on all the same, while the state follows the
    // drawn fade and stays Idle.
    for (int i = 0; i < FadeFrames + 2; ++i) {
        Step();
        EXPECT_TRUE(invisibility->IsInvisible());
        EXPECT_TRUE(Character::AimDriver::IsIgnored(cat));
    }
    EXPECT_FLOAT_EQ(invisibility->Alpha(), 1.0f) << "no fade without graphics";
    EXPECT_EQ(invisibility->State(), State::Idle);
    EXPECT_TRUE(shown.Calls("OverrideHeroShader").empty());
    EXPECT_TRUE(shown.Calls("SetStatusDetailIcon").empty());
    Release(cat);
    Step();
    EXPECT_FALSE(Character::AimDriver::IsIgnored(cat));
    Engine::Application::SetCommandLine({});
}

class InvisibilityRoleTest : public InvisibilityTest, public ::testing::WithParamInterface<RoleCase> {};

/// The fade takes the dissolve time each way with every skin hidden, and on the authority aiming, bots
/// and chickens lose the hero from the frame it hides to the frame it shows.
TEST_P(InvisibilityRoleTest, FadesEachWayInTheDissolveTimeUnnoticedMeanwhile) {
    const RoleCase& c = GetParam();
    // The machine turns host before any hero spawns, so both heroes start in the role under test.
    if (c.host) {
        BecomeHost();
    }
    Hero* cat = Cat(1, 1, c.bot);
    Hero* enemy = HeroAt(2, 2, "h_alien", {0, 0, 1.0f});
    Invisibility* invisibility = Of(cat);
    ASSERT_NE(invisibility, nullptr);
    auto* chickens = cat->GetComponent<Character::HeroChickenTarget>();
    ASSERT_NE(chickens, nullptr);
    // Proves that the enemy, one metre away and on another team, can pick the cat. Without it the
    // later check that it does not aim could pass for reasons of range or angle.
    ASSERT_TRUE(AimsAt(enemy, cat)) << "seen before it hides";
    EXPECT_EQ(invisibility->OverrideSkinVisibility(AllSkins), AllSkins);

    Charge(cat);
    Hold(cat);
    int frames = 0;
    // The body runs before the condition, so the frame in which the flag turns on counts as the
    // first: 14 frames x 0.05 s = 0.7 s. The cap of 40 turns a fade that hangs into a failed
    // count.
    do {
        Step();
        ++frames;
        ASSERT_TRUE(invisibility->IsInvisible());
        EXPECT_EQ(invisibility->OverrideSkinVisibility(AllSkins), 0u) << "frame " << frames;
        EXPECT_TRUE(Character::AimDriver::IsIgnored(cat));
        EXPECT_TRUE(BotHeroes::IsHidden(*cat));
        EXPECT_EQ(chickens->targetType, TargetType::Ignore);
    } while (invisibility->State() != State::Invisible && frames < 40);
    EXPECT_EQ(frames, FadeFrames);
    EXPECT_FALSE(AimsAt(enemy, cat));

    Release(cat);
    frames = 0;
    do {
        Step();
        ++frames;
        // The flag drops on the first step after the release, while the picture needs another 14
        // frames to come back.
        ASSERT_FALSE(invisibility->IsInvisible());
        // The last frame of the fade already ends in Idle, where the skins show again, so the zero
        // mask is checked for the frames before it.
        if (invisibility->State() != State::Idle) {
            EXPECT_EQ(invisibility->OverrideSkinVisibility(AllSkins), 0u) << "frame " << frames;
        }
    } while (invisibility->State() != State::Idle && frames < 40);
    EXPECT_EQ(frames, FadeFrames);
    EXPECT_EQ(invisibility->OverrideSkinVisibility(AllSkins), AllSkins);
    EXPECT_FALSE(Character::AimDriver::IsIgnored(cat));
    EXPECT_FALSE(BotHeroes::IsHidden(*cat));
    EXPECT_EQ(chickens->targetType, TargetType::RunFrom) << "the type it had at start";
    EXPECT_TRUE(cat->Status()->collectEnergy);
    EXPECT_TRUE(AimsAt(enemy, cat));
}

INSTANTIATE_TEST_SUITE_P(Roles, InvisibilityRoleTest, ::testing::ValuesIn(Testing::AllRoles()),
                         CaseName<RoleCase>);

enum class Viewer { Owner, Teammate, Opponent, NoLocalPlayer };

// The teams and the viewer set the scene; the last three fields are what must come out. The
// viewer's team is used for a teammate or an opponent and ignored in the other cases.
struct ViewerCase {
    const char* name;
    Viewer viewer;
    std::uint8_t heroTeam;
    std::uint8_t viewerTeam;
    bool inLocalTeam;
    float alpha;
    const char* shader;
};

class InvisibilityViewerTest : public InvisibilityTest, public ::testing::WithParamInterface<ViewerCase> {
protected:
    /// The cat, as the viewer of the case sees it from this machine.
    Hero* CatSeenBy(const ViewerCase& c) {
        // Without BecomeHost this machine has no local player, so nobody here shares a team with
        // the cat.
        if (c.viewer == Viewer::NoLocalPlayer) {
            return Cat(1, c.heroTeam);
        }
        BecomeHost();
        auto* local = dynamic_cast<PlayerData*>(Networking::NetworkPlayer::Local()->Data());
        EXPECT_NE(local, nullptr);
        PlayerData* record = Player(1, c.heroTeam, "h_ginger_cat");
        if (c.viewer == Viewer::Owner) {
            // Giving the local player the record's ID makes the cat its own hero. This and the
            // team are set before the spawn below, so the Super starts with its viewer already
            // known.
            Networking::NetworkPlayer::Local()->SetPlayerID(record->PlayerID());
        } else if (local != nullptr) {
            local->SetTeamID(c.viewerTeam);
        }
        return HeroAt(record, {0, 0, 0});
    }
};

TEST_P(InvisibilityViewerTest, EachViewerSeesItsOwnAlphaAndOpponentsLoseThePanelShadowAndParticles) {
    const ViewerCase& c = GetParam();
    Testing::RecordingSuperPresentation shown;
    Hero* cat = CatSeenBy(c);
    Invisibility* invisibility = Of(cat);
    ASSERT_NE(invisibility, nullptr);
    EXPECT_EQ(invisibility->IsInLocalTeam(), c.inLocalTeam);
    EXPECT_FLOAT_EQ(invisibility->InvisibleAlpha(), c.alpha);
    auto* canvas = cat->GetComponentInChildren<Engine::UI::Canvas>(true);
    auto* shadow = cat->GetComponentInChildren<Components::SpriteShadowProjector>(true);
    Character::PlayerParticles* particles = cat->Refs.particles.Get();
    Engine::SkinnedMeshRenderer* mesh = cat->Refs.skinnedMeshRenderer.Get();
    ASSERT_TRUE(canvas != nullptr && shadow != nullptr && particles != nullptr && mesh != nullptr);

    ASSERT_TRUE(FadeOut(cat));
    // Ten more frames, half a second, show that the faded look holds and does not drift once it is
    // reached.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    ASSERT_EQ(invisibility->State(), State::Invisible);
    EXPECT_NEAR(BodyAlpha(shown, cat), c.alpha, 0.01f);
    // The lookup creates a null entry for a hero without an override, so this assertion also
    // guards the name read that follows.
    ASSERT_NE(shown.shaders[cat], nullptr);
    EXPECT_EQ(shown.shaders[cat]->name(), c.shader);
    EXPECT_EQ(canvas->enabled(), c.inLocalTeam);
    EXPECT_EQ(shadow->enabled(), c.inLocalTeam);
    EXPECT_EQ(particles->enabled(), c.inLocalTeam);
    EXPECT_EQ(mesh->shadowCastingMode(),
              c.inLocalTeam ? Engine::ShadowCastingMode::On : Engine::ShadowCastingMode::Off);
    EXPECT_TRUE(shown.detailIconShown[cat]) << "the over-head icon tells it is hidden";
    EXPECT_TRUE(shown.Calls("ReleaseHudButton super").empty());

    Release(cat);
    ASSERT_TRUE(StepUntil([&] { return invisibility->State() == State::Idle; }, 40));
    // A null shader stands for a withdrawn override.
    EXPECT_EQ(shown.shaders[cat], nullptr) << "its own shaders back";
    EXPECT_FLOAT_EQ(BodyAlpha(shown, cat), 1.0f);
    EXPECT_TRUE(canvas->enabled() && shadow->enabled() && particles->enabled());
    EXPECT_EQ(mesh->shadowCastingMode(), Engine::ShadowCastingMode::On);
    EXPECT_FALSE(shown.detailIconShown[cat]);
    // Only the owner's phone lets go of the button, and only once the hero shows again.
    EXPECT_EQ(shown.Calls("ReleaseHudButton super").size(), c.viewer == Viewer::Owner ? 1u : 0u);
}

// In BothOfNoTeam the two team numbers are equal, yet the viewer counts as an opponent: team 0
// makes no teammates.
INSTANTIATE_TEST_SUITE_P(
    Viewers, InvisibilityViewerTest,
    ::testing::Values(ViewerCase{"Owner", Viewer::Owner, 1, 1, true, 0.35f, "Vorn/HeroInvisibleSilhouette"},
                      ViewerCase{"Teammate", Viewer::Teammate, 1, 1, true, 0.35f, "Vorn/HeroInvisible"},
                      ViewerCase{"Opponent", Viewer::Opponent, 1, 2, false, 0.0f, "Vorn/HeroInvisible"},
                      ViewerCase{"BothOfNoTeam", Viewer::Opponent, 0, 0, false, 0.0f, "Vorn/HeroInvisible"},
                      ViewerCase{"NoLocalPlayer", Viewer::NoLocalPlayer, 1, 0, false, 0.0f,
                                 "Vorn/HeroInvisible"}),
    CaseName<ViewerCase>);

// Derived for CatSeenBy alone. Its cases are instantiated under its own name, so the test of the
// base suite does not run again here.
class InvisibilitySpottedTest : public InvisibilityViewerTest {};

/// A hit the hidden hero lands shows it faintly to every viewer for the spotted time, without the icon;
/// a hit someone else lands changes nothing.
TEST_P(InvisibilitySpottedTest, AHitItLandsShowsItFaintlyForOneSecond) {
    const ViewerCase& c = GetParam();
    Testing::RecordingSuperPresentation shown;
    Hero* cat = CatSeenBy(c);
    Invisibility* invisibility = Of(cat);
    ASSERT_NE(invisibility, nullptr);
    // Victim and bystander are on teams 3 and 4, apart from the cat's and the viewer's, so their
    // hits count as hits between enemies.
    Hero* victim = HeroAt(2, 3, "h_alien", {3, 0, 0});
    Hero* other = HeroAt(3, 4, "h_alien", {-3, 0, 0});
    ASSERT_TRUE(FadeOut(cat));

    victim->Status()->AddDamage(
        Character::DamageInfo(other, Character::DamageType::RightPunch, Character::DamageFlags::None, 10.0f));
    // A spotted time that is not in the future means the hero is not shown.
    Step();
    EXPECT_LE(invisibility->SpottedUntilTime(), Engine::Time::time()) << "someone else's hit";

    // On a host the hit reaches the hub through the client's call, in the frame's network update.
    const float before = Engine::Time::time();
    victim->Status()->AddDamage(
        Character::DamageInfo(cat, Character::DamageType::RightPunch, Character::DamageFlags::None, 10.0f));
    Step();
    // One second from the moment this machine learnt of the hit.
    const float hit = invisibility->SpottedUntilTime() - 1.0f;
    EXPECT_GE(hit, before - 1e-4f);
    EXPECT_LE(hit, Engine::Time::time() + 1e-4f);
    // The refill covers the 12 frames that follow, which cost 24 energy and last 0.6 s, so the
    // look is read inside the spotted second.
    Charge(cat);
    for (int i = 0; i < 12; ++i) {
        Step();
    }
    // A teammate sees 0.35 in either state, so for that case the hidden icon is what proves the
    // hero was spotted. For an opponent the alpha rises from 0.
    EXPECT_NEAR(BodyAlpha(shown, cat), 0.35f, 0.01f);
    EXPECT_FALSE(shown.detailIconShown[cat]);
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() > hit + 1.0f; }, 30));
    Charge(cat);
    for (int i = 0; i < 12; ++i) {
        Step();
    }
    // Being spotted changes the look alone: the hero has stayed hidden all along and goes back to
    // the viewer's own alpha.
    ASSERT_EQ(invisibility->State(), State::Invisible);
    EXPECT_NEAR(BodyAlpha(shown, cat), c.alpha, 0.01f);
    EXPECT_TRUE(shown.detailIconShown[cat]);
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, InvisibilitySpottedTest,
    ::testing::Values(ViewerCase{"Teammate", Viewer::Teammate, 1, 1, true, 0.35f, "Vorn/HeroInvisible"},
                      ViewerCase{"Opponent", Viewer::Opponent, 1, 2, false, 0.0f, "Vorn/HeroInvisible"},
                      ViewerCase{"NoLocalPlayer", Viewer::NoLocalPlayer, 1, 0, false, 0.0f,
                                 "Vorn/HeroInvisible"}),
    CaseName<ViewerCase>);

/// Invisibility only changes how the hero is drawn: a client still receives its pose while it hides.
TEST_F(InvisibilityTest, AClientStillReceivesTheHiddenHerosPose) {
    Hero* cat = Cat(1, 1);
    Connect(a);
    Hero* copy = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Waits for the pose as well as for the copy, since both positions are dereferenced
            // without a check below.
            copy = CopyOn<Hero>(a, cat->Character()->netId());
            return copy != nullptr && copy->PelvisPosition().has_value();
        },
        100));
    ASSERT_TRUE(FadeOut(cat));
    ASSERT_TRUE(Of(cat)->IsInvisible());
    // Shoves in a few directions: the client's copy follows each one the authority makes.
    for (const Vector3 push :
         {Vector3{12.0f, 0.0f, 0.0f}, Vector3{-12.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 12.0f}}) {
        // Each shove runs for 20 frames and costs 40 energy, so the charge is renewed to keep the
        // hero hidden through all three.
        Charge(cat);
        const Vector3 authorityStart = *cat->PelvisPosition();
        const Vector3 clientStart = *copy->PelvisPosition();
        for (auto* part : {cat->Body.Pelvis.rigid.Get(), cat->Body.Breast.rigid.Get()}) {
            ASSERT_NE(part, nullptr);
            part->SetVelocity(push);
        }
        float authorityMoved = 0.0f;
        float clientMoved = 0.0f;
        for (int i = 0; i < 20; ++i) {
            Step();
            const Vector3 direction = push.Normalized();
            // Keeps the farthest progress along the shove instead of the final place, because the
            // body can swing back before the 20 frames are over.
            authorityMoved =
                std::max(authorityMoved, Vector3::Dot(*cat->PelvisPosition() - authorityStart, direction));
            clientMoved =
                std::max(clientMoved, Vector3::Dot(*copy->PelvisPosition() - clientStart, direction));
        }
        ASSERT_TRUE(Of(cat)->IsInvisible());
        EXPECT_GT(authorityMoved, 0.1f) << "the shove moves the hero";
        // Half the distance is enough, as the client's copy may trail the authority or smooth out
        // the peak.
        EXPECT_GT(clientMoved, authorityMoved * 0.5f) << "and the client sees it";
    }
}

} // namespace
} // namespace Vorn::Gameplay::Super
