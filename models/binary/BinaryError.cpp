#include "models/binary/BinaryError.h"

#include <utility>

namespace FastIO {

namespace {

std::string DefaultMessage(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Argument:
        return "Value does not fall within the expected range.";
    case ErrorKind::ArgumentNull:
        return "Value cannot be null.";
    case ErrorKind::ArgumentOutOfRange:
        return "Specified argument was out of the range of valid values.";
    case ErrorKind::IndexOutOfRange:
        return "Index was outside the bounds of the array.";
    case ErrorKind::EndOfStream:
        return "Unable to read beyond the end of the stream.";
    case ErrorKind::ObjectDisposed:
        return "Cannot access a closed Stream.";
    default:
        return "Error in the binary library.";
    }
}

} // namespace

BinaryError::BinaryError(ErrorKind kind, std::string message, std::string paramName)
    : m_kind(kind), m_message(message.empty() ? DefaultMessage(kind) : std::move(message)),
      m_paramName(std::move(paramName)) {
    m_what = m_message;
    if (!m_paramName.empty()) {
        m_what += " (Parameter '" + m_paramName + "')";
    }
}

void BinaryError::ThrowArgumentOutOfRange(std::string paramName, std::string message) {
    throw BinaryError(ErrorKind::ArgumentOutOfRange, std::move(message), std::move(paramName));
}

void BinaryError::ThrowArgument(std::string paramName, std::string message) {
    throw BinaryError(ErrorKind::Argument, std::move(message), std::move(paramName));
}

void BinaryError::ThrowIndexOutOfRange(std::string message) {
    throw BinaryError(ErrorKind::IndexOutOfRange, std::move(message));
}

} // namespace FastIO
