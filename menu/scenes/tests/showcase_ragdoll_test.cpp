// The menu's showcase hero: it stands by its forces on kinematic feet, answers taps, pulls and turntable
// drags, and is built, dressed and rebuilt as the screens ask.
#include "ShowcaseWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/RagdollMaker.h"
#include "hero/SkinTarget.h"
#include "menu/scenes/ShowcaseWeaponMount.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkIdentity.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "paint/presentation/ShowcaseWeaponSetUpAligner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Testing::ShowcaseWorld;

// The head's up axis stays within this many degrees of the vertical while the hero stands: the standing
// torques hold it within a few degrees; a hero that slumps or topples leaves it far behind.
constexpr float kMaxHeadTilt = 20.0f;

// The share of a 90 degree turntable turn the hips follow once the hero has settled.
constexpr float kHipsFollowShare = 0.3f;

// Tests that depend on a hero's build loop over these three; the others pick a single one.
const char* const kHeroes[] = {"h_panda", "h_shark", "h_wolf"};

// The part's caches are refreshed before Up() is read, so that the angle belongs to the current
// step and not to an earlier one.
float HeadTilt(ShowcaseRagdollVisualizer& visualizer) {
    visualizer.Body.Head.UpdateCaches();
    return Engine::Vector3::Angle(visualizer.Body.Head.Up(), Engine::Vector3::up);
}

/// The largest head tilt over `steps` steps.
float WorstTiltOver(ShowcaseRagdollVisualizer& visualizer, int steps) {
    // The tilt is measured after each single step, so a hero that tips over and recovers within
    // the span still fails. Checking only the last step would miss that.
    float worst = 0.0f;
    for (int i = 0; i < steps; ++i) {
        ShowcaseWorld::Run(1);
        worst = std::max(worst, HeadTilt(visualizer));
    }
    return worst;
}

/// Yaw in degrees of a transform's forward axis about the world's up axis.
float Yaw(const Engine::Transform& t) {
    // The x component goes first, so +z reads as 0 degrees and +x as 90. The factor turns radians
    // into degrees. The result lies within -180 to 180, so differences have to go through
    // YawDelta.
    const Engine::Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

// The shortest signed way between two yaws. From 170 to -170 the plain difference is -340, and
// adding 360 gives the true turn of 20. A turn of more than half a circle cannot be told from a
// shorter one the other way.
float YawDelta(float from, float to) {
    float d = to - from;
    while (d > 180.0f) {
        d -= 360.0f;
    }
    while (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

// One world with one showcase slot serves each test. A loop inside a test reuses that slot, so
// whatever the visualizer and its turntable keep between heroes must be cleared by the loop
// itself.
class ShowcaseTest : public ::testing::Test {
protected:
    // Building happens here and not in a constructor because ASSERT macros cannot be used there; a
    // failed build also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(world.Build()); }

    // Visibility is set on each call, so a hero hidden earlier does not stay hidden. The reference
    // returned is the same visualizer each time, showing whatever hero was created last.
    ShowcaseRagdollVisualizer& Show(const std::string& heroId) {
        world.visualizer->Create(heroId);
        world.visualizer->SetVisibility(true);
        return *world.visualizer;
    }

    ShowcaseWorld world;
};

TEST_F(ShowcaseTest, EachHeroStandsTenSecondsWithItsHeadUpFacingTheCamera) {
    // Around the authored placement: the slot turned to a few headings (the hero faces its chest's
    // direction, not the slot's), and the three heroes of the pick-hero line-up.
    for (const char* hero : kHeroes) {
        for (float heading : {0.0f, 20.0f, -30.0f}) {
            SCOPED_TRACE(std::string(hero) + " at " + std::to_string(heading));
            // The old hero is removed and a step is run before the slot turns, so the next hero is
            // built fresh at the new heading.
            world.visualizer->Destroy();
            ShowcaseWorld::Run(1);
            // The camera looks along +z, so 180 degrees turns the slot towards it and the heading
            // is an offset from there.
            world.visualizer->transform()->SetRotation(
                Engine::Quaternion::Euler(0.0f, 180.0f + heading, 0.0f));
            ShowcaseRagdollVisualizer& shown = Show(hero);
            ASSERT_EQ(shown.HeroId(), hero);
            // 640 steps of 1/64 s are the ten seconds of the test's name.
            EXPECT_LT(WorstTiltOver(shown, 640), kMaxHeadTilt);
            const auto& head = *shown.Body.Head.trans;
            const auto& pelvis = *shown.Body.Pelvis.trans;
            // The tilt alone is not enough: a hero bent at the waist could still hold its head
            // upright. The height between pelvis and head rules that out.
            EXPECT_GT(head.position().y - pelvis.position().y, 0.4f) << "upright, not folded over";
            shown.Body.Breast.UpdateCaches();
            EXPECT_LT(Engine::Vector3::Angle(shown.Body.Breast.Forward(), shown.forwardDirection), 25.0f)
                << "the chest faces the camera";
        }
    }
}

/// The farthest any body part has moved away from the camera (along +z) since `before`.
float FarthestPush(ShowcaseRagdollVisualizer& shown, const std::vector<Engine::Vector3>& before) {
    // Starting from 0 means that movement towards the camera counts as no push, and that the
    // result is never negative.
    float farthest = 0.0f;
    std::size_t i = 0;
    for (Character::BodyPart* part : shown.Body.All) {
        if (part->trans != nullptr) {
            farthest = std::max(farthest, part->trans->position().z - before[i].z);
        }
        // The index advances for missing parts too. Skipping them would compare the later parts
        // with the wrong starting positions.
        ++i;
    }
    return farthest;
}

// A missing part gets a zero vector as a placeholder, so that entry i belongs to part i of
// Body.All, as FarthestPush expects.
std::vector<Engine::Vector3> PartPositions(ShowcaseRagdollVisualizer& shown) {
    std::vector<Engine::Vector3> positions;
    for (Character::BodyPart* part : shown.Body.All) {
        positions.push_back(part->trans != nullptr ? part->trans->position() : Engine::Vector3::zero);
    }
    return positions;
}

TEST_F(ShowcaseTest, ATapKnocksTheTappedPartAwayAndTheHeroStandsAgain) {
    for (const char* hero : kHeroes) {
        for (const char* partName : {"head_physics", "breast_physics", "pelvis_physics"}) {
            SCOPED_TRACE(std::string(hero) + " tapped on " + partName);
            world.visualizer->Destroy();
            ShowcaseWorld::Run(1);
            ShowcaseRagdollVisualizer& shown = Show(hero);
            int taps = 0;
            // The visualizer outlives the loop's rounds, and so do its listeners. Without the
            // clearing, the listener of the previous round would write to a counter that no longer
            // exists.
            shown.onTapAction.Clear();
            shown.onTapAction.Add(Engine::Action<>([&] { ++taps; }));
            // One second for the new hero to settle, so that the positions recorded below are
            // those of a standing body.
            ShowcaseWorld::Run(64);
            Engine::Transform* part =
                SharedUtility::Tools::FindTransformViaName(shown.Maker()->PhysicsRoot(), partName);
            ASSERT_NE(part, nullptr);
            const auto before = PartPositions(shown);
            // The position is turned into a screen point just before the touch because the parts
            // sway. Two held steps are well within the limit for a tap.
            ShowcaseWorld::Touch(world.ScreenPoint(part->position()), 2);
            EXPECT_EQ(taps, 1);
            // The push is measured after 1/8 s, while the body is still displaced; after the five
            // seconds that follow it should be standing again.
            ShowcaseWorld::Run(8);
            EXPECT_GT(FarthestPush(shown, before), 0.1f) << "pushed away from the camera";
            ShowcaseWorld::Run(320);
            EXPECT_LT(WorstTiltOver(shown, 64), kMaxHeadTilt) << "standing again";
        }
    }
}

TEST_F(ShowcaseTest, ATapWithoutPunchingStillRunsTheTapAction) {
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    // The punch and the tap action are separate: switching off the force must leave the listeners
    // running.
    shown.punchForceOnTap = false;
    int taps = 0;
    shown.onTapAction.Add(Engine::Action<>([&] { ++taps; }));
    ShowcaseWorld::Run(128);
    const auto before = PartPositions(shown);
    ShowcaseWorld::Touch(world.ScreenPoint(shown.Body.Head.trans->position()), 1);
    ShowcaseWorld::Run(8);
    EXPECT_EQ(taps, 1);
    // Standing still involves a little sway, so the limit is not zero. It is half of what a punch
    // must exceed in the test above.
    EXPECT_LT(FarthestPush(shown, before), 0.05f);
}

TEST_F(ShowcaseTest, AReleaseWithinATenthOfASecondIsATapAndLaterADrag) {
    // Steps of 1/64 s; the touch reads held until the step after its release.
    struct Case {
        int heldSteps;
        bool tap;
    };
    // A tenth of a second is 6.4 steps. Five held steps read as six, or 0.094 s, and are a tap;
    // six read as seven, or 0.109 s, and are a drag. The cases on either side of that edge pin it
    // down.
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, true}, Case{6, false}, Case{30, false}}) {
        SCOPED_TRACE(c.heldSteps);
        // There is no Destroy between these rounds: asking for the hero already shown keeps it, so
        // one hero goes through all five cases.
        ShowcaseRagdollVisualizer& shown = Show("h_wolf");
        int taps = 0;
        shown.onTapAction.Clear();
        shown.onTapAction.Add(Engine::Action<>([&] { ++taps; }));
        ShowcaseWorld::Run(32);
        ShowcaseWorld::Touch(world.ScreenPoint(shown.Body.Head.trans->position()), c.heldSteps);
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        // After the release both flags must be down, or the next round would start in the middle
        // of a touch.
        EXPECT_FALSE(world.camera->IsTouching());
        EXPECT_FALSE(world.camera->IsDragging());
    }
}

TEST_F(ShowcaseTest, ATurntableDragTurnsTheFeetAndTheHeroFollows) {
    // Pixels the finger moves each step, and the degrees the turntable and feet turn each step: moves are
    // limited to 10 px, and those of 0.05 px or less are ignored (0.04 and 0.06 px sit either side, as a
    // screen position plus 0.05 px is never exactly 0.05 px away in floats).
    struct Case {
        float pixels;
        float degrees;
    };
    // One pixel turns the table one degree the opposite way. The 25 px moves are cut to 10 px and
    // so expect the same 10 degrees as the first case.
    const Case cases[] = {{10.0f, -10.0f}, {25.0f, -10.0f}, {-25.0f, 10.0f},
                          {3.0f, -3.0f},   {0.06f, -0.06f}, {0.04f, 0.0f}};
    for (const char* hero : kHeroes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(hero) + " dragged " + std::to_string(c.pixels) + " px a step");
            world.visualizer->Destroy();
            ShowcaseWorld::Run(1);
            Engine::Transform* table = world.visualizer->dragToRotate->transform();
            // The turntable belongs to the slot and not to the hero, so the turn from the previous
            // case would otherwise remain.
            table->SetLocalRotation(Engine::Quaternion::identity);
            ShowcaseRagdollVisualizer& shown = Show(hero);
            ShowcaseWorld::Run(64);
            // The turntable's front edge, clear of the feet.
            Engine::Vector2 at = world.ScreenPoint(table->position() + Engine::Vector3(0.45f, 0.05f, -0.5f));
            // A whole pixel as the start keeps float rounding small when 0.04 or 0.06 is added to
            // it.
            at.x = std::round(at.x);
            Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Began);
            ShowcaseWorld::Run(1);
            // With the first step this makes eight, or 0.125 s, which is past the tap limit. The
            // finger has not moved yet, so no turn comes from this part.
            for (int i = 0; i < 7; ++i) {
                Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Moved);
                ShowcaseWorld::Run(1);
            }
            ASSERT_TRUE(world.camera->IsDragging());
            // While a hero is shown, the turntable's children are its feet; the first one stands
            // for both.
            Engine::Transform* foot = table->GetChild(0);
            // The starting yaws are read once the drag has begun and before the first move, so
            // they contain nothing but the resting pose.
            const float tableStart = Yaw(*table);
            const float footStart = Yaw(*foot);
            const float pelvisStart = Yaw(*shown.Body.Pelvis.trans);
            // Enough steps for about 90 degrees: 9 at 10 degrees a step, 30 at 3 degrees. The tiny
            // moves would need far too many and get a fixed 9.
            const int steps = std::abs(c.degrees) < 1.0f ? 9 : static_cast<int>(90.0f / std::abs(c.degrees));
            const float startX = at.x;
            for (int i = 1; i <= steps; ++i) {
                // Tiny moves jitter back and forth, so rounding never adds up past the threshold.
                at.x = std::abs(c.pixels) < 1.0f ? startX + (i % 2 == 1 ? c.pixels : 0.0f) : at.x + c.pixels;
                Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Moved);
                ShowcaseWorld::Run(1);
                // A steady drag adds up, so step 4 at -3 degrees expects -12. The jitter goes out
                // on odd steps and back on even ones, so it expects a single move's turn or none.
                const float expected = c.degrees * static_cast<float>(std::abs(c.pixels) < 1.0f ? i % 2 : i);
                EXPECT_NEAR(YawDelta(tableStart, Yaw(*table)), expected, 1e-3f) << "step " << i;
                EXPECT_NEAR(YawDelta(footStart, Yaw(*foot)), expected, 1e-3f) << "step " << i;
            }
            Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Ended);
            // Three seconds for the body to catch up with its feet and come to rest before the
            // hips are measured.
            ShowcaseWorld::Run(192);
            // The jitter ends on an odd step and leaves at most 0.06 degrees, which counts as no
            // turn next to the 2 degrees allowed below.
            const float turned = std::abs(c.pixels) < 1.0f ? 0.0f : c.degrees * static_cast<float>(steps);
            // The hips follow the feet part of the way: the chest is still held facing the camera.
            const float hips = YawDelta(pelvisStart, Yaw(*shown.Body.Pelvis.trans));
            if (turned == 0.0f) {
                EXPECT_NEAR(hips, 0.0f, 2.0f);
            } else {
                // Dividing by the turn makes one check serve both directions: hips at -45 after a
                // turn of -90 give 0.5, and so do 45 after 90. A negative share would mean that
                // the hero turned against its feet.
                EXPECT_GT(hips / turned, kHipsFollowShare) << "the hero follows, hips at " << hips;
                EXPECT_LT(hips / turned, 1.2f) << "hips at " << hips;
            }
            EXPECT_LT(HeadTilt(shown), kMaxHeadTilt);
        }
    }
}

TEST_F(ShowcaseTest, BuildingStripsTheMatchCharacterDownToItsBodyAndMeshes) {
    // Capturing starts before the hero is built, so errors raised by the stripping itself are
    // caught at the end of the test.
    Engine::Testing::LogCapture log;
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    Engine::GameObject* copy = shown.Maker()->gameObject();
    EXPECT_EQ(copy->transform()->parent(), shown.transform());
    EXPECT_EQ(shown.LastCreatedHeroId(), "h_panda");
    // The argument true includes inactive objects, so a component that was only switched off would
    // still be found.
    EXPECT_EQ(copy->GetComponentInChildren<Netcode::NetworkIdentity>(true), nullptr);
    EXPECT_EQ(SharedUtility::Tools::FindTransformViaName(copy->transform(), "anchor_physics"), nullptr);
    EXPECT_EQ(SharedUtility::Tools::FindTransformViaName(copy->transform(), "anchor_sphere_physics"),
              nullptr);
    for (Engine::Behaviour* script : copy->GetComponentsInChildren<Engine::Behaviour>(true)) {
        // What may remain is the maker, the skin target, the engine's own components and the
        // costume. The rfind call with position 0 tests for a prefix. A new script that the
        // showcase needs must be added here.
        const bool kept = script == shown.Maker() || script == shown.SkinTarget() ||
                          script->Type()->fullName.rfind("Engine.", 0) == 0 ||
                          script->Type()->fullName == "Vorn.Character.Costume";
        EXPECT_TRUE(kept) << script->Type()->fullName;
    }
    ASSERT_NE(shown.SkinTarget(), nullptr);
    EXPECT_EQ(shown.SkinTarget()->id, "h_panda");
    // The stripping must touch the copy alone, because the template is a shared resource.
    const auto* heroTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_panda");
    ASSERT_NE(heroTemplate, nullptr);
    EXPECT_TRUE(heroTemplate->activeSelf()) << "the match still spawns active heroes from it";
    EXPECT_NE(SharedUtility::Tools::FindTransformViaName(copy->transform(), "h_panda_costume"), nullptr);
    // The feet hold the hero up: kinematic, and turned with the turntable.
    Engine::Transform* turntable = world.root->transform()->Find("ShowcaseRagdoll/drag_to_rotate");
    ASSERT_NE(turntable, nullptr);
    ASSERT_EQ(turntable->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* body = turntable->GetChild(i)->GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // A kinematic body is not moved by forces, so the feet stay where the turntable puts them
        // while the rest of the body pulls on them.
        EXPECT_TRUE(body->isKinematic());
    }
    // A trigger makes no contact, so the turntable does not push against the hero standing on it.
    EXPECT_TRUE(turntable->GetComponent<Engine::Collider>()->isTrigger());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(ShowcaseTest, CreatingTheShownHeroKeepsItAndAnotherReplacesIt) {
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    ShowcaseWorld::Run(5);
    // The pointer is kept to tell a kept hero from one rebuilt with the same id, which HeroId
    // alone could not show.
    Character::RagdollMaker* first = shown.Maker();
    shown.Create("h_panda");
    EXPECT_EQ(shown.Maker(), first);
    EXPECT_EQ(shown.HeroId(), "h_panda");

    shown.Create("h_wolf");
    // A step runs before the children are counted, so that the removal of the old hero has been
    // carried out.
    ShowcaseWorld::Run(1);
    ASSERT_NE(shown.Maker(), nullptr);
    EXPECT_EQ(shown.HeroId(), "h_wolf");
    EXPECT_EQ(shown.transform()->childCount(), 3) << "shadow, turntable and the one hero copy";
    EXPECT_EQ(world.root->transform()->Find("ShowcaseRagdoll/drag_to_rotate")->childCount(), 2)
        << "only the new hero's feet";

    shown.Destroy();
    ShowcaseWorld::Run(1);
    EXPECT_EQ(shown.Maker(), nullptr);
    EXPECT_EQ(shown.HeroId(), "");
    // HeroId empties with the hero, but the last created id survives Destroy and still names
    // h_wolf. It has to be cleared by its own call.
    EXPECT_EQ(shown.LastCreatedHeroId(), "h_wolf");
    EXPECT_FALSE(shown.shadow->gameObject()->activeSelf());
}

// The collection screens find the showcase by its component and reach it through the interface alone.
TEST_F(ShowcaseTest, TheScreensReachTheShownHeroThroughItsInterface) {
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    // The pointer goes through the plain component type first, so the interface must be found at
    // run time, as it is for a screen that holds only a component.
    IShowcaseHero* showcase = dynamic_cast<IShowcaseHero*>(static_cast<Engine::Component*>(&shown));
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->HeroId(), "h_panda");
    EXPECT_EQ(showcase->LastCreatedHeroId(), std::optional<std::string>("h_panda"));
    EXPECT_EQ(showcase->SkinTarget(), shown.SkinTarget());
    EXPECT_EQ(showcase->MakerTransform(), shown.Maker()->transform());
    ASSERT_NE(showcase->BoneRoot(), nullptr);
    EXPECT_TRUE(showcase->BoneRoot()->IsChildOf(shown.Maker()->transform()));
    int taps = 0;
    showcase->OnTapped().Add([&taps] { ++taps; });
    // Invoking the visualizer's own action proves that OnTapped gives out that same action and not
    // a copy.
    shown.onTapAction.Invoke();
    EXPECT_EQ(taps, 1);

    showcase->ClearLastCreatedHeroId();
    // A cleared id is nullopt and not an empty string, so callers can tell that nothing is
    // recorded.
    EXPECT_EQ(showcase->LastCreatedHeroId(), std::nullopt);
    shown.Destroy();
    ShowcaseWorld::Run(1);
    EXPECT_EQ(showcase->MakerTransform(), nullptr);
    EXPECT_EQ(showcase->BoneRoot(), nullptr);
}

// The weapon screens' models bind to the shown hero through its mount: the rifle settles in the right hand,
// hides and shows with the hero, and the mount empties once the hero is gone.
TEST_F(ShowcaseTest, AShowcaseWeaponBindsToTheShownHeroThroughItsMount) {
    // The weapon's types are not part of the shared set-up, so they are registered here before the
    // creator instantiates a model.
    Gameplay::Presentation::RegisterPaintPresentationTypes();
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    ShowcaseWorld::Run(8);
    // This reference is used again after the hero is destroyed, so the mount must live with the
    // visualizer and not with the hero's copy.
    ShowcaseWeaponMount& mount = ShowcaseWeaponMount::Of(shown);
    EXPECT_EQ(&ShowcaseWeaponMount::Of(shown), &mount) << "one mount a hero";
    EXPECT_EQ(mount.HeroId(), "h_panda");
    ASSERT_NE(mount.Body(), nullptr);
    ASSERT_NE(mount.HeadBone(), nullptr);
    EXPECT_TRUE(mount.IsVisible.Value);

    auto* model = Gameplay::Presentation::ShowcaseWeaponCreator::InstantiateDefault(
        shown.Maker()->transform(), "pw_assault");
    ASSERT_NE(model, nullptr);
    model->Init(mount);
    // One second for the joint to pull the weapon from where it was created into the hand.
    ShowcaseWorld::Run(64);
    auto* aligner = model->GetComponent<Gameplay::Presentation::ShowcaseWeaponSetUpAligner>();
    ASSERT_NE(aligner, nullptr);
    ASSERT_NE(aligner->joint, nullptr);
    EXPECT_EQ(aligner->joint->connectedBody(), shown.Body.RightHand.rigid.Get());
    // organLocalPos is in the hand's own space, so it goes through the hand's transform before it
    // is compared with the weapon's world position.
    EXPECT_LT(Engine::Vector3::Distance(model->transform()->position(),
                                        shown.Body.RightHand.trans->TransformPoint(aligner->organLocalPos)),
              0.05f)
        << "in the right hand";

    const auto renderers = model->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
    // Without this, an empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(renderers.empty());
    // Only the hero's visibility is set here; the renderers follow because the weapon was bound
    // through the mount.
    shown.SetVisibility(false);
    for (const auto* renderer : renderers) {
        EXPECT_FALSE(renderer->enabled());
    }
    shown.SetVisibility(true);
    for (const auto* renderer : renderers) {
        EXPECT_TRUE(renderer->enabled());
    }

    // The weapon goes first, at once, because its joint is still connected to the hero's hand.
    Engine::Object::DestroyImmediate(model->gameObject());
    shown.Destroy();
    ShowcaseWorld::Run(1);
    // Once the hero has gone the mount answers with nulls and an empty id, so its users must check
    // for that and not hold on to earlier results.
    EXPECT_EQ(mount.Body(), nullptr);
    EXPECT_EQ(mount.HeadBone(), nullptr);
    EXPECT_EQ(mount.HeroId(), "");
}

TEST_F(ShowcaseTest, SkinsStayOnARecreatedHeroAndTakeTheCurrentVisibility) {
    using Lumio::Shared::Models::CatalogItem;
    using Lumio::Shared::Models::SharedCatalog;
    std::vector<CatalogItem> skins(2);
    skins[0].id = "s_top_hat";
    skins[1].id = "s_sunglasses";
    for (CatalogItem& skin : skins) {
        skin.itemClass = "skin";
        skin.customData = R"({"rarity": "Common"})";
    }
    // The skins are put into the shared catalog before they are applied, so their ids can be
    // looked up there.
    ASSERT_TRUE(SharedCatalog::Update(skins));
    // The catalog is shared by the whole process. A destructor resets it even when an ASSERT
    // leaves the test early, so later tests do not see these skins.
    struct CatalogReset {
        ~CatalogReset() { SharedCatalog::Reset(); }
    } reset;
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    shown.SetVisibility(false);
    shown.ApplySkins({"s_top_hat", "s_sunglasses"});
    ASSERT_NE(shown.SkinTarget(), nullptr);
    EXPECT_EQ(shown.SkinTarget()->AppliedIds(), (std::vector<std::string>{"s_top_hat", "s_sunglasses"}));
    // The costume's transform is kept so that the check after the second Create can tell the same
    // object from a new one of the same name.
    Engine::Transform* costume =
        SharedUtility::Tools::FindTransformViaName(shown.Maker()->transform(), "h_panda_costume");
    shown.Create("h_panda");
    EXPECT_EQ(shown.SkinTarget()->AppliedIds(), (std::vector<std::string>{"s_top_hat", "s_sunglasses"}));
    EXPECT_EQ(SharedUtility::Tools::FindTransformViaName(shown.Maker()->transform(), "h_panda_costume"),
              costume);
    // The list replaces what is worn and does not add to it, so an empty one takes all skins off.
    shown.ApplySkins({});
    ShowcaseWorld::Run(1);
    EXPECT_TRUE(shown.SkinTarget()->AppliedIds().empty());
}

TEST_F(ShowcaseTest, ADragPullsTheTouchedPartTowardTheFinger) {
    for (const char* hero : kHeroes) {
        // Pulling both ways rules out a hero that merely leans to one side.
        for (float pixels : {-12.0f, 12.0f}) {
            SCOPED_TRACE(std::string(hero) + " pulled " + std::to_string(pixels) + " px a step");
            world.visualizer->Destroy();
            ShowcaseWorld::Run(1);
            ShowcaseRagdollVisualizer& shown = Show(hero);
            ShowcaseWorld::Run(64);
            Engine::Transform* headPart = shown.Body.Head.trans.Get();
            const float startX = headPart->position().x;
            int taps = 0;
            shown.onTapAction.Clear();
            shown.onTapAction.Add(Engine::Action<>([&] { ++taps; }));
            // Held still until it is a drag, then the finger moves sideways across the screen.
            Engine::Vector2 at = world.ScreenPoint(headPart->position());
            Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Began);
            // Eight steps of holding, or 0.125 s, pass the tap limit, so the movement that follows
            // is handled as a pull.
            ShowcaseWorld::Run(8);
            // Twenty moves of 12 px take the finger 240 px to one side. The part is still under
            // the pull when it is measured, since the release comes later.
            for (int i = 0; i < 20; ++i) {
                at.x += pixels;
                Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Moved);
                ShowcaseWorld::Run(1);
            }
            // The camera looks along +z, so screen right is world +x.
            const float moved = headPart->position().x - startX;
            // The product is positive only when the movement and the finger have the same sign, so
            // one check serves both directions. The next one asks for a real distance and not just
            // a sway.
            EXPECT_GT(moved * pixels, 0.0f) << "toward the finger, moved " << moved;
            EXPECT_GT(std::abs(moved), 0.1f);
            Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Ended);
            ShowcaseWorld::Run(2);
            EXPECT_EQ(taps, 0) << "a drag is never a tap";
        }
    }
}

TEST_F(ShowcaseTest, ADragOnEmptySpaceTurnsTheHeadsThatLookAtTheFinger) {
    ShowcaseRagdollVisualizer& shown = Show("h_wolf");
    // Looking at the finger has to be switched on; the other tests leave this flag as they find
    // it.
    shown.lookAtCursor = true;
    ShowcaseWorld::Run(32);
    // Above and to the right of the hero, on nothing.
    Engine::Vector2 at = world.ScreenPoint(shown.transform()->position() + Engine::Vector3(1.5f, 2.2f, 0.0f));
    Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Began);
    // The finger is held past the tap limit first, so that the Moved phase below arrives during a
    // drag.
    ShowcaseWorld::Run(8);
    Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Moved);
    ShowcaseWorld::Run(1);
    // The finger is up and to the right, so both components must be positive. The length of 1
    // checked below shows that the direction is normalised.
    EXPECT_GT(shown.lookDirection.x, 0.3f);
    EXPECT_GT(shown.lookDirection.y, 0.0f);
    EXPECT_NEAR(shown.lookDirection.Magnitude(), 1.0f, 1e-4f);
    Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Ended);
    ShowcaseWorld::Run(2);
    // The release gives the gaze back its default, compared exactly because the value is restored
    // and not blended.
    EXPECT_EQ(shown.lookDirection, shown.DefaultLookDirection());
}

TEST_F(ShowcaseTest, TheShadowKeepsItsStateAcrossAHeroSwitch) {
    // Both states are tried, so the test cannot pass just because a switch happens to set the
    // shadow to one of them.
    for (bool shadowEnabled : {false, true}) {
        SCOPED_TRACE(shadowEnabled);
        ShowcaseRagdollVisualizer& shown = Show("h_panda");
        shown.shadow->SetEnabled(shadowEnabled);
        shown.Create("h_shark");
        // The renderer's enabled flag and its object's active flag are separate. The switch must
        // keep the first as it was set and leave the second on, although Destroy turns the object
        // off.
        EXPECT_EQ(shown.shadow->enabled(), shadowEnabled);
        EXPECT_TRUE(shown.shadow->gameObject()->activeSelf());
        shown.Destroy();
        ShowcaseWorld::Run(1);
    }
}

TEST_F(ShowcaseTest, VisibilityReachesShadowTurntableAndRaisesEveryTime) {
    ShowcaseRagdollVisualizer& shown = Show("h_panda");
    int raised = 0;
    // ShouldRaise::False leaves out the call on subscribing, so the counter starts at 0 and counts
    // only the changes below.
    shown.IsVisible.AddListener(Engine::Action<const bool&>([&](const bool&) { ++raised; }),
                                Networking::ShouldRaise::False);
    shown.SetVisibility(false);
    EXPECT_FALSE(shown.shadow->enabled());
    EXPECT_FALSE(shown.dragToRotate->enabled());
    // Setting the value it already has raises again, which makes the count 2. Listeners must
    // therefore cope with being told the same state twice.
    shown.SetVisibility(false);
    EXPECT_EQ(raised, 2);
    shown.SetVisibility(true);
    EXPECT_TRUE(shown.shadow->enabled());
    EXPECT_TRUE(shown.dragToRotate->enabled());
    EXPECT_TRUE(shown.IsVisible.Value);
}

TEST_F(ShowcaseTest, TheSlotIsPlacedByTheScreensAspectRatio) {
    struct Case {
        int width, height;
        float minRatio, maxRatio;
        float x;
    };
    // The place follows width divided by height between the two ratios. For the first case that is
    // (1 - 0.5) / (2 - 0.5) = 1/3, and a third of the way from -1 to 1 is -0.333. Equal ratios
    // would divide by zero, so they need a result of their own.
    const Case cases[] = {
        {1000, 1000, 0.5f, 2.0f, -1.0f + 2.0f / 3.0f}, // a third of the way
        {3000, 1000, 0.5f, 2.0f, 1.0f},                // wider than the widest: clamped
        {400, 1000, 0.5f, 2.0f, -1.0f},                // narrower than the narrowest: clamped
        {1000, 1000, 1.0f, 1.0f, -1.0f},               // equal ratios: the narrow placement
    };
    // The resolution is global, so it is reset on leaving the test, also after an early exit.
    struct ScreenReset {
        ~ScreenReset() { Engine::Screen::Reset(); }
    } reset;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height, Engine::FullScreenMode::Windowed);
        // Each case gets a slot of its own, because the position is worked out when the slot first
        // runs. The fields are set before that first step.
        Engine::GameObject* slot = Engine::GameObject::Create("slot");
        auto* placed = slot->AddComponent<ShowcaseRagdollVisualizer>();
        placed->minPosition = Engine::Vector3(-1.0f, 0.5f, 0.0f);
        placed->maxPosition = Engine::Vector3(1.0f, 0.5f, 0.0f);
        placed->minScreenRatio = c.minRatio;
        placed->maxScreenRatio = c.maxRatio;
        ShowcaseWorld::Run(1);
        EXPECT_NEAR(slot->transform()->position().x, c.x, 1e-4f);
        // Both end positions share this height, so it must come through unchanged whatever the
        // ratio.
        EXPECT_NEAR(slot->transform()->position().y, 0.5f, 1e-6f);
        Engine::Object::DestroyImmediate(slot);
    }
}

TEST_F(ShowcaseTest, AnIdWithoutATemplateBuildsNothing) {
    Engine::Testing::LogCapture log;
    // Three ways to have no template: an unknown name, a path that leads out of the characters'
    // folder, and an empty id. Each must leave the visualizer without a hero.
    for (const char* id : {"h_nobody", "../Menu/Showcase", ""}) {
        world.visualizer->Create(id);
        EXPECT_EQ(world.visualizer->Maker(), nullptr) << id;
    }
    // At least one error must have been logged over the three calls; the test does not ask for one
    // per id.
    EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Game::Menu
