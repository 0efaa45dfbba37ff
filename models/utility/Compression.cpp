#include "models/utility/Compression.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <new>
#include <string>
#include <zlib.h>

namespace Lumio::Shared::Utility {

namespace {

using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;
using Lumio::Utility::Result;
using Bytes = Compression::Bytes;

// Negative window bits: raw deflate, no zlib header or trailer.
constexpr int RawDeflateWindowBits = -15;
constexpr int DefaultMemLevel = 8;
constexpr std::size_t ChunkLimit = UINT_MAX; // zlib counts bytes in unsigned int

// zlib takes non-const input pointers but never writes through them.
Bytef* InputPointer(const std::uint8_t* data) {
    return const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data));
}

unsigned ChunkSize(std::size_t remaining) {
    return static_cast<unsigned>(std::min(remaining, ChunkLimit));
}

// Feeds the next slice of input when zlib has used up the last one.
void RefillInput(z_stream& stream, const std::uint8_t*& next, std::size_t& remaining) {
    if (stream.avail_in == 0 && remaining > 0) {
        stream.next_in = InputPointer(next);
        stream.avail_in = ChunkSize(remaining);
        next += stream.avail_in;
        remaining -= stream.avail_in;
    }
}

// Gives zlib free room at the end of the output, growing it when full, never past `limit` bytes.
void ReserveOutput(z_stream& stream, Bytes& output, std::size_t& used, std::size_t limit) {
    if (used == output.size()) {
        output.resize(std::min(std::max<std::size_t>(output.size() * 2, 64), limit));
    }
    stream.next_out = output.data() + used;
    stream.avail_out = ChunkSize(output.size() - used);
}

std::string InflateMessage(const z_stream& stream, int status) {
    std::string message = "invalid deflate stream";
    if (status == Z_BUF_ERROR || status == Z_OK) {
        message = "deflate stream ends before its final block";
    } else if (stream.msg != nullptr) {
        message += ": ";
        message += stream.msg;
    }
    return message;
}

} // namespace

Bytes Compression::Compress(std::span<const std::uint8_t> data, CompressionType type) {
    if (data.empty()) {
        return {};
    }
    switch (type) {
    case CompressionType::None:
        return CompressNone(data, true);
    case CompressionType::Deflate:
        return CompressDeflate(data, true);
    }
    return Bytes(data.begin(), data.end());
}

Bytes Compression::CompressNone(std::span<const std::uint8_t> data, bool writePrefix) {
    Bytes output;
    output.reserve(data.size() + (writePrefix ? 1 : 0));
    if (writePrefix) {
        output.push_back(static_cast<std::uint8_t>(CompressionType::None));
    }
    output.insert(output.end(), data.begin(), data.end());
    return output;
}

Bytes Compression::CompressDeflate(std::span<const std::uint8_t> bytes, bool writePrefix) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits, DefaultMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc(); // the only way deflateInit2 fails with these fixed arguments
    }
    const std::size_t prefix = writePrefix ? 1 : 0;
    Bytes output(prefix + std::max<std::size_t>(bytes.size(), 64));
    if (writePrefix) {
        output[0] = static_cast<std::uint8_t>(CompressionType::Deflate);
    }
    std::size_t used = prefix;
    const std::uint8_t* next = bytes.data();
    std::size_t remaining = bytes.size();
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        RefillInput(stream, next, remaining);
        ReserveOutput(stream, output, used, std::numeric_limits<std::size_t>::max());
        const unsigned room = stream.avail_out;
        status = deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        used += room - stream.avail_out;
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::bad_alloc(); // cannot happen with a valid stream state
        }
    }
    deflateEnd(&stream);
    output.resize(used);
    return output;
}

Result<Bytes> Compression::Decompress(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return Bytes{};
    }
    switch (static_cast<CompressionType>(data[0])) {
    case CompressionType::None:
        return DecompressNone(data, true);
    case CompressionType::Deflate:
        return DecompressDeflate(data, true);
    }
    return Bytes(data.begin(), data.end());
}

Bytes Compression::DecompressNone(std::span<const std::uint8_t> data, bool readPrefix) {
    if (readPrefix && !data.empty()) {
        data = data.subspan(1);
    }
    return Bytes(data.begin(), data.end());
}

Result<Bytes> Compression::DecompressDeflate(std::span<const std::uint8_t> data, bool readPrefix) {
    return DecompressDeflate(data, readPrefix, std::numeric_limits<std::size_t>::max() - 1);
}

Result<Bytes> Compression::DecompressDeflate(std::span<const std::uint8_t> data, bool readPrefix,
                                             std::size_t maxOutput) {
    if (readPrefix && !data.empty()) {
        data = data.subspan(1);
    }
    z_stream stream{};
    if (inflateInit2(&stream, RawDeflateWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    // One byte of room past the cap tells an oversized stream from one that fills it exactly.
    const std::size_t limit = maxOutput + 1;
    Bytes output(std::min(std::max<std::size_t>(data.size() * 2, 64), limit));
    std::size_t used = 0;
    const std::uint8_t* next = data.data();
    std::size_t remaining = data.size();
    while (true) {
        RefillInput(stream, next, remaining);
        ReserveOutput(stream, output, used, limit);
        const unsigned room = stream.avail_out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        used += room - stream.avail_out;
        if (used > maxOutput) {
            inflateEnd(&stream);
            return Error{ErrorKind::InvalidData, "data",
                         "inflated data exceeds " + std::to_string(maxOutput) + " bytes"};
        }
        if (status == Z_STREAM_END) {
            break;
        }
        // Z_OK and Z_BUF_ERROR mean "give me more": more room is always given, so an inflater that still
        // has room but no input left is looking at a truncated stream.
        const bool progressPossible = status == Z_OK || status == Z_BUF_ERROR;
        const bool inputExhausted = stream.avail_in == 0 && remaining == 0 && stream.avail_out > 0;
        if (!progressPossible || inputExhausted) {
            Error error{ErrorKind::InvalidData, "data", InflateMessage(stream, status)};
            inflateEnd(&stream);
            return error;
        }
    }
    inflateEnd(&stream);
    output.resize(used);
    return output;
}

std::uint8_t Compression::GetPrefix(std::span<const std::uint8_t> data) {
    return data.empty() ? 0 : data[0];
}

} // namespace Lumio::Shared::Utility
