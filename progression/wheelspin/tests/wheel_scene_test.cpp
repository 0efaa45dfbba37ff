// The 3D wheel scene from its template: which slots show their prizes, which buy buttons the next spin
// offers, what a purchase answer arms, the slots' places and colours, and how the wheel spins onto the
// won slot (over seeds where the stop is drawn).
#include "WheelspinFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "hero/CollisionEnterListener.h"
#include "progression/wheelspin/PendingWheelspin.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/WheelspinAngles.h"

#include <gtest/gtest.h>
#include <set>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::Token;

// Opens the 3D scene over a dealt drop and plays the backend's answers and the player's releases
// into it, moving time on by hand with Frame. The usual order is OpenWith, Arm, a release on the
// wheel, then RunSpin. A bought spin is remembered in PlayerPrefs, so the destructor wipes them;
// otherwise the next test could open a scene that is already armed.
class WheelSceneTest : public WheelspinFixture {
protected:
    ~WheelSceneTest() override { Engine::PlayerPrefs::DeleteAll(); }

    // Deals before opening, so the scene finds the drop in the user data. A function that returns
    // a value cannot use ASSERT_NE, so a missing scene is recorded as a failure along with the log
    // lines that may explain it, and null is returned.
    Wheelspin3DScene* OpenWith(const Drop& drop) {
        Deal(drop);
        Wheelspin3DScene::Open();
        Wheelspin3DScene* scene = Wheelspin3DScene::Inst();
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            for (const auto& line : log.Lines()) {
                ADD_FAILURE() << line;
            }
        }
        Frame(0.02f);
        return scene;
    }

    // One flag per slot in index order, true where the slot still holds a prize.
    static std::vector<bool> Held(const Wheelspin3DScene* scene) {
        std::vector<bool> held;
        for (const auto& slot : scene->Slots) {
            held.push_back(slot->Target.has_value());
        }
        return held;
    }

    /// Arms the scene with the spin at `position` of the drop, as the backend's answer does.
    void Arm(Wheelspin3DScene* scene, const Drop& drop, std::int32_t position) {
        // Goes straight to the answer handler, so no purchase request is needed. The token is GE
        // whatever the spin's price, and the frame after it lets the scene take up the new state.
        scene->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, position));
        Frame(0.02f);
    }

    /// Frames until the wheel stops (or `limit` seconds); the seconds it took.
    float RunSpin(Wheelspin3DScene* scene, float limit, float* turned = nullptr) {
        // The time is a sum of 0.02 s frames, so it is exact to about one frame. The limit ends
        // the loop if the wheel never stops.
        float elapsed = 0.0f;
        float previous = scene->wheel->RotY();
        while (scene->wheel->IsSpinning() && elapsed < limit) {
            Frame(0.02f);
            elapsed += 0.02f;
            // Adding up the small differences counts whole turns, which a single comparison of
            // yaws would lose: 720° ends where it began. The sum is added to what the caller
            // passes, so that must start at zero.
            if (turned != nullptr) {
                *turned += WheelspinAngles::DeltaAngle(scene->wheel->RotY(), previous);
            }
            previous = scene->wheel->RotY();
        }
        return elapsed;
    }
};

TEST_F(WheelSceneTest, WonAndUnnamedSlotsAreEmptyAndTheButtonsOfferTheNextSpin) {
    // A result is slot, gem price, advert price. Index 1 means the first result, slot 3, is
    // already won and the next spin is slot 0 for 12 gems; -1 marks a way of paying that is not
    // offered.
    Wheelspin3DScene* scene = OpenWith(MakeDrop({{3, 0, 0}, {0, 12, -1}, {5, 20, 1}}, 1));
    ASSERT_EQ(scene->Slots.size(), 8u);
    // Slots 0 and 5 are named by spins still to come. Slot 3 is won and the other five are named
    // by no result, so those six are empty.
    EXPECT_EQ(Held(scene), (std::vector<bool>{true, false, false, false, false, true, false, false}));
    EXPECT_TRUE(Shown(scene->gemsButton.Get()));
    EXPECT_EQ(scene->gemsButton->Price(), 12.0f);
    EXPECT_FALSE(Shown(scene->adButton.Get())) << "adverts are not accepted for this spin";
    EXPECT_TRUE(Shown(scene->closeButton.Get()));
    EXPECT_TRUE(Wheelspin3DScene::IsOpen());

    // Opening an open scene must reuse it rather than build another.
    Wheelspin3DScene::Open();
    EXPECT_EQ(Engine::FindObjectsOfType<Wheelspin3DScene>(true).size(), 1u) << "one scene";
    Wheelspin3DScene::Close();
    EXPECT_FALSE(Wheelspin3DScene::IsOpen());
}

TEST_F(WheelSceneTest, ASpinForAdvertsOnlyShowsTheAdvertButtonWithItsCount) {
    Wheelspin3DScene* scene = OpenWith(MakeDrop({{2, -1, 2}}));
    EXPECT_FALSE(Shown(scene->gemsButton.Get()));
    ASSERT_TRUE(Shown(scene->adButton.Get()));
    EXPECT_EQ(scene->adButton->count, 2);
    EXPECT_EQ(scene->adButton->PlacementKey(), "pl_wheelspin");
    // A null stays null through the cast, so the assertion below still catches a missing label.
    auto* label = static_cast<UI::LocalizedTextMesh*>(scene->adButton->watchedAds.Get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTextValue(), "0/2");
}

TEST_F(WheelSceneTest, AGemPurchaseArmsTheNamedSlotAndReportsThePriceOfferedBefore) {
    // Three different prices tell the spins apart: 15 is offered now, and 30 belongs to the spin
    // after it. Reading the price once the answer has moved the wheel on would report 30.
    const Drop drop = MakeDrop({{3, 0, 0}, {5, 15, 2}, {1, 30, 3}}, 1);
    Wheelspin3DScene* scene = OpenWith(drop);
    std::vector<std::pair<Token, std::int32_t>> raised;
    Engine::Action<Token, std::int32_t> count{[&](Token t, std::int32_t p) { raised.emplace_back(t, p); }};
    GameEvents::OnWheelspinPurchase.Add(count);
    Arm(scene, drop, 1);
    // The action holds a reference to the local list, so it leaves the global event before the
    // test can end.
    GameEvents::OnWheelspinPurchase.Remove(count);
    EXPECT_EQ(scene->TargetSlot(), 5);
    EXPECT_EQ(raised, (std::vector<std::pair<Token, std::int32_t>>{{Token::GE, 15}}));
    EXPECT_TRUE(scene->Slots[5]->Target.has_value()) << "the won slot keeps its prize until the wheel stops";
    EXPECT_FALSE(Shown(scene->gemsButton.Get()));
    EXPECT_FALSE(Shown(scene->closeButton.Get()));
    EXPECT_TRUE(scene->wheel->IsBlinking());
    // Closing hides the scene without destroying it, so the pointer stays valid and the armed
    // state can be checked after reopening.
    Wheelspin3DScene::Close();
    Wheelspin3DScene::Open();
    EXPECT_TRUE(scene->wheel->IsBlinking()) << "still armed after the scene was hidden";

    // An answer naming no valid result arms nothing.
    auto invalid = Answer(drop, 2);
    // resultSlot is a position in the list of results, not a slot of the wheel; 9 lies past the
    // three results.
    invalid.resultSlot = 9;
    // The stored spin and the target are both cleared first, since slot 5 is still armed from
    // above and would hide whether the bad answer armed anything.
    PendingWheelspin::Clear();
    scene->SetTargetSlot(-1);
    scene->OnPurchaseWheelspinResponse(Token::GE, invalid);
    EXPECT_EQ(scene->TargetSlot(), -1);
    EXPECT_TRUE(Logged("result.resultSlot is invalid 9"));
}

TEST_F(WheelSceneTest, SlotsTakeTheirRangeYawAndColourFromTheirIndex) {
    Wheelspin3DScene* scene = OpenWith(MakeDrop({{3, 0, 0}}));
    const auto& slot2 = *scene->Slots[2];
    // Eight slots take 45° each, centred on index times 45: slot 2 is centred on 90, so its range
    // is 90 ± 22.5.
    EXPECT_FLOAT_EQ(slot2.bounds.min, 67.5f);
    EXPECT_FLOAT_EQ(slot2.bounds.max, 112.5f);
    // The slot sits at the opposite yaw, 360 - 90 = 270, so turning the wheel by 90 brings it to
    // the front.
    EXPECT_NEAR(WheelspinAngles::Repeat360(slot2.transform()->localEulerAngles().y), 270.0f, 0.01f);
    // Slot 0 reaches below zero rather than starting at 337.5, so code comparing a yaw with its
    // range has to allow for the wrap.
    EXPECT_FLOAT_EQ(scene->Slots[0]->bounds.min, -22.5f);

    // A seven-slot wheel from a template made for it: the last slot takes the odd colour.
    Wheelspin3DSlot* seven =
        Engine::Instantiate(scene->slotTemplates[0].Get(), scene->slotTemplates[0]->transform()->parent());
    // The scene picks its template by slot count, so a copy marked 7 is enough to let it build a
    // seven-slot wheel.
    seven->wheelspinSize = 7;
    scene->slotTemplates.emplace_back(seven);
    Drop small = MakeDrop({{1, 0, 0}});
    small.slots.pop_back();
    Deal(small);
    Frame(0.02f);
    ASSERT_EQ(scene->Slots.size(), 7u);
    const auto odd = scene->Slots[1]->DefaultColor();
    const auto even = scene->Slots[0]->DefaultColor();
    EXPECT_NE(odd, even);
    for (int i = 0; i < 7; ++i) {
        // By index the seven colours run even, odd, even, odd, even, odd, odd. Without the
        // exception the last slot would match slot 0, its neighbour across the wrap.
        EXPECT_EQ(scene->Slots[static_cast<std::size_t>(i)]->DefaultColor(),
                  i % 2 == 1 || i == 6 ? odd : even)
            << i;
    }
    Drop none = small;
    // No template is made for five slots. The scene then logs the error and drops its slots, where
    // the menu screen keeps its old views.
    none.slots.resize(5);
    Deal(none);
    EXPECT_TRUE(Logged("Error, unable to find prefab that matches slot counbt 5"));
    EXPECT_TRUE(scene->Slots.empty());
}

// Releases below the threshold never spin; 6 turns 720° plus less than half a turn in 2.4 s; 50 is held
// to 30: ten turns in 12 s. Every target, each landing on it.
TEST_F(WheelSceneTest, AReleaseSpinsByItsSpeedOntoTheArmedSlot) {
    struct Case {
        float release;
        float turns;
        float seconds;
    };
    // The table follows two ratios: turns are speed / 3 and seconds are speed / 2.5, so 6 gives 2
    // and 2.4. The sign sets the direction and leaves the time alone, and 50 counts as 30, giving
    // 10 and 12.
    for (const Case& c : {Case{6.0f, 2.0f, 2.4f}, Case{-6.0f, -2.0f, 2.4f}, Case{50.0f, 10.0f, 12.0f}}) {
        for (int target : {0, 3, 6}) {
            // Forgets the spin of the round before, which would otherwise arm the new scene before
            // its own answer comes.
            Engine::PlayerPrefs::DeleteAll();
            // Every slot named by a spin still to come, so the wheel has no empty slot to stop on.
            std::vector<Result> results{{target, 0, 0}};
            // Slots named by no result are empty, and an empty slot below the target can be drawn
            // as the stop. Naming the other seven leaves the target as the one place to stop, so
            // no creep adds to the time.
            for (int other = 0; other < 8; ++other) {
                if (other != target) {
                    results.push_back({other, 0, 0});
                }
            }
            const Drop drop = MakeDrop(results);
            Wheelspin3DScene* scene = OpenWith(drop);
            scene->wheel->Release(4.0f);
            EXPECT_FALSE(scene->wheel->IsSpinning()) << "not armed";
            Arm(scene, drop, 0);
            scene->wheel->Release(4.0f);
            // Tried in both directions while armed, so it is the speed that holds the wheel back,
            // and the spin stays owed for the release below.
            scene->wheel->Release(-4.0f);
            EXPECT_FALSE(scene->wheel->IsSpinning()) << "4 never spins";
            scene->wheel->Release(c.release);
            ASSERT_TRUE(scene->wheel->IsSpinning()) << c.release;
            float turned = 0.0f;
            // Two seconds over the expected time, so a spin that runs on fails the checks instead
            // of hanging the test.
            const float took = RunSpin(scene, c.seconds + 2.0f, &turned);
            EXPECT_NEAR(took, c.seconds, 0.08f) << c.release << " target " << target;
            // The planned end is moved by up to half a turn to meet the slot, so a plan of 720°
            // may end anywhere from 540° to 900°.
            EXPECT_NEAR(turned, c.turns * 360.0f, 180.0f) << c.release << " target " << target;
            Frame(0.02f);
            const auto& won = scene->Slots[static_cast<std::size_t>(target)]->bounds;
            float yaw = scene->wheel->RotY();
            // Brings the yaw into a range that may start below zero: for slot 0, 350 becomes -10
            // and lies within -22.5 to 22.5. A yaw past another slot's range is moved out below it
            // and still fails.
            if (yaw > won.max) {
                yaw -= 360.0f;
            }
            EXPECT_TRUE(won.InRange(yaw)) << c.release << " target " << target << " yaw " << yaw;
            // The win is handed over a short while after the stop. These frames pass that pause,
            // after which the target is cleared and the slot is empty.
            Frame(0.35f);
            Frame(0.02f);
            EXPECT_EQ(scene->TargetSlot(), -1) << "won and handed over";
            EXPECT_FALSE(scene->Slots[static_cast<std::size_t>(target)]->Target.has_value());
            // Open would reuse a living scene, so it is destroyed at once to give the next round a
            // fresh one.
            Engine::Object::DestroyImmediate(scene->gameObject());
        }
    }
}

// Empty slots just below the target are candidates too; a stop on one creeps on towards growing yaw to the
// target's centre. Target 5 with 4 and 3 empty, and target 0 with the last two empty (the walk wraps).
TEST_F(WheelSceneTest, AStopOnAnEmptySlotBeforeTheTargetCreepsToItsCentre) {
    struct Case {
        int target;
        std::vector<Result> results;
        std::int32_t resultIndex;
        std::set<int> candidates;
    };
    // In the first case slots 4 and 3 are won and 5 comes next. Slot 2 is named by a later spin,
    // so it keeps its prize and ends the walk down from 5. Slot 6 is empty too, as no result names
    // it, but it lies above the target and is no candidate. The second case does the same across
    // the wrap: 7 and 6 are won, 5 holds.
    for (const Case& c : {Case{5, {{4, 0, 0}, {3, 0, 0}, {5, 0, 0}, {2, 0, 0}}, 2, {5, 4, 3}},
                          Case{0, {{7, 0, 0}, {6, 0, 0}, {0, 0, 0}, {5, 0, 0}}, 2, {0, 7, 6}}}) {
        std::set<int> stops;
        for (int seed = 1; seed <= 16; ++seed) {
            Engine::PlayerPrefs::DeleteAll();
            // The stop is drawn at random, so a fixed seed makes a failing round repeatable.
            Engine::Random::InitState(seed);
            const Drop drop = MakeDrop(c.results, c.resultIndex);
            Wheelspin3DScene* scene = OpenWith(drop);
            Arm(scene, drop, c.resultIndex);
            ASSERT_EQ(scene->TargetSlot(), c.target);
            scene->wheel->Release(8.0f);
            ASSERT_TRUE(scene->wheel->IsSpinning());
            float elapsed = 0.0f;
            // A release of 8 spins for 3.2 s, and a wheel on an empty slot then waits 0.1 s.
            // Reading at about 3.26 s falls within that wait, when the wheel still stands on the
            // drawn stop.
            while (elapsed < 8.0f / 2.5f + 0.06f) {
                Frame(0.02f);
                elapsed += 0.02f;
            }
            std::vector<Lumio::Shared::Models::MinMaxFloat> bounds;
            for (const auto& slot : scene->Slots) {
                bounds.push_back(slot->bounds);
            }
            const int stop = WheelspinAngles::SlotAt(scene->wheel->RotY(), bounds);
            stops.insert(stop);
            EXPECT_TRUE(c.candidates.contains(stop))
                << "target " << c.target << " seed " << seed << " stop " << stop;
            const float creep = RunSpin(scene, 2.0f);
            Frame(0.02f);
            if (stop != c.target) {
                // Counted from the release: 3.2 s of spin, 0.1 s of wait and 0.7 s of creep make
                // 4.0 s.
                EXPECT_NEAR(elapsed + creep, 8.0f / 2.5f + 0.8f, 0.06f)
                    << "0.1 s wait and 0.7 s creep, seed " << seed;
                const auto& won = scene->Slots[static_cast<std::size_t>(c.target)]->bounds;
                // A creep ends on the exact middle, 225 for slot 5 and 0 for slot 0, while a
                // direct stop need only lie somewhere in the slot's range.
                EXPECT_NEAR(WheelspinAngles::Repeat360(scene->wheel->RotY()),
                            WheelspinAngles::Repeat360((won.min + won.max) / 2.0f), 0.05f)
                    << seed;
            }
            EXPECT_EQ(WheelspinAngles::SlotAt(scene->wheel->RotY(), bounds), c.target) << seed;
            Frame(0.35f);
            Engine::Object::DestroyImmediate(scene->gameObject());
        }
        // Each stop was checked against the candidates above; this makes sure the draw does not
        // pick the same one for all 16 seeds.
        EXPECT_GT(stops.size(), 1u) << "target " << c.target;
    }
}

// A finger on the wheel: the touch that began on it starts a drag through the scene camera's ray, the wheel
// follows the finger round through its spring, and a slow release leaves it resting there. Judged from
// several start angles on the wheel's face.
TEST_F(WheelSceneTest, AFingerOnTheWheelTurnsItThroughTheSpring) {
    for (const float start : {-60.0f, 0.0f, 40.0f}) {
        Engine::Input::ResetState();
        Wheelspin3DScene* scene = OpenWith(MakeDrop({{1, 0, 0}}));
        Frame(0.02f);
        const Engine::Camera* camera = scene->Camera();
        ASSERT_NE(camera, nullptr);
        const Engine::Vector3 centre = scene->wheel->transform()->position();
        // Turns an angle on the wheel into a screen position: a point 2 units from the centre and
        // slightly above it, with 0° along z and growing towards x, projected by the scene's own
        // camera. The ray cast back from the touch should then meet the wheel near that point.
        const auto screenAt = [&](float degrees) {
            const float radians = degrees * 3.14159265f / 180.0f;
            const Engine::Vector3 world =
                centre + Engine::Vector3{2.0f * std::sin(radians), 0.15f, 2.0f * std::cos(radians)};
            const Engine::Vector3 p = camera->WorldToScreenPoint(world);
            return Engine::Vector2{p.x, p.y};
        };
        const float before = scene->wheel->RotY();
        float angle = start;
        // The drag begins only if this first touch hits the wheel; the moves after it just carry
        // it on.
        Engine::Input::SimulateTouch(0, screenAt(angle), Engine::TouchPhase::Began);
        Frame(0.02f);
        EXPECT_TRUE(scene->wheel->IsDragging()) << "start " << start;
        // Thirty steps of 1° move the finger 30° round the centre.
        for (int i = 0; i < 30; ++i) {
            angle += 1.0f;
            Engine::Input::SimulateTouch(0, screenAt(angle), Engine::TouchPhase::Moved);
            Frame(0.02f);
        }
        // The spring makes the wheel lag behind the finger, so the finger rests for 40 frames, 0.8
        // s, to let it catch up before the angle is read.
        for (int i = 0; i < 40; ++i) {
            Engine::Input::SimulateTouch(0, screenAt(angle), Engine::TouchPhase::Stationary);
            Frame(0.02f);
        }
        EXPECT_NEAR(WheelspinAngles::DeltaAngle(scene->wheel->RotY(), before), 30.0f, 3.0f)
            << "start " << start;
        Engine::Input::SimulateTouch(0, screenAt(angle), Engine::TouchPhase::Ended);
        Frame(0.02f);
        EXPECT_FALSE(scene->wheel->IsDragging());
        EXPECT_FALSE(scene->wheel->IsSpinning()) << "not armed";
        // Neither the touch nor the scene may reach the next start angle.
        Engine::Input::ResetState();
        Engine::Object::DestroyImmediate(scene->gameObject());
    }
}

// The pointer flap's knocks: the particles start on a knock unless one came within the last 0.08 s.
TEST_F(WheelSceneTest, KnocksOfThePointerAreHeardAtMostOnceInTheirInterval) {
    Wheelspin3DScene* scene = OpenWith(MakeDrop({{1, 0, 0}}));
    Engine::HingeJoint* flap = scene->wheel->Pointer();
    ASSERT_NE(flap, nullptr) << "the hinge below the scene is the pointer";
    auto* listener = flap->GetComponent<PhysicsUtility::CollisionEnterListener>();
    ASSERT_NE(listener, nullptr) << "the wheel listens to the flap's contacts";
    auto* particles = flap->GetComponentInChildren<Engine::ParticleSystem>(true);
    ASSERT_NE(particles, nullptr);
    struct Case {
        float after;
        bool heard;
    };
    // The first knock is heard, the one 0.04 s later falls inside the interval, and the last comes
    // 0.1 s after that and is heard again.
    for (const Case& c : {Case{0.1f, true}, Case{0.04f, false}, Case{0.1f, true}}) {
        // Particles from an earlier knock would still be playing, so they are stopped and cleared
        // to let isPlaying speak for this knock alone.
        particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Frame(c.after);
        // Raised directly on the listener with an empty collision, so the timing does not depend
        // on the physics bringing the flap into contact.
        listener->onCollisionEnter.Invoke(Engine::Collision{});
        EXPECT_EQ(particles->isPlaying(), c.heard) << c.after;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
