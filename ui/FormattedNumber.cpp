/*
 * Turns a float into display text in a fixed sequence: PeekResult resolves the wrapping format,
 * applies the bounds, rounds, has AppendFormat or AppendDuration write into the shared buffer, and
 * wraps what they wrote. UpdateValue sits in front of it and keeps the last text. The writing
 * helpers only append, so PeekResult is the one place that empties the buffer. All instances share
 * that buffer, so one formatting has to finish before another starts.
 */
#include "ui/FormattedNumber.h"

#include "engine/math/Mathf.h"
#include "foundation/tools/FloatText.h"
#include "foundation/tools/ToolsNumbers.h"
#include "ui/localization/Localization.h"

#include <charconv>
#include <cmath>

namespace Vorn::UI {

namespace {

std::string& Buffer() {
    static std::string buffer = [] {
        std::string made;
        made.reserve(128);
        return made;
    }();
    return buffer;
}

// A key without a text yields an empty unit, so the count still shows, only without its suffix.
std::string UnitText(const LocalizedKey& key) {
    return key.Value().value_or(std::string());
}

/// The value with `decimals` decimals and "," between groups of three digits.
void AppendGrouped(std::string& out, float value, int decimals) {
    // Large enough for the widest float: a sign, 39 digits, the point and 8 decimals make 49
    // characters.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof(digits), static_cast<double>(value),
                                       std::chars_format::fixed, decimals);
    const std::string_view text(digits, written.ptr - digits);
    std::size_t start = 0;
    // The sign is written first and left out of the grouping; otherwise -123 would come out as
    // "-,123".
    if (!text.empty() && text.front() == '-') {
        out += '-';
        start = 1;
    }
    // With no decimals there is no point in the text; the end then takes its place and the
    // fraction below is empty.
    const std::size_t point = std::min(text.find('.'), text.size());
    for (std::size_t i = start; i < point; ++i) {
        // A comma goes wherever a multiple of three digits is still to come: 1234567 has its point
        // at 7, so commas fall before indexes 1 and 4, giving "1,234,567".
        if (i > start && (point - i) % 3 == 0) {
            out += ',';
        }
        out += text[i];
    }
    const std::string_view fraction = text.substr(point);
    // "1,234.00" reads "1,234".
    if (fraction.find_first_not_of("0", 1) != std::string_view::npos) {
        out += fraction;
    }
}

/// C# style composite formatting with one argument: "{0}" and the "{{" "}}" escapes.
std::string Wrap(const std::string& format, const std::string& text) {
    std::string out;
    out.reserve(format.size() + text.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The placeholder is tested before the doubled braces, yet "{{0}}" still reads "{0}",
        // because its first three characters are "{{0" and the escape consumes both braces.
        // Inserted text is not scanned again, and a lone brace is copied as it is.
        if (format.compare(i, 3, "{0}") == 0) {
            out += text;
            i += 2;
        } else if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() &&
                   format[i + 1] == format[i]) {
            out += format[i];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// One tick is 100 nanoseconds.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

} // namespace

const LocalizedKey FormattedNumber::TimeD{"#time_d"};
const LocalizedKey FormattedNumber::TimeH{"#time_h"};
const LocalizedKey FormattedNumber::TimeM{"#time_m"};
const LocalizedKey FormattedNumber::TimeS{"#time_s"};
const LocalizedKey FormattedNumber::TimeDays{"#time_days"};

const Engine::EnumTable& DescribeEnum(ClampType) {
    static const Engine::EnumTable table{{{"None", 0}, {"Clamp", 1}, {"EmptyString", 2}}, false};
    return table;
}

const Engine::EnumTable& DescribeEnum(FormatType) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"signNN", 9},
                                          {"xNN", 10},
                                          {"plusNN", 11},
                                          {"NNPercent", 12},
                                          {"NN_100", 13},
                                          {"NNN_NNN_NNN", 17},
                                          {"sign_NNN_NNN_NNN", 18},
                                          {"TimeShort_MM_SS", 90},
                                          {"TimeShort_DAYS_HH", 95},
                                          {"TimeDD_HH_MM_Singular", 97},
                                          {"TimeDD_HH_MM", 100},
                                          {"TimeDD_HH_MM_SS", 101}},
                                         false};
    return table;
}

// Returns a reference to the stored text, which a later UpdateValue or SetResult on this object
// changes. m_Value is set before the early return, so Value() follows each call even when the text
// is reused.
const std::string& FormattedNumber::UpdateValue(float value) {
    const float rounded = SharedUtility::Tools::Round(value, deciminalPlaces);
    m_Value = rounded;
    if (Engine::Mathf::Approximately(rounded, previousResultValue)) {
        return result_;
    }
    previousResultValue = value;
    result_ = PeekResult(value);
    return result_;
}

std::string FormattedNumber::PeekResult(float value) {
    InitStringFormat();
    value = SharedUtility::Tools::Equalize(value);
    // The bounds are checked before rounding, so with minValue 1 and no decimals a 0.6 gives an
    // empty text although it would round to 1. An empty result also skips the wrapping format.
    if (minClamp == ClampType::EmptyString && value < minValue) {
        return {};
    }
    // Written as a negated comparison so that a NaN arriving here becomes the bound as well. The
    // upper bound is applied last and wins if the two are crossed: with a minimum of 5 and a
    // maximum of 3, 4 becomes 5 and then 3.
    if (minClamp == ClampType::Clamp && !(value > minValue)) {
        value = minValue;
    }
    if (maxClamp == ClampType::EmptyString && value > maxValue) {
        return {};
    }
    if (maxClamp == ClampType::Clamp && !(value < maxValue)) {
        value = maxValue;
    }
    Buffer().clear();
    AppendFormat(SharedUtility::Tools::Round(value, deciminalPlaces));
    // Either branch returns a separate string, so the next formatting can reuse the buffer without
    // changing this result.
    return stringFormat.empty() ? Buffer() : Wrap(stringFormat, Buffer());
}

std::string FormattedNumber::ToString(float value) const {
    std::string text = SharedUtility::Tools::FloatToText(SharedUtility::Tools::Round(value, deciminalPlaces));
    // Zeros are only added, never cut: with two fixed decimals "1.5" has one decimal and becomes
    // "1.50", while "3" first gets its point and then both zeros.
    if (fixedDecimalCount && deciminalPlaces > 0) {
        auto point = text.find('.');
        if (point == std::string::npos) {
            point = text.size();
            text += '.';
        }
        const auto decimals = text.size() - point - 1;
        if (decimals < static_cast<std::size_t>(deciminalPlaces)) {
            text.append(static_cast<std::size_t>(deciminalPlaces) - decimals, '0');
        }
    }
    return text;
}

void FormattedNumber::InitStringFormat() {
    if (stringFormatInited) {
        return;
    }
    // Set whether or not a format is found, so the lookup happens once per object; changing
    // localizedStringFormat after the first formatting has no effect.
    stringFormatInited = true;
    if (stringFormat.empty() && !localizedStringFormat.empty()) {
        stringFormat = Localization::Translate(localizedStringFormat);
    }
}

void FormattedNumber::TimeTryAppend(std::int64_t value, std::string_view suffix) {
    // Drops the suffix together with the count, so a duration of 1 day and 5 minutes shows no
    // hours at all.
    if (value < 1) {
        return;
    }
    Buffer() += std::to_string(value);
    Buffer() += suffix;
}

void FormattedNumber::AppendFormat(float r) const {
    std::string& out = Buffer();
    switch (format) {
    case FormatType::None:
        out += ToString(r);
        break;
    case FormatType::signNN:
        // Zero gets no sign here, and a negative number brings its own minus. plusNN below differs
        // in writing "+0" for zero.
        out += (r > 0.0f ? "+" : "") + ToString(r);
        break;
    case FormatType::xNN:
        out += "x" + ToString(r);
        break;
    case FormatType::plusNN:
        out += "+" + ToString(r);
        break;
    case FormatType::NNPercent:
        // The value was rounded as a fraction before this scaling: with two decimals 0.256 arrives
        // as 0.26 and reads "26%", with none it arrives as 0 and reads "0%".
        out += ToString(r * 100.0f) + "%";
        break;
    case FormatType::NN_100:
        out += ToString(r) + "/100";
        break;
    case FormatType::NNN_NNN_NNN:
        AppendGrouped(out, r, deciminalPlaces);
        break;
    case FormatType::sign_NNN_NNN_NNN:
        if (r > 0.0f) {
            out += '+';
        }
        AppendGrouped(out, r, deciminalPlaces);
        break;
    case FormatType::TimeShort_MM_SS:
    case FormatType::TimeShort_DAYS_HH:
    case FormatType::TimeDD_HH_MM_Singular:
    case FormatType::TimeDD_HH_MM:
    case FormatType::TimeDD_HH_MM_SS:
        AppendDuration(r);
        break;
    }
}

void FormattedNumber::AppendDuration(float seconds) const {
    // A duration beyond what the tick count holds (or not a number) has no text.
    const double ticksValue = static_cast<double>(seconds) * static_cast<double>(TicksPerSecond);
    if (!std::isfinite(ticksValue) || std::fabs(ticksValue) >= 9.2e18) {
        return;
    }
    // The check above keeps this cast defined: 9.2e18 lies just under the 64-bit limit of about
    // 9.22e18.
    const auto ticks = static_cast<std::int64_t>(ticksValue);
    // Each unit is what the larger ones leave over: 93784 seconds split into 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const std::int64_t days = ticks / TicksPerDay;
    const std::int64_t hours = ticks / TicksPerHour % 24;
    const std::int64_t minutes = ticks / TicksPerMinute % 60;
    const std::int64_t secs = ticks / TicksPerSecond % 60;
    std::string& out = Buffer();
    switch (format) {
    case FormatType::TimeShort_MM_SS:
        // Counts all minutes, not just those within the hour, so 3725 seconds read "62:05".
        out += std::to_string(static_cast<std::int64_t>(static_cast<double>(ticks) / TicksPerMinute));
        out += ':';
        if (secs <= 9) {
            out += '0';
        }
        out += std::to_string(secs);
        break;
    case FormatType::TimeShort_DAYS_HH:
        TimeTryAppend(days, " " + UnitText(TimeDays) + " ");
        TimeTryAppend(hours, UnitText(TimeH));
        break;
    case FormatType::TimeDD_HH_MM_Singular:
        // Shows the largest unit that is not zero, rounded up when the next one is past its half:
        // 1 day 13 hours gives 2 days, 1 day 12 hours stays at 1. Rounding does not move up a
        // unit, so 23 hours 31 minutes gives 24 hours. Under a minute nothing is written.
        if (days >= 1) {
            TimeTryAppend(days + (hours > 12 ? 1 : 0), UnitText(TimeD));
        } else if (hours > 0) {
            TimeTryAppend(hours + (minutes > 30 ? 1 : 0), UnitText(TimeH));
        } else if (minutes > 0) {
            TimeTryAppend(minutes + (secs > 30 ? 1 : 0), UnitText(TimeM));
        }
        break;
    case FormatType::TimeDD_HH_MM:
        // The space travels with the unit before it, so a skipped count leaves no double gap.
        TimeTryAppend(days, UnitText(TimeD) + " ");
        TimeTryAppend(hours, UnitText(TimeH) + " ");
        TimeTryAppend(minutes, UnitText(TimeM));
        break;
    case FormatType::TimeDD_HH_MM_SS:
        TimeTryAppend(days, UnitText(TimeD) + " ");
        TimeTryAppend(hours, UnitText(TimeH) + " ");
        TimeTryAppend(minutes, UnitText(TimeM) + " ");
        TimeTryAppend(secs, UnitText(TimeS));
        break;
    default:
        break;
    }
}

const Engine::FieldTable& FormattedNumber::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("format", &FormattedNumber::format)
                                  .Field("localizedStringFormat", &FormattedNumber::localizedStringFormat)
                                  .Field("deciminalPlaces", &FormattedNumber::deciminalPlaces)
                                  .Field("fixedDecimalCount", &FormattedNumber::fixedDecimalCount)
                                  .Field("minClamp", &FormattedNumber::minClamp)
                                  .Field("minValue", &FormattedNumber::minValue)
                                  .Field("maxClamp", &FormattedNumber::maxClamp)
                                  .Field("maxValue", &FormattedNumber::maxValue);
    return table;
}

} // namespace Vorn::UI
