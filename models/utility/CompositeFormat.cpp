#include "models/utility/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Lumio::Utility {

namespace {

constexpr const char* InvalidFormatText = "Input string was not in a correct format.";
constexpr const char* IndexOutOfRangeText =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* InvalidSpecifierText = "Format specifier was invalid.";
constexpr int ItemLimit = 1000000;
constexpr int MaxPrecision = 99;
// Whole digits a floating-point value may show before the default form switches to an exponent.
constexpr int DoubleGeneralDigits = 15;
constexpr int SingleGeneralDigits = 7;

Error FormatFailure(const char* message) {
    return Error{ErrorKind::Argument, "format", message};
}

// A decimal number as its digits: value = 0.d0 d1 d2 ... x 10^scale, without leading or trailing zero
// digits; zero has no digits.
struct Number {
    bool negative = false;
    bool floating = false;
    std::string digits;
    int scale = 0;
};

void TrimTrailingZeros(Number& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

Number FromInteger(std::uint64_t magnitude, bool negative) {
    Number number;
    number.negative = negative;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.scale = static_cast<int>(number.digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

// Reads the "d.ddde+x" form that printf and to_chars write.
Number FromScientificText(std::string_view text) {
    Number number;
    number.floating = true;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        number.negative = true;
        i = 1;
    }
    const std::size_t exponentAt = text.find('e');
    for (; i < exponentAt && i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            number.digits += text[i];
        }
    }
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::size_t at = exponentAt + 1;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        std::from_chars(text.data() + at, text.data() + text.size(), exponent);
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    const std::size_t firstNonZero = number.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        number.digits.clear();
    } else {
        number.digits.erase(0, firstNonZero);
        number.scale = exponent + 1;
    }
    TrimTrailingZeros(number);
    return number;
}

// Every digit of the binary value (a double has at most 767 significant decimal digits).
Number ExactDigits(double value) {
    char buffer[800];
    const int length = std::snprintf(buffer, sizeof buffer, "%.767e", value);
    return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(length)));
}

// The fewest digits that read back as the same value of the argument's own precision.
Number ShortestDigits(double value, bool single) {
    char buffer[64];
    const auto result =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                               std::chars_format::scientific)
               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Keeps the first `pos` digits. The digits are exact, so a dropped part of exactly one half is a lone
// trailing 5: floating-point values take it to the even digit, integers away from zero.
void RoundNumber(Number& number, int pos) {
    std::string& digits = number.digits;
    const int length = static_cast<int>(digits.size());
    int i = 0;
    while (i < pos && i < length) {
        ++i;
    }
    const bool exactHalf = i == pos && i + 1 == length && digits[static_cast<std::size_t>(i)] == '5';
    const bool keptIsEven = i == 0 || (digits[static_cast<std::size_t>(i - 1)] - '0') % 2 == 0;
    const bool halfGoesDown = number.floating && exactHalf && keptIsEven;
    if (i == pos && i < length && digits[static_cast<std::size_t>(i)] >= '5' && !halfGoesDown) {
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++digits[static_cast<std::size_t>(i - 1)];
        } else {
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '0') {
            --i;
        }
    }
    digits.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        number.scale = 0;
        if (!number.floating) {
            number.negative = false;
        }
    }
}

char DigitAt(const Number& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

void AppendExponent(std::string& out, int exponent, char exponentChar, std::size_t minDigits) {
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    std::string text = std::to_string(exponent < 0 ? -exponent : exponent);
    if (text.size() < minDigits) {
        out.append(minDigits - text.size(), '0');
    }
    out += text;
}

void AppendFixed(std::string& out, const Number& number, int precision, bool grouping) {
    if (number.scale > 0) {
        std::string whole;
        for (int j = 0; j < number.scale; ++j) {
            whole += DigitAt(number, j);
        }
        if (grouping) {
            for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
                whole.insert(static_cast<std::size_t>(at), 1, ',');
            }
        }
        out += whole;
    } else {
        out += '0';
    }
    if (precision > 0) {
        out += '.';
        for (int k = 0; k < precision; ++k) {
            out += DigitAt(number, number.scale + k);
        }
    }
}

void AppendScientific(std::string& out, const Number& number, int precision, char exponentChar) {
    out += DigitAt(number, 0);
    if (precision > 0) {
        out += '.';
        for (int j = 1; j <= precision; ++j) {
            out += DigitAt(number, j);
        }
    }
    AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, exponentChar, 3);
}

void AppendGeneral(std::string& out, const Number& number, int maxDigits, char exponentChar) {
    int digitPos = number.scale;
    bool scientific = false;
    if (digitPos > maxDigits || digitPos < -3) {
        digitPos = 1;
        scientific = true;
    }
    const int length = static_cast<int>(number.digits.size());
    int j = 0;
    if (digitPos > 0) {
        for (; j < digitPos; ++j) {
            out += DigitAt(number, j);
        }
    } else {
        out += '0';
    }
    if (j < length || digitPos < 0) {
        out += '.';
        for (; digitPos < 0; ++digitPos) {
            out += '0';
        }
        for (; j < length; ++j) {
            out += number.digits[static_cast<std::size_t>(j)];
        }
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, exponentChar, 2);
    }
}

std::string HexText(std::uint64_t bits, bool upper, int precision) {
    static constexpr char Upper[] = "0123456789ABCDEF";
    static constexpr char Lower[] = "0123456789abcdef";
    const char* table = upper ? Upper : Lower;
    std::string text;
    do {
        text.insert(text.begin(), table[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(text.size()) < precision) {
        text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
    }
    return text;
}

bool IsInteger(const FormatArg& value) {
    return value.GetKind() == FormatArg::Kind::Signed || value.GetKind() == FormatArg::Kind::Unsigned;
}

std::uint64_t Magnitude(const FormatArg& value) {
    if (value.GetKind() == FormatArg::Kind::Unsigned) {
        return value.UnsignedValue();
    }
    const std::int64_t signedValue = value.SignedValue();
    // Negating in unsigned arithmetic keeps the most negative number whole.
    return signedValue < 0 ? 0 - static_cast<std::uint64_t>(signedValue)
                           : static_cast<std::uint64_t>(signedValue);
}

bool IsNegative(const FormatArg& value) {
    return value.GetKind() == FormatArg::Kind::Signed && value.SignedValue() < 0;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

struct Specifier {
    char letter = 0; // 0: the default form
    int precision = -1;
};

Result<Specifier> ParseSpecifier(std::string_view format) {
    Specifier specifier;
    if (format.empty()) {
        return specifier;
    }
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const std::string_view rest = format.substr(1);
    const bool digitsOnly =
        rest.size() <= 9 && rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (!isLetter || !digitsOnly) {
        return specifier; // a custom pattern
    }
    if (!rest.empty()) {
        int precision = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), precision);
        if (precision > MaxPrecision) {
            return FormatFailure(InvalidSpecifierText);
        }
        specifier.precision = precision;
    }
    switch (letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e':
    case 'P':
    case 'p':
    case 'D':
    case 'd':
    case 'X':
    case 'x':
        specifier.letter = letter;
        return specifier;
    default:
        return FormatFailure(InvalidSpecifierText);
    }
}

Result<std::string> FormatNumber(const FormatArg& value, const Specifier& specifier) {
    const bool integer = IsInteger(value);
    const bool single = value.GetKind() == FormatArg::Kind::Single;
    const double floating = value.FloatingValue();
    if (!integer && !std::isfinite(floating)) {
        if (specifier.letter == 'D' || specifier.letter == 'd' || specifier.letter == 'X' ||
            specifier.letter == 'x') {
            return FormatFailure(InvalidSpecifierText);
        }
        return NonFiniteText(floating);
    }
    const int precision = specifier.precision;
    std::string out;
    auto exactNumber = [&] {
        return integer ? FromInteger(Magnitude(value), IsNegative(value)) : ExactDigits(floating);
    };
    auto sign = [&](const Number& number) {
        if (number.negative) {
            out += '-';
        }
    };
    switch (specifier.letter) {
    case 'D':
    case 'd': {
        if (!integer) {
            return FormatFailure(InvalidSpecifierText);
        }
        std::string digits = std::to_string(Magnitude(value));
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        }
        return (IsNegative(value) ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
        if (!integer) {
            return FormatFailure(InvalidSpecifierText);
        }
        std::uint64_t bits = value.GetKind() == FormatArg::Kind::Unsigned
                                 ? value.UnsignedValue()
                                 : static_cast<std::uint64_t>(value.SignedValue());
        if (value.Bits() < 64) {
            bits &= (std::uint64_t{1} << value.Bits()) - 1;
        }
        return HexText(bits, specifier.letter == 'X', precision);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        Number number = exactNumber();
        const int decimals = precision < 0 ? 2 : precision;
        RoundNumber(number, number.scale + decimals);
        sign(number);
        AppendFixed(out, number, decimals, specifier.letter == 'N' || specifier.letter == 'n');
        return out;
    }
    case 'E':
    case 'e': {
        Number number = exactNumber();
        const int decimals = precision < 0 ? 6 : precision;
        RoundNumber(number, decimals + 1);
        sign(number);
        AppendScientific(out, number, decimals, specifier.letter);
        return out;
    }
    case 'P':
    case 'p': {
        Number number = exactNumber();
        if (!number.digits.empty()) {
            number.scale += 2;
        }
        const int decimals = precision < 0 ? 2 : precision;
        RoundNumber(number, number.scale + decimals);
        sign(number);
        AppendFixed(out, number, decimals, true);
        out += " %";
        return out;
    }
    default: {
        // G, R and the default form.
        const char exponentChar = specifier.letter == 'g' ? 'e' : 'E';
        const bool rounded = precision > 0 && specifier.letter != 'R' && specifier.letter != 'r';
        Number number;
        int maxDigits = std::numeric_limits<int>::max();
        if (rounded) {
            number = exactNumber();
            RoundNumber(number, precision);
            maxDigits = precision;
        } else if (integer) {
            number = exactNumber();
        } else {
            number = ShortestDigits(floating, single);
            maxDigits = single ? SingleGeneralDigits : DoubleGeneralDigits;
        }
        sign(number);
        AppendGeneral(out, number, maxDigits, exponentChar);
        return out;
    }
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') {
        ++i;
    }
}

// Reads a run of digits below ItemLimit; false when there is none or it is too long.
bool ReadItemNumber(std::string_view format, std::size_t& i, int& number) {
    if (i >= format.size() || !IsDigit(format[i])) {
        return false;
    }
    number = 0;
    while (i < format.size() && IsDigit(format[i])) {
        number = number * 10 + (format[i] - '0');
        if (number >= ItemLimit) {
            return false;
        }
        ++i;
    }
    return true;
}

} // namespace

Result<std::string> CompositeFormat::FormatValue(const FormatArg& value, std::string_view format) {
    switch (value.GetKind()) {
    case FormatArg::Kind::Null:
        return std::string();
    case FormatArg::Kind::Bool:
        return std::string(value.BoolValue() ? "True" : "False");
    case FormatArg::Kind::Char:
        return std::string(1, value.CharValue());
    case FormatArg::Kind::Text:
        return value.Text();
    default:
        break;
    }
    Result<Specifier> specifier = ParseSpecifier(format);
    if (!specifier) {
        return specifier.GetError();
    }
    return FormatNumber(value, specifier.Value());
}

Result<std::string> CompositeFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return FormatFailure(InvalidFormatText);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        int index = 0;
        if (!ReadItemNumber(format, i, index)) {
            return FormatFailure(InvalidFormatText);
        }
        SkipBlanks(format, i);
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipBlanks(format, i);
            bool leftAligned = false;
            if (i < format.size() && format[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (!ReadItemNumber(format, i, alignment)) {
                return FormatFailure(InvalidFormatText);
            }
            if (leftAligned) {
                alignment = -alignment;
            }
            SkipBlanks(format, i);
        }
        std::string_view itemFormat;
        if (i < format.size() && format[i] == ':') {
            const std::size_t start = ++i;
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') {
                    return FormatFailure(InvalidFormatText);
                }
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= format.size() || format[i] != '}') {
            return FormatFailure(InvalidFormatText);
        }
        ++i;
        if (static_cast<std::size_t>(index) >= args.size()) {
            return FormatFailure(IndexOutOfRangeText);
        }
        Result<std::string> text = FormatValue(args[static_cast<std::size_t>(index)], itemFormat);
        if (!text) {
            return text;
        }
        const std::string& value = text.Value();
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t padding = width > value.size() ? width - value.size() : 0;
        if (alignment > 0) {
            out.append(padding, ' ');
        }
        out += value;
        if (alignment < 0) {
            out.append(padding, ' ');
        }
    }
    return out;
}

} // namespace Lumio::Utility
