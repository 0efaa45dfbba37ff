#pragma once

// msgpack-cxx's packer writes the shortest integer forms (unsigned ones for values of 0 and more) and the
// str 8 family. Its float packing turns integral values into integers, so reals are written here, always
// as float 32 or float 64 as declared.
#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <msgpack/pack.hpp>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

// The byte buffer the packer appends to: its own, or a caller's.
class ByteSink {
public:
    // Most bodies fit without growing; the buffer grows by doubling, and only the used part is handed out.
    ByteSink() : bytes_(256) {}
    // Writes into `target` from `offset` on, overwriting what stands there and growing it at the end, so
    // that a caller's long-lived buffer takes the encoding without a copy or, once grown, an allocation.
    ByteSink(std::vector<std::uint8_t>& target, std::size_t offset) : target_(&target), used_(offset) {}
    void write(const char* data, std::size_t size) {
        // An empty text or byte block comes with a null source, which memcpy must not see.
        if (size == 0) {
            return;
        }
        if (target_ != nullptr) {
            WriteIntoTarget(data, size);
            return;
        }
        if (size > bytes_.size() - used_) {
            bytes_.resize(std::max(bytes_.size() * 2, used_ + size));
        }
        std::memcpy(bytes_.data() + used_, data, size);
        used_ += size;
    }
    std::vector<std::uint8_t> Take() {
        bytes_.resize(used_);
        used_ = 0;
        return std::move(bytes_);
    }
    // The write position: the byte count of the own buffer, or the offset reached in the caller's.
    std::size_t Used() const { return used_; }

private:
    void WriteIntoTarget(const char* data, std::size_t size) {
        std::vector<std::uint8_t>& target = *target_;
        if (used_ > target.size()) {
            target.resize(used_);
        }
        const std::size_t overwrite = std::min(size, target.size() - used_);
        if (overwrite > 0) {
            std::memcpy(target.data() + used_, data, overwrite);
        }
        const auto* rest = reinterpret_cast<const std::uint8_t*>(data) + overwrite;
        target.insert(target.end(), rest, rest + (size - overwrite));
        used_ += size;
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t>* target_ = nullptr;
    std::size_t used_ = 0;
};

class MessagePackWriter {
public:
    MessagePackWriter() : packer_(sink_) {}
    // Encodes into the caller's buffer from `offset` on (see ByteSink); Position() tells where it ended.
    MessagePackWriter(std::vector<std::uint8_t>& target, std::size_t offset)
        : sink_(target, offset), packer_(sink_) {}
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil() { packer_.pack_nil(); }
    void WriteBool(bool value) { value ? packer_.pack_true() : packer_.pack_false(); }
    void WriteSigned(std::int64_t value) { packer_.pack_int64(value); }
    void WriteUnsigned(std::uint64_t value) { packer_.pack_uint64(value); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value) {
        packer_.pack_str(static_cast<std::uint32_t>(value.size()));
        packer_.pack_str_body(value.data(), static_cast<std::uint32_t>(value.size()));
    }
    void WriteBinary(std::span<const std::byte> value) {
        packer_.pack_bin(static_cast<std::uint32_t>(value.size()));
        packer_.pack_bin_body(reinterpret_cast<const char*>(value.data()),
                              static_cast<std::uint32_t>(value.size()));
    }
    void WriteArrayHeader(std::uint32_t count) { packer_.pack_array(count); }
    void WriteMapHeader(std::uint32_t count) { packer_.pack_map(count); }
    // The timestamp extension in its shortest form.
    void WriteTimestamp(std::chrono::system_clock::time_point value);

    // The encoding so far, from a writer over its own buffer.
    std::vector<std::uint8_t> Take() { return sink_.Take(); }
    std::size_t Position() const { return sink_.Used(); }

private:
    ByteSink sink_;
    msgpack::packer<ByteSink> packer_;
};

} // namespace Lumio::Messaging
