/*
 * Converts a paint grid to and from MessagePack bytes, compressed with LZ4 when the record is
 * large enough. Decode looks at the first bytes to tell a single compressed block, an array of
 * blocks and a plain record apart, inflates where needed, and passes each of them to ReadRecord.
 * Encode writes either the plain record or the array of blocks. Failures inside the read helpers
 * are recorded on the reader and return false; the outer functions turn the reader's message into
 * an Error. Bytes, elements and numbers are checked as they are read, and the inflated size is
 * capped.
 */
#include "paint/grid/PaintGridDataCodec.h"

#include "lumio/schema/MessagePackReader.h"
#include "lumio/schema/MessagePackWriter.h"
#include "models/utility/Lz4Block.h"

#include <bit>
#include <cstring>
#include <string>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;
using Lumio::Messaging::MessagePackReader;
using Lumio::Messaging::MessagePackWriter;
using Lumio::Messaging::WireInteger;
using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;
using Lumio::Utility::Result;
using Bytes = PaintGridDataCodec::Bytes;

// Three floats of four bytes each, with no padding, whatever the layout of Vector3 in memory.
constexpr std::size_t VectorBytes = 12;

Error Invalid(std::string message) {
    return Error{ErrorKind::InvalidData, "bytes", std::move(message)};
}

// Shifts instead of copying memory, so the bytes are little-endian on any host: 1.0f is 0x3F800000
// and is written as 00 00 80 3F.
void PutFloat(std::uint8_t* at, float value) {
    const auto raw = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    }
}

float GetFloat(const std::uint8_t* at, bool littleEndian) {
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) {
        // For big-endian data the index is mirrored, so byte 3 supplies the lowest eight bits.
        raw |= std::uint32_t{at[littleEndian ? i : 3 - i]} << (8 * i);
    }
    return std::bit_cast<float>(raw);
}

// The extension body is the byte length, a bool that says little-endian, and the raw floats. The
// length is encoded on its own first, because its encoded size varies and the header needs the
// total: two vectors are 24 raw bytes, and with a one-byte length and the bool the body is 26.
void WriteVectorArray(MessagePackWriter& writer, const std::vector<Vector3>& vectors) {
    const std::uint64_t length = vectors.size() * VectorBytes;
    MessagePackWriter lengthWriter;
    lengthWriter.WriteUnsigned(length);
    const Bytes lengthBytes = lengthWriter.Take();
    writer.WriteExtensionHeader(PaintGridDataCodec::VectorArrayType,
                                static_cast<std::uint32_t>(lengthBytes.size() + 1 + length));
    writer.WriteRaw(lengthBytes);
    writer.WriteBool(true);
    Bytes raw(length);
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        PutFloat(raw.data() + i * VectorBytes, vectors[i].x);
        PutFloat(raw.data() + i * VectorBytes + 4, vectors[i].y);
        PutFloat(raw.data() + i * VectorBytes + 8, vectors[i].z);
    }
    writer.WriteRaw(raw);
}

void WriteVector(MessagePackWriter& writer, const Vector3& v) {
    writer.WriteArrayHeader(3);
    writer.WriteFloat(v.x);
    writer.WriteFloat(v.y);
    writer.WriteFloat(v.z);
}

// Accepts 0 up to and including limit. A refusal goes through Fail, so the caller finds the reason
// in the reader's Error, and value is left untouched.
bool ReadUnsigned(MessagePackReader& reader, std::uint64_t limit, std::uint64_t& value) {
    WireInteger wire;
    if (!reader.ReadInteger(wire)) {
        return false;
    }
    if (wire.isNegative || wire.nonNegative > limit) {
        return reader.Fail("integer out of range");
    }
    value = wire.nonNegative;
    return true;
}

bool ReadVectorArray(MessagePackReader& reader, std::vector<Vector3>& vectors) {
    // Nil stands for a null array and reads as an empty one.
    if (reader.TryReadNil()) {
        vectors.clear();
        return true;
    }
    std::int8_t type = 0;
    std::span<const std::uint8_t> data;
    if (!reader.ReadExtension(type, data)) {
        return false;
    }
    if (type != PaintGridDataCodec::VectorArrayType) {
        return reader.Fail("expected a vector array");
    }
    MessagePackReader inner(data);
    std::uint64_t length = 0;
    bool littleEndian = true;
    // The first limit is taken before the length and the bool are consumed, so it is only a rough
    // bound. The last comparison runs after both and makes sure that the floats lie inside the
    // extension.
    if (!ReadUnsigned(inner, inner.Remaining(), length) || !inner.ReadBool(littleEndian) ||
        length > inner.Remaining()) {
        // Reported on the outer reader, since that is the one the callers ask for the error.
        return reader.Fail("malformed vector array");
    }
    // What inner has left is the tail of data, so this is the first byte after the bool.
    const std::uint8_t* raw = data.data() + (data.size() - inner.Remaining());
    // Whole vectors only: a length of 30 gives two vectors, and the last six bytes are ignored.
    vectors.resize(length / VectorBytes);
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const std::uint8_t* at = raw + i * VectorBytes;
        vectors[i] = {GetFloat(at, littleEndian), GetFloat(at + 4, littleEndian),
                      GetFloat(at + 8, littleEndian)};
    }
    return true;
}

bool ReadVector(MessagePackReader& reader, Vector3& v) {
    std::uint32_t count = 0;
    if (!reader.ReadArrayHeader(count)) {
        return false;
    }
    if (count < 3) {
        return reader.Fail("a vector needs three elements");
    }
    if (!reader.ReadFloat(v.x) || !reader.ReadFloat(v.y) || !reader.ReadFloat(v.z)) {
        return false;
    }
    // Extra elements are consumed, so the outer reader stands at the next field of the record
    // afterwards.
    for (std::uint32_t i = 3; i < count; ++i) {
        if (!reader.Skip()) {
            return false;
        }
    }
    return true;
}

bool ReadTags(MessagePackReader& reader, std::map<PaintTag, std::set<std::int32_t>>& tags) {
    std::uint32_t count = 0;
    if (!reader.ReadMapHeader(count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t key = 0;
        std::uint32_t size = 0;
        if (!ReadUnsigned(reader, 0xFF, key) || !reader.ReadArrayHeader(size)) {
            return false;
        }
        // A key that appears twice adds to the same set, and repeated indices collapse into one.
        std::set<std::int32_t>& set = tags[static_cast<PaintTag>(key)];
        for (std::uint32_t j = 0; j < size; ++j) {
            WireInteger wire;
            if (!reader.ReadInteger(wire)) {
                return false;
            }
            // Each sign is compared with its own bound before the cast, so no value wraps:
            // -2147483648 passes and 2147483648 is refused.
            const bool fits = wire.isNegative ? wire.negative >= INT32_MIN : wire.nonNegative <= INT32_MAX;
            if (!fits) {
                return reader.Fail("point index out of range");
            }
            set.insert(wire.isNegative ? static_cast<std::int32_t>(wire.negative)
                                       : static_cast<std::int32_t>(wire.nonNegative));
        }
    }
    return true;
}

Result<PaintGridData> ReadRecord(std::span<const std::uint8_t> bytes) {
    MessagePackReader reader(bytes);
    PaintGridData data;
    // A nil record yields the defaults: no points, a spacing of 0.5 and two empty tag sets.
    if (reader.TryReadNil()) {
        return data;
    }
    std::uint32_t count = 0;
    if (!reader.ReadArrayHeader(count)) {
        return Invalid("grid record: " + reader.Error());
    }
    // Starts from no tags, so the map holds what the record lists; the two standard ones are put
    // back after the loop if they were not listed.
    data.tags.clear();
    bool ok = true;
    // Fields are known by position alone. A shorter array leaves the later fields at their
    // defaults, a longer one has its surplus skipped, and the first failure ends the loop. A
    // record that stops after its points is refused by the count check below, unless it has no
    // points.
    for (std::uint32_t i = 0; i < count && ok; ++i) {
        switch (i) {
        case 0:
            ok = reader.ReadFloat(data.spacing);
            break;
        case 1:
            ok = ReadVectorArray(reader, data.points);
            break;
        case 2:
            ok = ReadVectorArray(reader, data.normals);
            break;
        case 3:
            ok = ReadVector(reader, data.minPos);
            break;
        case 4:
            ok = ReadVector(reader, data.maxPos);
            break;
        case 5:
            ok = ReadTags(reader, data.tags);
            break;
        default:
            ok = reader.Skip();
        }
    }
    if (!ok) {
        return Invalid("grid record: " + reader.Error());
    }
    data.tags.try_emplace(PaintTag::NoSwim);
    data.tags.try_emplace(PaintTag::NoJump);
    // Normals are read by point index: a grid with fewer would be read past its end.
    if (data.normals.size() != data.points.size()) {
        return Invalid("grid record: " + std::to_string(data.points.size()) + " points but " +
                       std::to_string(data.normals.size()) + " normals");
    }
    return data;
}

Result<Bytes> Inflate(std::span<const std::uint8_t> block, std::uint64_t length, std::size_t& total) {
    // Compares with what remains of the limit instead of adding, so a huge length cannot overflow.
    // As total grows only after this check, it stays within the limit and the subtraction cannot
    // wrap.
    if (length > PaintGridDataCodec::MaxDecodedLength - total) {
        return Invalid("grid resource inflates past " + std::to_string(PaintGridDataCodec::MaxDecodedLength) +
                       " bytes");
    }
    // Counts the declared length before decompressing, so an oversized block is refused before any
    // work on it.
    total += static_cast<std::size_t>(length);
    auto inflated = Lumio::Shared::Utility::Lz4Block::Decompress(block, static_cast<std::size_t>(length));
    if (!inflated.IsOk()) {
        return Invalid("grid resource: " + inflated.GetError().message);
    }
    return inflated;
}

// Elements 1..N of a block array: one LZ4 block per length of the leading extension.
Result<Bytes> InflateBlockArray(MessagePackReader& reader, std::uint32_t elements,
                                std::span<const std::uint8_t> lengthsData) {
    MessagePackReader lengths(lengthsData);
    std::vector<std::uint64_t> sizes;
    // The lengths are bare integers one after another, with no count in front, so they are read
    // until the data ends.
    while (!lengths.AtEnd()) {
        std::uint64_t size = 0;
        if (!ReadUnsigned(lengths, PaintGridDataCodec::MaxDecodedLength, size)) {
            return Invalid("grid resource block lengths: " + lengths.Error());
        }
        sizes.push_back(size);
    }
    // The array holds the lengths as its first element and then one element per block: three
    // lengths need four elements.
    if (sizes.size() + 1 != elements) {
        return Invalid("grid resource has " + std::to_string(elements - 1) + " blocks for " +
                       std::to_string(sizes.size()) + " lengths");
    }
    Bytes joined;
    std::size_t total = 0;
    for (const std::uint64_t size : sizes) {
        std::span<const std::uint8_t> block;
        if (!reader.ReadBinary(block)) {
            return Invalid("grid resource block: " + reader.Error());
        }
        // The same total is passed for every block, so the limit applies to their sum and not to
        // each block alone.
        auto inflated = Inflate(block, size, total);
        if (!inflated.IsOk()) {
            return inflated.GetError();
        }
        // Joined before decoding, because a cut between blocks can fall in the middle of a value.
        joined.insert(joined.end(), inflated.Value().begin(), inflated.Value().end());
    }
    return joined;
}

} // namespace

Bytes PaintGridDataCodec::EncodeRecord(const PaintGridData& data) {
    MessagePackWriter writer;
    // The order and number of these six elements must match the cases in ReadRecord, which goes by
    // position.
    writer.WriteArrayHeader(6);
    writer.WriteFloat(data.spacing);
    WriteVectorArray(writer, data.points);
    WriteVectorArray(writer, data.normals);
    WriteVector(writer, data.minPos);
    WriteVector(writer, data.maxPos);
    writer.WriteMapHeader(static_cast<std::uint32_t>(data.tags.size()));
    for (const auto& [tag, set] : data.tags) {
        writer.WriteUnsigned(static_cast<std::uint8_t>(tag));
        writer.WriteArrayHeader(static_cast<std::uint32_t>(set.size()));
        for (const std::int32_t index : set) {
            writer.WriteSigned(index);
        }
    }
    return writer.Take();
}

Bytes PaintGridDataCodec::Encode(const PaintGridData& data, std::size_t blockLength) {
    Bytes record = EncodeRecord(data);
    if (record.size() < MinCompressionLength) {
        return record;
    }
    // A block length of 0 would keep the loop below from advancing, so it is raised to 1.
    blockLength = std::max<std::size_t>(blockLength, 1);
    std::vector<Bytes> blocks;
    MessagePackWriter lengths;
    for (std::size_t at = 0; at < record.size(); at += blockLength) {
        // The last block takes the remainder: 100000 bytes cut at 32768 make three full blocks and
        // one of 1696, and the array header then says five elements.
        const std::size_t size = std::min(blockLength, record.size() - at);
        lengths.WriteUnsigned(size);
        blocks.push_back(Lumio::Shared::Utility::Lz4Block::Compress(
            std::span<const std::uint8_t>(record).subspan(at, size)));
    }
    const Bytes lengthBytes = lengths.Take();
    MessagePackWriter writer;
    writer.WriteArrayHeader(static_cast<std::uint32_t>(blocks.size() + 1));
    writer.WriteExtensionHeader(BlockArrayType, static_cast<std::uint32_t>(lengthBytes.size()));
    writer.WriteRaw(lengthBytes);
    for (const Bytes& block : blocks) {
        writer.WriteBinary(std::as_bytes(std::span<const std::uint8_t>(block)));
    }
    return writer.Take();
}

Result<PaintGridData> PaintGridDataCodec::Decode(std::span<const std::uint8_t> bytes) {
    MessagePackReader reader(bytes);
    std::uint8_t marker = 0;
    if (!reader.PeekByte(marker)) {
        return Invalid("grid resource is empty");
    }
    if (MessagePackReader::IsExtensionMarker(marker)) {
        std::int8_t type = 0;
        std::span<const std::uint8_t> data;
        if (!reader.ReadExtension(type, data)) {
            return Invalid("grid resource: " + reader.Error());
        }
        if (type == SingleBlockType) {
            MessagePackReader inner(data);
            std::uint64_t length = 0;
            if (!ReadUnsigned(inner, MaxDecodedLength, length)) {
                return Invalid("grid resource block length: " + inner.Error());
            }
            std::size_t total = 0;
            // The block's data opens with its inflated length as a MessagePack integer; what inner
            // has left after reading it is the LZ4 block itself.
            auto inflated = Inflate(data.subspan(data.size() - inner.Remaining()), length, total);
            if (!inflated.IsOk()) {
                return inflated.GetError();
            }
            return ReadRecord(inflated.Value());
        }
        // An extension of another type is no record either; ReadRecord refuses it, as it finds no
        // array header.
        return ReadRecord(bytes);
    }
    // A block array is an array whose first element is the extension of the blocks' lengths.
    MessagePackReader probe(bytes);
    std::uint32_t elements = 0;
    std::uint8_t first = 0;
    // A plain record is an array too, but it opens with the spacing, a float, so its first element
    // does not carry an extension marker.
    if (probe.ReadArrayHeader(elements) && elements > 0 && probe.PeekByte(first) &&
        MessagePackReader::IsExtensionMarker(first)) {
        std::int8_t type = 0;
        std::span<const std::uint8_t> lengths;
        if (!probe.ReadExtension(type, lengths)) {
            return Invalid("grid resource: " + probe.Error());
        }
        if (type == BlockArrayType) {
            auto joined = InflateBlockArray(probe, elements, lengths);
            if (!joined.IsOk()) {
                return joined.GetError();
            }
            return ReadRecord(joined.Value());
        }
    }
    // Reads from the start of bytes again, so what probe has consumed does not matter.
    return ReadRecord(bytes);
}

} // namespace Vorn::Gameplay::Painting
