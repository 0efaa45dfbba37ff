#pragma once

#include "lumio/schema/Utf8Validation.h"

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Messaging {

// One MessagePack integer as it stood on the wire: negative values in `negative`, all others in
// `nonNegative`.
struct WireInteger {
    bool isNegative = false;
    std::int64_t negative = 0;
    std::uint64_t nonNegative = 0;
};

// What a reader does with a text that is not valid UTF-8: pass it on unchanged (what clients do with
// what they are sent), or fail the read (the backend, for what players and game servers send).
enum class TextCheck { PassThrough, RefuseInvalidUtf8 };

// A pull reader over bytes from outside: every read checks the remaining length first, no length from
// the input sizes an allocation beyond what the input holds, nesting is capped and skipping is iterative.
// The first failure sticks: later reads fail at once and Error() keeps the first text.
//
// The one-byte and commonest forms are read by functions forced inline: the units that compile the record
// codec are large enough that the compiler's growth limits would otherwise leave each of them a call per
// member.
class MessagePackReader {
public:
    // Deep enough for every record of the schema (about ten levels), far short of the stack.
    static constexpr int kMaxDepth = 64;

    explicit MessagePackReader(std::span<const std::uint8_t> bytes, TextCheck texts = TextCheck::PassThrough)
        : bytes_(bytes), refuseInvalidUtf8_(texts == TextCheck::RefuseInvalidUtf8) {}

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    // Records a failure; always false so callers can `return reader.Fail(...)`.
    bool Fail(std::string_view message);

    // True (and consumed) when the next value is nil.
    [[gnu::always_inline]] bool TryReadNil() {
        if (IsNextNil()) {
            ++position_;
            return true;
        }
        return false;
    }
    [[gnu::always_inline]] bool IsNextNil() const {
        return !failed_ && position_ < bytes_.size() && bytes_[position_] == kNil;
    }
    // The next type byte, not consumed.
    bool PeekByte(std::uint8_t& marker);

    // The one-byte forms are read here; the others, and every failure, by the *Slow functions.
    [[gnu::always_inline]] bool ReadArrayHeader(std::uint32_t& count) {
        if (const std::uint8_t* at = Next(); at != nullptr && (*at & 0xF0) == 0x90) {
            count = *at & 0x0FU;
            // Every element takes at least one byte.
            if (count < Remaining()) {
                ++position_;
                return true;
            }
        }
        return ReadArrayHeaderSlow(count);
    }
    bool ReadMapHeader(std::uint32_t& count);
    [[gnu::always_inline]] bool ReadBool(bool& value) {
        if (const std::uint8_t* at = Next(); at != nullptr && (*at == 0xC2 || *at == 0xC3)) {
            value = *at == 0xC3;
            ++position_;
            return true;
        }
        return ReadBoolSlow(value);
    }
    [[gnu::always_inline]] bool ReadInteger(WireInteger& value) {
        if (const std::uint8_t* at = Next(); at != nullptr) {
            if (*at <= 0x7F) {
                value = {};
                value.nonNegative = *at;
                ++position_;
                return true;
            }
            // 64-bit values (times in milliseconds) are common enough in records to stay inline.
            if (*at == 0xCF && Remaining() >= 9) {
                value = {};
                value.nonNegative = BigEndian64(at + 1);
                position_ += 9;
                return true;
            }
        }
        return ReadIntegerSlow(value);
    }
    // The commonest forms of a record's members, read inline: false, reading nothing, when the next value
    // has another form (or the reader has failed), which the full read then takes, failures included.
    [[gnu::always_inline]] bool TryReadPositiveFixint(std::uint8_t& value) {
        if (const std::uint8_t* at = Next(); at != nullptr && *at <= 0x7F) {
            value = *at;
            ++position_;
            return true;
        }
        return false;
    }
    [[gnu::always_inline]] bool TryReadFixString(std::string& value) {
        if (const std::uint8_t* at = Next(); at != nullptr && (*at & 0xE0) == 0xA0) {
            const std::size_t length = *at & 0x1FU;
            const std::string_view text(reinterpret_cast<const char*>(at + 1), length);
            if (length < Remaining() && (!refuseInvalidUtf8_ || IsValidUtf8(text))) {
                // Appending to the emptied text skips assign's checks for overlapping storage.
                value.clear();
                value.append(text);
                position_ += length + 1;
                return true;
            }
        }
        return false;
    }
    // Any number: float 32, float 64 or an integer.
    bool ReadNumber(double& value);
    [[gnu::always_inline]] bool ReadFloat(float& value) {
        if (const std::uint8_t* at = Next(); at != nullptr && *at == 0xCA && Remaining() >= 5) {
            const std::uint32_t raw = std::uint32_t{at[1]} << 24 | std::uint32_t{at[2]} << 16 |
                                      std::uint32_t{at[3]} << 8 | std::uint32_t{at[4]};
            value = std::bit_cast<float>(raw);
            position_ += 5;
            return true;
        }
        return ReadFloatSlow(value);
    }
    [[gnu::always_inline]] bool ReadString(std::string& value) {
        return TryReadFixString(value) || ReadStringSlow(value);
    }
    bool ReadBinary(std::vector<std::byte>& value);
    // The block's bytes in place, valid as long as the reader's input.
    bool ReadBinary(std::span<const std::uint8_t>& value);
    bool ReadTimestamp(std::chrono::system_clock::time_point& value);
    // Any extension: its type and its data in place, valid as long as the reader's input.
    bool ReadExtension(std::int8_t& type, std::span<const std::uint8_t>& data);
    // Whether a type byte opens an extension (fixext 1 to 16, ext 8, 16 or 32).
    static bool IsExtensionMarker(std::uint8_t marker);
    // Skips one complete value, however deeply nested, without recursion.
    [[gnu::always_inline]] bool Skip() {
        if (const std::uint8_t* at = Next();
            at != nullptr && (*at <= 0x7F || *at >= 0xE0 || *at == kNil || *at == 0xC2 || *at == 0xC3)) {
            ++position_;
            return true;
        }
        return SkipSlow();
    }

    // Depth guard around one nested record.
    [[gnu::always_inline]] bool Enter() {
        if (!failed_ && depth_ < kMaxDepth) {
            ++depth_;
            return true;
        }
        return EnterSlow();
    }
    [[gnu::always_inline]] void Leave() { --depth_; }

private:
    static constexpr std::uint8_t kNil = 0xC0;

    static std::uint64_t BigEndian64(const std::uint8_t* at) {
        std::uint64_t value = 0;
        std::memcpy(&value, at, sizeof value);
        if constexpr (std::endian::native == std::endian::little) {
            value = __builtin_bswap64(value);
        }
        return value;
    }

    // The next byte, or null after a failure or at the end.
    [[gnu::always_inline]] const std::uint8_t* Next() const {
        return !failed_ && position_ < bytes_.size() ? bytes_.data() + position_ : nullptr;
    }
    bool ReadArrayHeaderSlow(std::uint32_t& count);
    bool ReadBoolSlow(bool& value);
    bool ReadIntegerSlow(WireInteger& value);
    bool ReadStringSlow(std::string& value);
    bool ReadFloatSlow(float& value);
    bool SkipSlow();
    bool EnterSlow();
    bool Take(std::size_t count, const std::uint8_t*& data);
    bool ReadByte(std::uint8_t& value);
    template <class T>
    bool ReadBigEndian(T& value);
    bool StoreTimestamp(std::int64_t seconds, std::uint32_t nanoseconds,
                        std::chrono::system_clock::time_point& value);
    bool ReadLength(std::uint8_t marker, std::uint8_t fix, std::uint8_t fixMask, std::uint8_t m8,
                    std::uint8_t m16, std::uint8_t m32, std::uint32_t& length, std::string_view expected);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    int depth_ = 0;
    bool failed_ = false;
    bool refuseInvalidUtf8_ = false;
    std::string error_;
};

} // namespace Lumio::Messaging
