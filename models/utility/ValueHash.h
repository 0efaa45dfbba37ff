#pragma once

// The own hash code of plain values (numbers, booleans, characters, enumeration members) and texts.
// Equal values give equal codes, in every run and on every machine (cached keys may outlive a run).
// Texts fold UTF-16 code units: a UTF-8 std::string is decoded first (a malformed sequence counts as
// U+FFFD), so the same text gives the same code whether held as std::string or std::u16string.

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Utf8Text = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
concept Utf16Text = std::same_as<T, std::u16string> || std::same_as<T, std::u16string_view>;

template <class T>
concept TextValue = Utf8Text<T> || Utf16Text<T>;

class ValueHash {
public:
    ValueHash() = delete;

    static std::int32_t OfText(std::u16string_view text);
    static std::int32_t OfText(std::string_view utf8);

    template <PlainValue T>
    static std::int32_t Of(T value) {
        if constexpr (std::is_enum_v<T>) {
            return Of(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            return OfFloating(value);
        } else if constexpr (sizeof(T) <= 4) {
            return static_cast<std::int32_t>(value); // wraps for unsigned 32-bit values
        } else {
            return FoldWide(static_cast<std::uint64_t>(value));
        }
    }

    template <TextValue T>
    static std::int32_t Of(const T& text) {
        return OfText(text);
    }

private:
    static std::int32_t FoldWide(std::uint64_t bits) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32));
    }

    template <class F>
    static std::int32_t OfFloating(F value) {
        if (value == F(0)) {
            return 0; // 0.0 and -0.0 are equal
        }
        if (value != value) {
            return 0x7FC00000; // every NaN alike
        }
        if constexpr (sizeof(F) == 4) {
            return std::bit_cast<std::int32_t>(value);
        } else {
            return FoldWide(std::bit_cast<std::uint64_t>(static_cast<double>(value)));
        }
    }
};

} // namespace Lumio::Utility
