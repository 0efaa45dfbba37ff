// Reads arbitrary bytes as a real-time message would: the first byte of each step picks the next read.
// Any read may fail with the library's error; nothing may crash or read out of bounds.

#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/FastBinaryReader.h"
#include "models/binary/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void ReadWithStream(std::vector<std::uint8_t>& bytes) {
    FastIO::MemoryStream stream(std::span<std::uint8_t>(bytes), false);
    FastIO::FastBinaryReader reader(stream, FastIO::TextEncoding::UTF8(), true);
    std::u16string text;
    try {
        for (int step = 0; step < 256; ++step) {
            switch (reader.ReadByte() % 8) {
            case 0:
                reader.Read7BitEncodedInt();
                break;
            case 1:
                reader.ReadString(text);
                break;
            case 2:
                reader.ReadInt64();
                break;
            case 3:
                reader.ReadDouble();
                break;
            case 4:
                reader.ReadChar();
                break;
            case 5:
                reader.ReadDecimal();
                break;
            case 6: {
                auto rented = reader.ReadBytesRented(reader.ReadInt16());
                rented.Destroy();
                break;
            }
            default:
                reader.ReadBytes(reader.ReadByte());
                break;
            }
        }
    } catch (const FastIO::BinaryError&) {
        // refused input is the expected outcome
    }
}

void ReadWithBuffer(const std::uint8_t* data, std::size_t size) {
    FastIO::FastBinaryBuffer buffer;
    buffer.SetCount(static_cast<std::int32_t>(size));
    for (std::size_t i = 0; i < size; ++i) {
        buffer.Buffer().Set(static_cast<std::int32_t>(i), data[i]);
    }
    try {
        for (int step = 0; step < 256 && buffer.Position() < buffer.Count(); ++step) {
            switch (buffer.ReadSByte() & 7) {
            case 0:
                buffer.ReadInt32();
                break;
            case 1:
                buffer.ReadString();
                break;
            case 2:
                buffer.ReadChar();
                break;
            case 3:
                buffer.ReadUInt64();
                break;
            case 4:
                buffer.ReadSingle();
                break;
            case 5:
                buffer.ReadDecimal();
                break;
            default:
                buffer.ReadBoolean();
                break;
            }
        }
    } catch (const FastIO::BinaryError&) {
    }
    buffer.Buffer().Destroy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    ReadWithStream(bytes);
    ReadWithBuffer(data, size);
    return 0;
}
