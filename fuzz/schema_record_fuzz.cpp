// Arbitrary bytes read as one record type of the protocol, chosen by the first byte pair: a read either
// fails cleanly or gives a record whose own bytes read back.
#include "lumio/schema/AccountSchemaTypes.h"
#include "lumio/schema/GameSchemaTypes.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/RecordCodec.h"
#include "lumio/schema/RegisteredRecords.h"
#include "lumio/schema/SocialSchemaTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

using Lumio::Messaging::TypeList;
using RoundTrip = void (*)(std::span<const std::uint8_t>);

// A refused first read is a normal outcome. Once a record is accepted, failing to encode it or to
// read its encoding back aborts; the values themselves are not compared.
template <class T>
void RoundTripOf(std::span<const std::uint8_t> bytes) {
    const auto read = Lumio::Messaging::Decode<T>(bytes);
    if (!read.IsOk()) {
        return;
    }
    const auto again = Lumio::Messaging::Encode(read.Value());
    if (!again.IsOk() || !Lumio::Messaging::Decode<T>(again.Value()).IsOk()) {
        std::abort();
    }
}

// Each type in the list becomes a pointer to its own RoundTripOf. These share one signature, so
// unrelated record types fit in one vector.
template <class List>
void Collect(std::vector<RoundTrip>& into) {
    List::ForEach([&]<class T>() { into.push_back(&RoundTripOf<T>); });
}

const std::vector<RoundTrip>& AllTypes() {
    // The order of the lists fixes each type's index. Adding or moving a type changes which type a
    // saved input selects.
    static const std::vector<RoundTrip> all = [] {
        std::vector<RoundTrip> found;
        namespace M = Lumio::Messaging;
        Collect<M::RegisteredRecords>(found);
        Collect<TypeList<M::InternalMessages::ErrorMessage, M::InternalMessages::ErrorResponse,
                         M::InternalMessages::PingMessage, M::InternalMessages::PongMessage,
                         M::InternalMessages::PasueKeepAliveMessage>>(found);
        Collect<M::AccountSchemaTypes>(found);
        Collect<M::SocialSchemaTypes>(found);
        Collect<M::GameSchemaTypes>(found);
        return found;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto& types = AllTypes();
    // Two bytes form a big-endian number, so more than 256 types can be reached. Bytes 1 and 4
    // give 260, which with 100 types would pick index 60. The messages named in AllTypes keep the
    // divisor above zero.
    const std::size_t pick = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % types.size();
    // The two selector bytes are not part of the record; an input of exactly two bytes tests an
    // empty one.
    types[pick](std::span<const std::uint8_t>(data + 2, size - 2));
    return 0;
}
