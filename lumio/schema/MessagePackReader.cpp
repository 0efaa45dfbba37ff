/*
 * Decodes MessagePack values one after another from a block of bytes, moving a position forward as
 * it goes. A typical read takes the marker byte, derives a length or width from it, and then takes
 * the body through Take, which does the bounds check. Failure is sticky: the first error is kept
 * and later reads return false without moving, so a caller may chain reads and look at the outcome
 * once. An output is meaningful only when its read returned true.
 */
#include "lumio/schema/MessagePackReader.h"

#include <bit>
#include <cstring>
#include <limits>

namespace Lumio::Messaging {

namespace {

constexpr std::int8_t kTimestampType = -1;

} // namespace

// Always returns false, so that callers can fail and leave in one statement. Only the first
// message is kept, since later errors would merely follow from it.
bool MessagePackReader::Fail(std::string_view message) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string(message);
    }
    return false;
}

// Hands out a pointer into the reader's own bytes, not a copy. The count is compared with what
// remains instead of being added to the position first, so a huge count cannot wrap around. On
// failure the position stays where it was.
bool MessagePackReader::Take(std::size_t count, const std::uint8_t*& data) {
    if (failed_) {
        return false;
    }
    if (count > Remaining()) {
        return Fail("unexpected end of data");
    }
    data = bytes_.data() + position_;
    position_ += count;
    return true;
}

bool MessagePackReader::ReadByte(std::uint8_t& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(1, data)) {
        return false;
    }
    value = *data;
    return true;
}

// Reads a number of 1, 2, 4 or 8 bytes, most significant byte first: 01 2C read as 16 bits gives
// 300. The bytes are swapped as an unsigned integer and only then reinterpreted, so signed and
// floating-point types share this path.
template <class T>
bool MessagePackReader::ReadBigEndian(T& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(sizeof(T), data)) {
        return false;
    }
    using Raw = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    Raw raw = 0;
    // The data may start at any address, so it is copied rather than read through a cast pointer,
    // which could be misaligned.
    std::memcpy(&raw, data, sizeof raw);
    if constexpr (std::endian::native == std::endian::little && sizeof(Raw) == 2) {
        raw = __builtin_bswap16(raw);
    } else if constexpr (std::endian::native == std::endian::little && sizeof(Raw) == 4) {
        raw = __builtin_bswap32(raw);
    } else if constexpr (std::endian::native == std::endian::little && sizeof(Raw) == 8) {
        raw = __builtin_bswap64(raw);
    }
    value = std::bit_cast<T>(raw);
    return true;
}

// Looks at the next marker without consuming it; at the end of the data this is a failure, not a
// quiet false.
bool MessagePackReader::PeekByte(std::uint8_t& marker) {
    if (failed_) {
        return false;
    }
    if (AtEnd()) {
        return Fail("unexpected end of data");
    }
    marker = bytes_[position_];
    return true;
}

// Decodes the length that belongs to a marker the caller has already consumed. A zero for fix or
// m8 says that the type has no such form: arrays and maps lack an 8-bit length, binary data lacks
// a length inside the marker. With fix 0x90 and mask 0x0F, marker 0x93 matches because 0x93 & 0xF0
// is 0x90, and the length is 3.
bool MessagePackReader::ReadLength(std::uint8_t marker, std::uint8_t fix, std::uint8_t fixMask,
                                   std::uint8_t m8, std::uint8_t m16, std::uint8_t m32, std::uint32_t& length,
                                   std::string_view expected) {
    if (fix != 0 && (marker & static_cast<std::uint8_t>(~fixMask)) == fix) {
        length = marker & fixMask;
        return true;
    }
    if (m8 != 0 && marker == m8) {
        std::uint8_t value = 0;
        const bool ok = ReadBigEndian(value);
        length = value;
        return ok;
    }
    if (marker == m16) {
        std::uint16_t value = 0;
        const bool ok = ReadBigEndian(value);
        length = value;
        return ok;
    }
    if (marker == m32) {
        return ReadBigEndian(length);
    }
    return Fail(expected);
}

// A count that the remaining bytes cannot hold fails here, before any element is read.
bool MessagePackReader::ReadArrayHeaderSlow(std::uint32_t& count) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    if (!ReadLength(marker, 0x90, 0x0F, 0, 0xDC, 0xDD, count, "expected an array")) {
        return false;
    }
    // Every element takes at least one byte.
    return count <= Remaining() || Fail("unexpected end of data");
}

bool MessagePackReader::ReadMapHeader(std::uint32_t& count) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    if (!ReadLength(marker, 0x80, 0x0F, 0, 0xDE, 0xDF, count, "expected a map")) {
        return false;
    }
    // An entry takes at least two bytes, one for the key and one for the value. Halving the
    // remainder avoids doubling a 32-bit count, which could wrap: with 5 bytes left, at most 2
    // entries pass.
    return count <= Remaining() / 2 || Fail("unexpected end of data");
}

bool MessagePackReader::ReadBoolSlow(bool& value) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    if (marker != 0xC2 && marker != 0xC3) {
        return Fail("expected a boolean");
    }
    value = marker == 0xC3;
    return true;
}

// Keeps negative values in a signed field and the others in an unsigned one, so that both the
// lowest signed and the highest unsigned 64-bit number fit. Range checks against a narrower type
// are not made here.
bool MessagePackReader::ReadIntegerSlow(WireInteger& value) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    value = {};
    if (marker <= 0x7F) {
        value.nonNegative = marker;
        return true;
    }
    // The marker is itself the value, read as a signed byte: 0xFF is -1 and 0xE0 is -32.
    if (marker >= 0xE0) {
        value.isNegative = true;
        value.negative = static_cast<std::int8_t>(marker);
        return true;
    }
    bool ok = true;
    std::int64_t signedValue = 0;
    switch (marker) {
    case 0xCC: {
        std::uint8_t v = 0;
        ok = ReadBigEndian(v);
        value.nonNegative = v;
        return ok;
    }
    case 0xCD: {
        std::uint16_t v = 0;
        ok = ReadBigEndian(v);
        value.nonNegative = v;
        return ok;
    }
    case 0xCE: {
        std::uint32_t v = 0;
        ok = ReadBigEndian(v);
        value.nonNegative = v;
        return ok;
    }
    case 0xCF:
        return ReadBigEndian(value.nonNegative);
    case 0xD0: {
        std::int8_t v = 0;
        ok = ReadBigEndian(v);
        signedValue = v;
        break;
    }
    case 0xD1: {
        std::int16_t v = 0;
        ok = ReadBigEndian(v);
        signedValue = v;
        break;
    }
    case 0xD2: {
        std::int32_t v = 0;
        ok = ReadBigEndian(v);
        signedValue = v;
        break;
    }
    case 0xD3:
        ok = ReadBigEndian(signedValue);
        break;
    default:
        return Fail("expected an integer");
    }
    // A signed form may carry a value that is not negative. It moves to the unsigned field, so D0
    // 05 and the single byte 05 give the same result.
    if (signedValue < 0) {
        value.isNegative = true;
        value.negative = signedValue;
    } else {
        value.nonNegative = static_cast<std::uint64_t>(signedValue);
    }
    return ok;
}

// Accepts both float widths and every integer form. The marker is only looked at first, because
// ReadInteger has to find it still unread; the float branches step over it themselves.
bool MessagePackReader::ReadNumber(double& value) {
    if (failed_) {
        return false;
    }
    if (AtEnd()) {
        return Fail("unexpected end of data");
    }
    const std::uint8_t marker = bytes_[position_];
    if (marker == 0xCA) {
        ++position_;
        float single = 0;
        const bool ok = ReadBigEndian(single);
        value = single;
        return ok;
    }
    if (marker == 0xCB) {
        ++position_;
        return ReadBigEndian(value);
    }
    // Checked before ReadInteger so that the error speaks of a number, and the position stays on
    // the offending marker.
    if (!(marker <= 0x7F || marker >= 0xE0 || (marker >= 0xCC && marker <= 0xD3))) {
        return Fail("expected a number");
    }
    WireInteger integer;
    if (!ReadInteger(integer)) {
        return false;
    }
    // A double holds integers exactly up to 2^53 in magnitude; larger ones are rounded.
    value =
        integer.isNegative ? static_cast<double>(integer.negative) : static_cast<double>(integer.nonNegative);
    return true;
}

bool MessagePackReader::ReadFloatSlow(float& value) {
    double wide = 0;
    if (!ReadNumber(wide)) {
        return false;
    }
    // Narrowing can lose digits: the integer 16777217 arrives as 16777216.
    value = static_cast<float>(wide);
    return true;
}

// The output is assigned only after the length, the bytes and, if asked for, the UTF-8 check have
// passed, so a failed read leaves the old text in place. The length counts bytes, not characters.
bool MessagePackReader::ReadStringSlow(std::string& value) {
    std::uint8_t marker = 0;
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    if (!ReadByte(marker) || !ReadLength(marker, 0xA0, 0x1F, 0xD9, 0xDA, 0xDB, length, "expected a string") ||
        !Take(length, data)) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), length);
    if (refuseInvalidUtf8_ && !IsValidUtf8(text)) {
        return Fail("text is not valid UTF-8");
    }
    value.assign(text);
    return true;
}

// The result is a view into the reader's bytes and must not outlive them.
bool MessagePackReader::ReadBinary(std::span<const std::uint8_t>& value) {
    std::uint8_t marker = 0;
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    if (!ReadByte(marker) || !ReadLength(marker, 0, 0, 0xC4, 0xC5, 0xC6, length, "expected binary data") ||
        !Take(length, data)) {
        return false;
    }
    value = std::span<const std::uint8_t>(data, length);
    return true;
}

// The first range has its data size fixed by the marker, the second is followed by a length of 1,
// 2 or 4 bytes.
bool MessagePackReader::IsExtensionMarker(std::uint8_t marker) {
    return (marker >= 0xD4 && marker <= 0xD8) || (marker >= 0xC7 && marker <= 0xC9);
}

bool MessagePackReader::ReadExtension(std::int8_t& type, std::span<const std::uint8_t>& data) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    std::uint32_t length = 0;
    if (marker >= 0xD4 && marker <= 0xD8) {
        // Each marker doubles the size: 0xD4 means 1 byte, 0xD6 means 4 and 0xD8 means 16.
        length = 1U << (marker - 0xD4);
    } else if (marker == 0xC7) {
        std::uint8_t size = 0;
        if (!ReadBigEndian(size)) {
            return false;
        }
        length = size;
    } else if (marker == 0xC8) {
        std::uint16_t size = 0;
        if (!ReadBigEndian(size)) {
            return false;
        }
        length = size;
    } else if (marker == 0xC9) {
        if (!ReadBigEndian(length)) {
            return false;
        }
    } else {
        return Fail("expected an extension");
    }
    const std::uint8_t* at = nullptr;
    // The type byte lies between the length and the data and is not counted in the length, so it
    // has to be read first.
    if (!ReadBigEndian(type) || !Take(length, at)) {
        return false;
    }
    data = std::span<const std::uint8_t>(at, length);
    return true;
}

// Copies the block, so unlike the view from the other overload the result does not depend on the
// reader's bytes.
bool MessagePackReader::ReadBinary(std::vector<std::byte>& value) {
    std::span<const std::uint8_t> block;
    if (!ReadBinary(block)) {
        return false;
    }
    const auto bytes = std::as_bytes(block);
    value.assign(bytes.begin(), bytes.end());
    return true;
}

// Reads the extension header itself, since only three layouts are valid: 4 or 8 bytes behind their
// fixed-size markers, and 12 bytes behind the marker with an 8-bit length.
bool MessagePackReader::ReadTimestamp(std::chrono::system_clock::time_point& value) {
    std::uint8_t marker = 0;
    if (!ReadByte(marker)) {
        return false;
    }
    std::uint32_t length = 0;
    if (marker == 0xD6) {
        length = 4;
    } else if (marker == 0xD7) {
        length = 8;
    } else if (marker == 0xC7) {
        std::uint8_t size = 0;
        if (!ReadBigEndian(size)) {
            return false;
        }
        length = size;
    } else {
        return Fail("expected a timestamp");
    }
    std::int8_t type = 0;
    if (!ReadBigEndian(type)) {
        return false;
    }
    // The last condition refuses a 4-byte or 8-byte timestamp written with the explicit length
    // marker.
    if (type != kTimestampType || (length != 4 && length != 8 && length != 12) ||
        (marker == 0xC7 && length != 12)) {
        return Fail("expected a timestamp");
    }
    // The 4-byte form holds unsigned seconds only. The 12-byte form stores the nanoseconds before
    // the seconds, and as its seconds are signed it is the one that reaches back before 1970.
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    if (length == 4) {
        std::uint32_t s = 0;
        if (!ReadBigEndian(s)) {
            return false;
        }
        seconds = s;
    } else if (length == 8) {
        std::uint64_t packed = 0;
        if (!ReadBigEndian(packed)) {
            return false;
        }
        // The upper 30 bits are nanoseconds, the lower 34 bits seconds: a packed value of 2^34 + 5
        // means 5 seconds and 1 nanosecond.
        nanoseconds = static_cast<std::uint32_t>(packed >> 34);
        seconds = static_cast<std::int64_t>(packed & 0x3FFFFFFFFULL);
    } else if (!ReadBigEndian(nanoseconds) || !ReadBigEndian(seconds)) {
        return false;
    }
    return StoreTimestamp(seconds, nanoseconds, value);
}

bool MessagePackReader::StoreTimestamp(std::int64_t seconds, std::uint32_t nanoseconds,
                                       std::chrono::system_clock::time_point& value) {
    // Every instant the clock holds is taken, down to its earliest and latest, as the writer writes them.
    using Clock = std::chrono::system_clock;
    constexpr std::int64_t kTicksPerSecond =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count();
    // Needed for the 8-byte form too, as 30 bits can hold values up to 1,073,741,823.
    if (nanoseconds > 999'999'999U) {
        return Fail("timestamp out of range");
    }
    // The cast truncates to the clock's own tick; a clock counting microseconds turns 1,500
    // nanoseconds into 1 tick.
    std::int64_t restTicks =
        std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(nanoseconds)).count();
    // For -2 seconds and 250,000,000 nanoseconds, which is -1.75 seconds, this gives -1 second and
    // a rest of -0.75 seconds in ticks.
    if (seconds < 0 && restTicks > 0) {
        // Counted from the next second down, so the earliest instant needs no step outside the range.
        ++seconds;
        restTicks -= kTicksPerSecond;
    }
    std::int64_t ticks = 0;
    // Both steps are checked, because seconds that fit on their own may still leave the clock's
    // range once the rest is added.
    if (__builtin_mul_overflow(seconds, kTicksPerSecond, &ticks) ||
        __builtin_add_overflow(ticks, restTicks, &ticks)) {
        return Fail("timestamp out of range");
    }
    value = Clock::time_point(Clock::duration(ticks));
    return true;
}

// Passes over one whole value, nested content included, with a counter in place of recursion, so
// deep nesting uses no stack. For 92 01 81 A1 61 02 the counter after each value is 2, 1, 2, 1, 0.
// Text is skipped by its length, without a UTF-8 check.
bool MessagePackReader::SkipSlow() {
    // Values still to pass over; each loop step consumes at least one byte, so a hostile count ends at
    // the end of the data.
    std::uint64_t pending = 1;
    while (pending > 0) {
        --pending;
        std::uint8_t marker = 0;
        if (!ReadByte(marker)) {
            return false;
        }
        const std::uint8_t* data = nullptr;
        std::size_t body = 0;
        if (marker <= 0x7F || marker >= 0xE0 || (marker >= 0xC0 && marker <= 0xC3)) {
            // 0xC1 is the one code in this range that MessagePack never uses; nil, false and true
            // are complete with their marker.
            if (marker == 0xC1) {
                return Fail("invalid type code");
            }
            continue;
        }
        if ((marker & 0xF0) == 0x80) {
            // Each map entry adds two values, its key and its value.
            pending += 2ULL * (marker & 0x0F);
            continue;
        }
        if ((marker & 0xF0) == 0x90) {
            pending += marker & 0x0F;
            continue;
        }
        if ((marker & 0xE0) == 0xA0) {
            body = marker & 0x1F;
        } else {
            std::uint32_t count = 0;
            switch (marker) {
            case 0xC4:
            case 0xD9: {
                std::uint8_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                body = v;
                break;
            }
            case 0xC5:
            case 0xDA: {
                std::uint16_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                body = v;
                break;
            }
            case 0xC6:
            case 0xDB:
                if (!ReadBigEndian(count)) {
                    return false;
                }
                body = count;
                break;
            case 0xC7: {
                std::uint8_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                // The extra byte is the extension's type, which the length leaves out.
                body = std::size_t{v} + 1;
                break;
            }
            case 0xC8: {
                std::uint16_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                body = std::size_t{v} + 1;
                break;
            }
            case 0xC9:
                if (!ReadBigEndian(count)) {
                    return false;
                }
                // Widened before the addition, so that with a 64-bit size the length 0xFFFFFFFF
                // gives 4,294,967,296 and does not wrap to 0.
                body = std::size_t{count} + 1;
                break;
            case 0xCA:
            case 0xCE:
            case 0xD2:
                body = 4;
                break;
            case 0xCB:
            case 0xCF:
            case 0xD3:
                body = 8;
                break;
            case 0xCC:
            case 0xD0:
                body = 1;
                break;
            case 0xCD:
            case 0xD1:
                body = 2;
                break;
            // Fixed-size extensions: one type byte plus 1, 2, 4, 8 or 16 bytes of data, hence 2,
            // 3, 5, 9 and 17.
            case 0xD4:
                body = 2;
                break;
            case 0xD5:
                body = 3;
                break;
            case 0xD6:
                body = 5;
                break;
            case 0xD7:
                body = 9;
                break;
            case 0xD8:
                body = 17;
                break;
            case 0xDC: {
                std::uint16_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                pending += v;
                continue;
            }
            case 0xDD:
                if (!ReadBigEndian(count)) {
                    return false;
                }
                pending += count;
                continue;
            case 0xDE: {
                std::uint16_t v = 0;
                if (!ReadBigEndian(v)) {
                    return false;
                }
                pending += 2ULL * v;
                continue;
            }
            case 0xDF:
                if (!ReadBigEndian(count)) {
                    return false;
                }
                pending += 2ULL * count;
                continue;
            default:
                return Fail("invalid type code");
            }
        }
        // Reached only by values with a body. An empty text or block takes 0 bytes, which succeeds
        // even at the end of the data.
        if (!Take(body, data)) {
            return false;
        }
    }
    return true;
}

// The result is false on either path; an earlier error is kept, otherwise the depth error is
// recorded.
bool MessagePackReader::EnterSlow() {
    return !failed_ && Fail("maximum nesting depth exceeded");
}

} // namespace Lumio::Messaging
