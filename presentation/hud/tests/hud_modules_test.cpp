// The in-match HUD's modules in a running local brawl (the phone hosting against bots): the start straight
// from None, the local player's score texts, the seconds-left warning, the score widgets' texts and the
// target-score countdown.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "netcode/NetworkTime.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayCountdownTimerUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ScoreVisualizerTargetScoreUI.h"
#include "presentation/hud/ScoreVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerUI_V2.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "ui/UINotification.h"
#include "ui/localization/LocalizedText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

// One frame's length in seconds. Waits are counted in these, and the countdown test's tolerance is
// two of them.
constexpr float Tick = 1.0f / 60.0f;

// Signs in, starts a real local match and waits until it is active with its HUD up. The tests then
// call the handlers of the HUD's modules directly and read the texts back, so they need not wait
// for the match to produce each event.
class HudModules : public Testing::LocalMatchFixture {
protected:
    void SetUp() override {
        StoreEndpoint();
        Networking::LumioManager* lumio = MakeSigningInManager("hud-modules-device");
        ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
        // Keeps the manager through a scene load, which would otherwise destroy it along with the
        // old scene.
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Testing::StartLocalMatch();
        ASSERT_TRUE(Frames(
            [] {
                // The instance is tested before its status is read, as this runs from the first
                // frame on, when there may be no mode manager yet. The limit of 6000 frames is 100
                // s of match time.
                return ModeManagerBase::Inst() != nullptr &&
                       ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Hud() != nullptr;
            },
            6000))
            << Dump();
        ASSERT_NE(Human(), nullptr);
    }

    // The condition is checked before each frame, so one that already holds runs no frames, and
    // once more at the end, so one met on the last frame still counts. It can run twice after it
    // first holds and should have no side effects.
    bool Frames(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            clock += Tick;
            Frame(Tick);
        }
        return done();
    }
    void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30 frames even if the float division
        // lands just below 30, and Wait(Tick) gives one.
        Frames([] { return false; }, static_cast<int>(seconds / Tick + 0.5f));
    }

    // Gives null while there is no GameUI, which lets SetUp poll it; the helpers below dereference
    // it unchecked and are for use after SetUp.
    static GameplayUI* Hud() {
        return GameUI::HasInstanceCheck() ? GameUI::Inst()->gameplayUI.Get() : nullptr;
    }
    static GameplayTextNotificationsUI& Texts() { return *Hud()->textNotifications; }
    static std::string TopText() {
        const UI::UINotification* top = Texts().topTextNotification.Get();
        return top->labels[0]->GetTextValue();
    }
    static bool TopShown() {
        const UI::UINotification* top = Texts().topTextNotification.Get();
        return top->Element()->IsVisible();
    }
    // Takes the brawl to be the first mode in the list. The reference is to the scene's own
    // settings, so a test's change is seen by the running match.
    static GameModeSettings& Brawl() { return SceneData::Inst()->gameplaySettings->allModes[0].m_Settings; }
    template <class T>
    static std::vector<T*> Widgets() {
        std::vector<T*> found;
        for (const auto& widget : Hud()->scoreVisualizers) {
            // Also finds widgets of types derived from T, and skips empty references, for which
            // the cast gives null.
            if (auto* typed = dynamic_cast<T*>(widget.Get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
};

TEST_F(HudModules, ActiveStraightFromNoneStartsTheHudAtOnce) {
    ExtendedUINotification* go = Texts().middleNotification.Get();
    // The notification is hidden first, so that seeing it again can only come from the status call
    // below.
    go->Hide();
    Wait(0.1f);
    ASSERT_FALSE(go->Element()->IsVisible());
    GameUI::Inst()->OnMatchStatusChange(MatchStatus::None, MatchStatus::Active);
    EXPECT_TRUE(go->Element()->IsVisible());
    // Other statuses leave the root alone.
    go->Hide();
    Wait(0.1f);
    GameUI::Inst()->OnMatchStatusChange(MatchStatus::Active, MatchStatus::Finished);
    EXPECT_FALSE(go->Element()->IsVisible());
}

TEST_F(HudModules, LocalScoreGainsWithinTheWindowShowTheRunningTotalInPlace) {
    // A quiet stretch at the start, so that no earlier gain runs into the first total.
    Wait(2.0f);
    const std::string star = "<sprite name=star>";
    const std::vector<std::string> expected = {"+" + star, "+" + star + star, "+" + star + star + star};
    for (const std::string& text : expected) {
        // Three gains of 1, half a second apart, add up to 1, 2 and 3, with one star drawn for
        // each point.
        Texts().OnPlayerScoreChange(Human(), 1.0f, 0.0f);
        EXPECT_TRUE(TopShown());
        EXPECT_EQ(TopText(), text);
        // The new total replaces the text on show; were it queued, the player would see the totals
        // one after another, late.
        EXPECT_TRUE(Texts().topTextNotification->scheduled.empty());
        Wait(0.5f);
    }
    // After a pause of the window's length a gain starts from its own value; below 0.9 nothing shows.
    Wait(1.6f);
    Texts().OnPlayerScoreChange(Human(), 2.0f, 0.0f);
    EXPECT_EQ(TopText(), "+" + star + star);
    Texts().OnPlayerScoreChange(Human(), 0.5f, 0.0f);
    EXPECT_EQ(TopText(), "+" + star + star);
}

TEST_F(HudModules, TheSecondsLeftWarningShowsOnceWithTheNumberLarger) {
    Brawl().showTextNotifications = GameplayTextNotification::TimerSecondsLeft;
    // A threshold so far above the time left makes the warning due at once. The text shows the
    // threshold itself, not the seconds that remain.
    Brawl().notifyOnSecondsLeft = 100000;
    Texts().OnGameplayModeChanged(GameplayMode::Brawl);
    Texts().CheckSecondsLeft();
    ASSERT_TRUE(Texts().TimeLeftNotified());
    EXPECT_TRUE(TopShown());
    EXPECT_NE(TopText().find("<size=65>100000</size>"), std::string::npos) << TopText();
    // A marker text: a second warning would write over it.
    Texts().topTextNotification->SetLabelText("other", 0);
    Texts().CheckSecondsLeft();
    EXPECT_EQ(TopText(), "other");
}

TEST_F(HudModules, SliderAndTargetWidgetsShowTheTargetCutOrRoundedHalfToEven) {
    // The brawl's widgets are the corner sliders; the others removed themselves at the first status.
    ASSERT_FALSE(Widgets<ScoreVisualizerUI>().empty());
    auto* slider = Widgets<ScoreVisualizerUI>().front();
    EXPECT_EQ(slider->style, HUDScoreStyle::CornerSlider);
    slider->style = HUDScoreStyle::Slider;
    auto* target = slider->gameObject()->AddComponent<ScoreVisualizerTargetScoreUI>();
    // Both widgets write to one label, so the slider's text has to be checked before
    // OnMaxScoreChanged replaces it.
    target->targetScoreText = slider->scoreText;
    // The two widgets differ at the same target: 10.9 is cut to 10 on the slider and rounded to 11
    // on the target text, while 11.5 gives 11 and 12.
    const struct {
        float target;
        const char* slider;
        const char* targetText;
    } cases[] = {{10.9f, "3 / 10", "11"},
                 {10.5f, "3 / 10", "10"},
                 {11.5f, "3 / 11", "12"},
                 // A mode without a target (the brawl) shows the total alone, no number for "none".
                 {ModeManagerBase::NoTargetScore, "3", ""}};
    for (const auto& c : cases) {
        ModeManagerBase::Inst()->SetMaxTeamScore(c.target);
        slider->UpdateScoreValue(3.0f, 0.0f, false);
        EXPECT_EQ(slider->scoreText->GetTextValue(), c.slider) << c.target;
        target->OnMaxScoreChanged();
        EXPECT_EQ(target->targetScoreText->GetTextValue(), c.targetText) << c.target;
    }
    // The Number style shows the total alone, halves to even.
    slider->style = HUDScoreStyle::Number;
    for (const auto& [total, text] : {std::pair{2.5f, "2"}, std::pair{3.5f, "4"}}) {
        slider->UpdateScoreValue(total, 0.0f, false);
        EXPECT_EQ(slider->scoreText->GetTextValue(), text);
    }
}

TEST_F(HudModules, TheV2WidgetRedrawsTheTeamsTotalAfterAFormatChange) {
    ScoreVisualizerUI_V2* widget = nullptr;
    for (auto* candidate : Widgets<ScoreVisualizerUI_V2>()) {
        // Keeps the current choice unless the candidate shows the local player's team; with
        // several matches the last one is used.
        widget = candidate->TargetTeamId() == Human()->TeamID() ? candidate : widget;
    }
    ASSERT_NE(widget, nullptr);
    Human()->SetScore(3.0f);
    // The total is read from the team and not assumed to be 3, since teammates' scores count in it
    // as well.
    const float total = Teams::GetTeam(Human()->TeamID())->GetTotalScore();
    widget->scoreText->SetTextValue("stale");
    // The status stays Active on both sides, yet the widget must still redraw, which the "stale"
    // text makes visible.
    widget->OnMatchStatusChange(MatchStatus::Active, MatchStatus::Active);
    EXPECT_EQ(widget->scoreText->GetTextValue(),
              "<sprite name=star>" + std::to_string(Engine::Mathf::RoundToInt(total)));
    EXPECT_FLOAT_EQ(widget->Score(), total);
}

TEST_F(HudModules, TheCountdownShowsEachWholeSecondAfterItsWaitAndRisesInPitch) {
    GameplayCountdownTimerUI* countdown = Hud()->countdownTimerUI.Get();
    auto* text = countdown->gameObject()->GetComponent<UI::LocalizedText>();
    // Puts the timer back to idle, so the run below starts from a known state.
    countdown->OnTargetScoreCountdownChange(ModeManagerBase::NoCountdown);
    // The countdown's end as the match keeps it, 5.4 s away; the number shows after 1.5 s.
    ModeManagerBase::Inst()->SetTargetScoreCountdown(Netcode::NetworkTime::time() + 5.4);
    ASSERT_TRUE(countdown->IsRunning());
    std::vector<std::string> shown;
    const float startedAt = Engine::Time::time();
    float firstAt = -1.0f;
    // The bound of 7 s lies past the 5.4 s end, so a countdown that fails to stop ends the loop
    // and fails the test instead of hanging it.
    for (int i = 0; i < 60 * 7 && countdown->IsRunning(); ++i) {
        Wait(Tick);
        const std::string value = text->GetTextValue();
        // While the previous time is None no number has been shown, so text left on the label is
        // not recorded. A value held over many frames is recorded once.
        if (countdown->PrevTimeLeft() != GameplayCountdownTimerUI::None &&
            (shown.empty() || shown.back() != value)) {
            shown.push_back(value);
        }
        // Taken once, at the first number; the negative start value marks it as not yet set.
        if (shown.size() == 1 && firstAt < 0.0f) {
            firstAt = Engine::Time::time() - startedAt;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_NEAR(firstAt, GameplayCountdownTimerUI::StartDelay, 2 * Tick);
    EXPECT_FALSE(countdown->IsRunning());
    EXPECT_EQ(countdown->PrevTimeLeft(), GameplayCountdownTimerUI::None);
    // The pitch is 1 at three seconds and moves by 0.05 a second: 0 gives 1 + 3 × 0.05 = 1.15 and
    // 10 gives 1 − 7 × 0.05 = 0.65. At 12 the same step would give 0.55, but the pitch stays at
    // 0.65.
    const struct {
        int n;
        float pitch;
    } pitches[] = {{3, 1.0f}, {2, 1.05f}, {1, 1.1f}, {0, 1.15f}, {10, 0.65f}, {12, 0.65f}};
    for (const auto& p : pitches) {
        EXPECT_FLOAT_EQ(GameplayCountdownTimerUI::PitchFor(p.n), p.pitch) << p.n;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
