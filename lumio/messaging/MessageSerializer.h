#pragma once

// The body serialiser of the protocol and the process-wide pools of readers and writers.
//
// Byte forms (little-endian):
//   record       u16 type id, i32 body length L, L bytes of MessagePack body
//   sized body   i32 body length L, L bytes of body (a record without its type id)
// A frame's payload is one or more records back to back (see Frame.h for the frame itself).
//
// Readers and writers are rented as handles that go back to their pool when dropped (or passed to
// Return); a returned writer keeps its grown buffer, so the steady state allocates no streams. The pools
// may be used from any thread; a rented stream belongs to its renter alone.

#include "lumio/messaging/FastReader.h"
#include "lumio/messaging/FastWriter.h"
#include "lumio/messaging/StreamErrors.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/RecordCodec.h"
#include "models/utility/Result.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Lumio::Messaging {

struct WriterReturner {
    void operator()(FastWriter* writer) const noexcept;
};
struct ReaderReturner {
    void operator()(FastReader* reader) const noexcept;
};
// Dropping the handle returns the stream to its pool.
using PooledWriter = std::unique_ptr<FastWriter, WriterReturner>;
using PooledReader = std::unique_ptr<FastReader, ReaderReturner>;

template <class S>
concept ByteStream = requires(S& stream, std::uint8_t byte) {
    stream.WriteByte(byte);
};

// Serialisers hold no state; a handler shares its one with the modules that build payloads for it.
// The body format is fixed (MessagePack through lumio/schema's formatter chain), so the operations are
// templates of this class rather than virtual: MsgPackSerializer is its one kind.
class MessageSerializer {
public:
    virtual ~MessageSerializer() = default;

    // A new MsgPackSerializer.
    static std::shared_ptr<const MessageSerializer> CreateDefault();

    // An idle writer (length 0, capacity kept) or a new one.
    static PooledWriter RentWriter();
    // Empties the writer and puts it back into the pool.
    static void Return(PooledWriter writer) { writer.reset(); }
    // An idle reader pointed at the bytes, position 0, or a new one; the bytes must outlive the handle.
    static PooledReader RentReader(std::span<const std::uint8_t> bytes);
    // Points the reader at nothing and puts it back into the pool.
    static void Return(PooledReader reader) { reader.reset(); }
    // Idle streams in the pools (tests and diagnostics).
    static std::size_t IdleWriterCount();
    static std::size_t IdleReaderCount();

    // One complete record: the id prefix, then the sized body.
    template <MessageType T>
    void WriteMessage(FastWriter& writer, const T& item) const {
        WriteIdPrefix(writer, item);
        Serialize(writer, item);
    }

    template <ByteStream S>
    static void WriteIdPrefix(S& stream, const IMessage& item) {
        WriteUInt16(stream, item.GetId());
    }
    // Low byte first.
    template <ByteStream S>
    static void WriteUInt16(S& stream, std::uint16_t value) {
        stream.WriteByte(static_cast<std::uint8_t>(value & 0xFF));
        stream.WriteByte(static_cast<std::uint8_t>(value >> 8));
    }
    // Throws EndOfStreamError when fewer than two bytes are left.
    static std::uint16_t ReadUInt16(FastReader& reader);
    // The next record's type id; 0 (never a type) when fewer than two bytes are left, which the
    // dispatcher reads as a defective record. Consumes what it reads.
    static std::uint16_t ReadIdPrefix(FastReader& reader);

    // One sized body at the writer's position: the length is patched in after encoding, so nothing
    // else is buffered.
    template <class T>
    void Serialize(FastWriter& writer, const T& item) const {
        const std::int64_t start = writer.Position();
        const std::int64_t lengthBefore = writer.Length();
        writer.WriteInt32(0);
        std::int64_t end = 0;
        try {
            MessagePackWriter body(writer.Storage(), static_cast<std::size_t>(writer.Position()));
            WriteValue(body, item);
            end = static_cast<std::int64_t>(body.Position());
            if (end - start - 4 > std::numeric_limits<std::int32_t>::max()) {
                throw std::length_error("message body beyond 2^31 - 1 bytes");
            }
        } catch (...) {
            // Nothing of a failed body stays behind an appended record.
            if (start == lengthBefore) {
                writer.Storage().resize(static_cast<std::size_t>(start));
            }
            writer.SetPosition(start);
            throw;
        }
        writer.SetPosition(start);
        writer.WriteInt32(static_cast<std::int32_t>(end - start - 4));
        writer.SetPosition(end);
    }

    // Reads one sized body into `target` (which keeps its defaults for absent fields); the reader ends
    // just past the body. Throws BodyLengthError for a length that is negative or beyond the bytes left
    // (after consuming the 4 length bytes, before decoding anything), BodyDecodeError for a body that
    // does not decode as T (the reader is then past the body), EndOfStreamError for a cut-off length.
    template <class T>
    void DeserializeInto(FastReader& reader, T& target) const {
        const std::span<const std::uint8_t> body = ReadBody(reader);
        MessagePackReader bodyReader(body);
        if (!ReadValue(bodyReader, target)) {
            throw BodyDecodeError(bodyReader.Error());
        }
    }
    template <class T>
    T Deserialize(FastReader& reader) const {
        T value{};
        DeserializeInto(reader, value);
        return value;
    }

    // The stand-alone byte forms; each copies the written bytes out of one rented writer.
    template <class T>
    std::vector<std::uint8_t> Serialize(const T& value) const {
        PooledWriter writer = RentWriter();
        Serialize(*writer, value);
        return writer->ToArray();
    }
    template <MessageType T>
    std::vector<std::uint8_t> SerializeWithIdPrefix(const T& value) const {
        PooledWriter writer = RentWriter();
        WriteMessage(*writer, value);
        return writer->ToArray();
    }
    template <class T>
    std::vector<std::vector<std::uint8_t>> SerializeAll(const std::vector<T>& values) const {
        return SerializeEach(values,
                             [this](FastWriter& writer, const T& value) { Serialize(writer, value); });
    }
    template <MessageType T>
    std::vector<std::vector<std::uint8_t>> SerializeAllWithIdPrefix(const std::vector<T>& values) const {
        return SerializeEach(values,
                             [this](FastWriter& writer, const T& value) { WriteMessage(writer, value); });
    }

    // One value from a sized body; bytes from outside, so a defect comes back as the error.
    template <class T>
    Utility::Result<T> Deserialize(std::span<const std::uint8_t> bytes) const {
        PooledReader reader = RentReader(bytes);
        return ReadOne<T>(*reader);
    }
    // One value per sized body, in order; the first defective one fails the whole.
    template <class T>
    Utility::Result<std::vector<T>>
    DeserializeAll(const std::vector<std::vector<std::uint8_t>>& arrays) const {
        std::vector<T> values;
        values.reserve(arrays.size());
        PooledReader reader = RentReader({});
        for (const auto& bytes : arrays) {
            auto value = ReadOne<T>(reader->Reload(bytes));
            if (!value) {
                return value.GetError();
            }
            values.push_back(std::move(value).Value());
        }
        return values;
    }

protected:
    MessageSerializer() = default;

private:
    // Reads the body length and returns the body as a range of the reader's bytes.
    static std::span<const std::uint8_t> ReadBody(FastReader& reader);

    template <class T>
    Utility::Result<T> ReadOne(FastReader& reader) const {
        try {
            return Deserialize<T>(reader);
        } catch (const std::exception& error) {
            return Utility::Error{Utility::ErrorKind::InvalidData, "bytes", error.what()};
        }
    }

    template <class T, class WriteOne>
    static std::vector<std::vector<std::uint8_t>> SerializeEach(const std::vector<T>& values,
                                                                WriteOne writeOne) {
        std::vector<std::vector<std::uint8_t>> arrays;
        arrays.reserve(values.size());
        PooledWriter writer = RentWriter();
        for (const T& value : values) {
            writeOne(*writer, value);
            arrays.push_back(writer->ToArray());
            writer->Clear();
        }
        return arrays;
    }
};

// The one serialiser kind: MessagePack in its current form, no compression, lumio/schema's formatters.
class MsgPackSerializer final : public MessageSerializer {
public:
    MsgPackSerializer() = default;
};

// The formatter chain is fixed when the program is compiled (lumio/schema/FormatterChain.h); Initialize
// only marks the one process-wide option set as installed, once, during loading.
class RegisterGeneratedResolvers {
public:
    static void Initialize();
    static bool IsRegistered();

private:
    static inline std::atomic<bool> serializerRegistered{false};
};

} // namespace Lumio::Messaging
