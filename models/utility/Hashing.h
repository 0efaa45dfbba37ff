#pragma once

// Two unrelated hashes.
//
// The keyed text hash (Hash and its steps) proves knowledge of a shared secret at sign-in: the caller hashes
// a request text with the secret into a short code drawn from an alphabet, and the backend repeats the
// computation. Texts are UTF-16 (std::u16string): the running value folds UTF-16 code units and lengths count
// them. The rolling constants come from configuration (RollingHashParameters, SignInHashSettings). Errors
// come back as Result errors: DivideByZero for an empty alphabet, ArgumentOutOfRange for unusable constants.
//
// GetRecursiveHashCode folds every value of a record tree into one 32-bit number (keys of response caches,
// "did this edit change the room"). Accepted elements:
//   - no element: std::nullopt, nullptr, an empty std::optional, a null raw, unique or shared pointer;
//   - plain values and texts (ValueHash): numbers, bool, characters, enumerations, std::string (UTF-8) and
//     std::u16string, their views and C strings;
//   - maps (anything with key_type and mapped_type): all keys in enumeration order, then all values;
//   - other sequences (vector, array, list, set, span...): the items in order;
//   - records that list their members through VisitFields (models/utility/Fields.h), in that order.
// A non-null pointer or a filled optional is hashed as what it holds. Record trees must be acyclic.
// The result is the same in every run for equal trees.

#include "models/utility/Fields.h"
#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"
#include "models/utility/ValueHash.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

namespace HashingDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept CString = std::is_pointer_v<T> &&
    (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char16_t>);

template <class T>
concept CharArray = std::is_array_v<T> &&
    (std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char> ||
     std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char16_t>);

template <class T>
concept Map = std::ranges::input_range<const T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class T>
concept Sequence = std::ranges::input_range<const T> && !TextValue<T> && !Map<T>;

template <class T>
struct AlwaysFalse : std::false_type {};

inline std::int32_t Wrap(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}
inline std::uint32_t Scaled(std::int32_t h) {
    return static_cast<std::uint32_t>(h) * 7302013u;
}

} // namespace HashingDetail

class Hashing {
public:
    Hashing() = delete;

    // The seed every caller of GetRecursiveHashCode starts from.
    static constexpr std::int32_t RecursiveHashSeed = 1430287;

    // Runs GetHashString `iterations` times, each round on the previous round's output; 0 (or fewer)
    // iterations give the input back unchanged.
    static Result<std::u16string> Hash(std::u16string_view input, std::u16string_view secret,
                                       std::u16string_view alphabet, std::int32_t length,
                                       std::int32_t iterations, const RollingHashParameters& rolling);

    // Exactly max(length, 0) characters, each from the alphabet.
    static Result<std::u16string> GetHashString(std::u16string_view input, std::u16string_view secret,
                                                std::u16string_view alphabet, std::int32_t length,
                                                const RollingHashParameters& rolling);

    // The text rotated left by one unit; texts shorter than 2 units are returned unchanged.
    static std::u16string Shuffle(std::u16string_view text);

    // One character of the alphabet chosen by the running value over the text, started at `start`
    // (a negative start is taken modulo the modulus into its non-negative residue).
    static Result<char16_t> GetHashChar(std::u16string_view text, std::int32_t start,
                                        std::u16string_view alphabet, const RollingHashParameters& rolling);

    // 32-bit arithmetic wraps on overflow throughout.
    template <class T>
    static std::int32_t GetRecursiveHashCode(const T& element, std::int32_t h) {
        using namespace HashingDetail;
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            return OfNothing(h);
        } else if constexpr (IsOptional<T>::value) {
            return element.has_value() ? GetRecursiveHashCode(*element, h) : OfNothing(h);
        } else if constexpr (CString<T>) {
            if (element == nullptr) {
                return OfNothing(h);
            }
            return GetRecursiveHashCode(std::basic_string_view(element), h);
        } else if constexpr (CharArray<T>) {
            // A character buffer holds its text up to the first NUL, never past its end.
            using Char = std::remove_cv_t<std::remove_extent_t<T>>;
            const std::basic_string_view<Char> whole(element, std::extent_v<T>);
            return GetRecursiveHashCode(whole.substr(0, whole.find(Char{})), h);
        } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
            return element == nullptr ? OfNothing(h) : GetRecursiveHashCode(*element, h);
        } else if constexpr (PlainValue<T> || TextValue<T>) {
            return Wrap(static_cast<std::uint32_t>(ValueHash::Of(element)) ^ Scaled(h));
        } else if constexpr (HasVisitFields<T>) {
            element.VisitFields(
                [&h](std::string_view, const auto& member) { h = GetRecursiveHashCode(member, h); });
            return h;
        } else if constexpr (Map<T>) {
            for (const auto& entry : element) {
                h = GetRecursiveHashCode(entry.first, h);
            }
            for (const auto& entry : element) {
                h = GetRecursiveHashCode(entry.second, h);
            }
            return h;
        } else if constexpr (Sequence<T>) {
            for (auto&& item : element) {
                h = GetRecursiveHashCode(item, h);
            }
            return h;
        } else {
            static_assert(AlwaysFalse<T>::value,
                          "GetRecursiveHashCode: give the type VisitFields (models/utility/Fields.h)");
            return h;
        }
    }

private:
    static std::int32_t OfNothing(std::int32_t h) {
        return HashingDetail::Wrap(HashingDetail::Scaled(h) ^ 418277645u);
    }
};

} // namespace Lumio::Utility
