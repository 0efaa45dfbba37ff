#pragma once
// The errors the utility library raises for input its callers must not pass (see Tools.h).

#include <stdexcept>
#include <string>

namespace SharedUtility {

/// An argument the operation cannot work with: missing, out of range or malformed for its role.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(std::string paramName, const std::string& message);
    /// The parameter at fault, as the operation names it ("target", "index").
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

/// A call that the object's current state does not allow (ending a seeded section that was never begun).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A text that is not in the expected number format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value too large for its result type.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

} // namespace SharedUtility
