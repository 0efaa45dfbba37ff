#pragma once
// The number formatter behind every number on screen: a designer-set format (plain, signed, percent,
// grouped, or a duration in seconds), decimals, clamps and an optional localised wrapping format with one
// placeholder {0}. UpdateValue formats only when the rounded value changed, so a label may call it every
// frame.
//
// Text forms: N(x) is x rounded to the decimals (halves to even) in the float's default text
// (SharedUtility::Tools::FloatToText), padded with zeros when the count is fixed. The grouped formats use
// the invariant separators whatever the language: "," between groups of three digits and "." before the
// decimals ("1,234.50"); a decimal part of zeros only is left out ("1,234"). Durations take their unit
// texts from the active language ("#time_d", "#time_h", "#time_m", "#time_s", "#time_days").
//
// Main thread only: formatting shares one text buffer.

#include "engine/core/FieldTable.h"
#include "ui/localization/LocalizedKey.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn::UI {

enum class ClampType : std::int32_t {
    None = 0,
    Clamp = 1,       ///< the value is clamped to the bound
    EmptyString = 2, ///< a value beyond the bound shows as an empty text
};
const Engine::EnumTable& DescribeEnum(ClampType);

enum class FormatType : std::int32_t {
    None = 0,
    signNN = 9,
    xNN = 10,
    plusNN = 11,
    NNPercent = 12,
    NN_100 = 13,
    NNN_NNN_NNN = 17,
    sign_NNN_NNN_NNN = 18,
    TimeShort_MM_SS = 90,
    TimeShort_DAYS_HH = 95,
    TimeDD_HH_MM_Singular = 97,
    TimeDD_HH_MM = 100,
    TimeDD_HH_MM_SS = 101,
};
const Engine::EnumTable& DescribeEnum(FormatType);

class FormattedNumber {
public:
    FormatType format = FormatType::None;
    /// Key of the wrapping format ("Score: {0}"); empty for none.
    std::string localizedStringFormat;
    /// 0 to 8.
    std::int32_t deciminalPlaces = 0;
    bool fixedDecimalCount = false;
    ClampType minClamp = ClampType::None;
    float minValue = 0.0f;
    ClampType maxClamp = ClampType::None;
    float maxValue = 0.0f;

    static const LocalizedKey TimeD;
    static const LocalizedKey TimeH;
    static const LocalizedKey TimeM;
    static const LocalizedKey TimeS;
    static const LocalizedKey TimeDays;

    /// The formatted value; the cached text while the rounded value matches the last formatted one.
    const std::string& UpdateValue(float value);
    /// Formats without touching the cache.
    std::string PeekResult(float value);
    /// N(value).
    std::string ToString(float value) const;
    /// Resolves the wrapping format once: the active pack's text of its key, or the key itself.
    void InitStringFormat();
    /// Appends the count and the suffix to the shared buffer when the count is at least 1.
    static void TimeTryAppend(std::int64_t value, std::string_view suffix);

    /// The last rounded value given to UpdateValue.
    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }
    const std::string& Result() const { return result_; }
    void SetResult(std::string result) { result_ = std::move(result); }

    static const Engine::FieldTable& DesignerFields();

private:
    void AppendFormat(float r) const;
    void AppendDuration(float seconds) const;

    float m_Value = 0.0f;
    std::string result_;
    /// The lowest float, so that the first update always formats.
    float previousResultValue = -3.4028235e38f;
    bool stringFormatInited = false;
    std::string stringFormat;
};

} // namespace Vorn::UI
