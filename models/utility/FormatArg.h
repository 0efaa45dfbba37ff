#pragma once

// One argument of a composite format text, captured by value so that the formatter itself need not be a
// template. Numbers keep their kind (a float is shown with float precision, a signed integer in hex with
// its own width); texts are copied. A null C string or nullptr is shown as the empty text. Other types are
// shown through an ADL `ToString(value)`, a member `ToString()` or `operator<<`, tried in that order; an
// enumeration without a `ToString` is shown as its number.

#include <concepts>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

class FormatArg {
public:
    enum class Kind : std::uint8_t { Null, Bool, Char, Signed, Unsigned, Single, Double, Text };

    FormatArg() = default;

    template <class T>
    static FormatArg From(const T& value);

    Kind GetKind() const { return kind_; }
    bool BoolValue() const { return boolValue_; }
    char CharValue() const { return charValue_; }
    std::int64_t SignedValue() const { return signedValue_; }
    std::uint64_t UnsignedValue() const { return unsignedValue_; }
    double FloatingValue() const { return floatingValue_; }
    const std::string& Text() const { return text_; }
    // Width in bits of an integer argument (for hexadecimal output of negative numbers).
    int Bits() const { return bits_; }

private:
    Kind kind_ = Kind::Null;
    bool boolValue_ = false;
    char charValue_ = 0;
    int bits_ = 0;
    std::int64_t signedValue_ = 0;
    std::uint64_t unsignedValue_ = 0;
    double floatingValue_ = 0;
    std::string text_;

    static FormatArg OfText(std::string text) {
        FormatArg arg;
        arg.kind_ = Kind::Text;
        arg.text_ = std::move(text);
        return arg;
    }
};

namespace FormatArgDetail {
template <class T>
concept HasAdlToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& out, const T& value) {
    out << value;
};
template <class>
inline constexpr bool Unsupported = false;
} // namespace FormatArgDetail

template <class T>
FormatArg FormatArg::From(const T& value) {
    using D = std::decay_t<T>;
    FormatArg arg;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return arg;
    } else if constexpr (std::is_same_v<D, bool>) {
        arg.kind_ = Kind::Bool;
        arg.boolValue_ = value;
    } else if constexpr (std::is_same_v<D, char>) {
        arg.kind_ = Kind::Char;
        arg.charValue_ = value;
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        arg.kind_ = Kind::Signed;
        arg.signedValue_ = value;
        arg.bits_ = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_integral_v<D>) {
        arg.kind_ = Kind::Unsigned;
        arg.unsignedValue_ = value;
        arg.bits_ = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_same_v<D, float>) {
        arg.kind_ = Kind::Single;
        arg.floatingValue_ = value;
    } else if constexpr (std::is_floating_point_v<D>) {
        arg.kind_ = Kind::Double;
        arg.floatingValue_ = static_cast<double>(value);
    } else if constexpr (std::is_array_v<T> &&
                         std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        // A character array holds its text up to the first NUL, never past its end.
        const std::string_view whole(value, std::extent_v<T>);
        return OfText(std::string(whole.substr(0, whole.find('\0'))));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        if (value != nullptr) {
            return OfText(std::string(value));
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return OfText(std::string(std::string_view(value)));
    } else if constexpr (FormatArgDetail::HasAdlToString<D>) {
        return OfText(ToString(value));
    } else if constexpr (FormatArgDetail::HasMemberToString<D>) {
        return OfText(value.ToString());
    } else if constexpr (std::is_enum_v<D>) {
        return From(static_cast<std::underlying_type_t<D>>(value));
    } else if constexpr (FormatArgDetail::Streamable<D>) {
        std::ostringstream out;
        out << value;
        return OfText(out.str());
    } else {
        static_assert(FormatArgDetail::Unsupported<D>, "no way to show this type as text");
    }
    return arg;
}

} // namespace Lumio::Utility
