#pragma once

// Checks run over a whole registry of record types. Ids of every registry together are checked once, in
// the messaging layer's type registry test.

#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace Lumio::Messaging::SchemaChecks {

// Every type's default encodes, reads back to the same bytes, and refuses every truncation of them.
template <class List>
void ExpectDefaultsRoundTripAndTruncationsFail() {
    List::ForEach([]<class T>() {
        const auto encoded = Encode(T{});
        ASSERT_TRUE(encoded.IsOk());
        const std::vector<std::uint8_t>& bytes = encoded.Value();
        const auto back = Decode<T>(bytes);
        ASSERT_TRUE(back.IsOk()) << back.GetError().message;
        EXPECT_EQ(Encode(back.Value()).Value(), bytes);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            EXPECT_FALSE(Decode<T>(std::span(bytes.data(), cut)).IsOk());
        }
    });
}

} // namespace Lumio::Messaging::SchemaChecks
