// The local player's HUD copy of the status overlay and the stamina bar under the own overlay: the copy
// adopts the hero of this phone, punches on damage, shakes on heal and energy changes, beeps every 0.5 s at
// low health and never hides; the bar stays only on the own hero and answers a press it cannot afford.

#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "models/HeroConfig.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/overlays/LocalPlayerStatusUI.h"
#include "presentation/overlays/OverlayElements.h"
#include "presentation/overlays/PlayerStatusUIStamina.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {
namespace {

// Adds the HUD copy and the sound manager to the overlay match, with helpers to count sounds and
// pass time. It also remembers the hero configuration that a test changed and puts it back at the
// end.
class LocalHudTest : public OverlayMatchWorld {
protected:
    /// The match with the sound layer's manager and the HUD copy, bound in its first frames.
    void StartWithHud(const std::function<void(PlayerData&, PlayerStatusUI&)>& setUp = {}) {
        // The set-up runs on each overlay before its first frame, so a tuned configuration is in
        // place when the overlay's components start.
        StartMatch(setUp);
        // A failed assertion in StartMatch returns only from that function, so it has to be
        // checked here before going on.
        ASSERT_FALSE(HasFatalFailure());
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
        ASSERT_NE(authored, nullptr);
        Engine::Instantiate(authored);
        const auto* hudTemplate =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Overlays/LocalPlayerStatus");
        ASSERT_NE(hudTemplate, nullptr);
        hud = Engine::Instantiate(hudTemplate)->GetComponent<LocalPlayerStatusUI>();
        ASSERT_NE(hud, nullptr);
        Step();
        Step();
        // Sounds played while the match and the HUD started are dropped, so that tests count from
        // zero.
        Engine::NullAudioLog::Clear();
    }

    // Matches only at the start of a log line. The space after the name keeps a clip such as "Hit"
    // from also counting one called "HitHard".
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            n += line.rfind("play " + clip + " ", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    void SetHealth(PlayerData* record, float health) {
        HeroOf(record)->Status()->SetHealth(health);
        Step();
    }

    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // one frame too many. Without it a count per interval, such as the beeps, could be off.
    void StepFor(float seconds) {
        const float until = Engine::Time::time() + seconds;
        while (Engine::Time::time() < until - 1e-4f) {
            Step();
        }
    }

    // Restores the configuration before the base class takes down the match whose hero it was
    // reached through.
    void TearDown() override {
        // The heroes' kind may be shared beyond this test.
        if (changed != nullptr) {
            *changed = saved;
        }
        OverlayMatchWorld::TearDown();
    }

    /// A set-up changing the heroes' kind for this test.
    std::function<void(PlayerData&, PlayerStatusUI&)>
    Tuned(std::function<void(Lumio::Shared::Models::HeroConfig&)> tune) {
        return [this, tune](PlayerData& record, PlayerStatusUI&) {
            Lumio::Shared::Models::HeroConfig& config = HeroOf(&record)->Config();
            // StartMatch calls the set-up once for each hero. If both share one configuration, the
            // second call finds it already tuned, so only the first may save it; otherwise the
            // tuned values would be restored as the original ones.
            if (changed == nullptr) {
                changed = &config;
                saved = config;
            }
            tune(config);
        };
    }

    LocalPlayerStatusUI* hud = nullptr;
    // Null as long as no tuned set-up has run, in which case there is nothing to restore.
    Lumio::Shared::Models::HeroConfig* changed = nullptr;
    Lumio::Shared::Models::HeroConfig saved;
};

TEST_F(LocalHudTest, TheCopyAdoptsTheOwnHeroAndHidesItsOverHeadBars) {
    StartWithHud();
    // The copy is created without a parent, so it cannot find its hero above itself and has to
    // adopt the one this phone controls.
    EXPECT_EQ(hud->AdoptedHero(), HeroOf(local));
    EXPECT_EQ(hud->Character(), local->Character());
    EXPECT_FALSE(localOverlay->healthSlider->gameObject()->activeSelf());
    EXPECT_FALSE(localOverlay->energySlider->gameObject()->activeSelf());
    EXPECT_TRUE(otherOverlay->healthSlider->gameObject()->activeSelf()) << "another hero's bars stay";
    EXPECT_TRUE(hud->playerName) << "the copy never applies the name rule";
}

TEST_F(LocalHudTest, DamagePunchesTheNumberAHealShakesTheBarAndAKnockOutNeverHidesTheCopy) {
    StartWithHud();
    ASSERT_FALSE(hud->damageTween.empty());
    StepFor(0.5f);
    Hit(other, local, 30.0f);
    EXPECT_TRUE(hud->damageTween.front().IsPlaying()) << "the damage punch";
    EXPECT_FALSE(hud->healthRestoredTween.IsPlaying());
    // The second lets the damage punch run out, so that the check after the heal can tell that
    // healing does not start it.
    StepFor(1.0f);
    SetHealth(local, 90.0f);
    EXPECT_TRUE(hud->healthRestoredTween.IsPlaying()) << "the heal shake";
    EXPECT_FALSE(hud->damageTween.front().IsPlaying());

    HeroOf(local)->Status()->KnockOut(Character::DamageInfo(HeroOf(other), Character::DamageType::RightPunch,
                                                            Character::DamageFlags::None, 1.0f));
    Step();
    // The canvas expectations mean something only once the hero really is unconscious.
    ASSERT_EQ(local->Character()->GetHealthState(), Character::HealthState::Unconscious);
    EXPECT_FLOAT_EQ(localOverlay->healthyCanvasGroup->alpha(), 0.0f) << "over the head it hides";
    EXPECT_FLOAT_EQ(hud->healthyCanvasGroup->alpha(), 1.0f) << "the HUD copy never does";
}

TEST_F(LocalHudTest, LowHealthBeepsEveryHalfSecondUntilTheHealthIsBackAtAQuarter) {
    // Health held where it is set.
    StartWithHud(
        Tuned([](Lumio::Shared::Models::HeroConfig& config) { config.fullRegenerationInSeconds = 1e9f; }));
    SetHealth(local, 24.0f);
    // Cleared after the step that lowers the health, so just the next two seconds count: 2 / 0.5 =
    // 4 beeps.
    Engine::NullAudioLog::Clear();
    StepFor(2.0f);
    EXPECT_EQ(Plays("DangerBeep"), 4) << "one beep each 0.5 s";
    // Exactly a quarter, 25 of 100, is already silent; only health below it beeps.
    SetHealth(local, 25.0f);
    Engine::NullAudioLog::Clear();
    StepFor(1.0f);
    EXPECT_EQ(Plays("DangerBeep"), 0);
    SetHealth(other, 10.0f);
    StepFor(1.0f);
    EXPECT_EQ(Plays("DangerBeep"), 0) << "another hero's low health is silent";
}

TEST_F(LocalHudTest, EnergyFillsTheImageAndShakesTheBar) {
    StartWithHud();
    ASSERT_TRUE(hud->energySliderFill);
    HeroOf(local)->Status()->SetEnergy(40.0f);
    Step();
    // The image takes a fraction and the slider the raw value, so 40 energy reads 0.4 here and 40
    // there.
    EXPECT_FLOAT_EQ(hud->energySliderFill->fillAmount(), 0.4f);
    EXPECT_TRUE(hud->energyModifiedTween.IsPlaying());
    EXPECT_FLOAT_EQ(hud->energySlider->value(), 40.0f);
}

TEST_F(LocalHudTest, TheCopyLetsGoWhenItsHeroIsDestroyed) {
    StartWithHud();
    Engine::Object::Destroy(HeroOf(local)->gameObject());
    Step();
    EXPECT_EQ(hud->AdoptedHero(), nullptr);
    EXPECT_EQ(hud->Character(), nullptr);
    // Unlike after a knock-out, the copy does turn invisible when it has no hero left to show.
    EXPECT_FLOAT_EQ(hud->healthyCanvasGroup->alpha(), 0.0f);
}

class StaminaBarTest : public LocalHudTest {
protected:
    void TearDown() override {
        // Runs after every test of this fixture, also after those that never registered the
        // button. It comes first because the button is a member and must not stay registered
        // beyond the fixture.
        Engine::VirtualInput::UnregisterButton(&dive);
        LocalHudTest::TearDown();
    }
    /// The heroes' kind spends `cost` a dive and refills too slowly to matter here.
    std::function<void(PlayerData&, PlayerStatusUI&)> Spending(float cost) {
        return Tuned([cost](Lumio::Shared::Models::HeroConfig& config) {
            config.staminaConsumption = cost;
            config.refillStaminaInSeconds = 1e9f;
        });
    }
    Engine::VirtualButton dive{"dive"};
};

TEST_F(StaminaBarTest, OnlyTheOwnHeroHasABar) {
    // Both heroes get the same cost, so the missing bar on the other one comes from whose hero it
    // is and not from its configuration.
    StartWithHud(Spending(20.0f));
    EXPECT_NE(localOverlay->GetComponent<PlayerStatusUIStamina>(), nullptr);
    EXPECT_EQ(otherOverlay->GetComponent<PlayerStatusUIStamina>(), nullptr);
    EXPECT_EQ(OverlayElements::FindDeep(*otherOverlay->transform(), "StaminaSlider"), nullptr);
}

// Stamina has to be above the cost, so exactly 20 is refused. The bar shows whole points: 20.5 and
// 20.0 both fill it to 0.20, yet only 20.5 allows the dive.
TEST_F(StaminaBarTest, APressWithoutStaminaAboveTheCostPunchesBlinksAndSounds) {
    const struct {
        float stamina;
        bool refused;
    } rows[] = {{100.0f, false}, {20.5f, false}, {20.0f, true}, {5.0f, true}};
    StartWithHud(Spending(20.0f));
    auto* bar = localOverlay->GetComponent<PlayerStatusUIStamina>();
    ASSERT_NE(bar, nullptr);
    Engine::VirtualInput::RegisterButton(&dive);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stamina);
        local->Character()->SetStamina(row.stamina);
        // Longer than WhooshGrace (0.03 s), so the grace that follows a drop in stamina is over
        // before the press.
        StepFor(0.1f);
        EXPECT_FLOAT_EQ(bar->staminaFill->fillAmount(),
                        static_cast<float>(static_cast<int>(row.stamina)) / 100.0f);
        // Rewinding both tweens makes sure that one found playing was started by this press and is
        // not left from the refused row before.
        bar->staminaEmptyPunchTween.Rewind();
        bar->staminaEmptyBlinkTween.Rewind();
        Engine::NullAudioLog::Clear();
        dive.Pressed();
        Step();
        dive.Released();
        EXPECT_EQ(bar->staminaEmptyPunchTween.IsPlaying(), row.refused);
        EXPECT_EQ(bar->staminaEmptyBlinkTween.IsPlaying(), row.refused);
        EXPECT_EQ(Plays("StaminaEmpty"), row.refused ? 1 : 0);
        // Gives the release a frame of its own, so that the next row's press is a new one.
        Step();
    }
}

// Here even the local player's own hero loses the bar, because a cost of zero leaves no press to
// refuse.
TEST_F(StaminaBarTest, AHeroWhoseActionsCostNothingHasNoBar) {
    StartWithHud(Spending(0.0f));
    EXPECT_EQ(localOverlay->GetComponent<PlayerStatusUIStamina>(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
