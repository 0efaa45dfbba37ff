#pragma once

// The MessagePack writer of the record codec: shortest integer forms (unsigned ones for values of 0 and
// more), the str 8 family, and reals always as float 32 or float 64 as declared. Bytes go straight into
// one buffer, its own or a caller's, through a cursor that is checked once per value.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

class MessagePackWriter {
public:
    // Most bodies fit without growing; the buffer grows by doubling, and only the used part is handed out.
    MessagePackWriter() : own_(kInitialSize), out_(&own_), capacity_(own_.size()) {}
    // Writes into `target` from `offset` on, overwriting what stands there and growing it at the end, so
    // that a caller's long-lived buffer takes the encoding without a copy or, once grown, an allocation.
    // The target ends as long as before or as long as the encoding, whichever is longer.
    MessagePackWriter(std::vector<std::uint8_t>& target, std::size_t offset)
        : out_(&target), targetSize_(target.size()), capacity_(target.size()), used_(offset) {
        if (used_ > capacity_) {
            Grow(0);
        }
    }
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;
    ~MessagePackWriter() {
        if (out_ != &own_) {
            out_->resize(std::max(targetSize_, used_));
        }
    }

    void WriteNil() { *Claim(1) = 0xC0; }
    void WriteBool(bool value) { *Claim(1) = value ? 0xC3 : 0xC2; }
    void WriteSigned(std::int64_t value) {
        if (value >= 0) {
            WriteUnsigned(static_cast<std::uint64_t>(value));
        } else if (value >= -32) {
            *Claim(1) = static_cast<std::uint8_t>(value);
        } else if (value >= -128) {
            Put(Claim(2), 0xD0, static_cast<std::uint8_t>(value));
        } else if (value >= -32768) {
            Put(Claim(3), 0xD1, static_cast<std::uint16_t>(value));
        } else if (value >= -2147483648LL) {
            Put(Claim(5), 0xD2, static_cast<std::uint32_t>(value));
        } else {
            Put(Claim(9), 0xD3, static_cast<std::uint64_t>(value));
        }
    }
    void WriteUnsigned(std::uint64_t value) {
        if (value < 0x80) {
            *Claim(1) = static_cast<std::uint8_t>(value);
        } else if (value <= 0xFF) {
            Put(Claim(2), 0xCC, static_cast<std::uint8_t>(value));
        } else if (value <= 0xFFFF) {
            Put(Claim(3), 0xCD, static_cast<std::uint16_t>(value));
        } else if (value <= 0xFFFFFFFF) {
            Put(Claim(5), 0xCE, static_cast<std::uint32_t>(value));
        } else {
            Put(Claim(9), 0xCF, value);
        }
    }
    void WriteFloat(float value) { Put(Claim(5), 0xCA, std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { Put(Claim(9), 0xCB, std::bit_cast<std::uint64_t>(value)); }
    void WriteString(std::string_view value) {
        const auto size = static_cast<std::uint32_t>(value.size());
        WriteHeader(size, 0xA0, 32, 0xD9, 0xDA, 0xDB);
        WriteBody(value.data(), size);
    }
    void WriteBinary(std::span<const std::byte> value) {
        const auto size = static_cast<std::uint32_t>(value.size());
        WriteHeader(size, 0, 0, 0xC4, 0xC5, 0xC6);
        WriteBody(value.data(), size);
    }
    void WriteArrayHeader(std::uint32_t count) { WriteHeader(count, 0x90, 16, 0, 0xDC, 0xDD); }
    void WriteMapHeader(std::uint32_t count) { WriteHeader(count, 0x80, 16, 0, 0xDE, 0xDF); }
    // The timestamp extension in its shortest form.
    void WriteTimestamp(std::chrono::system_clock::time_point value);
    // An extension's header in its shortest form (fixext for 1, 2, 4, 8 and 16 bytes); its `length`
    // bytes of data follow through WriteRaw.
    void WriteExtensionHeader(std::int8_t type, std::uint32_t length) {
        const std::uint8_t typeByte = static_cast<std::uint8_t>(type);
        if (std::has_single_bit(length) && length <= 16) {
            std::uint8_t* at = Claim(2);
            at[0] = static_cast<std::uint8_t>(0xD4 + std::countr_zero(length));
            at[1] = typeByte;
            return;
        }
        WriteHeader(length, 0, 0, 0xC7, 0xC8, 0xC9);
        *Claim(1) = typeByte;
    }
    // Bytes as they are, with no header: an extension's data, or a value encoded elsewhere.
    void WriteRaw(std::span<const std::uint8_t> bytes) { WriteBody(bytes.data(), bytes.size()); }

    // The encoding so far, from a writer over its own buffer.
    std::vector<std::uint8_t> Take() {
        own_.resize(used_);
        used_ = 0;
        capacity_ = 0;
        return std::move(own_);
    }
    // The write position: the byte count of the own buffer, or the offset reached in the caller's.
    std::size_t Position() const { return used_; }

private:
    static constexpr std::size_t kInitialSize = 256;

    // Room for `size` more bytes; the returned pointer is valid until the next claim.
    std::uint8_t* Claim(std::size_t size) {
        if (size > capacity_ - used_) {
            Grow(size);
        }
        std::uint8_t* at = out_->data() + used_;
        used_ += size;
        return at;
    }
    void Grow(std::size_t size);

    template <class T>
    static void Put(std::uint8_t* at, std::uint8_t marker, T value) {
        at[0] = marker;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            at[1 + i] = static_cast<std::uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
        }
    }

    // A length in its shortest header: the fix form below `fixLimit`, then the 8-bit form (none when
    // `marker8` is 0), the 16-bit and the 32-bit one.
    void WriteHeader(std::uint32_t length, std::uint8_t fix, std::uint32_t fixLimit, std::uint8_t marker8,
                     std::uint8_t marker16, std::uint8_t marker32) {
        if (length < fixLimit) {
            *Claim(1) = static_cast<std::uint8_t>(fix | length);
        } else if (marker8 != 0 && length <= 0xFF) {
            Put(Claim(2), marker8, static_cast<std::uint8_t>(length));
        } else if (length <= 0xFFFF) {
            Put(Claim(3), marker16, static_cast<std::uint16_t>(length));
        } else {
            Put(Claim(5), marker32, length);
        }
    }
    void WriteBody(const void* data, std::size_t size) {
        // An empty text or byte block may come with a null source, which memcpy must not see.
        if (size > 0) {
            std::memcpy(Claim(size), data, size);
        }
    }

    std::vector<std::uint8_t> own_;
    std::vector<std::uint8_t>* out_;
    std::size_t targetSize_ = 0;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

} // namespace Lumio::Messaging
