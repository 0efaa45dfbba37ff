// Number and duration texts with the authored time units, the formatter's cache and wrapping format,
// and the counting and timer labels driven frame by frame.
#include "engine/core/Time.h"
#include "ui/FormattedNumber.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UITimerText.h"
#include "ui/localization/tests/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <vector>

namespace Vorn::UI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NumberFormattingTest : public LocalizationTest {
protected:
    NumberFormattingTest() { Start(); }

    // Clamps and the wrapping format keep their defaults; a test that needs them sets them on the
    // returned copy.
    static FormattedNumber Formatter(FormatType format, int decimals = 0, bool fixed = false) {
        FormattedNumber number;
        number.format = format;
        number.deciminalPlaces = decimals;
        number.fixedDecimalCount = fixed;
        return number;
    }

    template <class T>
    T* MakeNumber(FormatType format) {
        // T must offer the text and formatedValue members. The label has to be assigned before a
        // value is set, since that is where the result is written.
        auto* label = MakeLabel("Number");
        auto* number = label->gameObject()->AddComponent<T>();
        number->text = label;
        number->formatedValue.format = format;
        return number;
    }
};

TEST_F(NumberFormattingTest, EachFormatWritesItsText) {
    struct Case {
        FormatType format;
        int decimals;
        bool fixed;
        float value;
        const char* text;
    };
    // Halves go to the even neighbour: 2.5 gives "2" and 1.25 with one decimal gives "1.2".
    // Percent rounds the fraction before scaling, so 0.256 becomes 0.26 and "26%" with two
    // decimals but 0 and "0%" with none. Grouped numbers write their decimals only if there is a
    // fraction: "1,234.50" but "1,234". TimeShort_MM_SS does not carry into hours, so 3600 s is
    // "60:00", and 90061 s is 86400 + 3600 + 60 + 1, hence "1d 1h 1m". A format number without a
    // rule gives an empty text.
    const Case cases[] = {
        {FormatType::None, 2, true, 2.0f, "2.00"},
        {FormatType::None, 2, true, 1.5f, "1.50"},
        {FormatType::None, 2, false, 2.0f, "2"},
        {FormatType::None, 2, false, 1.5f, "1.5"},
        {FormatType::None, 0, false, 2.5f, "2"},
        {FormatType::signNN, 0, false, 5.0f, "+5"},
        {FormatType::signNN, 0, false, 0.0f, "0"},
        {FormatType::signNN, 0, false, -5.0f, "-5"},
        {FormatType::plusNN, 0, false, -5.0f, "+-5"},
        {FormatType::xNN, 1, false, 1.25f, "x1.2"},
        {FormatType::NNPercent, 2, false, 0.256f, "26%"},
        {FormatType::NNPercent, 0, false, 0.256f, "0%"},
        {FormatType::NN_100, 0, false, 42.0f, "42/100"},
        {FormatType::NNN_NNN_NNN, 0, false, 1234567.0f, "1,234,567"},
        {FormatType::NNN_NNN_NNN, 2, false, 1234.5f, "1,234.50"},
        {FormatType::NNN_NNN_NNN, 2, false, 1234.0f, "1,234"},
        {FormatType::NNN_NNN_NNN, 2, false, -1234.5f, "-1,234.50"},
        {FormatType::NNN_NNN_NNN, 0, false, 999.0f, "999"},
        {FormatType::sign_NNN_NNN_NNN, 0, false, 1000.0f, "+1,000"},
        {FormatType::sign_NNN_NNN_NNN, 0, false, -1000.0f, "-1,000"},
        {FormatType::TimeShort_MM_SS, 0, false, 65.0f, "1:05"},
        {FormatType::TimeShort_MM_SS, 0, false, 3600.0f, "60:00"},
        {FormatType::TimeShort_MM_SS, 0, false, 9.0f, "0:09"},
        {FormatType::TimeDD_HH_MM_SS, 0, false, 3661.0f, "1h 1m 1s"},
        {FormatType::TimeDD_HH_MM_SS, 0, false, 0.0f, ""},
        {FormatType::TimeDD_HH_MM, 0, false, 90061.0f, "1d 1h 1m"},
        {FormatType::TimeShort_DAYS_HH, 0, false, 90000.0f, "1 days 1h"},
        {FormatType::TimeDD_HH_MM_Singular, 0, false, 136800.0f, "2d"},
        {FormatType::TimeDD_HH_MM_Singular, 0, false, 5400.0f, "1h"},
        {FormatType::TimeDD_HH_MM_Singular, 0, false, 45.0f, ""},
        {static_cast<FormatType>(5), 0, false, 1.0f, ""},
    };
    for (const auto& c : cases) {
        // A new formatter for every row keeps a cached result of one case from answering the next.
        FormattedNumber number = Formatter(c.format, c.decimals, c.fixed);
        EXPECT_EQ(number.PeekResult(c.value), c.text)
            << static_cast<int>(c.format) << " " << c.decimals << " " << c.value;
    }
    // The unknown format in the last row must stay silent as well as empty.
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(NumberFormattingTest, TimeUnitsFollowTheLanguage) {
    FormattedNumber number = Formatter(FormatType::TimeDD_HH_MM_SS);
    // The language changes after the formatter was made, so the units have to be looked up while
    // formatting and not at construction.
    Asset().SetLanguage("de");
    EXPECT_EQ(number.PeekResult(3661.0f), "1Std 1Min 1Sek");
}

TEST_F(NumberFormattingTest, BoundsClampOrEmptyTheTextBeforeTheWrappingFormat) {
    FormattedNumber number = Formatter(FormatType::None);
    number.localizedStringFormat = "Score {0}!";
    number.minClamp = ClampType::EmptyString;
    number.minValue = 1.0f;
    number.maxClamp = ClampType::Clamp;
    number.maxValue = 10.0f;
    // Below the minimum of 1 the whole text is empty, including "Score" and the exclamation mark.
    // Above the maximum, 40 is first cut to 10 and then placed in the wrapping format.
    EXPECT_EQ(number.PeekResult(0.0f), "");
    EXPECT_EQ(number.PeekResult(4.0f), "Score 4!");
    EXPECT_EQ(number.PeekResult(40.0f), "Score 10!");
    // The two kinds of bound are swapped to show that each end supports both: -3 is raised to 1,
    // and 11 empties the text.
    number.minClamp = ClampType::Clamp;
    number.maxClamp = ClampType::EmptyString;
    EXPECT_EQ(number.PeekResult(-3.0f), "Score 1!");
    EXPECT_EQ(number.PeekResult(11.0f), "");
}

TEST_F(NumberFormattingTest, TheWrappingFormatIsReadFromTheActivePackOnce) {
    // The stored language is the designer's active one, so this is the first reader of its pack.
    FormattedNumber number = Formatter(FormatType::None);
    number.localizedStringFormat = "#OutOfGems";
    EXPECT_EQ(number.PeekResult(1.0f), "Not enough gems");
    Asset().SetLanguage("de");
    // The translated format is kept after the first use, so a later language change does not reach
    // this formatter.
    EXPECT_EQ(number.PeekResult(1.0f), "Not enough gems");
}

TEST_F(NumberFormattingTest, UpdateValueFormatsOnlyWhenTheRoundedValueMovesFromTheLastFormattedOne) {
    // The format is changed between calls: a cached answer still shows the old one.
    FormattedNumber number = Formatter(FormatType::None);
    EXPECT_EQ(number.UpdateValue(5.0f), "5");
    number.format = FormatType::xNN;
    // 5.3 rounds to 5, which equals the last formatted 5.0, so the old text comes back without the
    // new "x" format and the stored value stays 5.0.
    EXPECT_EQ(number.UpdateValue(5.3f), "5");
    EXPECT_EQ(number.Value(), 5.0f);

    FormattedNumber twice = Formatter(FormatType::None);
    EXPECT_EQ(twice.UpdateValue(5.3f), "5");
    twice.format = FormatType::xNN;
    // Here the last formatted value is the unrounded 5.3. The rounded 5 differs from it, so even
    // the same input is formatted again and picks up the new format.
    EXPECT_EQ(twice.UpdateValue(5.3f), "x5");
    EXPECT_EQ(twice.Result(), "x5");
}

TEST_F(NumberFormattingTest, ANumberLabelShowsTheFormattedValueInTheReadingOrder) {
    auto* number = MakeNumber<UINumericalText>(FormatType::plusNN);
    number->SetValue(12.0f);
    EXPECT_EQ(number->Text()->GetTextValue(), "+12");
    EXPECT_EQ(number->Value(), 12.0f);
    Asset().SetLanguage("ar");
    number->SetValue(34.0f);
    // Arabic reads from right to left, so the finished text "+34" is stored reversed, sign
    // included.
    EXPECT_EQ(number->Text()->GetTextValue(), "43+");
}

TEST_F(NumberFormattingTest, ATweenerCountsToTheEndAndCallsBackOnce) {
    auto* number = MakeNumber<UINumericalTextTweener>(FormatType::None);
    number->duration = 1.0f;
    int completions = 0;
    int completedEvents = 0;
    int started = 0;
    number->onTweenStarted += Engine::Action<>([&] { ++started; });
    number->onTweenCompleted += Engine::Action<>([&] { ++completedEvents; });
    number->Tween(0.0f, 100.0f, Engine::Action<>([&] { ++completions; }));
    // The start event and the first text come from the Tween call itself, before any frame has
    // run.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(number->Text()->GetTextValue(), "0");
    std::vector<float> shown;
    // Eight frames of 0.2 s make 1.6 s, well past the duration of 1 s, so the spare frames would
    // expose a second completion call.
    for (int frame = 0; frame < 8; ++frame) {
        Engine::Application::Step(0.2f);
        shown.push_back(number->Value());
    }
    EXPECT_EQ(number->Text()->GetTextValue(), "100");
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedEvents, 1);
    EXPECT_EQ(number->Tweener.Id(), "num");

    // A change of 0.01 or less shows the end at once and keeps the callback for later.
    number->Tween(100.0f, 100.005f, Engine::Action<>([&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(number->Tweener.IsPlaying());
}

TEST_F(NumberFormattingTest, ATweenerWithoutEaseJumpsToTheEndWithoutCallingBack) {
    auto* number = MakeNumber<UINumericalTextTweener>(FormatType::None);
    number->ease = Engine::Ease::Unset;
    int completions = 0;
    number->Tween(0.0f, 50.0f, Engine::Action<>([&] { ++completions; }));
    EXPECT_EQ(number->Text()->GetTextValue(), "50");
    // Two more seconds pass so that a callback that was merely late would be noticed.
    Engine::Application::StepFor(2.0f, 0.2f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(number->IsInitialized());
}

TEST_F(NumberFormattingTest, ATimerCountsDownCallsBackOnceAndClearsItsLabel) {
    auto* timer = MakeNumber<UITimerText>(FormatType::None);
    int completions = 0;
    timer->Begin(10.0f, Engine::Action<>([&] { ++completions; }));
    std::vector<std::string> shown;
    // The limit of 50 frames covers 12.5 s, more than the 10 s of the timer, and ends the loop if
    // the timer never finishes.
    for (int frame = 0; frame < 50 && timer->State() == TimerState::Active; ++frame) {
        Engine::Application::Step(0.25f);
        shown.push_back(timer->Text()->GetTextValue());
    }
    ASSERT_GE(shown.size(), 2U);
    // One step takes at most 0.25 s off, and 9.75 still rounds to 10.
    EXPECT_EQ(shown.front(), "10");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->State(), TimerState::Idle);
    // Finishing resets the timer as well as calling back: the text is emptied and the elapsed time
    // returns to zero.
    EXPECT_EQ(timer->Text()->GetTextValue(), "");
    EXPECT_EQ(timer->Elapsed(), 0.0f);
}

TEST_F(NumberFormattingTest, AStopwatchShowsTheTimePassedAndPauseFreezesIt) {
    auto* watch = MakeNumber<UITimerText>(FormatType::None);
    watch->Begin(Timekeeper::Stopwatch, 2.0f, 100.0f, {});
    Engine::Application::StepFor(1.0f, 0.25f);
    const std::string before = watch->Text()->GetTextValue();
    EXPECT_NE(before, "0");
    watch->Pause();
    // The same span as before passes, but the text must not move. A paused watch also keeps its
    // text, unlike a finished one.
    Engine::Application::StepFor(1.0f, 0.25f);
    EXPECT_EQ(watch->Text()->GetTextValue(), before);
    EXPECT_EQ(watch->State(), TimerState::Paused);
}

TEST_F(NumberFormattingTest, ACallbackThatBeginsANewRunKeepsItRunning) {
    auto* timer = MakeNumber<UITimerText>(FormatType::None);
    int runs = 0;
    Engine::Action<> again;
    again = Engine::Action<>([&] {
        // Only the first completion starts another run, and that run has no callback, so the count
        // cannot pass 1.
        if (++runs == 1) {
            timer->Begin(5.0f);
        }
    });
    timer->Begin(1.0f, again);
    // After 2 s the run of 1 s is over and the one of 5 s is still going. If the timer reset
    // itself after calling back, it would wipe out the new run and not be Active.
    Engine::Application::StepFor(2.0f, 0.25f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(timer->State(), TimerState::Active);
}

} // namespace
} // namespace Vorn::UI::Testing
