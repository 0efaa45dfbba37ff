#include "foundation/tools/ToolsText.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/tools/TextUnicode.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsScratch.h"
#include "foundation/tools/ToolsTextCompare.h"

#include <array>
#include <utility>

namespace SharedUtility::Tools {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

/// Whether `part` matches `source` from byte `pos` on, comparing folded code points.
template <class Fold>
bool MatchesAt(std::string_view source, std::size_t pos, std::string_view part, Fold fold) {
    std::size_t p = 0;
    while (p < part.size()) {
        if (pos >= source.size()) {
            return false;
        }
        if (fold(Detail::DecodeUtf8(source, pos)) != fold(Detail::DecodeUtf8(part, p))) {
            return false;
        }
    }
    return true;
}

/// The first byte index >= start (at a character boundary) where part matches, or npos.
template <class Fold>
std::size_t FindFolded(std::string_view source, std::string_view part, std::size_t start, Fold fold) {
    for (std::size_t pos = start; pos < source.size(); ++pos) {
        if (!IsContinuation(source[pos]) && MatchesAt(source, pos, part, fold)) {
            return pos;
        }
    }
    return std::string_view::npos;
}

bool IgnoresCase(StringComparison comparison) {
    return comparison == StringComparison::CurrentCultureIgnoreCase ||
           comparison == StringComparison::InvariantCultureIgnoreCase ||
           comparison == StringComparison::OrdinalIgnoreCase;
}

char16_t LowerUnit(char16_t unit) {
    return static_cast<char16_t>(Detail::ToLower(unit));
}

} // namespace

bool ContainsIgnoreCase(std::string_view source, std::string_view part) {
    return Contains(source, part, StringComparison::CurrentCultureIgnoreCase);
}

bool ContainsIgnoreCase(const std::string* source, std::string_view part) {
    return source != nullptr && ContainsIgnoreCase(*source, part);
}

bool Contains(std::string_view source, std::string_view part, StringComparison comparison) {
    if (part.empty()) {
        return true;
    }
    if (!IgnoresCase(comparison)) {
        return source.find(part) != std::string_view::npos;
    }
    return FindFolded(source, part, 0, Detail::ToUpper) != std::string_view::npos;
}

bool Contains(const std::string* source, std::string_view part, StringComparison comparison) {
    return source != nullptr && Contains(*source, part, comparison);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (Detail::ToUpper(Detail::DecodeUtf8(a, i)) != Detail::ToUpper(Detail::DecodeUtf8(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

bool EqualsIgnoreCase(const std::string* a, const std::string* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return EqualsIgnoreCase(*a, *b);
}

std::string RemovePrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

std::string RemovePostfix(std::string_view text, std::string_view postfix) {
    return std::string(text.ends_with(postfix) ? text.substr(0, text.size() - postfix.size()) : text);
}

std::string Reverse(std::string_view text) {
    if (text.size() < 2) {
        return std::string(text);
    }
    thread_local std::string buffer;
    buffer.clear(); // empty between calls even if a previous one failed half-way
    // Walk back to each character's first byte, then copy the character whole.
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && IsContinuation(text[begin]) && end - begin < 4) {
            --begin;
        }
        std::size_t pos = begin;
        Detail::DecodeUtf8(text, pos);
        if (pos != end) {
            begin = end - 1; // not one well-formed character: keep the byte on its own
        }
        buffer.append(text.substr(begin, end - begin));
        end = begin;
    }
    return ToStringClear(buffer);
}

std::u16string Reverse(std::u16string_view text) {
    if (text.size() < 2) {
        return std::u16string(text);
    }
    thread_local std::u16string buffer;
    buffer.clear();
    for (std::size_t i = text.size(); i-- > 0;) {
        buffer.push_back(text[i]);
    }
    return ToStringClear(buffer);
}

std::string GenerateRandomString(std::int32_t length, std::string_view alphabet) {
    if (length < 0) {
        throw ArgumentError("length", "Non-negative number required.");
    }
    std::string result;
    if (length == 0) {
        return result;
    }
    if (alphabet.empty()) {
        throw ArgumentError("alphabet", "The alphabet is empty.");
    }
    Detail::ScratchList<char32_t> characters;
    for (std::size_t pos = 0; pos < alphabet.size();) {
        characters->push_back(Detail::DecodeUtf8(alphabet, pos));
    }
    const auto count = static_cast<std::int32_t>(characters->size());
    result.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        Detail::AppendUtf8(result, (*characters)[Engine::Random::Range(0, count)]);
    }
    return result;
}

std::string ToStringClear(std::string& buffer) {
    std::string text(buffer);
    buffer.clear();
    return text;
}

std::u16string ToStringClear(std::u16string& buffer) {
    std::u16string text(buffer);
    buffer.clear();
    return text;
}

std::int32_t IndexOf(std::string_view buffer, std::string_view value, std::int32_t startIndex,
                     bool ignoreCase) {
    if (value.empty()) {
        throw ArgumentError("value", "The value is empty.");
    }
    if (startIndex < 0) {
        throw ArgumentError("startIndex", "Index was out of range.");
    }
    const auto start = static_cast<std::size_t>(startIndex);
    if (start >= buffer.size()) {
        return -1;
    }
    const std::size_t found =
        ignoreCase ? FindFolded(buffer, value, start, Detail::ToLower) : buffer.find(value, start);
    return found == std::string_view::npos ? -1 : static_cast<std::int32_t>(found);
}

std::int32_t IndexOf(std::u16string_view buffer, std::u16string_view value, std::int32_t startIndex,
                     bool ignoreCase) {
    if (value.empty()) {
        throw ArgumentError("value", "The value is empty.");
    }
    if (startIndex < 0) {
        throw ArgumentError("startIndex", "Index was out of range.");
    }
    if (buffer.size() < value.size()) {
        return -1;
    }
    const std::size_t last = buffer.size() - value.size();
    for (auto i = static_cast<std::size_t>(startIndex); i <= last; ++i) {
        std::size_t j = 0;
        while (j < value.size() &&
               (ignoreCase ? LowerUnit(buffer[i + j]) == LowerUnit(value[j]) : buffer[i + j] == value[j])) {
            ++j;
        }
        if (j == value.size()) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::string ConvertToRomanNumber(std::int32_t number) {
    if (number < 0 || number > 3999) {
        Engine::Debug::LogError("Insert value between 1 and 3999");
    }
    struct Rule {
        std::int32_t value;
        const char* symbol;
        bool exact;
    };
    static constexpr std::array<Rule, 13> rules{{{1000, "M", false},
                                                 {900, "CM", false},
                                                 {500, "D", false},
                                                 {400, "CD", false},
                                                 {100, "C", false},
                                                 {90, "XC", false},
                                                 {50, "L", false},
                                                 {40, "XL", false},
                                                 {10, "X", false},
                                                 {9, "IX", true},
                                                 {5, "V", false},
                                                 {4, "IV", true},
                                                 {1, "I", false}}};
    std::string numeral;
    while (number >= 1) {
        for (const Rule& rule : rules) {
            if (rule.exact ? number == rule.value : number >= rule.value) {
                numeral += rule.symbol;
                number -= rule.value;
                break;
            }
        }
    }
    return numeral;
}

} // namespace SharedUtility::Tools

namespace SharedUtility::Tools {

namespace {

/// The collation class of a code point: punctuation and symbols, then digits, then everything else.
int CollationClass(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return 1;
    }
    if (c < 0x80 && !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) {
        return 0;
    }
    return 2;
}

template <class Key>
int CompareBy(std::string_view a, std::string_view b, Key key) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ka = key(Detail::DecodeUtf8(a, i));
        const auto kb = key(Detail::DecodeUtf8(b, j));
        if (ka != kb) {
            return ka < kb ? -1 : 1;
        }
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

} // namespace

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
    switch (comparison) {
    case StringComparison::Ordinal:
        return CompareBy(a, b, [](char32_t c) { return c; });
    case StringComparison::OrdinalIgnoreCase:
        return CompareBy(a, b, [](char32_t c) { return Detail::ToUpper(c); });
    case StringComparison::CurrentCulture:
    case StringComparison::InvariantCulture:
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
        break;
    }
    const auto primary = [](char32_t c) { return std::pair(CollationClass(c), Detail::ToLower(c)); };
    const int order = CompareBy(a, b, primary);
    if (order != 0 || comparison == StringComparison::CurrentCultureIgnoreCase ||
        comparison == StringComparison::InvariantCultureIgnoreCase) {
        return order;
    }
    // On a tie without case, lower case first.
    return CompareBy(a, b, [](char32_t c) { return Detail::ToLower(c) == c ? 0 : 1; });
}

} // namespace SharedUtility::Tools
