// Undoes the compression envelope on arbitrary bytes: a clean result or a clean error, never a crash, and
// what compresses must come back unchanged.

#include "models/utility/Compression.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Lumio::Shared::Utility::Compression;
    using Lumio::Shared::Utility::CompressionType;
    const std::span<const std::uint8_t> input(data, size);
    (void)Compression::Decompress(input);

    const auto packed = Compression::Compress(input, CompressionType::Deflate);
    const auto unpacked = Compression::Decompress(packed);
    if (!unpacked ||
        !std::equal(unpacked.Value().begin(), unpacked.Value().end(), input.begin(), input.end())) {
        std::abort();
    }
    return 0;
}
