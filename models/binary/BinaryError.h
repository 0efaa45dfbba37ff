#pragma once

#include <exception>
#include <string>

namespace FastIO {

// What kind of failure a BinaryError reports; mirrors the error families the wire code distinguishes.
enum class ErrorKind {
    General,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    IndexOutOfRange,
    Format,
    IO,
    EndOfStream,
    OutOfMemory,
    NotSupported,
    ObjectDisposed,
    UnauthorizedAccess,
};

// The one error type of the binary library. Message() is the exact failure text (callers and tests compare
// it); ParamName() names the offending argument where there is one. what() joins both for logs.
class BinaryError : public std::exception {
public:
    BinaryError(ErrorKind kind, std::string message, std::string paramName = {});

    ErrorKind Kind() const noexcept { return m_kind; }
    const std::string& Message() const noexcept { return m_message; }
    const std::string& ParamName() const noexcept { return m_paramName; }
    const char* what() const noexcept override { return m_what.c_str(); }

    // Shorthands with the platform's default texts when no message is given.
    [[noreturn]] static void ThrowArgumentOutOfRange(std::string paramName, std::string message = {});
    [[noreturn]] static void ThrowArgument(std::string paramName, std::string message = {});
    [[noreturn]] static void ThrowIndexOutOfRange(std::string message = {});

private:
    ErrorKind m_kind;
    std::string m_message;
    std::string m_paramName;
    std::string m_what;
};

} // namespace FastIO
