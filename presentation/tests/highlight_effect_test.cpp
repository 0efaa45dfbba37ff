// The arena's highlight on the host's client: what a knock-out, a kill and the crown play, what stays
// visible, and what comes back afterwards.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hero/HeroPresentation.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "presentation/effects/SuperCoolEffect.h"
#include "presentation/effects/SuperCoolEffectOptions.h"
#include "presentation/tests/EffectsMatchWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::DamageType;
using Other::SuperCoolEffect;

// Drives the highlight through real knock-outs, kills and a crown event in a hosted match, then
// reads its panels, canvas and the scene state it changed. Each test starts a match first, fetches
// the effect, and only then sets up what it wants to watch. Knock-outs and kills name the
// aggressor first and the victim second, and that pair, the damage type and the mode decide
// whether anything plays and in which colour. Tests that check the aftermath step the world until
// the effect stops playing.
class HighlightEffectTest : public Testing::EffectsMatchWorld {
protected:
    /// The arena's highlight, once its first frame recorded the scene.
    SuperCoolEffect* Highlight() {
        // A null effect is recorded as a failure but still returned, because a fatal assertion
        // needs a function returning void. Callers therefore assert on the result before using it.
        SuperCoolEffect* effect = SuperCoolEffect::Inst();
        EXPECT_NE(effect, nullptr);
        return effect;
    }
    // The starting state is a parameter so that a test can tell restoring a renderer from merely
    // switching it on.
    static Engine::Renderer* Prop(const std::string& name, bool enabled) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetEnabled(enabled);
        return renderer;
    }
    int stops = 0;
    // Call this before the trigger: only stops raised after the listener is added are counted. The
    // count starts at zero in each test, since every test gets its own fixture object.
    void CountStops() {
        Character::SuperCoolEffect::OnStop.Add(Engine::Action<>([this] { ++stops; }));
    }
};

TEST_F(HighlightEffectTest, ALocalKnockOutInBrawlPlaysBlueHidingAllButTheActorsAndRestoresEverything) {
    StartMatch("BrawlArena", GameplayMode::Brawl);
    SuperCoolEffect* effect = Highlight();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(Character::SuperCoolEffect::Exists());
    // Made after the scene started: recorded through the heroes' seam, as a Super's objects are.
    Engine::Renderer* shown = Prop("shown prop", true);
    Engine::Renderer* hidden = Prop("hidden prop", false);
    Engine::GameObject* panel = Engine::GameObject::Create("faded panel");
    panel->AddComponent<Engine::UI::Canvas>();
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    // Half opacity differs from both values checked later, 0 during the play and 1 after it, so
    // neither check can pass on an untouched group.
    group->SetAlpha(0.5f);
    // The scene has states of its own, so only the growth is checked.
    const std::size_t before = effect->StateCount();
    for (Engine::Component* made :
         {static_cast<Engine::Component*>(shown), static_cast<Engine::Component*>(hidden),
          static_cast<Engine::Component*>(group)}) {
        Character::SuperCoolEffect::DefineStates(*made->transform());
    }
    // Two renderers and one canvas group make three; the panel's Canvas adds no state.
    ASSERT_EQ(effect->StateCount(), before + 3);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Read before the knock-out, because the play replaces it with 1000 and the last checks need
    // the camera's own value.
    const float ownFarClip = camera->farClipPlane();
    std::vector<Engine::Renderer*> actors;
    for (PlayerData* record : {local, other}) {
        for (auto* renderer : HeroOf(record)->gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
            // Renderers already off are left out, since the check during the play expects each
            // collected one to be on.
            if (renderer->enabled()) {
                actors.push_back(renderer);
            }
        }
    }
    CountStops();
    // Emptied just before the trigger, so the line about the shown prop can only come from the
    // play.
    Engine::NullRenderLog::Clear();

    KnockOut(local, other, DamageType::RightPunch);
    ASSERT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(Character::SuperCoolEffect::IsPlaying());
    EXPECT_TRUE(effect->bluePanel->gameObject()->activeSelf());
    EXPECT_FALSE(effect->redPanel->gameObject()->activeSelf());
    EXPECT_TRUE(effect->directedSpeedLines->gameObject()->activeSelf());
    EXPECT_TRUE(effect->effectCanvas->enabled());
    EXPECT_FALSE(shown->enabled());
    EXPECT_TRUE(Engine::NullRenderLog::Contains("enabled false on shown prop"));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    for (Engine::Renderer* actor : actors) {
        EXPECT_TRUE(actor->enabled()) << actor->gameObject()->name();
    }

    const float started = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !effect->IsPlaying(); }, 40));
    // The end is only noticed on a frame boundary, so the 1.1 seconds may be off by one frame plus
    // a small rounding margin.
    EXPECT_NEAR(Engine::Time::time() - started, 1.1f, Frame + 1e-3f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled()) << "off before, off after";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "a faded group comes back opaque";
    EXPECT_FLOAT_EQ(camera->farClipPlane(), ownFarClip);
    EXPECT_FALSE(effect->bluePanel->gameObject()->activeSelf());
    EXPECT_FALSE(effect->directedSpeedLines->gameObject()->activeSelf());
    EXPECT_FALSE(effect->effectCanvas->enabled());
}

TEST_F(HighlightEffectTest, AKillOfTheLocalPlayerIsRedAndASecondTriggerIsIgnoredButTheCrownsSwoosh) {
    StartMatch("BrawlArena", GameplayMode::Brawl);
    SuperCoolEffect* effect = Highlight();
    ASSERT_NE(effect, nullptr);
    // Without sounds each swoosh tells that it played: the marker this test follows.
    effect->positiveSwooshSfx = {};
    effect->negativeSwooshSfx = {};
    CountStops();
    // The local player is the victim here, which gives red, where the knock-out by the local
    // player in the test above gives blue.
    Kill(nullptr, local, DamageType::DeadlyCollider);
    ASSERT_TRUE(effect->IsPlaying()) << "no aggressor: toward the camera";
    EXPECT_TRUE(effect->redPanel->gameObject()->activeSelf());
    EXPECT_FALSE(effect->bluePanel->gameObject()->activeSelf());

    // Capturing starts after the kill, so whatever its own swoosh logged stays out of the counts
    // below.
    Engine::Testing::LogCapture log;
    // On an idle effect this same knock-out plays blue, so a panel that stays red shows the
    // trigger was dropped.
    KnockOut(local, other, DamageType::RightPunch);
    EXPECT_TRUE(effect->redPanel->gameObject()->activeSelf()) << "the running play stays";
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << "no swoosh for an ignored knock-out";
    CrownModeEvents::OnCrownOwnerChanged.Invoke(local, nullptr, nullptr);
    // Exactly one message: none from the ignored knock-out, one from the crown event's empty sound
    // list.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"PlayRandom: sounds array is empty"})
        << "the crown's swoosh still plays";
    EXPECT_TRUE(effect->redPanel->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !effect->IsPlaying(); }, 40));
    // One stop for three triggers: neither later one started or queued a play of its own.
    EXPECT_EQ(stops, 1);
}

TEST_F(HighlightEffectTest, InCrownModeAKnockOutPlaysNothingButAKillOfTheLocalPlayerDoes) {
    StartMatch("CrownArena", GameplayMode::Crown);
    SuperCoolEffect* effect = Highlight();
    ASSERT_NE(effect, nullptr);
    // The triggers that must stay silent come first, while the effect is idle; the one that plays
    // comes last, as a running play would blur the earlier checks.
    KnockOut(local, other, DamageType::RightPunch);
    EXPECT_FALSE(effect->IsPlaying());
    Kill(other, other, DamageType::RightPunch);
    EXPECT_FALSE(effect->IsPlaying()) << "another player's end, outside the kill modes";
    KnockOut(other, local, DamageType::AgeDecay);
    EXPECT_FALSE(effect->IsPlaying()) << "age decay never plays";
    // Same aggressor and victim as the age decay case, but a kill by a punch.
    Kill(other, local, DamageType::RightPunch);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->redPanel->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay {
namespace {

TEST_F(HighlightEffectTest, TheHeroesStatusCanvasesHideWhileItPlays) {
    StartMatch("BrawlArena", GameplayMode::Brawl);
    SuperCoolEffect* effect = Highlight();
    ASSERT_NE(effect, nullptr);
    // The options sit on the effect's own object and hold the list of hero canvases.
    auto* options = effect->GetComponent<Other::SuperCoolEffectOptions>();
    ASSERT_NE(options, nullptr);
    Character::Hero* hero = HeroOf(other);
    // The status overlay the hero's template carries.
    auto* status = hero->GetComponentInChildren<Character::PlayerStatusUI>(true);
    ASSERT_NE(status, nullptr);
    auto* canvas = status->GetComponentInChildren<Engine::UI::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    {
        Engine::Testing::LogCapture log;
        // Called by hand twice for a hero already taken: each call warns and adds nothing, hence
        // two equal warnings and still one entry.
        options->OnHeroSpawned(hero);
        options->OnHeroSpawned(hero);
        // Taken when the hero spawned.
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  std::vector<std::string>(2, "heroCanvases already contains the canvas"));
    }
    // Counts entries instead of looking for one, so a canvas listed twice would show up as 2.
    const auto taken = [&] {
        return std::count_if(options->heroCanvases.begin(), options->heroCanvases.end(),
                             [&](const auto& entry) { return entry.Get() == canvas; });
    };
    ASSERT_EQ(taken(), 1);
    KnockOut(local, other, DamageType::RightPunch);
    ASSERT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(canvas->enabled());
    ASSERT_TRUE(StepUntil([&] { return !effect->IsPlaying(); }, 40));
    EXPECT_TRUE(canvas->enabled());
    // Done after the play has ended and the canvas is back on; the hero's entry then leaves the
    // list, taking the count from 1 to 0.
    options->OnHeroDestroyed(hero);
    EXPECT_EQ(taken(), 0);
}

} // namespace
} // namespace Vorn::Gameplay
