#include "lumio/messaging/MessageSerializer.h"

#include "lumio/messaging/ObjectBag.h"

#include <string>

namespace Lumio::Messaging {

namespace {

// Never destroyed: a stream handle held by a static elsewhere may be dropped after this file's statics.
ObjectBag<FastWriter>& WriterBag() {
    static auto* bag = new ObjectBag<FastWriter>();
    return *bag;
}

ObjectBag<FastReader>& ReaderBag() {
    static auto* bag = new ObjectBag<FastReader>();
    return *bag;
}

} // namespace

void WriterReturner::operator()(FastWriter* writer) const noexcept {
    std::unique_ptr<FastWriter> owned(writer);
    owned->Clear();
    try {
        WriterBag().Add(std::move(owned));
    } catch (...) {
        // Out of memory while growing the bag: the writer is simply freed.
    }
}

void ReaderReturner::operator()(FastReader* reader) const noexcept {
    std::unique_ptr<FastReader> owned(reader);
    owned->Reload({});
    try {
        ReaderBag().Add(std::move(owned));
    } catch (...) {
    }
}

std::shared_ptr<const MessageSerializer> MessageSerializer::CreateDefault() {
    return std::make_shared<const MsgPackSerializer>();
}

PooledWriter MessageSerializer::RentWriter() {
    std::unique_ptr<FastWriter> writer = WriterBag().TryTake();
    if (!writer) {
        writer = std::make_unique<FastWriter>();
    }
    return PooledWriter(writer.release());
}

PooledReader MessageSerializer::RentReader(std::span<const std::uint8_t> bytes) {
    std::unique_ptr<FastReader> reader = ReaderBag().TryTake();
    if (!reader) {
        reader = std::make_unique<FastReader>();
    }
    reader->Reload(bytes);
    return PooledReader(reader.release());
}

std::size_t MessageSerializer::IdleWriterCount() {
    return WriterBag().Count();
}

std::size_t MessageSerializer::IdleReaderCount() {
    return ReaderBag().Count();
}

std::uint16_t MessageSerializer::ReadUInt16(FastReader& reader) {
    const std::uint16_t low = reader.ReadByte();
    const std::uint16_t high = reader.ReadByte();
    return static_cast<std::uint16_t>(low | (high << 8));
}

std::uint16_t MessageSerializer::ReadIdPrefix(FastReader& reader) {
    if (reader.Remaining() < 2) {
        reader.Seek(0, SeekOrigin::End);
        return 0;
    }
    return ReadUInt16(reader);
}

std::span<const std::uint8_t> MessageSerializer::ReadBody(FastReader& reader) {
    const std::int32_t length = reader.ReadInt32();
    if (length < 0 || length > reader.Remaining()) {
        throw BodyLengthError("Body length " + std::to_string(length) + " does not fit the " +
                              std::to_string(reader.Remaining()) + " bytes left. " + reader.ToString());
    }
    return reader.ReadBytesSegment(static_cast<std::size_t>(length));
}

void RegisterGeneratedResolvers::Initialize() {
    serializerRegistered.store(true);
}

bool RegisterGeneratedResolvers::IsRegistered() {
    return serializerRegistered.load();
}

} // namespace Lumio::Messaging
