// Reads a paint grid resource from arbitrary bytes: a clean record or a clean error, never a crash or an
// allocation beyond the caps; a record that reads writes back to the same encoding. The tail of the input
// also goes through the capped inflate and an LZ4 block of the length its first bytes give, and the
// whole input is read as a late-join sync message.

#include "models/utility/Compression.h"
#include "models/utility/Lz4Block.h"
#include "netcode/NetworkReader.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintGridSyncMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vorn::Gameplay::Painting::PaintGridDataCodec;
    const std::span<const std::uint8_t> input(data, size);
    if (const auto record = PaintGridDataCodec::Decode(input); record.IsOk()) {
        const auto encoded = PaintGridDataCodec::EncodeRecord(record.Value());
        const auto again = PaintGridDataCodec::Decode(PaintGridDataCodec::Encode(record.Value()));
        if (!again.IsOk() || PaintGridDataCodec::EncodeRecord(again.Value()) != encoded) {
            std::abort();
        }
    }
    Vorn::Gameplay::Painting::PaintGridSyncMessage message;
    Netcode::NetworkReader reader(input);
    message.Deserialize(reader);
    if (size >= 2) {
        const std::size_t length = (std::size_t{data[0]} << 8 | data[1]) * 4;
        (void)Lumio::Shared::Utility::Lz4Block::Decompress(input.subspan(2), length);
        (void)Lumio::Shared::Utility::Compression::DecompressDeflate(input.subspan(2), false, length);
    }
    return 0;
}
