#pragma once

// How the utility layer reports a failed operation: the operation returns a Result<T>, which holds either
// the value or an Error (its kind, the name of the offending parameter when there is one, and a message).
// Nothing here throws for bad input; only running out of memory still surfaces as std::bad_alloc.
// Callers test the result, log where they handle it, and go on with a default.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace Lumio::Utility {

enum class ErrorKind {
    ArgumentOutOfRange, // a number outside what the operation accepts
    ArgumentNull,       // a required input is absent
    Argument,           // an input that is unusable as a whole (e.g. a destination too small)
    InvalidData,        // bytes or text that do not decode (a truncated deflate stream, a malformed file)
    DivideByZero,       // an arithmetic step with a zero divisor (an empty alphabet)
    NotSupported,       // an operation the object does not offer (resetting an enumerator)
    IoError,            // a file that cannot be read
};

struct Error {
    ErrorKind kind = ErrorKind::Argument;
    std::string parameter; // empty when no single parameter is at fault
    std::string message;

    bool operator==(const Error&) const = default;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool IsOk() const { return state_.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    // Only on success; reading the value of a failed result is a programming error.
    const T& Value() const& {
        assert(IsOk());
        return std::get<0>(state_);
    }
    T& Value() & {
        assert(IsOk());
        return std::get<0>(state_);
    }
    T&& Value() && {
        assert(IsOk());
        return std::get<0>(std::move(state_));
    }
    T ValueOr(T fallback) const& { return IsOk() ? std::get<0>(state_) : std::move(fallback); }

    // Only on failure.
    const Error& GetError() const {
        assert(!IsOk());
        return std::get<1>(state_);
    }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    bool IsOk() const { return !failed_; }
    explicit operator bool() const { return IsOk(); }
    const Error& GetError() const {
        assert(failed_);
        return error_;
    }

private:
    Error error_;
    bool failed_ = false;
};

} // namespace Lumio::Utility
