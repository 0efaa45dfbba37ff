#pragma once
// Text helpers of the utility library. Texts are UTF-8 (see Tools.h): containment and equality that
// ignore case compare code point by code point under simple case folding; the u16string overloads of
// Reverse and IndexOf work on UTF-16 code units for callers whose indices count those.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

/// How two texts are compared. The culture kinds use the same culture-independent rules as the ordinal
/// ones: the game compares names and keys, never prose.
enum class StringComparison : std::int32_t {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

namespace Tools {

/// The 62 characters 0-9, A-Z, a-z, in that order.
inline constexpr std::string_view DefaultRandomAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Whether `part` occurs in `source` ignoring case; an empty part occurs in every text.
bool ContainsIgnoreCase(std::string_view source, std::string_view part);
/// False for a null source.
bool ContainsIgnoreCase(const std::string* source, std::string_view part);
bool Contains(std::string_view source, std::string_view part, StringComparison comparison);
bool Contains(const std::string* source, std::string_view part, StringComparison comparison);

/// Equal after folding every code point to upper case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Two nulls are equal; a null and a text are not.
bool EqualsIgnoreCase(const std::string* a, const std::string* b);

/// The text without the prefix (or postfix) when it has it, case-sensitive; else the text unchanged.
std::string RemovePrefix(std::string_view text, std::string_view prefix);
std::string RemovePostfix(std::string_view text, std::string_view postfix);

/// The code points in reverse order (a UTF-8 text keeps each character whole), through the calling
/// thread's reversal buffer.
std::string Reverse(std::string_view text);
/// The UTF-16 code units in reverse order; surrogate pairs are reversed unit by unit.
std::u16string Reverse(std::u16string_view text);

/// A text of `length` characters, each drawn uniformly (engine generator) from the alphabet's
/// characters. A negative length, or an empty alphabet with a positive length, is an ArgumentError.
std::string GenerateRandomString(std::int32_t length, std::string_view alphabet = DefaultRandomAlphabet);

/// The buffer's text; the buffer is left empty with its capacity, for the next composed label.
std::string ToStringClear(std::string& buffer);
std::u16string ToStringClear(std::u16string& buffer);

/// The first byte index at or after `startIndex` where `value` occurs in the UTF-8 buffer, or -1. With
/// `ignoreCase` characters are compared after folding to lower case, and matches start only at
/// character boundaries. An empty value or a negative start is an ArgumentError.
std::int32_t IndexOf(std::string_view buffer, std::string_view value, std::int32_t startIndex,
                     bool ignoreCase);
/// As above in UTF-16 code units, each unit folded on its own.
std::int32_t IndexOf(std::u16string_view buffer, std::u16string_view value, std::int32_t startIndex,
                     bool ignoreCase);

/// The Roman numeral of the number; outside 1..3999 logs "Insert value between 1 and 3999" (from 0
/// down: the empty text; above 3999 the numeral goes on with more "M").
std::string ConvertToRomanNumber(std::int32_t number);

} // namespace Tools

} // namespace SharedUtility
