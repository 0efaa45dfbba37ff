#pragma once

// The errors the byte streams raise. The dispatcher catches them per record and writes them with
// Logger::Exception, so their texts carry what a reader of the log needs (position, length, bytes).

#include <stdexcept>

namespace Lumio::Messaging {

// A read past the end of the bytes.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A packed value or a size that does not fit the type it is read into.
class StreamOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// A seek before the beginning of the bytes.
class StreamIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation a read-only stream does not offer.
class StreamNotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Text that is not valid UTF-8, or too long for its 16-bit prefix.
class StreamEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record body length that is negative or longer than the bytes left.
class BodyLengthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A body whose MessagePack content does not decode as the expected type.
class BodyDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Lumio::Messaging
