#pragma once

// Generic operations on lists, arrays and collections, and safe invocation of callbacks.
//
// A list or array is any random-access range (std::vector, std::array, std::span, a C array). C++ has no
// null array: an empty one plays its part, and every result is a new std::vector, never the argument.
// A "default value" is T{}.
//
// TryFind and TryFindLast walk by index and stop when the predicate changes the list's length: they then
// log "TryFind: the list was changed during the search" at error level and answer false with T{}.
// InvokeSafely never lets an exception out: it is written with Logger::Exception.

#include "models/utility/Logger.h"
#include "models/utility/Random.h"
#include "models/utility/RandomGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumio::Utility {

class Extensions {
public:
    Extensions() = delete;

    // The first element (from index 0) that `predicate` accepts.
    template <std::ranges::random_access_range R, class Predicate>
    static bool TryFind(const R& list, Predicate&& predicate, std::ranges::range_value_t<R>& value) {
        const std::size_t count = std::ranges::size(list);
        for (std::size_t i = 0; i < count; ++i) {
            const bool accepted =
                std::invoke(predicate, std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)]);
            if (std::ranges::size(list) != count) {
                return ChangedDuringSearch(value);
            }
            if (accepted) {
                value = std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)];
                return true;
            }
        }
        value = std::ranges::range_value_t<R>{};
        return false;
    }

    // The same, searching from the last index down to 0.
    template <std::ranges::random_access_range R, class Predicate>
    static bool TryFindLast(const R& list, Predicate&& predicate, std::ranges::range_value_t<R>& value) {
        const std::size_t count = std::ranges::size(list);
        for (std::size_t i = count; i-- > 0;) {
            const bool accepted =
                std::invoke(predicate, std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)]);
            if (std::ranges::size(list) != count) {
                return ChangedDuringSearch(value);
            }
            if (accepted) {
                value = std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)];
                return true;
            }
        }
        value = std::ranges::range_value_t<R>{};
        return false;
    }

    // Appends `value` unless an equal one is there already; whether it was added.
    template <class T, class A, class U>
    static bool AddIfNotExists(std::vector<T, A>& list, U&& value) {
        if (std::find(list.begin(), list.end(), value) != list.end()) {
            return false;
        }
        list.push_back(std::forward<U>(value));
        return true;
    }

    // The elements, then `element`.
    template <std::ranges::input_range R, class U>
    static std::vector<std::ranges::range_value_t<R>> Append(const R& array, U&& element) {
        std::vector<std::ranges::range_value_t<R>> result = Copy(array);
        result.push_back(std::forward<U>(element));
        return result;
    }

    // `prepend`, then the elements.
    template <std::ranges::input_range R, class U>
    static std::vector<std::ranges::range_value_t<R>> Prepend(const R& array, U&& prepend) {
        std::vector<std::ranges::range_value_t<R>> result;
        if constexpr (std::ranges::sized_range<R>) {
            result.reserve(std::ranges::size(array) + 1);
        }
        result.push_back(std::forward<U>(prepend));
        result.insert(result.end(), std::ranges::begin(array), std::ranges::end(array));
        return result;
    }

    // The elements of `first`, then those of `second`.
    template <std::ranges::input_range R1, std::ranges::input_range R2>
    static std::vector<std::ranges::range_value_t<R1>> Concat(const R1& first, const R2& second) {
        std::vector<std::ranges::range_value_t<R1>> result = Copy(first);
        result.insert(result.end(), std::ranges::begin(second), std::ranges::end(second));
        return result;
    }

    // A new array with the same elements (the elements themselves copied as values).
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> Copy(const R& array) {
        std::vector<std::ranges::range_value_t<R>> result;
        if constexpr (std::ranges::sized_range<R>) {
            result.reserve(std::ranges::size(array) + 1);
        }
        result.insert(result.end(), std::ranges::begin(array), std::ranges::end(array));
        return result;
    }

    // Any collection (a set, a map's values...) as a new array, in the collection's own order.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> ToArray(const R& collection) {
        return Copy(collection);
    }

    // Fisher-Yates in place: while n > 0, draw i in [0, n), decrease n and swap elements i and n; exactly
    // one draw per element. A negative seed draws from the thread's generator, any other from a new
    // generator with that seed, so the order is the same on every run and machine.
    template <std::ranges::random_access_range R>
    requires std::ranges::output_range<R, std::ranges::range_value_t<R>>
    static R& Shuffle(R& list, int seed = -1) {
        std::optional<Random> seeded;
        if (seed >= 0) {
            seeded.emplace(seed);
        }
        Random& random = seeded ? *seeded : RandomGenerator::Local();
        auto first = std::ranges::begin(list);
        auto n = static_cast<std::int32_t>(std::ranges::size(list));
        while (n > 0) {
            const std::int32_t i = random.Next(n);
            --n;
            std::ranges::iter_swap(first + i, first + n);
        }
        return list;
    }

    // Calls the callback unless it is empty (a null pointer or an empty std::function); whatever it
    // throws is written with Logger::Exception and goes no further.
    template <class Action, class... Args>
    static void InvokeSafely(const Action& action, Args&&... args) noexcept {
        if constexpr (std::is_pointer_v<Action> || std::is_member_pointer_v<Action> ||
                      IsFunction<Action>::value) {
            if (!action) {
                return;
            }
        }
        try {
            std::invoke(action, std::forward<Args>(args)...);
        } catch (...) {
            LogCaught(std::current_exception());
        }
    }

private:
    template <class>
    struct IsFunction : std::false_type {};
    template <class Signature>
    struct IsFunction<std::function<Signature>> : std::true_type {};

    template <class T>
    static bool ChangedDuringSearch(T& value) {
        Logger::Error("TryFind: the list was changed during the search");
        value = T{};
        return false;
    }

    static void LogCaught(std::exception_ptr error) noexcept {
        try {
            Logger::Exception(error);
        } catch (...) {
            // A failing log sink must not take the caller down with it.
        }
    }
};

} // namespace Lumio::Utility
