// Arbitrary bytes read as every registered record: a read either fails cleanly or gives a record whose
// own bytes read back.
#include "lumio/schema/RecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Lumio::Messaging::RegisteredRecords::ForEach([&]<class T>() {
        const auto read = Lumio::Messaging::Decode<T>(bytes);
        if (!read.IsOk()) {
            return;
        }
        const auto again = Lumio::Messaging::Encode(read.Value());
        if (!again.IsOk() || !Lumio::Messaging::Decode<T>(again.Value()).IsOk()) {
            std::abort();
        }
    });
    return 0;
}
